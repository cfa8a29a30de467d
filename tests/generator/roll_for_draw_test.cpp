// The roll for a chosen race and class: one draw per ability from 3d6 restricted to the totals the
// race and class accept, which must give the scores exactly as often as rolling Method I until
// the race and class accept them would. The chi-square checks use fixed seeds, so they are
// deterministic; their limit is the statistic's 1-in-10,000 tail, and a wrong distribution (shown
// below) lands far beyond it.
#include "generator/roll_for_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "generator/dice.h"
#include "generator/eligibility.h"
#include "rules/builtin_rules.h"
#include "rules/odds.h"
#include "scripted.h"

namespace qel::generator {
namespace {

constexpr int kHuman = 0, kDwarf = 1, kGnome = 3, kHalfling = 5;
constexpr int kFighter = 0, kThief = 2, kPaladin = 7, kIllusionist = 8;
constexpr int kDraws = 60'000;

using Counts = std::array<int, 19>;

// The value a chi-square statistic of `freedom` degrees exceeds with probability 1 in 10,000
// (Wilson and Hilferty's cube-root approximation, z = 3.719).
double ChiSquareLimit(int freedom) {
    const double k = freedom;
    return k * std::pow(1 - 2 / (9 * k) + 3.719 * std::sqrt(2 / (9 * k)), 3);
}

struct ChiSquare {
    double Statistic = 0;
    int Freedom = -1;  // cells that can be hit, less one
};

// Pearson's statistic of observed counts against weights; a count in a cell of weight zero makes it
// infinite.
ChiSquare Pearson(const std::vector<long long>& observed, const std::vector<double>& weights) {
    const double total = std::accumulate(observed.begin(), observed.end(), 0.0);
    const double weightSum = std::accumulate(weights.begin(), weights.end(), 0.0);
    ChiSquare result;
    for (std::size_t cell = 0; cell < observed.size(); ++cell) {
        if (weights[cell] == 0) {
            if (observed[cell] != 0)
                result.Statistic = INFINITY;
            continue;
        }
        const double expected = total * weights[cell] / weightSum;
        result.Statistic += (observed[cell] - expected) * (observed[cell] - expected) / expected;
        ++result.Freedom;
    }
    return result;
}

std::vector<double> Weights(const Counts& counts) {
    return std::vector<double>(counts.begin(), counts.end());
}

// Scores drawn for the pair, kDraws times.
std::vector<Scores> DrawMany(const GameSystem& rules, int race, int cls, std::uint32_t seed) {
    MersenneRandomSource random(seed);
    std::vector<Scores> drawn;
    for (int n = 0; n < kDraws; ++n)
        drawn.push_back(DrawRollForScores(rules, race, cls, random).value());
    return drawn;
}

std::vector<long long> Histogram(const std::vector<Scores>& drawn, int ability) {
    std::vector<long long> histogram(19);
    for (const Scores& scores : drawn)
        ++histogram[scores[ability]];
    return histogram;
}

// What the search this draw replaces tested: the race takes the rolled scores and, for a class,
// the class is allowed once the race's adjustments are applied.
bool SearchAccepts(const GameSystem& rules, const Scores& rolled, int race, int cls) {
    Character character;
    character.RolledScores = rolled;
    if (!RaceQualifies(rules, character, race))
        return false;
    character.RaceIndex = static_cast<std::int16_t>(race);
    ApplyRaceAdjustments(rules, character);
    return cls == kAnyClass || ClassAllowed(rules, character, cls);
}

Scores MethodOneScores(RandomSource& random) {
    Scores scores{};
    for (std::uint8_t& score : scores)
        score = static_cast<std::uint8_t>(RollDice(random, 3, 6));
    return scores;
}

// --- The single draw ---

struct FractionCase {
    int Lowest;
    int Highest;
    double Fraction;
    int Total;
};

class DrawTotalCases : public testing::TestWithParam<FractionCase> {};

TEST_P(DrawTotalCases, TheFractionPicksOneOutcomeOfTheCountedOnes) {
    test::ScriptedRandom random;
    random.queue = {GetParam().Fraction};
    EXPECT_EQ(DrawTotal(TotalRange{GetParam().Lowest, GetParam().Highest}, random), GetParam().Total);
    EXPECT_EQ(random.drawn, 1);
}

// Of 216 outcomes total 3 has 1, total 4 the next 3, totals up to 10 the first 108; 9 to 12 count
// 25, 27, 27 and 25.
INSTANTIATE_TEST_SUITE_P(Outcomes, DrawTotalCases,
                         testing::Values(FractionCase{3, 18, 0.0, 3}, FractionCase{3, 18, 0.5 / 216, 3},
                                         FractionCase{3, 18, 1.5 / 216, 4}, FractionCase{3, 18, 3.5 / 216, 4},
                                         FractionCase{3, 18, 4.5 / 216, 5}, FractionCase{3, 18, 107.5 / 216, 10},
                                         FractionCase{3, 18, 108.5 / 216, 11}, FractionCase{3, 18, 215.5 / 216, 18},
                                         FractionCase{3, 18, 0.9999999999, 18}, FractionCase{9, 12, 0.0, 9},
                                         FractionCase{9, 12, 24.5 / 104, 9}, FractionCase{9, 12, 25.5 / 104, 10},
                                         FractionCase{9, 12, 103.5 / 104, 12}, FractionCase{18, 18, 0.0, 18},
                                         FractionCase{18, 18, 0.9999999999, 18}));

TEST(RollForDraw, TakesOneFractionPerAbilityAndNoneForAPairNoRollGives) {
    const GameSystem rules = BuildBuiltInRules();
    test::ScriptedRandom random;
    ASSERT_TRUE(DrawRollForScores(rules, kHuman, kPaladin, random));
    EXPECT_EQ(random.drawn, kAbilityCount);
    EXPECT_FALSE(DrawRollForScores(rules, kDwarf, 3, random)) << "dwarves are never Mages";
    EXPECT_FALSE(DrawRollForScores(rules, 6, kAnyClass, random)) << "no race 6";
    EXPECT_FALSE(DrawRollForScores(rules, kHuman, 16, random)) << "no class 16";
    EXPECT_EQ(random.drawn, kAbilityCount);
}

// --- The draw's distribution ---

// Every pair of the built-in rules: the search accepts exactly the scores whose every ability has
// an accepted total, and every accepted total keeps all its 3d6 outcomes. So the search's scores
// are independent across abilities, each with the restricted counts the draw uses.
TEST(RollForDraw, AcceptsExactlyWhatTheSearchAccepted) {
    const GameSystem rules = BuildBuiltInRules();
    MersenneRandomSource random(2024);
    for (int race = 0; race < rules.RaceCount(); ++race) {
        for (int cls = kAnyClass; cls < rules.ClassCount(); ++cls) {
            std::array<Counts, kAbilityCount> accepted{};
            for (int i = 0; i < kAbilityCount; ++i) {
                accepted[i] = AcceptedTotalCounts(rules, race, cls, i);
                for (int total = 3; total <= 18; ++total) {
                    if (accepted[i][total] != 0) {
                        ASSERT_EQ(accepted[i][total], ThreeD6Counts()[total]);
                    }
                }
            }
            for (int n = 0; n < 2000; ++n) {
                const Scores rolled = MethodOneScores(random);
                bool everyAbility = true;
                for (int i = 0; i < kAbilityCount; ++i)
                    everyAbility = everyAbility && accepted[i][rolled[i]] != 0;
                ASSERT_EQ(everyAbility, SearchAccepts(rules, rolled, race, cls))
                    << "race " << race << ", class " << cls << ", Str " << int(rolled[0]);
            }
        }
    }
}

struct PairCase {
    int Race;
    int Class;
    std::uint32_t Seed;
};

class EachAbility : public testing::TestWithParam<PairCase> {};

TEST_P(EachAbility, FollowsThreeD6RestrictedToTheAcceptedTotals) {
    const GameSystem rules = BuildBuiltInRules();
    const std::vector<Scores> drawn = DrawMany(rules, GetParam().Race, GetParam().Class, GetParam().Seed);
    for (int i = 0; i < kAbilityCount; ++i) {
        const ChiSquare fit =
            Pearson(Histogram(drawn, i), Weights(AcceptedTotalCounts(rules, GetParam().Race, GetParam().Class, i)));
        ASSERT_GE(fit.Freedom, 1) << "every ability of these pairs has two totals at least";
        EXPECT_LT(fit.Statistic, ChiSquareLimit(fit.Freedom)) << "ability " << i;
    }
}

// A dwarf (Con 11 up), a gnome Illusionist (Dex 16 up, Int 8 up before the gnome's +1), a human
// Paladin (Cha 17 up: two totals), a halfling Thief (Str 7 up, Wis 17 down).
INSTANTIATE_TEST_SUITE_P(Pairs, EachAbility,
                         testing::Values(PairCase{kDwarf, kAnyClass, 11}, PairCase{kGnome, kIllusionist, 12},
                                         PairCase{kHuman, kPaladin, 13}, PairCase{kHalfling, kThief, 14}));

// Two abilities together: the 8 x 10 cells of a dwarf Fighter's Con (11 up) and Str (9 up) fit the
// product of the two restricted distributions, so the draws are independent as the search's were.
TEST(RollForDraw, TwoAbilitiesTogetherFitTheProductOfTheirDistributions) {
    const GameSystem rules = BuildBuiltInRules();
    const std::vector<Scores> drawn = DrawMany(rules, kDwarf, kFighter, 15);
    const Counts strength = AcceptedTotalCounts(rules, kDwarf, kFighter, 0);
    const Counts constitution = AcceptedTotalCounts(rules, kDwarf, kFighter, 2);
    std::vector<long long> observed(19 * 19);
    std::vector<double> weights(19 * 19);
    for (const Scores& scores : drawn)
        ++observed[scores[0] * 19 + scores[2]];
    for (int s = 0; s < 19; ++s)
        for (int c = 0; c < 19; ++c)
            weights[s * 19 + c] = static_cast<double>(strength[s]) * constitution[c];
    const ChiSquare fit = Pearson(observed, weights);
    EXPECT_EQ(fit.Freedom, 8 * 10 - 1);
    EXPECT_LT(fit.Statistic, ChiSquareLimit(fit.Freedom));
}

// The search itself, run by rolling Method I until a dwarf Fighter comes up, fits the same
// restricted counts: the reference the draw is held to is the search's.
TEST(RollForDraw, TheSearchItReplacesFitsTheSameCounts) {
    const GameSystem rules = BuildBuiltInRules();
    MersenneRandomSource random(16);
    std::vector<Scores> found;
    while (found.size() < 20'000) {
        const Scores rolled = MethodOneScores(random);
        if (SearchAccepts(rules, rolled, kDwarf, kFighter))
            found.push_back(rolled);
    }
    for (int i = 0; i < kAbilityCount; ++i) {
        const ChiSquare fit = Pearson(Histogram(found, i), Weights(AcceptedTotalCounts(rules, kDwarf, kFighter, i)));
        EXPECT_LT(fit.Statistic, ChiSquareLimit(fit.Freedom)) << "ability " << i;
    }
}

// The limit is not slack: plain 3d6 clamped into the accepted totals, and every accepted total
// equally likely, both land far beyond it for the dwarf's Con (11 to 18).
TEST(RollForDraw, TheChiSquareLimitTellsAWrongDistributionApart) {
    const GameSystem rules = BuildBuiltInRules();
    const Counts accepted = AcceptedTotalCounts(rules, kDwarf, kAnyClass, 2);
    MersenneRandomSource random(17);
    std::vector<long long> clamped(19), flat(19);
    for (int n = 0; n < kDraws; ++n) {
        ++clamped[std::clamp(RollDice(random, 3, 6), 11, 18)];
        ++flat[11 + static_cast<int>(random.NextFraction() * 8)];
    }
    for (const auto& wrong : {clamped, flat}) {
        const ChiSquare fit = Pearson(wrong, Weights(accepted));
        EXPECT_GT(fit.Statistic, 10 * ChiSquareLimit(fit.Freedom));
    }
}

}  // namespace
}  // namespace qel::generator
