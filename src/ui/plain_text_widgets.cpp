#include "ui/plain_text_widgets.h"

#include <QValidator>
#include <algorithm>

#include "rules/model.h"
#include "ui/qt_text.h"

namespace qel::ui {
namespace {

// Turns every line break (a CR LF pair counts as one) and tab into a blank, keeping the cursor
// where it was among the characters that remain.
class OneLineValidator : public QValidator {
  public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override {
        QString line;
        line.reserve(text.size());
        int newCursor = cursor;
        for (int pos = 0; pos < text.size(); ++pos) {
            bool pairedReturn = text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
            if (pairedReturn && pos < cursor)
                --newCursor;
            if (pairedReturn)
                continue;
            line += IsBreakOrTab(text[pos]) ? QChar(' ') : text[pos];
        }
        text = line;
        cursor = std::min<int>(newCursor, static_cast<int>(line.size()));
        return Acceptable;
    }

  private:
    static bool IsBreakOrTab(QChar c) {
        return c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f' || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator || c == QChar(0x85);
    }
};

}  // namespace

QLabel* MakeLabel(QWidget* parent, const QString& text, const QString& name) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& text) {
    auto* box = new QLineEdit(parent);
    box->setValidator(new OneLineValidator(box));
    // No name, number or file name of a rules file needs more; a longer name no sheet could show.
    box->setMaxLength(kLongestName);
    box->setText(text);
    box->setObjectName(name);
    return box;
}

QString LiteralCaption(const std::string& name) {
    return ToQt(name).replace('&', "&&");
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace qel::ui
