#include "generator/ui/why_not_dialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "generator/ui/help_topics.h"
#include "ui/dialog_frame.h"
#include "ui/font_scale.h"
#include "ui/qt_text.h"
#include "ui/tab_order.h"

namespace qel::tolvenar {
namespace {

constexpr int kTextWidth = 440;
constexpr int kTextHeight = 320;

}  // namespace

WhyNotDialog::WhyNotDialog(const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent), txtWhyNot_(new QPlainTextEdit(this)) {
    ui::MakeFixedDialog(*this, "dlgWhyNot", tr("Why not?"), kHelpWhyNot, Qt::WindowModal);
    QStringList text;
    for (const std::string& line : lines)
        text << ui::ToQt(line);
    txtWhyNot_->setObjectName("txtWhyNot");
    // Names come from the rules file: shown as text, never as markup.
    txtWhyNot_->setPlainText(text.join('\n'));
    txtWhyNot_->setReadOnly(true);
    txtWhyNot_->setAccessibleName(tr("Reasons"));  // no caption: the window's title asks the question
    txtWhyNot_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtWhyNot_->setFixedSize(ui::ScaledToFont(kTextWidth, *txtWhyNot_), ui::ScaledToFont(kTextHeight, *txtWhyNot_));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtWhyNot_);
    layout->addLayout(buttons);
    ui::ChainTabOrder({txtWhyNot_, ok});
    // Enter closes it at once; the text can still be scrolled with the mouse or reached by Tab.
    ok->setFocus();
    ui::FixSize(*this);
}

QString WhyNotDialog::Text() const {
    return txtWhyNot_->toPlainText();
}

}  // namespace qel::tolvenar
