#include "generator/roll_for_draw.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qel::generator {
namespace {

// How many of the 216 outcomes of 3d6 give a total of at most the index (0 to 18).
constexpr std::array<int, 19> CountAtMost() {
    std::array<int, 19> atMost{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c)
                for (int total = a + b + c; total <= 18; ++total)
                    ++atMost[static_cast<std::size_t>(total)];
    return atMost;
}

constexpr std::array<int, 19> kAtMost = CountAtMost();

int AtMost(int total) {
    return kAtMost[static_cast<std::size_t>(total)];
}

}  // namespace

int DrawTotal(TotalRange range, RandomSource& random) {
    const int below = AtMost(range.Lowest - 1);
    const int outcomes = AtMost(range.Highest) - below;
    // A fraction below 1 picks an outcome below the count; the clamp only guards the rounding.
    const int pick =
        below + std::clamp(static_cast<int>(std::floor(random.NextFraction() * outcomes)), 0, outcomes - 1);
    int total = range.Lowest;
    while (AtMost(total) <= pick)
        ++total;
    return total;
}

std::optional<Scores> DrawRollForScores(const GameSystem& rules, int race, int cls, RandomSource& random) {
    std::array<TotalRange, kAbilityCount> ranges{};
    for (int i = 0; i < kAbilityCount; ++i) {
        ranges[static_cast<std::size_t>(i)] = AcceptedTotals(rules, race, cls, i);
        if (ranges[static_cast<std::size_t>(i)].Empty())
            return std::nullopt;
    }
    Scores scores{};
    for (std::size_t i = 0; i < scores.size(); ++i)
        scores[i] = static_cast<std::uint8_t>(DrawTotal(ranges[i], random));
    return scores;
}

}  // namespace qel::generator
