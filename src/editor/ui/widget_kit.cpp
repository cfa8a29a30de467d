#include "editor/ui/widget_kit.h"

#include <QEvent>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "rules/model.h"

namespace qel::quillorn {
namespace {

// What a box does with its text when it gains the focus. Either way it acts again once the event
// queue has run, after the mouse press that gave the focus has placed the cursor.
class FocusFilter : public QObject {
  public:
    FocusFilter(QLineEdit* box, bool selectAll) : QObject(box), selectAll_(selectAll) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* box = static_cast<QLineEdit*>(watched);
            if (selectAll_) {
                box->selectAll();
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
            } else {
                QTimer::singleShot(0, box, [box] { box->deselect(); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool selectAll_;
};

// Sends a frame's access key to one control of the frame.
class AccessKeyFilter : public QObject {
  public:
    AccessKeyFilter(QObject* frame, QWidget* target) : QObject(frame), target_(target) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut)
            return QObject::eventFilter(watched, event);
        target_->setFocus(Qt::ShortcutFocusReason);
        return true;
    }

  private:
    QWidget* target_;
};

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

QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    if (name != nullptr)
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

void SelectAllOnFocus(QLineEdit* box) {
    box->installEventFilter(new FocusFilter(box, true));
}

void KeepCursorOnFocus(QLineEdit* box) {
    box->installEventFilter(new FocusFilter(box, false));
}

void AccessKeyGoesTo(QGroupBox* frame, QWidget* first) {
    frame->installEventFilter(new AccessKeyFilter(frame, first));
}

}  // namespace qel::quillorn
