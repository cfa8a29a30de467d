#include "generator/eligibility.h"

namespace qel::generator {

Shortfalls RaceShortfalls(const GameSystem& rules, const Character& character, int race) {
    Shortfalls missing;
    if (race < 0 || race >= rules.RaceCount()) {
        missing.Add(ShortfallKind::NotARace);
        return missing;
    }
    const Race& bounds = rules.Races[race];
    for (int i = 0; i < kAbilityCount; ++i) {
        const int score = character.RolledScores[i];
        if (score < bounds.MinScores[i])
            missing.Add(ShortfallKind::BelowRaceMinimum, i, score, bounds.MinScores[i]);
        // Not "else": a race whose minimum exceeds its maximum fails both ends at once.
        if (score > bounds.MaxScores[i])
            missing.Add(ShortfallKind::AboveRaceMaximum, i, score, bounds.MaxScores[i]);
    }
    return missing;
}

Shortfalls ClassShortfalls(const GameSystem& rules, const Character& character, int cls) {
    Shortfalls missing;
    if (cls < 0 || cls >= rules.ClassCount()) {
        missing.Add(ShortfallKind::NotAClass);
        return missing;
    }
    if (character.RaceIndex < 0 || character.RaceIndex >= rules.RaceCount()) {
        missing.Add(ShortfallKind::NotARace);
        return missing;
    }
    const std::vector<bool>& allowed = rules.Races[character.RaceIndex].AllowedClasses;
    if (static_cast<std::size_t>(cls) >= allowed.size() || !allowed[cls])
        missing.Add(ShortfallKind::NotOpenToRace);
    const CharacterClass& needs = rules.Classes[cls];
    for (int i = 0; i < kAbilityCount; ++i) {
        const int score = character.AdjustedScores[i];
        if (score < needs.MinScores[i])
            missing.Add(ShortfallKind::BelowClassMinimum, i, score, needs.MinScores[i]);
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
    if (!RaceQualifies(rules, character, character.RaceIndex))
        character.RaceIndex = kNone;
    if (character.RaceIndex < 0)
        return true;
    const Race& race = rules.Races[character.RaceIndex];
    Scores adjusted{};
    for (int i = 0; i < kAbilityCount; ++i) {
        int sum = character.RolledScores[i] + race.AbilityAdj[i];
        if (sum < 0 || sum > 255)
            return false;
        adjusted[i] = static_cast<std::uint8_t>(sum);
    }
    character.AdjustedScores = adjusted;
    return true;
}

bool ClassAllowed(const GameSystem& rules, const Character& character, int cls) {
    return ClassShortfalls(rules, character, cls).Empty();
}

}  // namespace qel::generator
