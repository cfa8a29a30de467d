/*
 * Builds the editor's check-rules list and its verdict. Problems found when the file is saved and
 * read back come first, as whole-file rows; the rule checks' problems follow, each with its line
 * and level. The summary is counted over all of them. TargetOfRow maps a chosen row to the window
 * and box that open it, or to nothing for whole-file problems.
 */
#include "editor/check_rules_state.h"

#include <algorithm>

#include "editor/rules_questions.h"
#include "rules/rules_checks.h"
#include "rules/rules_places.h"

namespace qel::editor {
namespace {

std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Save's own refusals come first in the verdict: rules that cannot be saved never reach Tolvenar.
std::string SummaryOf(const std::vector<RulesProblem>& problems, bool saveStopped) {
    // Only the Refusal level counts as a problem; every other level counts as a warning.
    const auto refusals = static_cast<std::size_t>(std::count_if(
        problems.begin(), problems.end(), [](const RulesProblem& p) { return p.Level == ProblemLevel::Refusal; }));
    const std::size_t warnings = problems.size() - refusals;
    if (problems.empty())
        return "No problems: Tolvenar will load these rules, and nothing looks like a mistake.";
    // For example, with 2 refusals and 1 warning and save not stopped, the summary reads "Tolvenar
    // will refuse these rules. 2 problems, 1 warning. …".
    std::string verdict = saveStopped    ? "Save will refuse these rules. "
                          : refusals > 0 ? "Tolvenar will refuse these rules. "
                                         : "Tolvenar will load these rules. ";
    return verdict + Counted(refusals, "problem", "problems") + ", " + Counted(warnings, "warning", "warnings") +
           ". Double-click one to open its race or class at the box.";
}

// A problem of the file as a whole opens no window: it is listed at the whole set of races.
CheckRulesRow FileRow(const Problem& problem) {
    // A line of 0 means no line, so the text starts with "error: " alone.
    std::string text = problem.Line > 0 ? "line " + std::to_string(problem.Line) + ": error: " : "error: ";
    // Every whole-file problem is a refusal placed at RaceCount, so TargetOfRow opens nothing for
    // it.
    return {text + problem.Reason,
            RulesProblem{ProblemLevel::Refusal, {RulesPlace::Kind::RaceCount, 0}, {}, problem.Reason}};
}

}  // namespace

CheckRulesState CheckRules(const EditorState& state) {
    CheckRulesState check;
    std::vector<RulesProblem> problems;
    bool saveStopped = false;
    for (const Problem& problem : SaveAndReadProblems(state.Rules)) {
        check.Rows.push_back(FileRow(problem));
        problems.push_back(check.Rows.back().Problem);
        saveStopped = saveStopped || problem.Line == 0;
    }
    for (const RulesProblem& problem : CheckEditorRules(state.Rules)) {
        problems.push_back(problem);
        const char* level = problem.Level == ProblemLevel::Refusal ? "error" : "warning";
        check.Rows.push_back({"line " + std::to_string(LineOfPlace(state.Rules, problem.Place)) + ": " + level + ": " +
                                  ProblemText(state.Rules, problem),
                              problem});
    }
    check.Summary = SummaryOf(problems, saveStopped);
    return check;
}

std::optional<CheckTarget> TargetOfRow(const CheckRulesState& check, int row) {
    // An out-of-range row, such as -1 when nothing is selected, yields no target.
    if (row < 0 || row >= static_cast<int>(check.Rows.size()))
        return std::nullopt;
    const RulesProblem& problem = check.Rows[static_cast<std::size_t>(row)].Problem;
    switch (problem.Place.What) {
        case RulesPlace::Kind::Race:
            return CheckTarget{CheckTarget::Window::Race, problem.Place.Index, problem.Box};
        case RulesPlace::Kind::Class:
            return CheckTarget{CheckTarget::Window::Class, problem.Place.Index, problem.Box};
        // Ability settings are edited in the modifiers window, which has no index, so 0 is passed.
        case RulesPlace::Kind::ThiefSkillAbility:
        case RulesPlace::Kind::LanguagesAbility:
            return CheckTarget{CheckTarget::Window::Modifiers, 0, problem.Box};
        // These places have no window, so they fall through to no target.
        case RulesPlace::Kind::RaceCount:
        case RulesPlace::Kind::Term:
            break;
    }
    return std::nullopt;
}

}  // namespace qel::editor
