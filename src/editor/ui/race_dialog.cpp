/*
 * Edits one race through a working copy that OpenRaceDialog builds from the editor state for the
 * given mode and target; every box and the class list start from that copy. Add and Remove change
 * the copy's classes and redraw the list, while the boxes are read back into the copy only on
 * Accept. AcceptRace then either refuses (a message and a box to focus), asks a question (Yes
 * reruns it with AcceptAnyway), or stores the race, and only a store closes the window. FocusBox
 * maps a RulesBox named by the rules code to the box that shows it.
 */
#include "editor/ui/race_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/number_boxes.h"
#include "editor/ui/class_picker_dialog.h"
#include "editor/ui/help_topics.h"
#include "editor/ui/widget_kit.h"
#include "ui/box_width.h"
#include "ui/focus_when_shown.h"

namespace qel::quillorn {
namespace {

// Leaving a thief-skill box shows its value in the signed form.
class SignedOnLeave : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Only the thief boxes get this filter (BuildThiefFrame), and they are line edits, so the cast
    // holds; their text is rewritten through FormatSigned as the focus leaves.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            auto* box = static_cast<QLineEdit*>(watched);
            box->setText(ToQt(editor::FormatSigned(FromQt(box->text()))));
        }
        // Returning the base result, which is false, lets the box still handle its own focus-out
        // after the rewrite.
        return QObject::eventFilter(watched, event);
    }
};

// The object name joins name and index, and the width is fitted to the widest text the field can
// hold, so a byte box and a 16-bit box differ in width.
QLineEdit* NumberBox(QWidget* parent, const char* name, int index, const std::string& text, const QString& widest) {
    QLineEdit* box = MakeBox(parent, IndexedName(name, index), ToQt(text));
    ui::FitWidthTo(*box, widest);
    return box;
}

}  // namespace

// work_ is set in the initialiser list, before the body runs, because the builders below read its
// names, labels and values.
RaceDialog::RaceDialog(editor::EditorState& state, ui::DialogService& dialogs, editor::DialogMode mode, int target,
                       QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs), work_(OpenRaceDialog(state, mode, target)) {
    MakeFixedDialog(*this, "frmRace", "Race Form", kHelpRace, Qt::ApplicationModal);
    // Built in the order the eye reads the window, which is also the order Tab visits it in: the
    // name and the scores on the left, the classes and the thief skills on the right, then the
    // buttons.
    QLabel* nameLabel = MakeLabel(this, "&Race Name", "lblRaceName");
    name_ = MakeBox(this, "txtRaceName", ToQt(work_.Name));
    KeepCursorOnFocus(name_);
    nameLabel->setBuddy(name_);
    // These builders also fill min_, max_, adj_, classes_, addClass_, removeClass_ and thief_,
    // which the tab chain below needs, so they must run first.
    QWidget* scores = BuildScoresFrame();
    QLayout* classColumn = BuildClassColumn();
    QWidget* thief = BuildThiefFrame();
    QPushButton* cancel = MakeButton(this, "Cancel", "cmdCancel");
    QPushButton* accept = MakeButton(this, "&Accept", "cmdAccept");
    accept->setDefault(true);

    // Row 0 holds the name, row 1 the scores frame across columns 0 and 1; column 2 spans rows 0
    // and 1 with the classes and thief frame; row 2 holds the buttons across all three columns.
    auto* grid = new QGridLayout(this);
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(scores, 1, 0, 1, 2);
    auto* right = new QVBoxLayout;
    right->addLayout(classColumn);
    right->addWidget(thief);
    grid->addLayout(right, 0, 2, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(accept);
    grid->addLayout(buttons, 2, 0, 1, 3);
    ChainTabOrder({name_, min_[0]});
    // Each ability row goes min, max, adj, then the next row's min; e.g. k = 0 gives min_[0],
    // max_[0], adj_[0], min_[1]. After the last row the chain goes to the class list; the cast
    // gives both arms of the conditional one type, since QLineEdit* and SingleChoiceList* have no
    // common type without it.
    for (int k = 0; k < kAbilityCount; ++k)
        ChainTabOrder(
            {min_[k], max_[k], adj_[k], k + 1 < kAbilityCount ? static_cast<QWidget*>(min_[k + 1]) : classes_});
    ChainTabOrder({classes_, addClass_, removeClass_, thief_[0]});
    // Stops one short so that thief_[k + 1] stays inside the array; the last box is chained to the
    // buttons below.
    for (int k = 0; k + 1 < kThiefSkillCount; ++k)
        ChainTabOrder({thief_[k], thief_[k + 1]});
    ChainTabOrder({thief_[kThiefSkillCount - 1], cancel, accept});

    connect(addClass_, &QPushButton::clicked, this, [this] { AddClass(); });
    connect(removeClass_, &QPushButton::clicked, this, [this] { RemoveClass(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(accept, &QPushButton::clicked, this, [this] { Accept(); });
    // The list is filled only once classes_ exists, and FinishWindow comes last because it names
    // every labelled buddy and fixes the size from the finished layout.
    ShowWorkingClasses();
    FinishWindow(*this);
}

// Returns a layout rather than a widget; the constructor nests it at the top of the right-hand
// column.
QLayout* RaceDialog::BuildClassColumn() {
    classes_ = new SingleChoiceList(this, "lstRaceClasses");
    // A list scrolls: at a large text size it shows fewer entries, so that the window fits the screen.
    classes_->setFixedHeight(150);
    QLabel* classesLabel = MakeLabel(this, "&Classes availible to this race", "lblRaceClasses");
    classesLabel->setBuddy(classes_);
    addClass_ = MakeButton(this, "Add", "cmdRaceAddClass");
    removeClass_ = MakeButton(this, "Remove", "cmdRaceRemoveClass");
    auto* column = new QVBoxLayout;
    column->addWidget(classesLabel);
    column->addWidget(classes_);
    auto* classButtons = new QHBoxLayout;
    classButtons->addWidget(addClass_);
    classButtons->addWidget(removeClass_);
    column->addLayout(classButtons);
    return column;
}

// Row 0 holds the headings in columns 1 to 3, and ability k sits on row k + 1. Min and max are
// sized for a byte and select all on focus, while adj is sized for a 16-bit value and keeps the
// cursor. The stretch on the row after the last ability keeps the rows packed at the top.
QWidget* RaceDialog::BuildScoresFrame() {
    auto* frame = new QGroupBox("Ability &Scores", this);
    frame->setObjectName("fraRaceMin");
    auto* grid = new QGridLayout(frame);
    const char* headings[] = {"Min", "Max", "Adj"};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(MakeLabel(frame, headings[c]), 0, c + 1, Qt::AlignHCenter);
    for (int k = 0; k < kAbilityCount; ++k) {
        QLabel* label = MakeLabel(frame, ToQt(work_.AbilityLabels[k]));
        label->setObjectName(IndexedName("lblRaceAbility", k));
        WrapLongName(label);
        min_[k] = NumberBox(frame, "txtRaceMin", k, work_.Min[k], ui::kWidestByte);
        max_[k] = NumberBox(frame, "txtRaceMax", k, work_.Max[k], ui::kWidestByte);
        adj_[k] = NumberBox(frame, "txtRaceAdj", k, work_.Adj[k], ui::kWidestInt16);
        KeepCursorOnFocus(adj_[k]);
        SelectAllOnFocus(min_[k]);
        SelectAllOnFocus(max_[k]);
        // Each box is read as its row and column: "Strength Min".
        min_[k]->setAccessibleName(SpokenCaption(label->text()) + " Min");
        max_[k]->setAccessibleName(SpokenCaption(label->text()) + " Max");
        adj_[k]->setAccessibleName(SpokenCaption(label->text()) + " Adj");
        grid->addWidget(label, k + 1, 0);
        grid->addWidget(min_[k], k + 1, 1);
        grid->addWidget(max_[k], k + 1, 2);
        grid->addWidget(adj_[k], k + 1, 3);
    }
    grid->setRowStretch(kAbilityCount + 1, 1);
    // Alt+S goes to the first Min box, not to whichever score box last had the cursor.
    AccessKeyGoesTo(frame, min_[0]);
    return frame;
}

// Two skills per row: skill k sits on row k / 2, with its label in column (k % 2) * 2 and its box
// just right of it; e.g. k = 3 is row 1, label column 2, box column 3.
QWidget* RaceDialog::BuildThiefFrame() {
    auto* frame = new QGroupBox("&Thief Skill Adjustments", this);
    frame->setObjectName("fraThiefAdj");
    auto* grid = new QGridLayout(frame);
    // One filter serves every thief box; as a child of the frame it is deleted along with the
    // frame.
    auto* signedOnLeave = new SignedOnLeave(frame);
    for (int k = 0; k < kThiefSkillCount; ++k) {
        QLabel* label = MakeLabel(frame, ToQt(work_.ThiefLabels[k]));
        label->setObjectName(IndexedName("lblThiefAdj", k));
        WrapLongName(label);
        thief_[k] = NumberBox(frame, "txtThiefAdj", k, work_.ThiefAdj[k], ui::kWidestInt16);
        SelectAllOnFocus(thief_[k]);
        // The buddy gives the label's access key to the box, and FinishWindow takes the box's
        // spoken name from this label.
        label->setBuddy(thief_[k]);
        thief_[k]->installEventFilter(signedOnLeave);
        grid->addWidget(label, k / 2, (k % 2) * 2);
        grid->addWidget(thief_[k], k / 2, (k % 2) * 2 + 1);
    }
    AccessKeyGoesTo(frame, thief_[0]);
    return frame;
}

// Rebuilds the list from the working copy, which leaves no entry selected.
void RaceDialog::ShowWorkingClasses() {
    classes_->ShowNames(editor::WorkingClassNames(work_, state_.Rules));
}

// With no classes in the rules there is nothing to pick, so no picker opens. An empty Picked()
// means the picker closed without a choice. A refusal from AddClassToRace is shown and leaves the
// list as it was.
void RaceDialog::AddClass() {
    if (state_.Rules.ClassCount() == 0)
        return;
    ClassPickerDialog picker(state_.Rules, editor::PickerMode::Add, this);
    dialogs_.RunDialog(picker);
    if (!picker.Picked())
        return;
    if (std::optional<Message> refusal = editor::AddClassToRace(work_, *picker.Picked())) {
        dialogs_.ShowMessage(this, *refusal);
        return;
    }
    // at() throws if the picked index is not a class of the rules.
    classes_->addItem(ToQt(state_.Rules.Classes.at(*picker.Picked()).Name));
}

// A row below 0 means nothing is selected. The list row is passed as the class's position in the
// working copy, and the list is then redrawn, so no entry stays selected.
void RaceDialog::RemoveClass() {
    int row = classes_->SelectedRow();
    if (row < 0)
        return;
    editor::RemoveClassFromRace(work_, row);
    ShowWorkingClasses();
}

// Every box is copied into the working copy before checking, so after a refusal the window still
// holds what the user typed.
void RaceDialog::Accept() {
    work_.Name = FromQt(name_->text());
    for (int k = 0; k < kAbilityCount; ++k) {
        work_.Min[k] = FromQt(min_[k]->text());
        work_.Max[k] = FromQt(max_[k]->text());
        work_.Adj[k] = FromQt(adj_[k]->text());
    }
    for (int k = 0; k < kThiefSkillCount; ++k)
        work_.ThiefAdj[k] = FromQt(thief_[k]->text());
    editor::AcceptResult result = AcceptRace(work_, state_);
    if (result.Refusal)
        dialogs_.ShowMessage(this, *result.Refusal);
    // A refusal may name a box; the cursor goes there so the user can correct it.
    if (result.RefusedBox)
        FocusBox(*result.RefusedBox);
    // On Asked, Question is read without a check, so AcceptRace is relied on to fill it. Any
    // answer but Yes keeps the window open at the questioned box; Yes checks again with
    // AcceptAnyway.
    if (result.Outcome == editor::AcceptOutcome::Asked) {
        if (dialogs_.ShowMessage(this, result.Question->Question) != MessageAnswer::Yes) {
            FocusBox(result.Question->Box);
            return;
        }
        result = AcceptRace(work_, state_, editor::ProblemHandling::AcceptAnyway);
    }
    if (result.Outcome == editor::AcceptOutcome::Stored)
        accept();
}

// The index is clamped into the ability range before the arrays are read; e.g. an Index of -1
// gives row 0, and one past the end gives the last row. Any field not listed below, the name
// included, maps to the name box.
QWidget* RaceDialog::BoxWidget(const RulesBox& box) const {
    const auto k = static_cast<std::size_t>(std::clamp(box.Index, 0, kAbilityCount - 1));
    switch (box.What) {
        case RulesBox::Field::RaceMin:
            return min_[k];
        case RulesBox::Field::RaceMax:
            return max_[k];
        case RulesBox::Field::RaceAdj:
            return adj_[k];
        case RulesBox::Field::RaceClasses:
            return classes_;
        default:
            return name_;
    }
}

// FocusWhenShown is used so that the focus lands whether or not the window is on screen yet.
void RaceDialog::FocusBox(const RulesBox& box) {
    ui::FocusWhenShown(*this, *BoxWidget(box));
}

}  // namespace qel::quillorn
