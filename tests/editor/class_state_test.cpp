/*
 * Tests drive the class dialog's state without any widgets: OpenClassDialog fills a ClassState
 * (text for each number box, flags for the thief-skill boxes) from the class being edited, or from
 * defaults for a new one, and the test then changes those fields the way a user would. AcceptClass
 * parses them back and either stores the class in state.Rules, marking the rules modified only
 * when something really changed, or refuses with a message that names the box. ImportClass copies
 * some figures from another class into an open dialog. The last two tests cover the class picker's
 * accept step and its captions.
 */
#include "editor/class_state.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <utility>

#include "editor/class_picker_state.h"
#include "editor_test_support.h"

namespace qel::editor {
namespace {

using testing::MakeClass;

TEST(ClassState, ANewClassWithTheInitialStatesGetsTheDefaults) {
    EditorState state = StartEditor();
    // The saving-throw labels are filled in when the dialog opens, before any accept.
    ClassState dialog = OpenClassDialog(state, DialogMode::New, 0);
    EXPECT_EQ(dialog.SavingThrowLabels[0], " vs poison, paralysis, or death magic");
    dialog.Name = "Monk";
    ASSERT_EQ(AcceptClass(dialog, state).Outcome, AcceptOutcome::Stored);
    ASSERT_EQ(state.Rules.ClassCount(), 1);
    // A new class given only a name must equal MakeClass with that name, so the dialog's defaults
    // and the helper's defaults agree.
    EXPECT_EQ(state.Rules.Classes[0], MakeClass("Monk"));
}

TEST(ClassState, ThiefSkillBoxesMakeTheMaskAndBack) {
    EditorState state = StartEditor();
    ClassState dialog = OpenClassDialog(state, DialogMode::New, 0);
    dialog.Name = "Scout";
    dialog.HasThiefSkill[0] = dialog.HasThiefSkill[2] = true;
    AcceptClass(dialog, state);
    // Boxes 0 and 2 set bits 0 and 2 of the mask: 1 + 4 = 5.
    EXPECT_EQ(state.Rules.Classes[0].ThiefSkills, 5);
    state.Rules.Classes[0].ThiefSkills = 128;
    ClassState edit = OpenClassDialog(state, DialogMode::Edit, 0);
    // A mask of 128 has only bit 7 set, so opening the dialog ticks only the last of the eight
    // boxes.
    EXPECT_EQ(edit.HasThiefSkill, (std::array<bool, 8>{false, false, false, false, false, false, false, true}));
}

TEST(ClassState, EditingLoadsEveryFieldAndAcceptStoresItBack) {
    EditorState state = StartEditor();
    EditorClass thief = MakeClass("Thief");
    thief.MinScores = {2, 9, 2, 2, 2, 2};
    thief.ExceptionalStrength = 1;
    thief.ThiefSkills = 255;
    thief.ThiefBase = {15, 10, 5, 10, 5, 15, 60, 0};
    thief.ExtraThiefPoints = -60;
    thief.GoldDice = {2, 6, -1};
    thief.SavingThrows = {13, 14, 12, 16, 15};
    state.Rules.Classes = {MakeClass("Fighter"), thief};
    ClassState dialog = OpenClassDialog(state, DialogMode::Edit, 1);
    // Numbers reach the dialog as text, negative values included.
    EXPECT_EQ(dialog.Gold, (std::array<std::string, 3>{"2", "6", "-1"}));
    EXPECT_EQ(dialog.Extra, "-60");
    EXPECT_TRUE(dialog.ExceptionalStrength);
    ASSERT_EQ(AcceptClass(dialog, state).Outcome, AcceptOutcome::Stored);
    EXPECT_EQ(state.Rules.Classes[1], thief);
    // Accepting an edit replaces the class at its own index, so the count stays at 2.
    EXPECT_EQ(state.Rules.ClassCount(), 2);
}

TEST(ClassState, AcceptingWithoutAChangeLeavesNothingToSave) {
    EditorState state = StartEditor();
    EditorClass thief = MakeClass("Thief");
    thief.ThiefSkills = 9;
    thief.GoldDice = {2, 6, -1};
    state.Rules.Classes = {thief};
    using Change = void (*)(ClassState&);
    const std::pair<Change, bool> cases[] = {
        {[](ClassState&) {}, false},
        {[](ClassState& d) { d.Gold[2] = " -1"; }, false},  // reads as the same number
        {[](ClassState& d) { d.HasThiefSkill[1] = true; }, true},
        {[](ClassState& d) { d.Name = "Burglar"; }, true},
    };
    for (const auto& [change, modified] : cases) {
        // Each case works on its own copy of the state, so one case's accept cannot mark the next
        // one modified.
        EditorState edited = state;
        ClassState dialog = OpenClassDialog(edited, DialogMode::Edit, 0);
        change(dialog);
        ASSERT_EQ(AcceptClass(dialog, edited).Outcome, AcceptOutcome::Stored);
        EXPECT_EQ(edited.Modified(), modified);
        EXPECT_EQ(edited.Rules.Classes[0] == thief, !modified);
    }
}

// Import copies gold, minimum scores, saving throws and proficiency counts; the name, thief
// skills, their base values, extra points and exceptional strength keep what was typed.
TEST(ClassState, ImportCopiesOnlyTheFiguresOfThePickedClass) {
    EditorState state = StartEditor();
    EditorClass cleric = MakeClass("Cleric");
    cleric.GoldDice = {3, 6, 0};
    cleric.MinScores = {9, 0, 0, 0, 0, 0};
    cleric.SavingThrows = {14, 16, 15, 17, 17};
    cleric.WeaponProficiencies = 1;
    cleric.NonweaponProficiencies = 4;
    cleric.ThiefSkills = 3;
    cleric.ThiefBase[0] = 40;
    state.Rules.Classes = {cleric};
    // The new dialog is opened at index 1, one past the only class.
    ClassState dialog = OpenClassDialog(state, DialogMode::New, 1);
    dialog.Name = "Priest";
    dialog.HasThiefSkill[4] = true;
    dialog.Extra = "7";
    ClassState before = dialog;
    ImportClass(dialog, state.Rules, 0);
    EXPECT_EQ(dialog.Gold, (std::array<std::string, 3>{"3", "6", "0"}));
    EXPECT_EQ(dialog.Min, (std::array<std::string, 6>{"9", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(dialog.SavingThrows, (std::array<std::string, 5>{"14", "16", "15", "17", "17"}));
    EXPECT_EQ(dialog.WeaponProficiencies, "1");
    EXPECT_EQ(dialog.NonweaponProficiencies, "4");
    EXPECT_EQ(dialog.Name, before.Name);
    EXPECT_EQ(dialog.HasThiefSkill, before.HasThiefSkill);
    EXPECT_EQ(dialog.ThiefBase, before.ThiefBase);
    EXPECT_EQ(dialog.Extra, before.Extra);
    EXPECT_EQ(dialog.ExceptionalStrength, before.ExceptionalStrength);
}

// Each box reads its leading number (text without one reads as 0) and refuses what its field
// cannot hold, naming the box; a refused class is not stored.
TEST(ClassState, BoxesReadTheirLeadingNumberAndRefuseWhatTheFieldCannotHold) {
    struct Case {
        void (*Edit)(ClassState&);
        const char* Refusal;                // empty: accepted
        int (*Stored)(const EditorClass&);  // what an accepted box stored
        int Expected;
    };
    const auto firstSave = [](const EditorClass& c) { return int(c.SavingThrows[0]); };
    const auto secondSave = [](const EditorClass& c) { return int(c.SavingThrows[1]); };
    const auto nothing = [](const EditorClass&) { return 0; };
    // "12abc" stores 12 and "abc" stores 0; 300 exceeds a byte, 70000 exceeds the -32768 to 32767
    // range, and -5 is below the 0 that a base value allows.
    const Case cases[] = {
        {[](ClassState& d) { d.SavingThrows[0] = "12abc"; }, "", firstSave, 12},
        {[](ClassState& d) { d.SavingThrows[1] = "abc"; }, "", secondSave, 0},
        {[](ClassState& d) { d.SavingThrows[4] = "300"; }, "The saving throw vs spell must be a number from 0 to 255.",
         nothing, 0},
        {[](ClassState& d) { d.Gold[1] = "70000"; },
         "The sides of the starting-gold dice must be a number from -32768 to 32767.", nothing, 0},
        {[](ClassState& d) { d.ThiefBase[1] = "-5"; }, "The base value of Open Locks must be a number from 0 to 255.",
         nothing, 0},
        {[](ClassState& d) { d.WeaponProficiencies = "256"; },
         "The number of weapon proficiencies must be a number from 0 to 255.", nothing, 0},
    };
    for (const Case& c : cases) {
        EditorState state = StartEditor();
        ClassState dialog = OpenClassDialog(state, DialogMode::New, 0);
        dialog.Name = "X";
        c.Edit(dialog);
        AcceptResult result = AcceptClass(dialog, state);
        if (std::string(c.Refusal).empty()) {
            ASSERT_EQ(result.Outcome, AcceptOutcome::Stored);
            EXPECT_EQ(c.Stored(state.Rules.Classes.at(0)), c.Expected);
        } else {
            ASSERT_TRUE(result.Refusal);
            EXPECT_EQ(result.Refusal->Text, c.Refusal);
            // A refused accept stores nothing, so the new class never appears.
            EXPECT_EQ(state.Rules.ClassCount(), 0);
        }
    }
}

TEST(ClassState, ANewClassBeyond255IsRefused) {
    EditorState state = StartEditor();
    // With 255 classes already present, a 256th is refused and the count stays at 255.
    state.Rules.Classes.resize(255);
    ClassState dialog = OpenClassDialog(state, DialogMode::New, 255);
    dialog.Name = "One too many";
    AcceptResult result = AcceptClass(dialog, state);
    EXPECT_EQ(result.Outcome, AcceptOutcome::Refused);
    EXPECT_EQ(state.Rules.ClassCount(), 255);
}

TEST(ClassPicker, PicksTheSelectedRowOrStaysOpen) {
    const std::pair<int, std::optional<int>> cases[] = {{2, 2}, {0, 0}, {-1, std::nullopt}, {3, std::nullopt}};
    // A selected row of 0 or 2 is picked and AcceptPick returns true; -1 (nothing selected) or 3
    // returns false and leaves Picked empty, so the dialog stays open.
    for (const auto& [selected, picked] : cases) {
        ClassPickerState picker{PickerMode::Add, 3, 1};  // an earlier pick is not kept
        EXPECT_EQ(AcceptPick(picker, selected), picked.has_value()) << selected;
        EXPECT_EQ(picker.Picked, picked) << selected;
    }
}

TEST(ClassPicker, CaptionsFollowTheMode) {
    const std::tuple<PickerMode, const char*, const char*> cases[] = {
        {PickerMode::Add, "Add class", "&Add"},
        {PickerMode::Select, "Select a class", "&Select"},
    };
    for (const auto& [mode, caption, button] : cases) {
        // In each button caption the & marks the letter that works as its keyboard shortcut, as Qt
        // uses it.
        EXPECT_EQ(PickerCaption(mode), caption);
        EXPECT_EQ(PickerButtonCaption(mode), button);
    }
}

}  // namespace
}  // namespace qel::editor
