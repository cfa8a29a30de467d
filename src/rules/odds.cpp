#include "rules/odds.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <numeric>
#include <sstream>

namespace qel {
namespace {

// This is 6 × 6 × 6, the outcomes of three six-sided dice.
constexpr int kOutcomesPerAbility = 216;

// Indexed by total, so entries 3..18 are filled and 0..2 stay zero; for example, total 10 gets 27.
std::array<int, 19> CountThreeD6() {
    std::array<int, 19> counts{};
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c)
                ++At(counts, a + b + c);
    return counts;
}

bool PairExists(const GameSystem& rules, int race, int cls) {
    if (race < 0 || race >= rules.RaceCount())
        return false;
    if (cls == kAnyClass)
        return true;
    const std::vector<bool>& allowed = At(rules.Races, race).AllowedClasses;
    // The size test also covers a race whose AllowedClasses is shorter than the class count.
    return cls >= 0 && cls < rules.ClassCount() && static_cast<std::size_t>(cls) < allowed.size() && At(allowed, cls);
}

}  // namespace

const std::array<int, 19>& ThreeD6Counts() {
    static const std::array<int, 19> counts = CountThreeD6();
    return counts;
}

TotalRange AcceptedTotals(const GameSystem& rules, int race, int cls, int ability) {
    // Lowest above Highest makes the range empty, so AcceptedTotalCounts fills nothing.
    if (!PairExists(rules, race, cls))
        return TotalRange{18, 3};
    const Race& bounds = At(rules.Races, race);
    TotalRange range{std::max<int>(3, At(bounds.MinScores, ability)), std::min<int>(18, At(bounds.MaxScores, ability))};
    // The class minimum applies to the adjusted score, so the raw roll must reach the minimum less
    // the adjustment. For example, minimum 9 with adjustment +1 needs 8; the range can end up
    // empty.
    if (cls != kAnyClass)
        range.Lowest =
            std::max(range.Lowest, At(At(rules.Classes, cls).MinScores, ability) - At(bounds.AbilityAdj, ability));
    return range;
}

std::array<int, 19> AcceptedTotalCounts(const GameSystem& rules, int race, int cls, int ability) {
    std::array<int, 19> accepted{};
    const TotalRange range = AcceptedTotals(rules, race, cls, ability);
    for (int total = range.Lowest; total <= range.Highest; ++total)
        At(accepted, total) = At(ThreeD6Counts(), total);
    return accepted;
}

Odds MethodOneOdds(const GameSystem& rules, int race, int cls) {
    Odds odds;
    // 216^6 is about 1.02e14, well within uint64.
    for (int i = 0; i < kAbilityCount; ++i)
        odds.Outcomes *= kOutcomesPerAbility;
    if (!PairExists(rules, race, cls))
        return odds;
    odds.Favourable = 1;
    for (int i = 0; i < kAbilityCount; ++i) {
        const std::array<int, 19> accepted = AcceptedTotalCounts(rules, race, cls, i);
        odds.Favourable *= static_cast<std::uint64_t>(std::accumulate(accepted.begin(), accepted.end(), 0));
    }
    return odds;
}

std::string FormatProbability(const Odds& odds) {
    if (odds.Never())
        return "0";
    double p = odds.Probability();
    // Enough decimals for six significant digits however small p is.
    int leadingZeros = std::max(0, -static_cast<int>(std::floor(std::log10(p))) - 1);
    std::ostringstream out;
    out << std::fixed << std::setprecision(leadingZeros + 6) << p;
    return out.str();
}

std::uint64_t RollsPerSuccess(const Odds& odds) {
    if (odds.Never())
        return 0;
    // For example, p = 0.0123 gives 81.3 rolls, which rounds to 81.
    return static_cast<std::uint64_t>(std::llround(1.0 / odds.Probability()));
}

}  // namespace qel
