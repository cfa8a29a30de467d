/*
 * Turns a saved character into a Character under a given set of rules, or says in words for the
 * player why it does not fit. CharacterUnderRules checks, in order, the race and class entries,
 * the race against the rolled scores, the adjustments, and the class against the adjusted scores.
 * It stops at the first failing step and lists every shortfall of that step. FitsOwnRules answers
 * only yes or no and also accepts a character with no class.
 */
#include "generator/character_fit.h"

#include "generator/eligibility.h"
#include "generator/why_not.h"
#include "rules/letter_case.h"

namespace qel::generator {
namespace {

// The index is there and carries the name the file gives it; the words name the entry as the
// lists would.
template <class Entry>
std::optional<std::string> MissingEntry(const std::vector<Entry>& entries, int index, const std::string& name,
                                        const std::string& kind) {
    // Both negative and too-large indices are caught, giving text such as "Elf: these rules have
    // no race 7".
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return Capitalise(name) + ": these rules have no " + kind + " " + std::to_string(index);
    const std::string& named = At(entries, index).Name;
    if (named != name)
        return Capitalise(name) + ": these rules call " + kind + " " + std::to_string(index) + " " + Capitalise(named);
    return std::nullopt;
}

std::string Reasons(const GameSystem& rules, const Character& character, const std::string& name,
                    const Shortfalls& missing) {
    std::string text = Capitalise(name) + ": ";
    // Every shortfall is described, joined by "; ", after the capitalised name of the entry.
    for (int n = 0; n < missing.Count(); ++n)
        text += (n ? "; " : "") + DescribeShortfall(rules, character, missing[n]);
    return text;
}

}  // namespace

Result<Character> CharacterUnderRules(const GameSystem& rules, const SavedCharacter& saved) {
    if (auto missing = MissingEntry(rules.Races, saved.RaceIndex, saved.RaceName, "race"))
        return Problem{0, *missing};
    if (auto missing = MissingEntry(rules.Classes, saved.ClassIndex, saved.ClassName, "class"))
        return Problem{0, *missing};
    Character character;
    character.Name = saved.Name;
    character.RaceIndex = saved.RaceIndex;
    character.ClassIndex = saved.ClassIndex;
    character.RolledScores = saved.RolledScores;
    // The race is judged on the rolled scores, before its adjustments are applied.
    const Shortfalls race = RaceShortfalls(rules, character, saved.RaceIndex);
    if (!race.Empty())
        return Problem{0, Reasons(rules, character, saved.RaceName, race)};
    if (!ApplyRaceAdjustments(rules, character))
        return Problem{0, Capitalise(saved.RaceName) + ": its adjustments take a score beyond 0 to 255"};
    // The class is judged on the adjusted scores that ApplyRaceAdjustments filled in above.
    const Shortfalls cls = ClassShortfalls(rules, character, saved.ClassIndex);
    if (!cls.Empty())
        return Problem{0, Reasons(rules, character, saved.ClassName, cls)};
    return character;
}

bool FitsOwnRules(const GameSystem& rules, const SavedCharacter& saved) {
    // With a class, the full file check decides.
    if (saved.ClassIndex != kNone)
        return !CheckAgainstRules(saved, rules);
    // Without a class, only the race entry, its acceptance of the rolled scores and the stored
    // adjusted scores are checked.
    if (MissingEntry(rules.Races, saved.RaceIndex, saved.RaceName, "race"))
        return false;
    Character character;
    character.RaceIndex = saved.RaceIndex;
    character.RolledScores = saved.RolledScores;
    return RaceQualifies(rules, character, saved.RaceIndex) && ApplyRaceAdjustments(rules, character) &&
           character.AdjustedScores == saved.AdjustedScores;
}

}  // namespace qel::generator
