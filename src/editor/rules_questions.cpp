/*
 * Builds the editor's refusal questions from the generator's problem lists; ProblemText renders
 * each problem and ProblemList joins them. AcceptProblemQuestion checks only the given race or
 * class in a trial rules set. SaveProblemQuestion checks the whole set and asks only when the save
 * would otherwise go ahead.
 */
#include "editor/rules_questions.h"

#include "rules/rules_checks.h"
#include "rules/rules_writer.h"

namespace qel::editor {
namespace {

const char kRefusedTitle[] = "Tolvenar would refuse these rules";

// Each problem starts its own "- " line, so the list follows a heading line directly; two problems
// give "\n- a\n- b".
std::string ProblemList(const EditorRules& rules, const std::vector<RulesProblem>& problems) {
    std::string list;
    for (const RulesProblem& problem : problems)
        list += "\n- " + ProblemText(rules, problem);
    return list;
}

}  // namespace

std::string ProblemText(const EditorRules& rules, const RulesProblem& problem) {
    std::string box = DescribeBox(rules.Names, problem.Box);
    // A problem whose box has no description is shown as its reason alone.
    return box.empty() ? problem.Reason : problem.Reason + " (box: " + box + ")";
}

std::optional<ProblemQuestion> AcceptProblemQuestion(const EditorRules& tried, const RulesPlace& place) {
    const std::vector<RulesProblem> problems = RefusalsOf(tried, place);
    if (problems.empty())
        return std::nullopt;
    Message question{"Tolvenar will not load a rules file with these values:\n" + ProblemList(tried, problems) +
                         "\n\nGo back to the box, or accept the values anyway?",
                     kRefusedTitle, MessageButtons::YesNo, false, ""};
    question.YesText = "Accept anyway";
    question.NoText = "Go back";
    // The box returned is the first problem's, so that Go back can focus it.
    return ProblemQuestion{question, problems.front().Box};
}

std::optional<Message> SaveProblemQuestion(const EditorState& state) {
    // A save that is refused anyway asks nothing first.
    if (!MissingInformation(state.Rules).empty() || !BuildRulesFile(state.Rules))
        return std::nullopt;
    std::vector<RulesProblem> problems = EditorRulesRefusals(state.Rules);
    if (problems.empty())
        return std::nullopt;
    Message question{
        "Tolvenar will not load these rules:\n" + ProblemList(state.Rules, problems) + "\n\nSave them anyway?",
        kRefusedTitle, MessageButtons::YesNo, false, ""};
    question.YesText = "Save anyway";
    question.NoText = "Cancel";
    return question;
}

}  // namespace qel::editor
