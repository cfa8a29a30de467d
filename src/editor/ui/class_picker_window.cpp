/*
 * Lists the rules' class names and keeps the confirmed row in picked_. The Add button and a
 * double-click both run Choose, while Cancel clears picked_ and rejects. The class count is read
 * once, when the window is built, and every later pick is checked against it.
 */
#include "editor/ui/class_picker_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "editor/list_operations.h"
#include "editor/ui/help_topics.h"
#include "editor/ui/widget_kit.h"

namespace qel::editor::ui {

ClassPickerWindow::ClassPickerWindow(const EditorRules& rules, PickerMode mode, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)), classCount_(rules.ClassCount()) {
    MakeFixedDialog(*this, "frmClassList", ToQt(PickerCaption(mode)));
    qel::ui::SetHelpContext(this, kHelpClassPicker);
    list_->setObjectName("lstClasses");
    for (const std::string& name : ClassNames(rules))
        list_->addItem(ToQt(name));
    list_->setFixedSize(220, 240);
    QPushButton* add = MakeButton(this, ToQt(PickerButtonCaption(mode)), "cmdAdd");
    add->setDefault(true);
    QPushButton* cancel = MakeButton(this, "Cancel", "cmdCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, [this] { Choose(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        picked_.reset();
        reject();
    });
    FixSize(*this);
}

void ClassPickerWindow::Choose() {
    // Only a current item that is also selected counts as a choice. For example, with nothing
    // highlighted currentItem is null, so -1 goes to PickClass, and the window closes only if
    // PickClass returns a value.
    picked_ = PickClass(
        list_->currentItem() != nullptr && list_->currentItem()->isSelected() ? list_->currentRow() : -1, classCount_);
    if (picked_)
        accept();
}

}  // namespace qel::editor::ui
