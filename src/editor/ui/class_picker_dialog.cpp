/*
 * Shows the current rules' class names in a single-choice list and keeps the user's pick in work_.
 * work_ starts with the picker mode, the class count and no pick. The Add button and a
 * double-click both go through Choose, which closes the dialog only when AcceptPick approves the
 * selected row. Cancel empties the pick before rejecting, so Picked is empty after a cancel.
 */
#include "editor/ui/class_picker_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "editor/list_operations.h"
#include "editor/ui/help_topics.h"
#include "editor/ui/widget_kit.h"
#include "ui/font_scale.h"

namespace qel::quillorn {

ClassPickerDialog::ClassPickerDialog(const EditorRules& rules, editor::PickerMode mode, QWidget* parent)
    : QDialog(parent), list_(new SingleChoiceList(this, "lstClasses")), work_{mode, rules.ClassCount(), std::nullopt} {
    MakeFixedDialog(*this, "frmClassList", ToQt(editor::PickerCaption(mode)), kHelpClassPicker, Qt::ApplicationModal);
    list_->ShowNames(editor::ClassNames(rules));
    list_->setFixedSize(ui::ScaledToFont(220, *list_), ui::ScaledToFont(240, *list_));
    list_->setAccessibleName(windowTitle());  // the list is the window's question, and has no caption
    QPushButton* add = MakeButton(this, ToQt(editor::PickerButtonCaption(mode)), "cmdAdd");
    add->setDefault(true);
    QPushButton* cancel = MakeButton(this, "Cancel", "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    ChainTabOrder({list_, add, cancel});
    connect(add, &QPushButton::clicked, this, [this] { Choose(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        work_.Picked.reset();
        reject();
    });
    FinishWindow(*this);
}

void ClassPickerDialog::Choose() {
    // SelectedRow is passed as it stands; AcceptPick checks it against the state in work_, and a
    // refused row leaves the dialog open.
    if (editor::AcceptPick(work_, list_->SelectedRow()))
        accept();
}

}  // namespace qel::quillorn
