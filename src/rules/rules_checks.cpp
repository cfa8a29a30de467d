/*
 * Gathers everything wrong with an editor rules set from several checks: the save check, a
 * write-and-read-back through the generator's reader, the generator's own refusals and the
 * warnings. SaveAndReadProblems writes the rules to bytes and parses those bytes back, so each
 * problem carries a file line. EditorRulesRefusals puts the editor's class-index refusals first
 * and then the refusals FindRefusals finds on the rules converted to a GameSystem.
 * CheckEditorRules adds the warnings after the refusals, and RefusalsOf keeps only the refusals at
 * one place.
 */
#include "rules/rules_checks.h"

#include <algorithm>
#include <string>

#include "rules/generator_reader.h"
#include "rules/rules_conversion.h"
#include "rules/rules_refusals.h"
#include "rules/rules_warnings.h"
#include "rules/rules_writer.h"

namespace qel {
namespace {

// A class index names a class only within 0 to ClassCount()-1; with 3 classes, both -1 and 3 name
// none.
bool NamesNoClass(const EditorRules& rules, std::int16_t c) {
    return c < 0 || c >= rules.ClassCount();
}

bool ListsMissingClass(const EditorRules& rules) {
    return std::any_of(rules.Races.begin(), rules.Races.end(), [&](const EditorRace& race) {
        return std::any_of(race.Classes.begin(), race.Classes.end(),
                           [&](std::int16_t c) { return NamesNoClass(rules, c); });
    });
}

// The generator's reader refuses a class line that names no class; the editor keeps such lines
// from a file it read, and writes them back.
void AddClassIndexRefusals(const EditorRules& rules, std::vector<RulesProblem>& found) {
    for (int r = 0; r < rules.RaceCount(); ++r)
        for (std::int16_t c : At(rules.Races, r).Classes)
            if (NamesNoClass(rules, c)) {
                found.push_back({ProblemLevel::Refusal,
                                 {RulesPlace::Kind::Race, r},
                                 {RulesBox::Field::RaceClasses, 0},
                                 RaceLabel(At(rules.Races, r).Name, r) + ": class index " + std::to_string(c) +
                                     " is not below the class count " + std::to_string(rules.ClassCount())});
                // Only the first bad entry of a race is reported, so a race listing two missing
                // classes gives one refusal.
                break;
            }
}

}  // namespace

std::vector<Problem> SaveAndReadProblems(const EditorRules& rules) {
    std::vector<Problem> found;
    for (std::string& sentence : MissingInformationItems(rules))
        found.push_back({0, std::move(sentence)});
    // When the writer fails there are no bytes to read back, so the reader's check is not run.
    Result<std::string> bytes = BuildRulesFile(rules);
    if (!bytes) {
        found.push_back({0, "the rules cannot be saved: " + bytes.Error().Reason});
        return found;
    }
    auto read = ParseGeneratorRulesFile(bytes.Value());
    // Whenever some race lists a missing class, the reader's failure is left out, whatever it
    // says; the per-race refusals from AddClassIndexRefusals report those entries instead.
    if (!read && !ListsMissingClass(rules))
        found.push_back(read.Error());
    return found;
}

std::vector<RulesProblem> EditorRulesRefusals(const EditorRules& rules) {
    std::vector<RulesProblem> found;
    AddClassIndexRefusals(rules, found);
    // GameSystemFrom leaves out entries that name no class, so FindRefusals never meets them; that
    // is why they are added separately first.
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
    // A problem is kept only when both the kind and the index of its place equal those of place.
    found.erase(std::remove_if(found.begin(), found.end(), [&](const RulesProblem& p) { return !(p.Place == place); }),
                found.end());
    return found;
}

}  // namespace qel
