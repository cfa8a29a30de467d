// The modifier tables dialog's working state: a copy of both tables that the value boxes edit,
// the chosen scores, and the filling flag that keeps the dialog's own writes from counting as edits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/dialog_outcome.h"
#include "editor/editor_state.h"

namespace qel::editor {

inline constexpr int kNoItem = -1;

struct ModifiersState {
    std::array<std::string, kAbilityCount> AbilityNames;    // items of both ability boxes
    std::array<std::string, kThiefSkillCount> SkillLabels;  // captions of the thief-skill boxes (lblDexMod)
    int WhichDexItem = kNoItem;  // selected ability; none when the rules name no ability 0..5
    int WhichIntItem = kNoItem;
    int DexScoreItem = kNoItem;  // item i stands for score i + 2
    int IntScoreItem = kNoItem;
    bool Filling = false;

    // Wider than the fields, so that what a box shows is held as typed and Accept can refuse a
    // value the rules cannot hold.
    std::array<std::array<std::int64_t, kThiefSkillCount>, kTableRows> Dex{};
    std::array<std::int64_t, kTableRows> Int{};
};

ModifiersState OpenModifiersDialog(const EditorState& state);

// "2" .. "19", the items of both score boxes.
std::array<std::string, kTableRows> ScoreItems();

// Chooses a score (kNoItem for none); the texts the value boxes then show, empty for none.
std::array<std::string, kThiefSkillCount> ChooseDexScore(ModifiersState& dialog, int item);
std::string ChooseIntScore(ModifiersState& dialog, int item);

// A value box's text changed: stored at the chosen score unless the dialog is filling the boxes
// itself or no score is chosen.
void EditDexBox(ModifiersState& dialog, int skill, std::string_view text);
void EditLanguagesBox(ModifiersState& dialog, std::string_view text);

// Both reset the score choices (emptying the value boxes) before changing the working copy.
void ResetModifiersToDefault(ModifiersState& dialog, const EditorState& state);
void ClearThiefSkillAdjustments(ModifiersState& dialog);

// The control a refusal of Accept sends the user back to: an ability box, or a value box at the
// score whose row or entry holds the refused value.
struct ModifiersBox {
    enum class Field { ThiefSkillAbility, LanguagesAbility, ThiefSkillValue, Languages };
    Field What = Field::ThiefSkillAbility;
    int ScoreItem = kNoItem;  // value boxes: the score to choose so that the box shows the value
    int Skill = 0;            // ThiefSkillValue: which of the eight boxes

    bool operator==(const ModifiersBox&) const = default;
};

struct ModifiersAcceptResult : AcceptResult {
    std::optional<ModifiersBox> Box;  // with a refusal: where the refused value is
};

ModifiersAcceptResult AcceptModifiers(const ModifiersState& dialog, EditorState& state);

}  // namespace qel::editor
