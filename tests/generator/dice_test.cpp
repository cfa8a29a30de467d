/*
 * These tests check RollDice and High3 against a ScriptedRandom that serves queued fractions or
 * faces and counts how many were drawn. They then check that MersenneRandomSource gives the
 * expected long-run means and repeats its stream after the same seed.
 */
#include <gtest/gtest.h>

#include "generator/dice.h"
#include "scripted.h"

namespace qel::generator {
namespace {

TEST(RollDice, EachDieIsIntegerPartOfFractionTimesSidesPlusOne) {
    test::ScriptedRandom random;
    random.queue = {0.0, 0.999999, 0.5};
    EXPECT_EQ(RollDice(random, 3, 6), 1 + 6 + 4);
    EXPECT_EQ(random.drawn, 3);
}

TEST(RollDice, NoDiceGiveZeroAndDrawNothing) {
    test::ScriptedRandom random;
    EXPECT_EQ(RollDice(random, 0, 6), 0);
    EXPECT_EQ(random.drawn, 0);
}

// Zero, negative and one-sided dice must still land between LowestDie and HighestDie for each
// fraction.
TEST(RollDice, DegenerateSidesStayWithinTheirDieRange) {
    test::ScriptedRandom random;
    for (std::int16_t sides : {0, -3, 1}) {
        for (double fraction : {0.0, 0.4, 0.999}) {
            random.queue = {fraction};
            int die = RollDice(random, 1, sides);
            EXPECT_GE(die, LowestDie(sides)) << sides << " " << fraction;
            EXPECT_LE(die, HighestDie(sides)) << sides << " " << fraction;
        }
    }
}

// High3 always draws four faces and sums the highest three; for example, {5,4,2,6} drops the 2 and
// gives 15.
TEST(High3, DropsTheLowestOfFourDice) {
    struct Case {
        std::initializer_list<int> faces;
        int expected;
    };
    for (const Case& c : {Case{{1, 2, 3, 4}, 9}, Case{{6, 1, 6, 6}, 18}, Case{{3, 3, 3, 3}, 9}, Case{{5, 4, 2, 6}, 15},
                          Case{{2, 2, 1, 5}, 9}}) {
        test::ScriptedRandom random;
        random.Dice(c.faces);
        EXPECT_EQ(High3(random), c.expected);
        EXPECT_EQ(random.drawn, 4);
    }
}

// The real source, seeded as the program seeds it, must give fair dice.
TEST(MersenneRandomSource, MethodOneAbilityRollsAndHigh3HaveTheExpectedMeans) {
    MersenneRandomSource random;
    random.Seed(43200);
    constexpr int kRolls = 100000;
    long long sum = 0;
    for (int n = 0; n < kRolls; ++n) {
        int score = RollDice(random, 3, 6);
        ASSERT_GE(score, 3);
        ASSERT_LE(score, 18);
        sum += score;
    }
    EXPECT_NEAR(static_cast<double>(sum) / kRolls, 10.5, 0.05);
    long long high = 0;
    for (int n = 0; n < kRolls; ++n)
        high += High3(random);
    // The best three of four six-sided dice average about 12.24, compared with 10.5 for three
    // dice.
    EXPECT_NEAR(static_cast<double>(high) / kRolls, 12.24, 0.05);
}

// Reseeding with the same value must give the same first fraction, and fractions stay below 1.
TEST(MersenneRandomSource, ReseedingRepeatsTheStream) {
    MersenneRandomSource random;
    random.Seed(7);
    double first = random.NextFraction();
    random.Seed(7);
    EXPECT_EQ(random.NextFraction(), first);
    EXPECT_LT(first, 1.0);
}

}  // namespace
}  // namespace qel::generator
