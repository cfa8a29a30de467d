/*
 * Lists the shortfalls of a race against the rolled scores, and of a class against the chosen race
 * and the adjusted scores. Each yes-or-no question here only asks whether that list is empty.
 * ApplyRaceAdjustments uses the race verdict to drop a race before it adds the race's adjustments.
 */
#include "generator/eligibility.h"

namespace qel::generator {

Shortfalls RaceShortfalls(const GameSystem& rules, const Character& character, int race) {
    Shortfalls missing;
    // An index outside the rules gives one NotARace and no score checks.
    if (race < 0 || race >= rules.RaceCount()) {
        missing.Add(ShortfallKind::NotARace);
        return missing;
    }
    const Race& bounds = At(rules.Races, race);
    for (int i = 0; i < kAbilityCount; ++i) {
        // Races judge the rolled scores; classes judge the adjusted ones.
        const int score = At(character.RolledScores, i);
        if (score < At(bounds.MinScores, i))
            missing.Add(ShortfallKind::BelowRaceMinimum, i, score, At(bounds.MinScores, i));
        // Not "else": a race whose minimum exceeds its maximum fails both ends at once.
        if (score > At(bounds.MaxScores, i))
            missing.Add(ShortfallKind::AboveRaceMaximum, i, score, At(bounds.MaxScores, i));
    }
    return missing;
}

Shortfalls ClassShortfalls(const GameSystem& rules, const Character& character, int cls) {
    Shortfalls missing;
    if (cls < 0 || cls >= rules.ClassCount()) {
        missing.Add(ShortfallKind::NotAClass);
        return missing;
    }
    // With no valid race chosen, the class is judged on nothing else: the result is one NotARace.
    if (character.RaceIndex < 0 || character.RaceIndex >= rules.RaceCount()) {
        missing.Add(ShortfallKind::NotARace);
        return missing;
    }
    const std::vector<bool>& allowed = At(rules.Races, character.RaceIndex).AllowedClasses;
    // If a race's list is shorter than the class count, the classes beyond its end are closed to
    // that race.
    if (static_cast<std::size_t>(cls) >= allowed.size() || !At(allowed, cls))
        missing.Add(ShortfallKind::NotOpenToRace);
    const CharacterClass& needs = At(rules.Classes, cls);
    for (int i = 0; i < kAbilityCount; ++i) {
        const int score = At(character.AdjustedScores, i);
        if (score < At(needs.MinScores, i))
            missing.Add(ShortfallKind::BelowClassMinimum, i, score, At(needs.MinScores, i));
    }
    return missing;
}

bool RaceQualifies(const GameSystem& rules, const Character& character, int race) {
    return RaceShortfalls(rules, character, race).Empty();
}

bool AnyRacePossible(const GameSystem& rules, const Character& character) {
    bool any = false;
    for (int r = 0; r < rules.RaceCount(); ++r)
        if (RaceQualifies(rules, character, r))
            any = true;
    return any;
}

bool ApplyRaceAdjustments(const GameSystem& rules, Character& character) {
    // A race index of kNone also fails RaceQualifies, so it stays kNone, and the return below
    // leaves the adjusted scores untouched.
    if (!RaceQualifies(rules, character, character.RaceIndex))
        character.RaceIndex = kNone;
    if (character.RaceIndex < 0)
        return true;
    const Race& race = At(rules.Races, character.RaceIndex);
    // The scores are built in a separate array and copied only once every ability fits, so a
    // refused sum leaves the old adjusted scores in place.
    Scores adjusted{};
    for (int i = 0; i < kAbilityCount; ++i) {
        int sum = At(character.RolledScores, i) + At(race.AbilityAdj, i);
        // Example: a rolled 3 with an adjustment of -4 gives -1, which is refused.
        if (sum < 0 || sum > 255)
            return false;
        At(adjusted, i) = static_cast<std::uint8_t>(sum);
    }
    character.AdjustedScores = adjusted;
    return true;
}

bool ClassAllowed(const GameSystem& rules, const Character& character, int cls) {
    return ClassShortfalls(rules, character, cls).Empty();
}

}  // namespace qel::generator
