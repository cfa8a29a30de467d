#include "generator/odds_line.h"

#include "rules/chance_text.h"
#include "rules/odds.h"

namespace qel::generator {

std::string RollForOddsLine(const GameSystem& rules, int race, int cls) {
    if (race < 0)
        return "";
    const Odds odds = MethodOneOdds(rules, race, cls);
    if (odds.Never())
        return cls == kAnyClass ? "This race can never be rolled." : "This race and class can never be rolled.";
    return "Chance per Method I roll: " + FormatChance(odds.Probability());
}

std::string RollForOddsLine(const GameSystem& rules, const ListModel& races, const ListModel& classes) {
    const std::optional<std::int32_t> race = races.SelectedValue();
    if (!race)
        return "";
    // No selected class stands for any class, so the line then gives the odds of the race alone.
    return RollForOddsLine(rules, *race, classes.SelectedValue().value_or(kAnyClass));
}

}  // namespace qel::generator
