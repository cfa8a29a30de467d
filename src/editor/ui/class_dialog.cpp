/*
 * Builds the class form's widgets around the class working state work_, which OpenClassDialog
 * fills before any widget exists. ShowBoxes copies work_ into the widgets and ReadBoxes copies
 * them back. Import and Accept, which hand work_ to the editor layer, read the boxes first, and
 * Import shows them again after changing work_. Accept passes refusals and questions through the
 * DialogService and closes the dialog only when the class was stored. FocusBox maps a RulesBox to
 * its widget, both for a refused box and for CheckRulesDialog.
 */
#include "editor/ui/class_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/ui/class_picker_dialog.h"
#include "editor/ui/help_topics.h"
#include "editor/ui/widget_kit.h"
#include "ui/box_width.h"
#include "ui/focus_when_shown.h"

namespace qel::quillorn {
namespace {

// A number box sized to fit the widest text given (such as ui::kWidestByte), optionally centred,
// that selects all its text on focus so that typing replaces the value.
QLineEdit* NumberBox(QWidget* parent, const QString& name, const QString& widest, bool centred = false) {
    QLineEdit* box = MakeBox(parent, name);
    ui::FitWidthTo(*box, widest);
    if (centred)
        box->setAlignment(Qt::AlignCenter);
    SelectAllOnFocus(box);
    return box;
}

// A captioned frame with an object name, like the other named widgets.
QGroupBox* Frame(QWidget* parent, const QString& caption, const char* name) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

}  // namespace

ClassDialog::ClassDialog(editor::EditorState& state, ui::DialogService& dialogs, editor::DialogMode mode, int target,
                         QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs), work_(OpenClassDialog(state, mode, target)) {
    MakeFixedDialog(*this, "frmClass", "Class Form", kHelpClass, Qt::ApplicationModal);
    name_ = MakeBox(this, "txtClassName");
    // The name box keeps its cursor on focus instead of selecting all its text like the number
    // boxes.
    KeepCursorOnFocus(name_);
    QLabel* nameLabel = MakeLabel(this, "&Class Name", "lblClassName");
    nameLabel->setBuddy(name_);
    exceptional_ = new QCheckBox("Allow e&xceptional strength", this);
    exceptional_->setObjectName("chkExceptionalStrength");
    QPushButton* import = MakeButton(this, "Import", "cmdImport");
    auto* top = new QHBoxLayout;
    top->addWidget(nameLabel);
    top->addWidget(name_, 1);
    top->addWidget(exceptional_);
    top->addWidget(import);
    // The gold and proficiency rows run under the frames, so that no frame is as wide as they are.
    auto* frames = new QGridLayout;
    frames->addWidget(BuildMinFrame(), 0, 0, Qt::AlignTop);
    frames->addWidget(BuildSavingThrowFrame(), 0, 1, Qt::AlignTop);
    // The thief frame spans both grid rows in column 2, beside the other frames and the gold row.
    frames->addWidget(BuildThiefFrame(), 0, 2, 2, 1, Qt::AlignTop);
    // The gold row spans columns 0 and 1, under the min and saving-throw frames.
    frames->addWidget(BuildGoldRow(), 1, 0, 1, 2, Qt::AlignTop);
    QPushButton* cancel = MakeButton(this, "Cancel", "cmdCancel");
    QPushButton* accept = MakeButton(this, "&Accept", "cmdAccept");
    accept->setDefault(true);
    // Called after every builder, since it chains widgets that they create.
    SetTabOrder(import, cancel, accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(frames);
    layout->addLayout(buttons);

    connect(import, &QPushButton::clicked, this, [this] { Import(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(accept, &QPushButton::clicked, this, [this] { Accept(); });
    // The boxes are filled from work_ once here, after every widget exists.
    ShowBoxes();
    FinishWindow(*this);
}

QWidget* ClassDialog::BuildGoldRow() {
    auto* row = new QWidget(this);
    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    // Four labels surround three boxes: label k goes to column 2k and box k to column 2k+1, so ")
    // x 10 gp" lands in column 6 and the loop stops before a fourth box.
    const char* texts[] = {"Starting &gold = (", "d", "+", ") x 10 gp"};
    // The formula's pieces say little read one by one; each box is named for its part of it.
    const char* kGoldBoxNames[] = {"Starting gold dice", "Starting gold die sides", "Starting gold bonus"};
    for (int k = 0; k < 4; ++k) {
        QLabel* label = MakeLabel(row, texts[k]);
        label->setObjectName(IndexedName("lblGold", k));
        grid->addWidget(label, 0, k * 2);
        if (k == 3)
            break;
        gold_[k] = NumberBox(row, IndexedName("txtGold", k), ui::kWidestInt16, true);
        gold_[k]->setAccessibleName(kGoldBoxNames[k]);
        grid->addWidget(gold_[k], 0, k * 2 + 1);
        // Only the first label carries an access key, and it goes to the dice box.
        if (k == 0)
            label->setBuddy(gold_[k]);
    }
    auto* proficiencyGrid = new QGridLayout;
    weapon_ = NumberBox(row, "txtWeaponProficiencies", ui::kWidestByte);
    nonweapon_ = NumberBox(row, "txtNonweaponProficiencies", ui::kWidestByte);
    QLabel* weaponLabel = MakeLabel(row, "&Weapon proficiencies", "lblWeaponProficiencies");
    QLabel* nonweaponLabel = MakeLabel(row, "&Nonweapon proficiencies", "lblNonweaponProficiencies");
    weaponLabel->setBuddy(weapon_);
    nonweaponLabel->setBuddy(nonweapon_);
    proficiencyGrid->addWidget(weaponLabel, 0, 0);
    proficiencyGrid->addWidget(weapon_, 0, 1);
    proficiencyGrid->addWidget(nonweaponLabel, 1, 0);
    proficiencyGrid->addWidget(nonweapon_, 1, 1);
    proficiencyGrid->setColumnStretch(2, 1);
    // The proficiency rows span all seven columns of the formula; the stretch in column 2 keeps
    // their labels and boxes at the left.
    grid->addLayout(proficiencyGrid, 1, 0, 1, 7);
    return row;
}

QWidget* ClassDialog::BuildMinFrame() {
    QGroupBox* frame = Frame(this, "&Min Scores", "fraClassMin");
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < kAbilityCount; ++k) {
        QLabel* label = MakeLabel(frame, ToQt(work_.AbilityLabels[k]));
        label->setObjectName(IndexedName("lblClassMin", k));
        WrapLongName(label);
        min_[k] = NumberBox(frame, IndexedName("txtClassMin", k), ui::kWidestByte);
        label->setBuddy(min_[k]);
        grid->addWidget(label, k, 0);
        grid->addWidget(min_[k], k, 1);
    }
    // The frame's access key (&M) moves focus to the first box.
    AccessKeyGoesTo(frame, min_[0]);
    return frame;
}

QWidget* ClassDialog::BuildSavingThrowFrame() {
    QGroupBox* frame = Frame(this, "&Saving Throws", "fraClassSavingThrows");
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < kSavingThrowCount; ++k) {
        saving_[k] = NumberBox(frame, IndexedName("txtClassSavingThrow", k), ui::kWidestByte);
        QLabel* label = MakeLabel(frame, ToQt(work_.SavingThrowLabels[k]));
        label->setObjectName(IndexedName("lblClassSavingThrow", k));
        WrapLongName(label);
        label->setBuddy(saving_[k]);
        // Here the box comes before its label, the reverse of the min frame.
        grid->addWidget(saving_[k], k, 0);
        grid->addWidget(label, k, 1);
    }
    AccessKeyGoesTo(frame, saving_[0]);
    return frame;
}

QWidget* ClassDialog::BuildThiefFrame() {
    QGroupBox* frame = Frame(this, "Base &Thief Skills", "fraThiefBase");
    auto* grid = new QGridLayout(frame);
    for (int k = 0; k < kThiefSkillCount; ++k) {
        hasSkill_[k] = new QCheckBox(LiteralCaption(work_.ThiefLabels[k]), frame);
        hasSkill_[k]->setObjectName(IndexedName("chkThiefBase", k));
        base_[k] = NumberBox(frame, IndexedName("txtThiefBase", k), ui::kWidestByte, true);
        // The base box has no label of its own, so its spoken name is the checkbox caption plus "
        // base".
        base_[k]->setAccessibleName(SpokenCaption(hasSkill_[k]->text()) + " base");
        grid->addWidget(hasSkill_[k], k, 0);
        grid->addWidget(base_[k], k, 1);
    }
    extra_ = NumberBox(frame, "txtExtra", ui::kWidestInt16);
    QLabel* extraLabel = MakeLabel(frame, "&Extra thief skill points", "lblExtra");
    extraLabel->setBuddy(extra_);
    // The extra row sits under the last skill row, at row kThiefSkillCount.
    grid->addWidget(extraLabel, kThiefSkillCount, 0);
    grid->addWidget(extra_, kThiefSkillCount, 1);
    AccessKeyGoesTo(frame, hasSkill_[0]);
    return frame;
}

// Tab visits the window as the eye reads it: the top row, then each frame from top to bottom,
// left to right, then the buttons.
void ClassDialog::SetTabOrder(QWidget* import, QWidget* cancel, QWidget* accept) {
    QWidget* previous = import;
    auto next = [&previous](QWidget* control) {
        ChainTabOrder({previous, control});
        previous = control;
    };
    // Starts the chain with the name box, the check box and Import; next then links each control
    // after the one before it.
    ChainTabOrder({name_, exceptional_, import});
    for (QLineEdit* box : min_)
        next(box);
    for (QLineEdit* box : saving_)
        next(box);
    for (QLineEdit* box : gold_)
        next(box);
    next(weapon_);
    next(nonweapon_);
    // Each skill's check box is followed by its base box, row by row.
    for (int k = 0; k < kThiefSkillCount; ++k) {
        next(hasSkill_[k]);
        next(base_[k]);
    }
    next(extra_);
    next(cancel);
    next(accept);
}

void ClassDialog::ShowBoxes() {
    name_->setText(ToQt(work_.Name));
    exceptional_->setChecked(work_.ExceptionalStrength);
    for (int k = 0; k < 3; ++k)
        gold_[k]->setText(ToQt(work_.Gold[k]));
    for (int k = 0; k < kAbilityCount; ++k)
        min_[k]->setText(ToQt(work_.Min[k]));
    for (int k = 0; k < kSavingThrowCount; ++k)
        saving_[k]->setText(ToQt(work_.SavingThrows[k]));
    weapon_->setText(ToQt(work_.WeaponProficiencies));
    nonweapon_->setText(ToQt(work_.NonweaponProficiencies));
    for (int k = 0; k < kThiefSkillCount; ++k) {
        hasSkill_[k]->setChecked(work_.HasThiefSkill[k]);
        base_[k]->setText(ToQt(work_.ThiefBase[k]));
    }
    extra_->setText(ToQt(work_.Extra));
}

void ClassDialog::ReadBoxes() {
    // Mirrors ShowBoxes field for field; a field left out of either would be lost or never shown.
    work_.Name = FromQt(name_->text());
    work_.ExceptionalStrength = exceptional_->isChecked();
    for (int k = 0; k < 3; ++k)
        work_.Gold[k] = FromQt(gold_[k]->text());
    for (int k = 0; k < kAbilityCount; ++k)
        work_.Min[k] = FromQt(min_[k]->text());
    for (int k = 0; k < kSavingThrowCount; ++k)
        work_.SavingThrows[k] = FromQt(saving_[k]->text());
    work_.WeaponProficiencies = FromQt(weapon_->text());
    work_.NonweaponProficiencies = FromQt(nonweapon_->text());
    for (int k = 0; k < kThiefSkillCount; ++k) {
        work_.HasThiefSkill[k] = hasSkill_[k]->isChecked();
        work_.ThiefBase[k] = FromQt(base_[k]->text());
    }
    work_.Extra = FromQt(extra_->text());
}

void ClassDialog::Import() {
    ClassPickerDialog picker(state_.Rules, editor::PickerMode::Select, this);
    dialogs_.RunDialog(picker);
    if (!picker.Picked())
        return;
    // Reads first so that edits typed before Import are in work_ when ImportClass changes it;
    // ShowBoxes then shows the result. Closing the picker without a pick changes nothing.
    ReadBoxes();
    editor::ImportClass(work_, state_.Rules, *picker.Picked());
    ShowBoxes();
}

void ClassDialog::Accept() {
    ReadBoxes();
    // The message is shown before the refused box gets focus.
    editor::AcceptResult result = AcceptClass(work_, state_);
    if (result.Refusal)
        dialogs_.ShowMessage(this, *result.Refusal);
    if (result.RefusedBox)
        FocusBox(*result.RefusedBox);
    if (result.Outcome == editor::AcceptOutcome::Asked) {
        // Any answer but Yes goes back to the question's box and keeps the dialog open; Yes tries
        // again with AcceptAnyway.
        if (dialogs_.ShowMessage(this, result.Question->Question) != MessageAnswer::Yes) {
            FocusBox(result.Question->Box);
            return;
        }
        result = AcceptClass(work_, state_, editor::ProblemHandling::AcceptAnyway);
    }
    // Only a stored class closes the dialog; a refusal leaves it open with the boxes as typed.
    if (result.Outcome == editor::AcceptOutcome::Stored)
        accept();
}

QWidget* ClassDialog::BoxWidget(const RulesBox& box) const {
    switch (box.What) {
        case RulesBox::Field::ClassMin:
            // The index is clamped to a real box: ClassGold with Index 5 gives gold_[2], and -1
            // gives gold_[0].
            return min_[static_cast<std::size_t>(std::clamp(box.Index, 0, kAbilityCount - 1))];
        case RulesBox::Field::ClassGold:
            return gold_[static_cast<std::size_t>(std::clamp(box.Index, 0, 2))];
        // Any other field falls back to the name box.
        default:
            return name_;
    }
}

void ClassDialog::FocusBox(const RulesBox& box) {
    // Goes through FocusWhenShown, since CheckRulesDialog calls FocusBox before the dialog runs.
    ui::FocusWhenShown(*this, *BoxWidget(box));
}

}  // namespace qel::quillorn
