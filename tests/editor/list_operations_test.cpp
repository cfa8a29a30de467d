/*
 * Tests the list edits on editor rules. Removing a class renumbers and compacts each race's class
 * list, and removing a race moves the later ones up. Duplicates are appended with a suffix, while
 * adds and copies are refused at the list limit. A started editor's defaults and system-name edits
 * are also checked. WithClasses builds the states, and RemoveClassTest runs each RemovalCase
 * through RemoveClass.
 */
#include "editor/list_operations.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor_test_support.h"

namespace qel::editor {
namespace {

using testing::MakeClass;
using testing::MakeRace;

// Adds count classes named "class 0" onward, then one race for each list, holding that list of
// class indexes. Built on a started editor and never committed, so Modified starts false.
EditorState WithClasses(int count, std::vector<std::vector<std::int16_t>> raceLists) {
    EditorState state = StartEditor();
    for (int c = 0; c < count; ++c)
        state.Rules.Classes.push_back(MakeClass("class " + std::to_string(c)));
    for (auto& list : raceLists)
        state.Rules.Races.push_back(MakeRace("race", list));
    return state;
}

// Before and After are a race's class list around removing the class at index Removed.
struct RemovalCase {
    std::vector<std::int16_t> Before;
    int Removed;
    std::vector<std::int16_t> After;
};

// Names the case in test listings: "{0,2,3} less 2".
void PrintTo(const RemovalCase& c, std::ostream* out) {
    *out << "{";
    // Commas go only between entries, so {0,2,3} prints exactly like that.
    for (std::size_t i = 0; i < c.Before.size(); ++i)
        *out << (i ? "," : "") << c.Before[i];
    *out << "} less " << c.Removed;
}

class RemoveClassTest : public ::testing::TestWithParam<RemovalCase> {};

// Two identical races, so the test fails if only the first list is rewritten. Four classes become
// three.
TEST_P(RemoveClassTest, RenumbersAndCompactsEveryRaceList) {
    const RemovalCase& c = GetParam();
    EditorState state = WithClasses(4, {c.Before, c.Before});
    RemoveClass(state, c.Removed);
    EXPECT_EQ(state.Rules.ClassCount(), 3);
    for (const EditorRace& race : state.Rules.Races)
        EXPECT_EQ(race.Classes, c.After);
    EXPECT_TRUE(state.Modified());
}

// Gaps are filled by the last entry, then indexes above the removed class drop by one. For
// example, {0,2,3} less 0 becomes {3,2} and then {2,1}. In {1,3,1,0} less 1, the 0 fills the first
// gap, the second gap is left at the end and dropped, and 3 becomes 2, giving {0,2}.
INSTANTIATE_TEST_SUITE_P(Cases, RemoveClassTest,
                         ::testing::Values(RemovalCase{{0, 2, 3}, 2, {0, 2}},     // last entry fills the gap
                                           RemovalCase{{0, 2, 3}, 0, {2, 1}},     // ... and is renumbered
                                           RemovalCase{{1, 3, 1, 0}, 1, {0, 2}},  // every copy goes
                                           RemovalCase{{0, 1}, 3, {0, 1}},        // unused: lower ones stay
                                           RemovalCase{{3, 2}, 0, {2, 1}},        // unused: higher renumbered
                                           RemovalCase{{2, 2, 2}, 2, {}},         // a list of only copies
                                           RemovalCase{{}, 1, {}}));

TEST(RemoveClass, KeepsTheOtherClassesInOrder) {
    EditorState state = WithClasses(3, {});
    RemoveClass(state, 1);
    EXPECT_EQ(ClassNames(state.Rules), (std::vector<std::string>{"class 0", "class 2"}));
}

TEST(RemoveClass, RemovingTheOnlyClassEmptiesEveryRaceList) {
    EditorState state = WithClasses(1, {{0}, {0, 0}});
    RemoveClass(state, 0);
    EXPECT_EQ(state.Rules.ClassCount(), 0);
    for (const EditorRace& race : state.Rules.Races)
        EXPECT_TRUE(race.Classes.empty());
}

// An index of -1, meaning no selection, and index 2, one past the last class, are both ignored
// without marking the rules.
TEST(RemoveClass, WithoutASelectionChangesNothing) {
    EditorState state = WithClasses(2, {{0, 1}});
    EditorRules before = state.Rules;
    RemoveClass(state, -1);
    RemoveClass(state, 2);
    EXPECT_EQ(state.Rules, before);
    EXPECT_FALSE(state.Modified());
}

// Index 5 is out of range and ignored. Removing races never touches the class list.
TEST(RemoveRace, MovesTheLaterRacesUp) {
    EditorState state = WithClasses(1, {});
    for (const char* name : {"a", "b", "c"})
        state.Rules.Races.push_back(MakeRace(name, {0}));
    RemoveRace(state, 0);
    EXPECT_EQ(RaceNames(state.Rules), (std::vector<std::string>{"b", "c"}));
    RemoveRace(state, 5);
    EXPECT_EQ(state.Rules.RaceCount(), 2);
    RemoveRace(state, 1);
    RemoveRace(state, 0);
    EXPECT_EQ(state.Rules.RaceCount(), 0);
    EXPECT_EQ(state.Rules.ClassCount(), 1);
}

// A -1 marks a gap. {-1,4,-1,5,6} takes 6 into the first gap and 5 into the second, giving
// {6,4,5}.
TEST(CompactRaceClassLists, MovesTheLastEntryIntoEachGap) {
    EditorRules rules;
    rules.Races.push_back(MakeRace("r", {-1, 4, -1, 5, 6}));
    CompactRaceClassLists(rules);
    EXPECT_EQ(rules.Races[0].Classes, (std::vector<std::int16_t>{6, 4, 5}));
}

// 254 entries leave room, but at 255 the next add is refused with a titled, beeping message for
// each list.
TEST(RoomForRecords, The256thRaceOrClassIsRefused) {
    EditorRules rules;
    rules.Races.resize(254);
    rules.Classes.resize(254);
    EXPECT_FALSE(CheckRoomForRace(rules));
    EXPECT_FALSE(CheckRoomForClass(rules));
    rules.Races.resize(255);
    rules.Classes.resize(255);
    std::optional<Message> race = CheckRoomForRace(rules);
    std::optional<Message> cls = CheckRoomForClass(rules);
    ASSERT_TRUE(race && cls);
    EXPECT_EQ(race->Text, "A rules set holds at most 255 races; remove one before adding another.");
    EXPECT_EQ(cls->Title, "Too many classes");
    EXPECT_TRUE(cls->Beep);
}

// Pins a few defaults from the name, modifier and table set that a started editor holds, and
// checks it starts empty, unnamed and unmodified.
TEST(StartEditor, HoldsTheDefaultsAndNothingElse) {
    EditorState state = StartEditor();
    EXPECT_EQ(state.Rules.Names.SavingThrowNames[4], " vs spell");
    EXPECT_EQ(state.Rules.Names.AbilityNames[0], "Str");
    EXPECT_EQ(state.Rules.WhichDex, 1);
    EXPECT_EQ(state.Rules.WhichInt, 3);
    EXPECT_EQ(state.Rules.Tables.DexMod(19, 1), 20);
    EXPECT_EQ(state.Rules.Tables.IntMod(19), 8);
    EXPECT_TRUE(state.Rules.SystemName.empty());
    EXPECT_EQ(state.Rules.RaceCount() + state.Rules.ClassCount(), 0);
    EXPECT_TRUE(state.CurrentFile().empty());
    EXPECT_FALSE(state.Modified());
}

// Setting the name it already has, empty here, is no edit; only a different name sets the mark.
TEST(SetSystemName, OnlyARealChangeCountsAsAnEdit) {
    EditorState state = StartEditor();
    SetSystemName(state, "");
    EXPECT_FALSE(state.Modified());
    SetSystemName(state, "Mine");
    EXPECT_EQ(state.Rules.SystemName, "Mine");
    EXPECT_TRUE(state.Modified());
}

// The copy matches the original in every field but the name, which gains " (copy)". The other race
// keeps its list.
TEST(Duplicate, ARaceCopyComesLastWithItsFiguresAndClasses) {
    EditorState state = WithClasses(3, {{2, 0, 2}, {1}});
    state.Rules.Races[0].Name = "Dwarf";
    state.Rules.Races[0].MinScores[2] = 11;
    state.Rules.Races[0].AbilityAdj[5] = -1;
    EXPECT_FALSE(DuplicateRace(state, 0));
    ASSERT_EQ(state.Rules.RaceCount(), 3);
    EditorRace expected = state.Rules.Races[0];
    expected.Name = "Dwarf (copy)";
    EXPECT_EQ(state.Rules.Races[2], expected);
    EXPECT_EQ(state.Rules.Races[1].Classes, (std::vector<std::int16_t>{1}));
    EXPECT_TRUE(state.Modified());
}

// The copy takes index 2, but no race list is given that index; race 1 keeps its repeated entry.
TEST(Duplicate, AClassCopyComesLastAndNoRaceAllowsIt) {
    EditorState state = WithClasses(2, {{0, 1}, {1, 1}});
    state.Rules.Classes[1].GoldDice = {3, 6, 0};
    EXPECT_FALSE(DuplicateClass(state, 1));
    ASSERT_EQ(ClassNames(state.Rules), (std::vector<std::string>{"class 0", "class 1", "class 1 (copy)"}));
    EXPECT_EQ(state.Rules.Classes[2].GoldDice, (std::array<std::int16_t, 3>{3, 6, 0}));
    for (const EditorRace& race : state.Rules.Races)
        EXPECT_EQ(std::count(race.Classes.begin(), race.Classes.end(), 2), 0);
    EXPECT_EQ(state.Rules.Races[1].Classes, (std::vector<std::int16_t>{1, 1}));
}

// The suffix is added even to an empty name, and again to a name that already ends with it.
TEST(Duplicate, ACopyOfACopyAndAnEmptyNameGainTheMarkToo) {
    EditorState state = WithClasses(1, {{}});
    state.Rules.Races[0].Name = "";
    EXPECT_FALSE(DuplicateRace(state, 0));
    EXPECT_FALSE(DuplicateRace(state, 1));
    EXPECT_EQ(RaceNames(state.Rules), (std::vector<std::string>{"", " (copy)", " (copy) (copy)"}));
}

// No selection, and indexes at or past the two entries, return no message and leave the rules
// unmarked.
TEST(Duplicate, NothingSelectedOrOutOfRangeDoesNothing) {
    for (int selected : {-1, 2, 1000}) {
        EditorState state = WithClasses(2, {{0}, {1}});
        const EditorRules before = state.Rules;
        EXPECT_FALSE(DuplicateRace(state, selected)) << selected;
        EXPECT_FALSE(DuplicateClass(state, selected)) << selected;
        EXPECT_EQ(state.Rules, before) << selected;
        EXPECT_FALSE(state.Modified()) << selected;
    }
}

// With both lists at kEditorListLimit, each duplicate returns the same message as the room checks
// and changes nothing.
TEST(Duplicate, AFullListRefusesAsAddDoes) {
    EditorState state = WithClasses(kEditorListLimit, {});
    state.Rules.Races.resize(kEditorListLimit);
    const EditorRules before = state.Rules;
    std::optional<Message> race = DuplicateRace(state, 3);
    std::optional<Message> cls = DuplicateClass(state, 254);
    ASSERT_TRUE(race && cls);
    EXPECT_EQ(race->Text, CheckRoomForRace(before)->Text);
    EXPECT_EQ(cls->Title, CheckRoomForClass(before)->Title);
    EXPECT_EQ(state.Rules, before);
    // One below the limit still takes a copy, which fills the list.
    state.Rules.Races.pop_back();
    EXPECT_FALSE(DuplicateRace(state, 0));
    EXPECT_EQ(state.Rules.RaceCount(), kEditorListLimit);
}

}  // namespace
}  // namespace qel::editor
