// The editor's questions about rules the generator would refuse: on accepting a race or class
// whose own values it refuses, and before saving a rules set it refuses. The editor never forbids
// such rules (the file format holds them); it says so and lets the user choose.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/dialog_outcome.h"
#include "editor/editor_state.h"
#include "rules/rules_problem.h"

namespace qel::editor {

// One problem as the editor shows it: the reason, then the box it lies in:
// "race "elf": an accepted Wis of 3 ... (box: Adj of Wis)".
std::string ProblemText(const EditorRules& rules, const RulesProblem& problem);

// The question of an Accept when the generator would refuse the rules as they would stand after it
// (tried) because of the race or class at place: "Accept anyway" / "Go back", going back to the
// box of the first problem. Nothing when that race or class gives it no reason to refuse.
std::optional<ProblemQuestion> AcceptProblemQuestion(const EditorRules& tried, const RulesPlace& place);

// The question before saving rules the generator refuses, listing every problem: "Save anyway" /
// "Cancel". Nothing when the generator would load the rules, or when the save is refused anyway
// for want of a name, a race or a class, or for a value a rules file cannot hold.
std::optional<Message> SaveProblemQuestion(const EditorState& state);

}  // namespace qel::editor
