// The exact chance that one Method I roll gives a chosen race (and class): the product over the
// six abilities of the chance that 3d6 lands within the race's bounds and, for a class, reaches
// the class minimum less the racial adjustment.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/model.h"

namespace qel {

inline constexpr int kAnyClass = -1;

struct Odds {
    std::uint64_t Favourable = 0;  // out of Outcomes
    std::uint64_t Outcomes = 1;

    double Probability() const { return static_cast<double>(Favourable) / static_cast<double>(Outcomes); }
    bool Never() const { return Favourable == 0; }
};

// How many of the 216 outcomes of 3d6 give each total (index = total, 0..18).
const std::array<int, 19>& ThreeD6Counts();

// The totals of one ability's 3d6 that the race accepts and, for a class, that reach the class
// minimum after the racial adjustment: always one unbroken range, empty for a race or class that
// names none of the rules, or a class the race does not allow. The odds below and the roll for a
// chosen race and class both use it, so they cannot disagree.
struct TotalRange {
    int Lowest = 3;
    int Highest = 18;
    bool Empty() const { return Lowest > Highest; }
};
TotalRange AcceptedTotals(const GameSystem& rules, int race, int cls, int ability);

// The same as outcome counts indexed by total: 3d6's count inside the range, zero outside.
std::array<int, 19> AcceptedTotalCounts(const GameSystem& rules, int race, int cls, int ability);

Odds MethodOneOdds(const GameSystem& rules, int race, int cls = kAnyClass);

// "0.0123457": a decimal with at least six significant digits.
std::string FormatProbability(const Odds& odds);
// The whole number of rolls per success, rounded: "81".
std::uint64_t RollsPerSuccess(const Odds& odds);

}  // namespace qel
