/*
 * A modal dialog for two modifier tables: thief-skill adjustments by one ability's score, and
 * languages by another's. All the editing happens on work_, a working copy taken from the editor
 * state when the dialog opens. Choosing a score asks the engine for that score's values and fills
 * the boxes with work_.Filling set, and typing in a box goes back to the engine through EditDexBox
 * or EditLanguagesBox. Accept hands work_ to AcceptModifiers, which either stores it or refuses it
 * and names the box to correct.
 */
#include "editor/ui/modifiers_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/ui/help_topics.h"
#include "editor/ui/widget_kit.h"
#include "ui/box_width.h"
#include "ui/focus_when_shown.h"

namespace qel::quillorn {
namespace {

// The box lists every ability name in the working copy and starts on the chosen item.
QComboBox* AbilityBox(QWidget* parent, const char* name, const editor::ModifiersState& work, int selected) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const std::string& ability : work.AbilityNames)
        box->addItem(ToQt(ability));
    box->setCurrentIndex(selected);
    return box;
}

QComboBox* ScoreBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const std::string& score : editor::ScoreItems())
        box->addItem(ToQt(score));
    // Adding the first item selects it, and -1 takes that back. No handler is connected yet, so
    // nothing reacts to the change.
    box->setCurrentIndex(-1);
    return box;
}

}  // namespace

ModifiersDialog::ModifiersDialog(editor::EditorState& state, ui::DialogService& dialogs, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs), work_(OpenModifiersDialog(state)) {
    MakeFixedDialog(*this, "frmModifiers", "Modifiers for Abilities form", kHelpModifiers, Qt::ApplicationModal);
    auto* frames = new QHBoxLayout;
    frames->addWidget(BuildDexFrame());
    // The languages frame has only two rows against the skill frame's one row per skill plus one,
    // so it sits at the top instead of being centred.
    frames->addWidget(BuildIntFrame(), 0, Qt::AlignTop);

    QPushButton* reset = MakeButton(this, "&Reset to Default", "cmdReset");
    QPushButton* none = MakeButton(this, "&No Thief Skill Adjustments", "cmdNone");
    QPushButton* cancel = MakeButton(this, "&Cancel", "cmdCancel");
    QPushButton* accept = MakeButton(this, "&Accept", "cmdAccept");
    // Enter in any box presses Accept.
    accept->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {reset, none})
        buttons->addWidget(button);
    buttons->addStretch();
    for (QPushButton* button : {cancel, accept})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addLayout(buttons);
    // The Tab order runs through the skill boxes in skill order by chaining each box to the next,
    // one pair at a time.
    ChainTabOrder({whichDex_, dexScore_, dexBoxes_[0]});
    for (int k = 0; k + 1 < kThiefSkillCount; ++k)
        ChainTabOrder({dexBoxes_[k], dexBoxes_[k + 1]});
    ChainTabOrder({dexBoxes_[kThiefSkillCount - 1], whichInt_, intScore_, languages_, reset, none, cancel, accept});

    // The engine resets work_ first. ClearScoreChoices then empties the boxes to match, so the
    // order of these two calls matters.
    connect(reset, &QPushButton::clicked, this, [this] {
        ResetModifiersToDefault(work_, state_);
        ClearScoreChoices();
    });
    connect(none, &QPushButton::clicked, this, [this] {
        ClearThiefSkillAdjustments(work_);
        ClearScoreChoices();
    });
    // Cancel closes without AcceptModifiers, so nothing in work_ is handed on.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(accept, &QPushButton::clicked, this, [this] { Accept(); });
    FinishWindow(*this);
}

// Row 0 holds the two drop-downs. Each skill k then gets row k + 1, with its label from
// work_.SkillLabels[k] and its box.
QWidget* ModifiersDialog::BuildDexFrame() {
    auto* frame = new QGroupBox("Thief Skill Adjustments", this);
    frame->setObjectName("frmDexMod");
    auto* grid = new QGridLayout(frame);
    whichDex_ = AbilityBox(frame, "cmbWhichDex", work_, work_.WhichDexItem);
    dexScore_ = ScoreBox(frame, "cmbDexMod");
    // The drop-down lists have no caption of their own: they are read with their frame's.
    whichDex_->setAccessibleName(frame->title() + " ability");
    dexScore_->setAccessibleName(frame->title() + " score");
    grid->addWidget(whichDex_, 0, 0);
    grid->addWidget(dexScore_, 0, 1);
    for (int k = 0; k < kThiefSkillCount; ++k) {
        QLabel* label = MakeLabel(frame, ToQt(work_.SkillLabels[k]));
        label->setObjectName(IndexedName("lblDexMod", k));
        dexBoxes_[k] = MakeBox(frame, IndexedName("txtDexMod", k));
        // The box is made wide enough for the widest 16-bit integer as text.
        ui::FitWidthTo(*dexBoxes_[k], ui::kWidestInt16);
        label->setBuddy(dexBoxes_[k]);
        grid->addWidget(label, k + 1, 0);
        grid->addWidget(dexBoxes_[k], k + 1, 1);
        // textChanged also fires for the setText calls in ShowDexRow. Those calls run with
        // work_.Filling set, so EditDexBox sees them while it is true.
        connect(dexBoxes_[k], &QLineEdit::textChanged, this,
                [this, k](const QString& text) { editor::EditDexBox(work_, k, FromQt(text)); });
    }
    // The chosen ability is stored in work_ directly, and no box changes.
    connect(whichDex_, &QComboBox::currentIndexChanged, this, [this](int item) { work_.WhichDexItem = item; });
    // Picking a score refills every skill box with that score's values.
    connect(dexScore_, &QComboBox::currentIndexChanged, this, [this](int item) { ShowDexRow(item); });
    return frame;
}

QWidget* ModifiersDialog::BuildIntFrame() {
    auto* frame = new QGroupBox("Languages", this);
    frame->setObjectName("frmIntMod");
    auto* grid = new QGridLayout(frame);
    whichInt_ = AbilityBox(frame, "cmbWhichInt", work_, work_.WhichIntItem);
    intScore_ = ScoreBox(frame, "cmbIntMod");
    languages_ = MakeBox(frame, "txtLanguages");
    ui::FitWidthTo(*languages_, ui::kWidestInt16);
    grid->addWidget(whichInt_, 0, 0);
    grid->addWidget(intScore_, 0, 1);
    QLabel* languagesLabel = MakeLabel(frame, "# languages / extra proficiencies", "lblLanguages");
    languagesLabel->setBuddy(languages_);
    whichInt_->setAccessibleName(frame->title() + " ability");
    intScore_->setAccessibleName(frame->title() + " score");
    grid->addWidget(languagesLabel, 1, 0);
    grid->addWidget(languages_, 1, 1);
    connect(languages_, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor::EditLanguagesBox(work_, FromQt(text)); });
    connect(whichInt_, &QComboBox::currentIndexChanged, this, [this](int item) { work_.WhichIntItem = item; });
    connect(intScore_, &QComboBox::currentIndexChanged, this, [this](int item) { ShowLanguages(item); });
    return frame;
}

void ModifiersDialog::ShowDexRow(int item) {
    // ChooseDexScore gives one text per skill for the chosen item. Filling is set only around the
    // setText calls and cleared once all the boxes are filled.
    std::array<std::string, kThiefSkillCount> texts = editor::ChooseDexScore(work_, item);
    work_.Filling = true;
    for (int k = 0; k < kThiefSkillCount; ++k)
        dexBoxes_[k]->setText(ToQt(texts[k]));
    work_.Filling = false;
}

void ModifiersDialog::ShowLanguages(int item) {
    // Works the same way as ShowDexRow, for the single languages box.
    std::string text = editor::ChooseIntScore(work_, item);
    work_.Filling = true;
    languages_->setText(ToQt(text));
    work_.Filling = false;
}

// The engine has already dropped both choices; the boxes follow (and empty their value boxes).
void ModifiersDialog::ClearScoreChoices() {
    dexScore_->setCurrentIndex(-1);
    intScore_->setCurrentIndex(-1);
    // Setting -1 emits currentIndexChanged only when a score was chosen. These calls also empty
    // the boxes when the drop-down already had no choice and so emitted nothing.
    ShowDexRow(editor::kNoItem);
    ShowLanguages(editor::kNoItem);
}

void ModifiersDialog::Accept() {
    // A refusal and a box can both come back. The dialog closes only when the outcome is Stored
    // and otherwise stays open on the box it was sent to.
    editor::ModifiersAcceptResult result = AcceptModifiers(work_, state_);
    if (result.Refusal)
        dialogs_.ShowMessage(this, *result.Refusal);
    if (result.Box)
        GoToBox(*result.Box);
    if (result.Outcome == editor::AcceptOutcome::Stored)
        accept();
}

// Back to the refused value, as the race and class windows go back to theirs: the score that
// holds it is chosen (which shows it), and the box gets the cursor with its text selected.
void ModifiersDialog::GoToBox(const editor::ModifiersBox& box) {
    using Field = editor::ModifiersBox::Field;
    // The thief-skill ability drop-down is the default, which covers Field::ThiefSkillAbility.
    QWidget* target = whichDex_;
    switch (box.What) {
        case Field::ThiefSkillAbility:
            break;
        case Field::LanguagesAbility:
            target = whichInt_;
            break;
        case Field::ThiefSkillValue:
            // Choosing the score emits currentIndexChanged, and ShowDexRow then fills the boxes
            // with that score's values, including the refused one.
            dexScore_->setCurrentIndex(box.ScoreItem);
            // An out-of-range skill index is held to the first or last box. For example, -1 goes
            // to box 0.
            target = dexBoxes_[static_cast<std::size_t>(std::clamp(box.Skill, 0, kThiefSkillCount - 1))];
            break;
        case Field::Languages:
            intScore_->setCurrentIndex(box.ScoreItem);
            target = languages_;
            break;
    }
    ui::FocusWhenShown(*this, *target);
}

}  // namespace qel::quillorn
