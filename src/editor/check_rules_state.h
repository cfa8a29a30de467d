// The "Check rules" window's working state: every refusal and warning of the rules being edited,
// one row each, and which race or class window (at which box) a row opens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "rules/rules_problem.h"

namespace qel::editor {

struct CheckRulesRow {
    std::string Text;  // "line 188: error: race "elf": ... (box: Adj of Wis)"
    RulesProblem Problem;
};

struct CheckRulesState {
    std::vector<CheckRulesRow> Rows;
    std::string Summary;  // what the window says above the list
};

// The rows for the rules as they stand, refusals first; the line is where the race or class
// begins in the file the editor would write.
CheckRulesState CheckRules(const EditorState& state);

// The race or class window a row opens, at the box the problem lies in.
struct CheckTarget {
    enum class Window { Race, Class, Modifiers };
    Window Opens = Window::Race;
    int Index = 0;
    RulesBox Box;
};

// Nothing for a row of the whole set (no race or class to open) or a row that names none.
std::optional<CheckTarget> TargetOfRow(const CheckRulesState& check, int row);

}  // namespace qel::editor
