/*
 * Edits the names of the thief skills, abilities and saving throws in three framed columns of
 * numbered boxes. The boxes start from ResetNames of the current rules, and Reset to default fills
 * them from ResetNamesToDefault. Accept gathers every box into a TerminologyState and passes it to
 * AcceptNames. A refusal names a box by its position in BoxesInTabOrder, which is also the order
 * of the tab chain, and the window stays open at that box.
 */
#include "editor/ui/terminology_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "editor/ui/help_topics.h"
#include "editor/ui/widget_kit.h"
#include "ui/focus_when_shown.h"

namespace qel::quillorn {
namespace {

// One framed column of numbered name boxes.
template <std::size_t N>
QGroupBox* NameFrame(QWidget* parent, const char* frameName, const QString& caption, const char* labelName,
                     const QString& labelText, const char* boxName, std::array<QLineEdit*, N>& boxes, int width) {
    // Labels count from 1 while object names count from 0; e.g. k = 0 with "Skill %1" shows "Skill
    // 1" beside the box named from boxName and 0. The box, not the label, gets the minimum width,
    // and the stretch row after the last box keeps the boxes packed at the top.
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(frameName);
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < static_cast<int>(N); ++k) {
        QLabel* label = MakeLabel(frame, labelText.arg(k + 1));
        label->setObjectName(IndexedName(labelName, k));
        boxes[k] = MakeBox(frame, IndexedName(boxName, k));
        label->setBuddy(boxes[k]);
        boxes[k]->setMinimumWidth(width);
        grid->addWidget(label, k, 0);
        grid->addWidget(boxes[k], k, 1);
    }
    grid->setRowStretch(static_cast<int>(N), 1);
    return frame;
}

}  // namespace

TerminologyDialog::TerminologyDialog(editor::EditorState& state, ui::DialogService& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs) {
    MakeFixedDialog(*this, "frmTerminology", "Terminology Form", kHelpTerminology, Qt::ApplicationModal);
    auto* frames = new QHBoxLayout;
    frames->addWidget(
        NameFrame(this, "fraThiefName", "Thief Skill Names", "lblThiefName", "Skill %1", "txtThiefName", thief_, 150));
    auto* right = new QVBoxLayout;
    right->addWidget(NameFrame(this, "fraAbilityName", "Ability Score Names", "lblAbilityName", "Ability %1",
                               "txtAbilityName", ability_, 150));
    right->addWidget(NameFrame(this, "fraSavingThrowName", "Saving Throw Names", "lblSavingThrowName",
                               "Saving Throw %1", "txtSavingThrowName", saving_, 240));
    frames->addLayout(right);

    QPushButton* reset = MakeButton(this, "Reset to default", "cmdReset");
    QPushButton* cancel = MakeButton(this, "Cancel", "cmdCancel");
    QPushButton* accept = MakeButton(this, "Accept changes", "cmdAccept");
    accept->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    // previous is null only before the first box, so each box is chained to the one before it; the
    // last box then leads to Reset, Cancel and Accept.
    QWidget* previous = nullptr;
    for (QLineEdit* box : BoxesInTabOrder()) {
        if (previous != nullptr)
            ChainTabOrder({previous, box});
        previous = box;
    }
    ChainTabOrder({previous, reset, cancel, accept});

    // Reset only refills the boxes; nothing is kept until Accept succeeds.
    connect(reset, &QPushButton::clicked, this, [this] { ShowNames(ResetNamesToDefault(state_)); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(accept, &QPushButton::clicked, this, [this] { Accept(); });
    ShowNames(editor::ResetNames(state_.Rules));
    FinishWindow(*this);
}

// The thief-skill column on the left, then the ability and saving-throw frames on the right.
std::vector<QLineEdit*> TerminologyDialog::BoxesInTabOrder() const {
    // The position of a box in this list is the box index AcceptNames reports; e.g. index
    // kThiefSkillCount is the first ability box.
    std::vector<QLineEdit*> boxes(thief_.begin(), thief_.end());
    boxes.insert(boxes.end(), ability_.begin(), ability_.end());
    boxes.insert(boxes.end(), saving_.begin(), saving_.end());
    return boxes;
}

void TerminologyDialog::ShowNames(const editor::TerminologyState& names) {
    for (int k = 0; k < kThiefSkillCount; ++k)
        thief_[k]->setText(ToQt(names.ThiefNames[k]));
    for (int k = 0; k < kAbilityCount; ++k)
        ability_[k]->setText(ToQt(names.AbilityNames[k]));
    for (int k = 0; k < kSavingThrowCount; ++k)
        saving_[k]->setText(ToQt(names.SavingThrowNames[k]));
}

// Reads every box into a fresh TerminologyState in the same three groups that ShowNames fills.
editor::TerminologyState TerminologyDialog::BoxNames() const {
    editor::TerminologyState names;
    for (int k = 0; k < kThiefSkillCount; ++k)
        names.ThiefNames[k] = FromQt(thief_[k]->text());
    for (int k = 0; k < kAbilityCount; ++k)
        names.AbilityNames[k] = FromQt(ability_[k]->text());
    for (int k = 0; k < kSavingThrowCount; ++k)
        names.SavingThrowNames[k] = FromQt(saving_[k]->text());
    return names;
}

void TerminologyDialog::Accept() {
    // The refused box index is looked up with at(), which throws if it lies outside the combined
    // list of boxes.
    if (std::optional<editor::NameRefusal> refused = editor::AcceptNames(BoxNames(), state_)) {
        dialogs_.ShowMessage(this, refused->Refusal);
        ui::FocusWhenShown(*this, *BoxesInTabOrder().at(static_cast<std::size_t>(refused->Box)));
        return;
    }
    accept();
}

}  // namespace qel::quillorn
