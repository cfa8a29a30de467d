/*
 * Drives the modifiers and terminology dialogs through free functions that take the dialog state
 * and, where they commit, the EditorState. A modifiers dialog is opened from the state and driven
 * by choosing a score item for the Dex or Int table and typing into its boxes. It is then accepted
 * into state.Rules, reset, or left unaccepted, and state.Rules is compared with a copy taken
 * earlier or with state.Defaults(). Terminology dialogs work the same way, except that
 * ResetNamesToDefault writes into the rules at once.
 */
#include <gtest/gtest.h>

#include "editor/modifiers_state.h"
#include "editor/terminology_state.h"

namespace qel::editor {
namespace {

// Turns an ability score into its list item, since the score list begins at "2": score 2 is item
// 0, and score 19 is item 17 (19 - 2).
constexpr int ItemOf(int score) {
    return score - 2;
}

TEST(ModifiersState, OpensWithNoScoreChosenAndEmptyBoxes) {
    EditorState state = StartEditor();
    ModifiersState dialog = OpenModifiersDialog(state);
    EXPECT_EQ(dialog.DexScoreItem, kNoItem);
    EXPECT_EQ(dialog.WhichDexItem, 1);
    EXPECT_EQ(dialog.WhichIntItem, 3);
    // With no score chosen, the eight boxes show empty strings rather than any table row.
    EXPECT_EQ(ChooseDexScore(dialog, kNoItem), (std::array<std::string, 8>{}));
    EXPECT_EQ(ScoreItems().front(), "2");
    EXPECT_EQ(ScoreItems().back(), "19");
}

TEST(ModifiersState, ChoosingAScoreShowsItsRow) {
    EditorState state = StartEditor();
    ModifiersState dialog = OpenModifiersDialog(state);
    // Item 17 is score 19. The eight strings are that score's Dex adjustments, and in the default
    // tables the last three are zero.
    EXPECT_EQ(ChooseDexScore(dialog, ItemOf(19)),
              (std::array<std::string, 8>{"15", "20", "10", "15", "15", "0", "0", "0"}));
    EXPECT_EQ(ChooseDexScore(dialog, ItemOf(9)),
              (std::array<std::string, 8>{"-15", "-10", "-10", "-20", "-10", "0", "0", "0"}));
    EXPECT_EQ(ChooseIntScore(dialog, ItemOf(17)), "6");
}

TEST(ModifiersState, TypingStoresOnlyAtTheChosenScoreAndNotWhileFilling) {
    EditorState state = StartEditor();
    ModifierTables before = state.Rules.Tables;
    ModifiersState dialog = OpenModifiersDialog(state);
    // Typed before any Int score is chosen, so nothing is stored. The accepted tables differ from
    // before only at Int 12 and Dex 3.
    EditLanguagesBox(dialog, "9");  // no score chosen yet
    ChooseIntScore(dialog, ItemOf(12));
    // While Filling is set, edits are not stored. The 5 is dropped and the later 7 is what lands
    // at Int 12.
    dialog.Filling = true;
    EditLanguagesBox(dialog, "5");
    dialog.Filling = false;
    EditLanguagesBox(dialog, "7");
    ChooseDexScore(dialog, ItemOf(3));
    // "-4x" is stored as -4, as the expected table below shows, so the trailing letter causes no
    // refusal.
    EditDexBox(dialog, 2, "-4x");
    ASSERT_EQ(AcceptModifiers(dialog, state).Outcome, AcceptOutcome::Stored);
    before.IntMod(12) = 7;
    before.DexMod(3, 2) = -4;
    EXPECT_EQ(state.Rules.Tables, before);
}

TEST(ModifiersState, ResetThenCancelLeavesTheRulesAlone) {
    EditorState state = StartEditor();
    state.Rules.Tables.IntMod(5) = 40;
    EditorRules before = state.Rules;
    ModifiersState dialog = OpenModifiersDialog(state);
    ChooseDexScore(dialog, ItemOf(10));
    // Reset clears the chosen score. Without an accept, state.Rules, including IntMod(5) = 40,
    // stays as it was.
    ResetModifiersToDefault(dialog, state);
    EXPECT_EQ(dialog.DexScoreItem, kNoItem);
    EXPECT_EQ(state.Rules, before);
}

TEST(ModifiersState, ResetThenAcceptRestoresTablesButKeepsTheChosenAbilities) {
    EditorState state = StartEditor();
    state.Rules.Tables.DexMod(12, 0) = 99;
    ModifiersState dialog = OpenModifiersDialog(state);
    // The ability choices are separate from the tables. Reset leaves these items alone, and Accept
    // writes them to WhichDex and WhichInt.
    dialog.WhichDexItem = 0;
    dialog.WhichIntItem = 4;
    ResetModifiersToDefault(dialog, state);
    AcceptModifiers(dialog, state);
    EXPECT_EQ(state.Rules.Tables, state.Defaults().Tables);
    EXPECT_EQ(state.Rules.WhichDex, 0);
    EXPECT_EQ(state.Rules.WhichInt, 4);
}

TEST(ModifiersState, NoThiefSkillAdjustmentsZeroesOnlyTheDexTable) {
    EditorState state = StartEditor();
    ModifiersState dialog = OpenModifiersDialog(state);
    ChooseIntScore(dialog, ItemOf(4));
    // Clearing also drops the Int score choice. On accept, every Dex row is zeroed while the Int
    // rows keep their defaults.
    ClearThiefSkillAdjustments(dialog);
    EXPECT_EQ(dialog.IntScoreItem, kNoItem);
    AcceptModifiers(dialog, state);
    for (const ThiefFigures& row : state.Rules.Tables.DexRows)
        EXPECT_EQ(row, ThiefFigures{});
    EXPECT_EQ(state.Rules.Tables.IntRows, state.Defaults().Tables.IntRows);
}

TEST(ModifiersState, RefusesValuesTheTablesCannotHoldAndUnknownAbilities) {
    EditorState state = StartEditor();
    ModifiersState dialog = OpenModifiersDialog(state);
    ChooseDexScore(dialog, ItemOf(11));
    // 40000 lies outside the range quoted in the refusal, and box 3 is named Move Silently. A
    // refused accept stores nothing.
    EditDexBox(dialog, 3, "40000");
    AcceptResult result = AcceptModifiers(dialog, state);
    ASSERT_TRUE(result.Refusal);
    EXPECT_EQ(result.Refusal->Text,
              "The adjustment for Move Silently at score 11 must be a number from -32768 to 32767.");
    EXPECT_EQ(state.Rules.Tables, state.Defaults().Tables);

    state.Rules.WhichInt = 9;  // a file may name no ability at all
    ModifiersState odd = OpenModifiersDialog(state);
    // A WhichInt outside the list opens as no selection. Accept is refused until an item is
    // picked.
    EXPECT_EQ(odd.WhichIntItem, kNoItem);
    EXPECT_EQ(AcceptModifiers(odd, state).Outcome, AcceptOutcome::Refused);
    odd.WhichIntItem = 2;
    EXPECT_EQ(AcceptModifiers(odd, state).Outcome, AcceptOutcome::Stored);
    EXPECT_EQ(state.Rules.WhichInt, 2);
}

// A refusal names the box to go back to, with the score that shows the refused value, even when
// another score is shown by the time Accept is pressed.
TEST(ModifiersState, ARefusalNamesTheBoxAndTheScoreOfTheRefusedValue) {
    using Field = ModifiersBox::Field;
    // Each case pairs dialog edits with the box the refusal must name: field, score item and box
    // index.
    struct Case {
        const char* Name;
        void (*Edit)(ModifiersState&);
        ModifiersBox Box;
    };
    const Case cases[] = {
        {"thief skill at 11, then 15 shown",
         [](ModifiersState& d) {
             ChooseDexScore(d, ItemOf(11));
             EditDexBox(d, 6, "-40000");
             ChooseDexScore(d, ItemOf(15));
         },
         {Field::ThiefSkillValue, ItemOf(11), 6}},
        {"languages at 19",
         [](ModifiersState& d) {
             ChooseIntScore(d, ItemOf(19));
             EditLanguagesBox(d, "70000");
             // Choosing no Int score afterwards still leaves the refusal at item 17 (score 19),
             // index 0.
             ChooseIntScore(d, kNoItem);
         },
         {Field::Languages, ItemOf(19), 0}},
        {"no thief-skill ability",
         [](ModifiersState& d) { d.WhichDexItem = kNoItem; },
         {Field::ThiefSkillAbility, kNoItem, 0}},
        {"no languages ability",
         [](ModifiersState& d) { d.WhichIntItem = kNoItem; },
         {Field::LanguagesAbility, kNoItem, 0}},
    };
    for (const Case& c : cases) {
        EditorState state = StartEditor();
        ModifiersState dialog = OpenModifiersDialog(state);
        c.Edit(dialog);
        ModifiersAcceptResult result = AcceptModifiers(dialog, state);
        EXPECT_EQ(result.Outcome, AcceptOutcome::Refused) << c.Name;
        ASSERT_TRUE(result.Box) << c.Name;
        EXPECT_EQ(*result.Box, c.Box) << c.Name;
    }
}

TEST(ModifiersState, AcceptingWithoutChangesIsNoEdit) {
    EditorState state = StartEditor();
    // Accepting an unchanged dialog, even a temporary one, must not mark the state modified.
    AcceptModifiers(OpenModifiersDialog(state), state);
    EXPECT_FALSE(state.Modified());
}

TEST(Terminology, ResetToDefaultChangesTheRulesAtOnce) {
    EditorState state = StartEditor();
    state.Rules.Names.AbilityNames[0] = "Might";
    TerminologyState dialog = ResetNames(state.Rules);
    EXPECT_EQ(dialog.AbilityNames[0], "Might");
    // Returns a dialog filled with defaults, after already writing them into state.Rules.Names and
    // marking the state modified.
    dialog = ResetNamesToDefault(state);
    EXPECT_EQ(dialog.AbilityNames[0], "Str");
    EXPECT_EQ(state.Rules.Names, state.Defaults().Names);  // even if the dialog is now cancelled
    EXPECT_TRUE(state.Modified());
}

TEST(Terminology, AcceptCopiesEveryBoxUnchanged) {
    EditorState state = StartEditor();
    TerminologyState dialog = ResetNames(state.Rules);
    EXPECT_EQ(dialog.SavingThrowNames[2], " vs rod, staff, or wand");
    // Empty names, padding and leading spaces are copied exactly as typed, with no trimming and no
    // fallback to defaults.
    dialog.AbilityNames[5] = "";
    dialog.ThiefNames[0] = "  Filch ";
    dialog.SavingThrowNames[4] = " vs sorcery";
    AcceptNames(dialog, state);
    EXPECT_EQ(state.Rules.Names.AbilityNames[5], "");
    EXPECT_EQ(state.Rules.Names.ThiefSkillNames[0], "  Filch ");
    EXPECT_EQ(state.Rules.Names.SavingThrowNames[4], " vs sorcery");
    EXPECT_EQ(state.Rules.Names.AbilityNames[0], "Str");
}

}  // namespace
}  // namespace qel::editor
