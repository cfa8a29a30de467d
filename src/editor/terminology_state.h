// The terminology dialog: its nineteen name boxes hold the edits until Accept.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "editor/editor_state.h"
#include "rules/message.h"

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

// A name box Accept refuses: the message naming it, and its place in the dialog's tab order (the
// eight thief-skill names, then the six ability names, then the five saving-throw names).
struct NameRefusal {
    Message Refusal;
    int Box = 0;
};

// Copies every box unchanged into the rules' names; refuses, changing nothing, when a rules file
// cannot hold the text of a box (the first such box in tab order).
std::optional<NameRefusal> AcceptNames(const TerminologyState& dialog, EditorState& state);

}  // namespace qel::editor
