// Undo and redo over every kind of change the editor makes, through the same engine calls the
// windows use, with one step recorded per user action as the main window records it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/class_state.h"
#include "editor/list_operations.h"
#include "editor/load_save.h"
#include "editor/modifiers_state.h"
#include "editor/race_state.h"
#include "editor/terminology_state.h"
#include "editor_test_support.h"

namespace qel::editor {
namespace {

using testing::MakeClass;
using testing::MakeRace;
using testing::TempFolder;

// A labelled edit. What is only printed in failure messages. Apply makes the edit on the state
// without committing it, so the caller decides when a step is recorded.
struct ScriptedChange {
    std::string What;
    std::function<void(EditorState&)> Apply;
};

// A fatal gtest assertion in a void helper ends only this helper, so the failure is recorded while
// the calling lambda and test go on.
void AcceptedOrFail(const AcceptResult& result) {
    ASSERT_EQ(result.Outcome, AcceptOutcome::Stored);
}

// One of each change the user can make, in an order where each depends on the ones before.
std::vector<ScriptedChange> EveryKindOfChange() {
    // The list is built fresh on each call, so two calls give scripts with the same labels. Later
    // entries rely on indexes made by earlier ones: class 0 is Fighter, class 1 is Mage, and race
    // 0 is Dwarf.
    return {
        {"name typed", [](EditorState& s) { SetSystemName(s, "Homebrew"); }},
        {"class added",
         [](EditorState& s) {
             // A new dialog is opened at the current class count, one past the last class: 0 here,
             // 1 for the second class.
             ClassState dialog = OpenClassDialog(s, DialogMode::New, s.Rules.ClassCount());
             dialog.Name = "Fighter";
             // The dialog holds its figures as typed text, so the first minimum box gets the
             // string "9" rather than a number.
             dialog.Min[0] = "9";
             AcceptedOrFail(AcceptClass(dialog, s));
         }},
        {"second class added",
         [](EditorState& s) {
             ClassState dialog = OpenClassDialog(s, DialogMode::New, s.Rules.ClassCount());
             dialog.Name = "Mage";
             AcceptedOrFail(AcceptClass(dialog, s));
         }},
        {"race added with classes",
         [](EditorState& s) {
             RaceState dialog = OpenRaceDialog(s, DialogMode::New, s.Rules.RaceCount());
             dialog.Name = "Dwarf";
             dialog.Min[2] = "11";
             // These return nothing on success. They put classes 0 and 1, Fighter and Mage, into
             // the race's class list before the dialog is accepted.
             ASSERT_FALSE(AddClassToRace(dialog, 0));
             ASSERT_FALSE(AddClassToRace(dialog, 1));
             AcceptedOrFail(AcceptRace(dialog, s));
         }},
        {"race changed",
         [](EditorState& s) {
             // Edit mode at index 0 reopens the Dwarf added by the step before.
             RaceState dialog = OpenRaceDialog(s, DialogMode::Edit, 0);
             dialog.Adj[2] = "1";
             // A typed value with an explicit plus sign is expected to be accepted like any other
             // number.
             dialog.ThiefAdj[3] = "+10";
             AcceptedOrFail(AcceptRace(dialog, s));
         }},
        {"class changed",
         [](EditorState& s) {
             // Index 1 is Mage, which gets three gold boxes to match the three dice figures a
             // class keeps.
             ClassState dialog = OpenClassDialog(s, DialogMode::Edit, 1);
             dialog.Gold = {"2", "4", "0"};
             AcceptedOrFail(AcceptClass(dialog, s));
         }},
        {"race duplicated", [](EditorState& s) { ASSERT_FALSE(DuplicateRace(s, 0)); }},
        {"class duplicated", [](EditorState& s) { ASSERT_FALSE(DuplicateClass(s, 0)); }},
        {"tables changed",
         [](EditorState& s) {
             // The dialog works on one chosen score at a time: a box edit applies to the score
             // chosen just before it. Dex score 10 gets "-25" in box 2, and Int score 4 gets "3"
             // languages.
             ModifiersState dialog = OpenModifiersDialog(s);
             ChooseDexScore(dialog, 10);
             EditDexBox(dialog, 2, "-25");
             ChooseIntScore(dialog, 4);
             EditLanguagesBox(dialog, "3");
             dialog.WhichDexItem = 2;
             AcceptedOrFail(AcceptModifiers(dialog, s));
         }},
        {"names changed",
         [](EditorState& s) {
             // The dialog is built from the current rules, and only the first ability name is
             // altered before it is accepted.
             TerminologyState dialog = ResetNames(s.Rules);
             dialog.AbilityNames[0] = "Might";
             AcceptNames(dialog, s);
         }},
        {"names reset", [](EditorState& s) { ResetNamesToDefault(s); }},
        {"class removed, renumbering the races", [](EditorState& s) { RemoveClass(s, 0); }},
        {"race removed", [](EditorState& s) { RemoveRace(s, 0); }},
    };
}

// Records the rules before and after each scripted step. It then undoes all the steps from last to
// first, checking each result against its before copy. Finally it redoes them from first to last,
// checking each against its after copy.
TEST(EditHistory, EachUndoGivesBackTheRulesFromBeforeThatChangeAndRedoReplaysIt) {
    EditorState state = StartEditor();
    std::vector<EditorRules> before;
    std::vector<EditorRules> after;
    for (const ScriptedChange& change : EveryKindOfChange()) {
        before.push_back(state.Rules);
        change.Apply(state);
        // One commit per scripted action, as the main window records one step per user action.
        state.CommitChange();
        // Each change must alter the rules. An action that changes nothing makes no step, and that
        // would shift every later undo against the before and after lists.
        ASSERT_NE(state.Rules, before.back()) << change.What << " changed nothing";
        after.push_back(state.Rules);
    }
    // A second copy of the script, used only for its labels. It lines up with before and after
    // because EveryKindOfChange builds the same list on each call.
    const std::vector<ScriptedChange> script = EveryKindOfChange();
    // Counting down with step-- > 0 visits size-1 to 0 without wrapping the unsigned index. With
    // the thirteen scripted changes it runs from 12 to 0.
    for (std::size_t step = script.size(); step-- > 0;) {
        ASSERT_TRUE(state.Undo()) << script[step].What;
        EXPECT_EQ(state.Rules, before[step]) << "undoing " << script[step].What;
    }
    // With every step undone the rules are back at the started editor's, which counts as
    // unmodified.
    EXPECT_FALSE(state.Undo());
    EXPECT_FALSE(state.Modified());
    for (std::size_t step = 0; step < script.size(); ++step) {
        ASSERT_TRUE(state.Redo()) << script[step].What;
        EXPECT_EQ(state.Rules, after[step]) << "redoing " << script[step].What;
        EXPECT_TRUE(state.Modified());
    }
    EXPECT_FALSE(state.Redo());
}

// Committing a fresh change after an undo drops the undone step. The redo branch is gone, and the
// name typed before the undo never comes back.
TEST(EditHistory, ANewChangeAfterUndoLeavesNothingToRedo) {
    EditorState state = StartEditor();
    SetSystemName(state, "A");
    state.CommitChange();
    ASSERT_TRUE(state.Undo());
    // The rules are changed directly, not through an engine call. CommitChange still records the
    // difference as a step.
    state.Rules.Classes.push_back(MakeClass("Fighter"));
    state.CommitChange();
    EXPECT_FALSE(state.CanRedo());
    EXPECT_FALSE(state.Redo());
    EXPECT_EQ(state.Rules.SystemName, "");
}

// Commits kUndoSteps + 5 class additions, but only kUndoSteps of them can be undone. If kUndoSteps
// is 100, as the test name says, 105 commits are followed by 100 undos and leave 5 classes.
TEST(EditHistory, KeepsTheLastHundredStepsAndForgetsOlderOnes) {
    EditorState state = StartEditor();
    const int changes = static_cast<int>(kUndoSteps) + 5;
    for (int n = 1; n <= changes; ++n) {
        state.Rules.Classes.push_back(MakeClass("class " + std::to_string(n)));
        state.CommitChange();
    }
    int undone = 0;
    while (state.Undo())
        ++undone;
    EXPECT_EQ(undone, static_cast<int>(kUndoSteps));
    EXPECT_EQ(state.Rules.ClassCount(), changes - static_cast<int>(kUndoSteps));
    // The rules that were saved are out of reach now, so the mark stays.
    EXPECT_TRUE(state.Modified());
}

// SmallRulesState holds one race. Accepting its dialog untouched and removing race 7, which is out
// of range, must both leave the history empty and the rules unmarked.
TEST(EditHistory, AnActionThatChangesNothingMakesNoStep) {
    EditorState state = testing::SmallRulesState();
    state.MarkLoaded();  // the rules as they stand count as read from a file
    RaceState dialog = OpenRaceDialog(state, DialogMode::Edit, 0);
    AcceptedOrFail(AcceptRace(dialog, state));
    state.CommitChange();
    RemoveRace(state, 7);
    state.CommitChange();
    EXPECT_FALSE(state.CanUndo());
    EXPECT_FALSE(state.Modified());
}

// Commits of kind NameTyping merge into the open step until EndTyping closes it. So "H", "Ho" and
// "Hom" form one step, and "Home" forms a second one.
TEST(EditHistory, KeysTypedIntoTheNameMakeOneStepUntilTypingEnds) {
    EditorState state = StartEditor();
    for (const char* typed : {"H", "Ho", "Hom"}) {
        SetSystemName(state, typed);
        state.CommitChange(ChangeKind::NameTyping);
    }
    state.EndTyping();
    SetSystemName(state, "Home");
    state.CommitChange(ChangeKind::NameTyping);
    ASSERT_TRUE(state.Undo());
    EXPECT_EQ(state.Rules.SystemName, "Hom");
    ASSERT_TRUE(state.Undo());
    EXPECT_EQ(state.Rules.SystemName, "");
    EXPECT_FALSE(state.Undo());  // two steps in all
}

// The class commit sits between two typed names and ends the typing step. Undo therefore removes
// only "AB" and leaves "A" and the class in place.
TEST(EditHistory, TypingAfterAnotherChangeStartsANewStep) {
    EditorState state = StartEditor();
    SetSystemName(state, "A");
    state.CommitChange(ChangeKind::NameTyping);
    RemoveRace(state, 0);  // changes nothing: typing goes on
    state.Rules.Classes.push_back(MakeClass("Fighter"));
    state.CommitChange();
    SetSystemName(state, "AB");
    state.CommitChange(ChangeKind::NameTyping);
    ASSERT_TRUE(state.Undo());
    EXPECT_EQ(state.Rules.SystemName, "A");
    EXPECT_EQ(state.Rules.ClassCount(), 1);
}

// Modified compares the rules with what was last saved, not with the history position. Undoing
// back to the saved rules clears the mark. After saving again, undoing to those same older rules
// sets the mark, because the file now differs from them.
TEST(EditHistory, TheModifiedMarkFollowsUndoBackToTheSavedRules) {
    TempFolder folder;
    EditorState state = testing::SmallRulesState();
    // The folder is passed with a trailing separator, as every NameCurrentFile call in these tests
    // does.
    state.NameCurrentFile(folder.Path().string() + "/", "small.Qel");
    // SaveRules returns nothing when the write succeeds.
    ASSERT_FALSE(SaveRules(state));
    RemoveClass(state, 1);
    state.CommitChange();
    EXPECT_TRUE(state.Modified());
    ASSERT_TRUE(state.Undo());
    EXPECT_FALSE(state.Modified());  // back at what is on disk
    ASSERT_TRUE(state.Redo());
    EXPECT_TRUE(state.Modified());
    ASSERT_FALSE(SaveRules(state));
    ASSERT_TRUE(state.Undo());
    EXPECT_TRUE(state.Modified());  // the file now holds the rules without the class
}

// A successful load replaces the rules and empties the history, so the unsaved name can no longer
// be undone. The loaded rules count as unmodified.
TEST(EditHistory, LoadingAFileClearsTheHistory) {
    TempFolder folder;
    EditorState saved = testing::SmallRulesState();
    saved.NameCurrentFile(folder.Path().string() + "/", "small.Qel");
    ASSERT_FALSE(SaveRules(saved));

    EditorState state = StartEditor();
    SetSystemName(state, "Unsaved");
    state.CommitChange();
    ASSERT_TRUE(state.CanUndo());
    // LoadNamedFile returns a false result on success. The folder comes from the state that wrote
    // the file.
    ASSERT_FALSE(LoadNamedFile(state, saved.CurrentFolder(), "small.Qel", LoadOrigin::FileDialog));
    EXPECT_FALSE(state.CanUndo());
    EXPECT_FALSE(state.Undo());
    EXPECT_EQ(state.Rules, saved.Rules);
    EXPECT_FALSE(state.Modified());
}

// A failed load leaves the history as it was, so the committed name can still be undone.
TEST(EditHistory, AFileThatFailsToLoadKeepsTheHistory) {
    TempFolder folder;
    EditorState state = StartEditor();
    SetSystemName(state, "Kept");
    state.CommitChange();
    // A file that does not exist gives a true result, meaning the load failed.
    EXPECT_TRUE(LoadNamedFile(state, folder.Path().string() + "/", "missing.Qel", LoadOrigin::FileDialog));
    ASSERT_TRUE(state.Undo());
    EXPECT_EQ(state.Rules.SystemName, "");
}

// Undo before any commit still takes back the pending difference, and Redo puts the uncommitted
// race back.
TEST(EditHistory, UndoTakesBackAChangeNotYetCommitted) {
    EditorState state = StartEditor();
    state.Rules.Races.push_back(MakeRace("Elf", {}));
    ASSERT_TRUE(state.Undo());
    EXPECT_EQ(state.Rules.RaceCount(), 0);
    ASSERT_TRUE(state.Redo());
    EXPECT_EQ(state.Rules.RaceCount(), 1);
}

}  // namespace
}  // namespace qel::editor
