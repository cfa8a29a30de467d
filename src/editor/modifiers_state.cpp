/*
 * Runs the modifier tables dialog on a working copy of the rules' tables and ability choices.
 * OpenModifiersDialog fills that copy. Choosing a score picks which row the value boxes show and
 * edit, and edits go into the wide int64 arrays without checks. AcceptModifiers checks the ability
 * choices, then every table value against Int16, and writes back only when all pass; a refusal
 * leaves the rules untouched.
 */
#include "editor/modifiers_state.h"

#include <utility>

#include "editor/number_boxes.h"

namespace qel::editor {
namespace {

int ItemFor(std::int16_t which) {
    // An ability index outside 0 to kAbilityCount - 1, such as -1, shows no selection, and Accept
    // then refuses until one is chosen.
    return which >= 0 && which < kAbilityCount ? which : kNoItem;
}

void CopyTables(ModifiersState& dialog, const ModifierTables& tables) {
    // Rows are counted from the rules' own tables, and each int16 value widens into the int64
    // working copy.
    for (std::size_t row = 0; row < tables.DexRows.size(); ++row) {
        for (std::size_t skill = 0; skill < tables.DexRows[row].size(); ++skill)
            dialog.Dex[row][skill] = tables.DexRows[row][skill];
        dialog.Int[row] = tables.IntRows[row];
    }
}

struct Refusal {
    Message Text;
    ModifiersBox Box;
};

std::optional<Refusal> CheckTables(const ModifiersState& dialog) {
    using Field = ModifiersBox::Field;
    for (int row = 0; row < kTableRows; ++row) {
        // Row 0 is labelled kLowestTableScore, so the message names the score the user sees in the
        // score box.
        std::string score = " at score " + std::to_string(row + kLowestTableScore);
        // Rows are checked in order, and within a row the thief skills come before the languages.
        // The first value that does not fit is the one reported, and its row becomes the score
        // item to choose.
        for (int skill = 0; skill < kThiefSkillCount; ++skill)
            if (!FitsNumberType(At(At(dialog.Dex, row), skill), NumberType::Int16))
                return Refusal{
                    NumberOutOfRange("The adjustment for " +
                                         NameInMessage(At(dialog.SkillLabels, skill), "thief skill", skill) + score,
                                     NumberType::Int16),
                    {Field::ThiefSkillValue, row, skill}};
        if (!FitsNumberType(At(dialog.Int, row), NumberType::Int16))
            return Refusal{NumberOutOfRange("The number of languages" + score, NumberType::Int16),
                           {Field::Languages, row, 0}};
    }
    return std::nullopt;
}

std::optional<Refusal> CheckSelectors(const ModifiersState& dialog) {
    // Both refusals point to the empty ability box, with no score to choose.
    auto missing = [](const char* table, ModifiersBox::Field box) {
        return Refusal{Message{std::string("Choose the ability that selects the ") + table + ".", "No ability chosen",
                               MessageButtons::Ok, true, ""},
                       {box, kNoItem, 0}};
    };
    if (dialog.WhichDexItem == kNoItem)
        return missing("thief skill adjustments", ModifiersBox::Field::ThiefSkillAbility);
    if (dialog.WhichIntItem == kNoItem)
        return missing("number of languages", ModifiersBox::Field::LanguagesAbility);
    return std::nullopt;
}

}  // namespace

ModifiersState OpenModifiersDialog(const EditorState& state) {
    ModifiersState dialog;
    dialog.AbilityNames = state.Rules.Names.AbilityNames;
    dialog.SkillLabels = state.Rules.Names.ThiefSkillNames;
    dialog.WhichDexItem = ItemFor(state.Rules.WhichDex);
    dialog.WhichIntItem = ItemFor(state.Rules.WhichInt);
    CopyTables(dialog, state.Rules.Tables);
    return dialog;
}

std::array<std::string, kTableRows> ScoreItems() {
    std::array<std::string, kTableRows> items;
    for (int row = 0; row < kTableRows; ++row)
        At(items, row) = std::to_string(row + kLowestTableScore);
    return items;
}

std::array<std::string, kThiefSkillCount> ChooseDexScore(ModifiersState& dialog, int item) {
    // Any item outside the table, kNoItem included, clears the choice and leaves every text empty.
    dialog.DexScoreItem = item >= 0 && item < kTableRows ? item : kNoItem;
    std::array<std::string, kThiefSkillCount> texts;
    if (dialog.DexScoreItem == kNoItem)
        return texts;
    for (int skill = 0; skill < kThiefSkillCount; ++skill)
        At(texts, skill) = FormatPlain(At(At(dialog.Dex, dialog.DexScoreItem), skill));
    return texts;
}

std::string ChooseIntScore(ModifiersState& dialog, int item) {
    dialog.IntScoreItem = item >= 0 && item < kTableRows ? item : kNoItem;
    return dialog.IntScoreItem == kNoItem ? std::string() : FormatPlain(At(dialog.Int, dialog.IntScoreItem));
}

void EditDexBox(ModifiersState& dialog, int skill, std::string_view text) {
    // Without a chosen score there is no row to write into. While Filling is set, the change comes
    // from the dialog showing a row, not from the user.
    if (dialog.Filling || dialog.DexScoreItem == kNoItem || skill < 0 || skill >= kThiefSkillCount)
        return;
    At(At(dialog.Dex, dialog.DexScoreItem), skill) = ReadNumber(text);
}

void EditLanguagesBox(ModifiersState& dialog, std::string_view text) {
    if (dialog.Filling || dialog.IntScoreItem == kNoItem)
        return;
    At(dialog.Int, dialog.IntScoreItem) = ReadNumber(text);
}

void ResetModifiersToDefault(ModifiersState& dialog, const EditorState& state) {
    // The score choices are cleared first, so the boxes do not keep showing values from before the
    // reset.
    dialog.DexScoreItem = dialog.IntScoreItem = kNoItem;
    CopyTables(dialog, state.Defaults().Tables);
}

void ClearThiefSkillAdjustments(ModifiersState& dialog) {
    dialog.DexScoreItem = dialog.IntScoreItem = kNoItem;
    for (auto& row : dialog.Dex)
        row.fill(0);
}

ModifiersAcceptResult AcceptModifiers(const ModifiersState& dialog, EditorState& state) {
    // The ability choices are checked before any table value, so a missing choice is reported even
    // when a value is also out of range.
    std::optional<Refusal> refusal = CheckSelectors(dialog);
    if (!refusal)
        refusal = CheckTables(dialog);
    if (refusal) {
        ModifiersAcceptResult refused;
        refused.Outcome = AcceptOutcome::Refused;
        refused.Refusal = std::move(refusal->Text);
        refused.Box = refusal->Box;
        return refused;
    }
    // Changes go into a copy so that the comparison below can tell whether Accept altered
    // anything. The casts follow CheckTables, which tested each value with FitsNumberType for
    // Int16.
    EditorRules rules = state.Rules;
    rules.WhichDex = static_cast<std::int16_t>(dialog.WhichDexItem);
    rules.WhichInt = static_cast<std::int16_t>(dialog.WhichIntItem);
    for (std::size_t row = 0; row < rules.Tables.DexRows.size(); ++row) {
        for (std::size_t skill = 0; skill < rules.Tables.DexRows[row].size(); ++skill)
            rules.Tables.DexRows[row][skill] = static_cast<std::int16_t>(dialog.Dex[row][skill]);
        rules.Tables.IntRows[row] = static_cast<std::int16_t>(dialog.Int[row]);
    }
    // Accepting unchanged values leaves the modified mark as it was.
    if (rules != state.Rules)
        state.MarkModified();
    state.Rules = std::move(rules);
    ModifiersAcceptResult stored;
    stored.Outcome = AcceptOutcome::Stored;
    return stored;
}

}  // namespace qel::editor
