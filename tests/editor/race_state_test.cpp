/*
 * Tests for the race dialog's state. OpenRaceDialog copies a race, or the defaults, into text
 * boxes and a working class list. AddClassToRace and RemoveClassFromRace change only that list.
 * AcceptRace checks the boxes, writes the race into the rules and marks them changed only when the
 * stored race differs. A refusal comes back as a message naming the box, while an empty name keeps
 * the dialog open without one.
 */
#include "editor/race_state.h"

#include <gtest/gtest.h>

#include "editor_test_support.h"

namespace qel::editor {
namespace {

using testing::MakeClass;
using testing::MakeRace;

// Classes A, B and C sit at indexes 0 to 2, so a class list can be checked by its names.
EditorState ThreeClasses() {
    EditorState state = StartEditor();
    for (const char* name : {"A", "B", "C"})
        state.Rules.Classes.push_back(MakeClass(name));
    return state;
}

// Opened as new at index 1, the dialog shows the default labels. Once named and accepted, it
// stores a race equal to MakeRace's defaults at that index.
TEST(RaceState, ANewRaceWithTheInitialTextsGetsTheDefaults) {
    EditorState state = ThreeClasses();
    state.Rules.Races.push_back(MakeRace("first", {}));
    RaceState dialog = OpenRaceDialog(state, DialogMode::New, 1);
    EXPECT_EQ(dialog.AbilityLabels[1], "Dex");
    EXPECT_EQ(dialog.ThiefLabels[7], "Read Languages");
    dialog.Name = "dwarf";
    AcceptResult result = AcceptRace(dialog, state);
    ASSERT_EQ(result.Outcome, AcceptOutcome::Stored);
    ASSERT_EQ(state.Rules.RaceCount(), 2);
    const EditorRace& race = state.Rules.Races[1];
    EXPECT_EQ(race, MakeRace("dwarf", {}));
    EXPECT_TRUE(state.Modified());
}

TEST(RaceState, AnEmptyNameKeepsTheDialogOpenWithoutAWord) {
    EditorState state = ThreeClasses();
    RaceState dialog = OpenRaceDialog(state, DialogMode::New, 0);
    AcceptResult result = AcceptRace(dialog, state);
    EXPECT_EQ(result.Outcome, AcceptOutcome::StayOpen);
    EXPECT_FALSE(result.Refusal);
    EXPECT_EQ(state.Rules.RaceCount(), 0);
}

// Scores show as plain numbers, but thief adjustments go through the signed format, so 0 shows
// empty. The class list {2, 0, 2} shows as C, A, C, keeping its repeat and its order.
TEST(RaceState, EditingLoadsEveryFieldAndStoresItInPlace) {
    EditorState state = ThreeClasses();
    EditorRace race = MakeRace("elf", {2, 0, 2});
    race.MinScores[3] = 8;
    race.AbilityAdj[2] = -1;
    race.ThiefAdj = {5, -5, 0, 5, 10, 5, 0, 0};
    state.Rules.Races = {MakeRace("a", {}), MakeRace("b", {}), race, MakeRace("d", {})};
    RaceState dialog = OpenRaceDialog(state, DialogMode::Edit, 2);
    EXPECT_EQ(dialog.Name, "elf");
    EXPECT_EQ(dialog.Min[3], "8");
    EXPECT_EQ(dialog.Max[0], "18");
    EXPECT_EQ(dialog.Adj[2], "-1");
    EXPECT_EQ(dialog.ThiefAdj, (std::array<std::string, 8>{"+5", "-5", "", "+5", "+10", "+5", "", ""}));
    EXPECT_EQ(WorkingClassNames(dialog, state.Rules), (std::vector<std::string>{"C", "A", "C"}));
    dialog.Name = "high elf";
    ASSERT_EQ(AcceptRace(dialog, state).Outcome, AcceptOutcome::Stored);
    race.Name = "high elf";
    EXPECT_EQ(state.Rules.Races[2], race);  // an empty thief box saves 0 again
    EXPECT_EQ(state.Rules.RaceCount(), 4);
}

// The mark follows whether the stored race differs. Typing 0 into a box shown empty stores the
// same 0. The reordered list {0, 2} against {2, 0} does count as a change, so order matters.
TEST(RaceState, AcceptingWithoutAChangeLeavesNothingToSave) {
    EditorState state = ThreeClasses();
    EditorRace race = MakeRace("elf", {2, 0});
    race.ThiefAdj = {5, -5, 0, 0, 0, 0, 0, 0};
    race.AbilityAdj[1] = 1;
    state.Rules.Races = {race};
    using Change = void (*)(RaceState&);
    const std::pair<Change, bool> cases[] = {
        {[](RaceState&) {}, false},
        {[](RaceState& d) { d.ThiefAdj[2] = "0"; }, false},  // shows empty, stores 0 all the same
        {[](RaceState& d) { d.Max[0] = "17"; }, true},
        {[](RaceState& d) {
             d.WorkingClasses = {0, 2};
         },
         true},
    };
    for (const auto& [change, modified] : cases) {
        EditorState edited = state;
        RaceState dialog = OpenRaceDialog(edited, DialogMode::Edit, 0);
        change(dialog);
        ASSERT_EQ(AcceptRace(dialog, edited).Outcome, AcceptOutcome::Stored);
        EXPECT_EQ(edited.Modified(), modified);
        EXPECT_EQ(edited.Rules.Races[0] == race, !modified);
    }
}

// Removal fills the hole with the last entry: removing 1 from A, B, C gives A, C, and removing 0
// gives C, B. An index past the end, here 7, leaves the list as it was.
TEST(RaceState, RemovingMovesTheLastEntryIntoThePlace) {
    EditorState state = ThreeClasses();
    for (int removed : {1, 0}) {
        RaceState dialog = OpenRaceDialog(state, DialogMode::New, 0);
        for (int c : {0, 1, 2})
            ASSERT_FALSE(AddClassToRace(dialog, c));
        RemoveClassFromRace(dialog, removed);
        std::vector<std::string> expected =
            removed == 1 ? std::vector<std::string>{"A", "C"} : std::vector<std::string>{"C", "B"};
        EXPECT_EQ(WorkingClassNames(dialog, state.Rules), expected);
        RemoveClassFromRace(dialog, 7);
        EXPECT_EQ(dialog.WorkingClasses.size(), 2u);
    }
}

// Nothing checks for repeats, so adding class 1 twice stores it twice.
TEST(RaceState, AClassAddedTwiceIsStoredTwice) {
    EditorState state = ThreeClasses();
    RaceState dialog = OpenRaceDialog(state, DialogMode::New, 0);
    dialog.Name = "r";
    AddClassToRace(dialog, 1);
    AddClassToRace(dialog, 1);
    AcceptRace(dialog, state);
    EXPECT_EQ(state.Rules.Races[0].Classes, (std::vector<std::int16_t>{1, 1}));
}

// Both list changes happen on the dialog's own copy, and Accept is never called.
TEST(RaceState, CancellingLeavesTheRaceAsItWas) {
    EditorState state = ThreeClasses();
    state.Rules.Races = {MakeRace("r", {0, 1})};
    EditorRules before = state.Rules;
    RaceState dialog = OpenRaceDialog(state, DialogMode::Edit, 0);
    AddClassToRace(dialog, 2);
    RemoveClassFromRace(dialog, 0);
    EXPECT_EQ(state.Rules, before);  // nothing reaches the rules before Accept
}

// 255 adds fill the list. The next one is refused with a message, and the list stays at 255
// entries.
TEST(RaceState, The256thClassEntryIsRefused) {
    EditorState state = ThreeClasses();
    RaceState dialog = OpenRaceDialog(state, DialogMode::New, 0);
    for (int i = 0; i < 255; ++i)
        ASSERT_FALSE(AddClassToRace(dialog, i % 3));
    std::optional<Message> refusal = AddClassToRace(dialog, 0);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Text, "A race can list at most 255 classes.");
    EXPECT_EQ(dialog.WorkingClasses.size(), 255u);
}

// With three classes, entries 9 and -2 name no class and are dropped from the shown names, leaving
// B and C.
TEST(RaceState, EntriesNamingNoClassAreLeftOut) {
    EditorState state = ThreeClasses();
    state.Rules.Races = {MakeRace("r", {1, 9, -2, 2})};
    RaceState dialog = OpenRaceDialog(state, DialogMode::Edit, 0);
    EXPECT_EQ(WorkingClassNames(dialog, state.Rules), (std::vector<std::string>{"B", "C"}));
}

// Min and Max hold 0 to 255, and a word in Max is refused as well. Adj and thief boxes hold -32768
// to 32767. Each message uses the box's label, and no race is stored.
TEST(RaceState, OutOfRangeOrMissingNumbersAreRefusedNamingTheBox) {
    struct Case {
        void (*Edit)(RaceState&);
        const char* Text;
    };
    const Case cases[] = {
        {[](RaceState& d) { d.Min[0] = "256"; }, "The minimum score for Str must be a number from 0 to 255."},
        {[](RaceState& d) { d.Max[5] = "-1"; }, "The maximum score for Cha must be a number from 0 to 255."},
        {[](RaceState& d) { d.Max[1] = "many"; }, "The maximum score for Dex must be a number from 0 to 255."},
        {[](RaceState& d) { d.Adj[2] = "40000"; }, "The adjustment for Con must be a number from -32768 to 32767."},
        {[](RaceState& d) { d.ThiefAdj[6] = "-32769"; },
         "The thief-skill adjustment for Climb Walls must be a number from -32768 to 32767."},
    };
    for (const Case& c : cases) {
        EditorState state = ThreeClasses();
        RaceState dialog = OpenRaceDialog(state, DialogMode::New, 0);
        dialog.Name = "r";
        c.Edit(dialog);
        AcceptResult result = AcceptRace(dialog, state);
        EXPECT_EQ(result.Outcome, AcceptOutcome::Refused);
        ASSERT_TRUE(result.Refusal);
        EXPECT_EQ(result.Refusal->Text, c.Text);
        EXPECT_EQ(state.Rules.RaceCount(), 0);
    }
}

// Thief boxes without a number store 0, and values round half to even: +2.5 becomes 2, 3.5 becomes
// 4, and a minimum of 4.5 becomes 4.
TEST(RaceState, ThiefBoxesWithoutANumberStoreZeroAndFractionsRound) {
    EditorState state = ThreeClasses();
    RaceState dialog = OpenRaceDialog(state, DialogMode::New, 0);
    dialog.Name = "r";
    dialog.ThiefAdj = {"x", "+2.5", "3.5", "-7", "", "", "", ""};
    dialog.Min[0] = "4.5";
    AcceptRace(dialog, state);
    EXPECT_EQ(state.Rules.Races[0].ThiefAdj, (ThiefFigures{0, 2, 4, -7, 0, 0, 0, 0}));
    EXPECT_EQ(state.Rules.Races[0].MinScores[0], 4);
}

}  // namespace
}  // namespace qel::editor
