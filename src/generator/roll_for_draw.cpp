#include "generator/roll_for_draw.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "rules/odds.h"

namespace qel::generator {

int DrawTotal(const std::array<int, 19>& counts, RandomSource& random) {
    const int outcomes = std::accumulate(counts.begin(), counts.end(), 0);
    // A fraction below 1 picks an outcome below the count; the clamp only guards the rounding.
    int pick = static_cast<int>(std::floor(random.NextFraction() * outcomes));
    pick = std::clamp(pick, 0, outcomes - 1);
    int total = 0;
    for (int count : counts) {
        if (pick < count)
            return total;
        pick -= count;
        ++total;
    }
    return total - 1;  // not reached while some count is above zero
}

std::optional<Scores> DrawRollForScores(const GameSystem& rules, int race, int cls, RandomSource& random) {
    if (MethodOneOdds(rules, race, cls).Never())
        return std::nullopt;
    Scores scores{};
    int ability = 0;
    for (std::uint8_t& score : scores)
        score = static_cast<std::uint8_t>(DrawTotal(AcceptedTotalCounts(rules, race, cls, ability++), random));
    return scores;
}

}  // namespace qel::generator
