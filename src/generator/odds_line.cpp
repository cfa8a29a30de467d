#include "generator/odds_line.h"

#include "rules/odds.h"

namespace qel::generator {

std::string RollForOddsLine(const GameSystem& rules, int race, int cls) {
    if (race < 0)
        return "";
    const Odds odds = MethodOneOdds(rules, race, cls);
    if (odds.Never())
        return cls == kAnyClass ? "This race can never be rolled." : "This race and class can never be rolled.";
    const std::uint64_t rolls = RollsPerSuccess(odds);
    return "Chance per roll: " + FormatProbability(odds) + ", about 1 in " + std::to_string(rolls) +
           (rolls == 1 ? " roll." : " rolls.");
}

std::string RollForOddsLine(const GameSystem& rules, const ListModel& races, const ListModel& classes) {
    const std::optional<std::int32_t> race = races.SelectedValue();
    if (!race)
        return "";
    return RollForOddsLine(rules, *race, classes.SelectedValue().value_or(kAnyClass));
}

}  // namespace qel::generator
