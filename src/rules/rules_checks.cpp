#include "rules/rules_checks.h"

#include <algorithm>
#include <string>

#include "rules/rules_conversion.h"
#include "rules/rules_refusals.h"
#include "rules/rules_warnings.h"

namespace qel {
namespace {

// The generator's reader refuses a class line that names no class; the editor keeps such lines
// from a file it read, and writes them back.
void AddClassIndexRefusals(const EditorRules& rules, std::vector<RulesProblem>& found) {
    for (int r = 0; r < rules.RaceCount(); ++r)
        for (std::int16_t c : At(rules.Races, r).Classes)
            if (c < 0 || c >= rules.ClassCount()) {
                found.push_back({ProblemLevel::Refusal,
                                 {RulesPlace::Kind::Race, r},
                                 {RulesBox::Field::RaceClasses, 0},
                                 RaceLabel(At(rules.Races, r).Name, r) + ": class index " + std::to_string(c) +
                                     " is not below the class count " + std::to_string(rules.ClassCount())});
                break;
            }
}

}  // namespace

std::vector<RulesProblem> EditorRulesRefusals(const EditorRules& rules) {
    std::vector<RulesProblem> found;
    AddClassIndexRefusals(rules, found);
    std::vector<RulesProblem> generator = FindRefusals(GameSystemFrom(rules));
    found.insert(found.end(), generator.begin(), generator.end());
    return found;
}

std::vector<RulesProblem> CheckEditorRules(const EditorRules& rules) {
    std::vector<RulesProblem> found = EditorRulesRefusals(rules);
    std::vector<RulesProblem> warnings = FindWarnings(rules);
    found.insert(found.end(), warnings.begin(), warnings.end());
    return found;
}

std::vector<RulesProblem> RefusalsOf(const EditorRules& rules, const RulesPlace& place) {
    std::vector<RulesProblem> found = EditorRulesRefusals(rules);
    found.erase(std::remove_if(found.begin(), found.end(), [&](const RulesProblem& p) { return !(p.Place == place); }),
                found.end());
    return found;
}

}  // namespace qel
