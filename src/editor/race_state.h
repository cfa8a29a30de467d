// The race dialog's working state: the texts of its boxes and its own copy of the race's class
// list, which reach the rules only on Accept.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialog_outcome.h"
#include "editor/editor_state.h"

namespace qel::editor {

struct RaceState {
    DialogMode Mode = DialogMode::New;
    int Target = 0;  // the race edited, or the index a new race will get

    std::array<std::string, kAbilityCount> AbilityLabels;
    std::array<std::string, kThiefSkillCount> ThiefLabels;

    std::string Name;
    std::array<std::string, kAbilityCount> Min;
    std::array<std::string, kAbilityCount> Max;
    std::array<std::string, kAbilityCount> Adj;
    std::array<std::string, kThiefSkillCount> ThiefAdj;
    std::vector<std::int16_t> WorkingClasses;
};

// The dialog as it opens: labels from the current names; in edit mode filled from the race.
RaceState OpenRaceDialog(const EditorState& state, DialogMode mode, int target);

// Fills the boxes and the working list from race index. Class entries that name no class are
// left out, so that Accept never stores an index the file could not hold.
void LoadRace(RaceState& dialog, const EditorRules& rules, int index);

// The names the race's class list (object name lstRaceClasses) shows, in working-list order.
std::vector<std::string> WorkingClassNames(const RaceState& dialog, const EditorRules& rules);

// Appends a class picked in the class picker; refuses a 256th entry.
std::optional<Message> AddClassToRace(RaceState& dialog, int classIndex);

// Removes the entry at row, moving the last entry into its place; nothing when row names none.
void RemoveClassFromRace(RaceState& dialog, int row);

// Stores the dialog into the rules (appending the race in new mode). Values that would make
// the generator refuse the rules because of this race are first asked about (Asked), unless
// the user already chose to accept them anyway.
AcceptResult AcceptRace(const RaceState& dialog, EditorState& state, ProblemHandling handling = ProblemHandling::Ask);

}  // namespace qel::editor
