// The terminology dialog: its nineteen name boxes hold the edits until Accept.
#pragma once

#include <array>
#include <string>

#include "editor/editor_state.h"

namespace qel::editor {

struct TerminologyState {
    std::array<std::string, kThiefSkillCount> ThiefNames;
    std::array<std::string, kAbilityCount> AbilityNames;
    std::array<std::string, kSavingThrowCount> SavingThrowNames;
};

// The boxes filled from the current rules' names.
TerminologyState ResetNames(const EditorRules& rules);

// "Reset to default": the rules take the default names at once (a later Cancel keeps them), and
// the boxes show them.
TerminologyState ResetNamesToDefault(EditorState& state);

// Copies every box unchanged into the rules' names.
void AcceptNames(const TerminologyState& dialog, EditorState& state);

}  // namespace qel::editor
