// A character file judged against the rules it names: what the file says must be what these rules
// make of its rolled scores, race and class.
#include <sstream>

#include "generator/character_file.h"
#include "generator/eligibility.h"

namespace qel::generator {
namespace {

// Writes scores as a bracketed list for refusal texts, such as "[12, 9, 15]"; the cast makes each
// score print as a number.
std::string ScoreListText(const Scores& scores) {
    std::ostringstream text;
    text << "[";
    for (std::size_t i = 0; i < scores.size(); ++i)
        text << (i ? ", " : "") << static_cast<int>(scores[i]);
    text << "]";
    return text.str();
}

// Quotes the full key with its prefix before the reason: prefix "members[2]." with key
// "race.index" gives "\"members[2].race.index\": ...".
Problem Refusal(const std::string& prefix, const std::string& key, const std::string& reason) {
    return Problem{0, "\"" + prefix + key + "\": " + reason};
}

// Count(3, "race", "races") gives "3 races (index 0 to 2)", and a count of zero gives "no races".
std::string Count(int count, const std::string& one, const std::string& many) {
    if (count == 0)
        return "no " + many;
    if (count == 1)
        return "1 " + one + " (index 0)";
    return std::to_string(count) + " " + many + " (index 0 to " + std::to_string(count - 1) + ")";
}

// The index exists and the rules give it the name the file holds.
template <class Entry>
std::optional<Problem> CheckEntry(const std::vector<Entry>& entries, int index, const std::string& name,
                                  const std::string& prefix, const std::string& kind, const std::string& kinds) {
    const int count = static_cast<int>(entries.size());
    if (index >= count)
        return Refusal(
            prefix, kind + ".index",
            std::to_string(index) + " is not a " + kind + " of these rules; they have " + Count(count, kind, kinds));
    // An index in range must also carry the file's name, so a file cannot point at a different
    // entry under the same index.
    const std::string& ruleName = At(entries, index).Name;
    if (ruleName != name)
        return Refusal(prefix, kind + ".name",
                       "\"" + name + "\" is not the name these rules give " + kind + " " + std::to_string(index) +
                           " (\"" + ruleName + "\")");
    return std::nullopt;
}

}  // namespace

std::optional<Problem> CheckAgainstRules(const SavedCharacter& saved, const GameSystem& rules,
                                         const std::string& keyPrefix) {
    // Race and class are checked first because the score checks below index the rules by them.
    if (auto wrong = CheckEntry(rules.Races, saved.RaceIndex, saved.RaceName, keyPrefix, "race", "races"))
        return wrong;
    if (auto wrong = CheckEntry(rules.Classes, saved.ClassIndex, saved.ClassName, keyPrefix, "class", "classes"))
        return wrong;
    Character character;
    character.RaceIndex = saved.RaceIndex;
    character.ClassIndex = saved.ClassIndex;
    character.RolledScores = saved.RolledScores;
    // The race is judged on the rolled scores, before its adjustments.
    if (!RaceQualifies(rules, character, saved.RaceIndex))
        return Refusal(keyPrefix, "rolled_scores",
                       ScoreListText(saved.RolledScores) + " are not scores race \"" + saved.RaceName + "\" accepts");
    if (!ApplyRaceAdjustments(rules, character))
        return Refusal(
            keyPrefix, "rolled_scores",
            "race \"" + saved.RaceName + "\" adjusts " + ScoreListText(saved.RolledScores) + " beyond 0 to 255");
    // The stored adjusted scores must equal what these rules derive now, so a file with other
    // adjusted scores is refused here.
    if (character.AdjustedScores != saved.AdjustedScores)
        return Refusal(keyPrefix, "adjusted_scores",
                       ScoreListText(saved.AdjustedScores) + " are not what race \"" + saved.RaceName + "\" makes of " +
                           ScoreListText(saved.RolledScores) + " (" + ScoreListText(character.AdjustedScores) + ")");
    // The class comes last because it is judged on the adjusted scores filled in above.
    if (!ClassAllowed(rules, character, saved.ClassIndex))
        return Refusal(keyPrefix, "class.index",
                       "class \"" + saved.ClassName + "\" is not open to race \"" + saved.RaceName +
                           "\" with these adjusted scores");
    return std::nullopt;
}

}  // namespace qel::generator
