#include "version1_seed.h"

#include <cstdlib>
#include <vector>

#include "rules/rules_format.h"
#include "rules/rules_writer.h"

namespace qel::fuzz {
namespace {

// Lines before the first race: first line, name, two selectors, the tables, two counts, the names.
constexpr int kHeaderLines =
    1 + 1 + 2 + kTableRows * (kThiefSkillCount + 1) + 2 + kAbilityCount + kThiefSkillCount + kSavingThrowCount;
// Lines of a race before its class indices: name, minimum and maximum scores, thief adjustments, count.
constexpr int kRaceLinesBeforeClasses = 1 + 2 * kAbilityCount + kThiefSkillCount + 1;

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

int FirstWithSign(const AbilityAdjustments& adjustments, int sign) {
    for (int a = 0; a < kAbilityCount; ++a)
        if (adjustments[a] * sign > 0)
            return a;
    return kAbilityCount;
}

}  // namespace

std::string Version1Bytes(const EditorRules& rules) {
    auto written = BuildRulesFile(rules);
    if (!written)
        std::abort();
    std::vector<std::string> lines = SplitLines(written.Value());
    std::string out = std::string(kVersion1FirstLine) + "\r\n";
    std::size_t line = 1;
    const auto copy = [&](std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            out += lines[line++] + "\r\n";
    };
    copy(kHeaderLines - 1);
    for (const EditorRace& race : rules.Races) {
        copy(kRaceLinesBeforeClasses + race.Classes.size());
        out += " " + std::to_string(FirstWithSign(race.AbilityAdj, 1)) + "\r\n";
        out += " " + std::to_string(FirstWithSign(race.AbilityAdj, -1)) + "\r\n";
        line += kAbilityCount;
    }
    copy(lines.size() - line);
    return out;
}

}  // namespace qel::fuzz
