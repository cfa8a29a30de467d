#include "generator/eligibility.h"

namespace qel::generator {

bool RaceQualifies(const GameSystem& rules, const Character& character, int race) {
    if (race < 0 || race >= rules.RaceCount())
        return false;
    const Race& bounds = rules.Races[race];
    bool within = true;
    for (int i = 0; i < kAbilityCount; ++i) {
        std::uint8_t score = character.RolledScores[i];
        if (score < bounds.MinScores[i] || score > bounds.MaxScores[i])
            within = false;
    }
    return within;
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
    if (cls < 0 || cls >= rules.ClassCount())
        return false;
    if (character.RaceIndex < 0 || character.RaceIndex >= rules.RaceCount())
        return false;
    const std::vector<bool>& allowed = rules.Races[character.RaceIndex].AllowedClasses;
    bool result = static_cast<std::size_t>(cls) < allowed.size() && allowed[cls];
    for (int i = 0; i < kAbilityCount; ++i)
        if (character.AdjustedScores[i] < rules.Classes[cls].MinScores[i])
            result = false;
    return result;
}

}  // namespace qel::generator
