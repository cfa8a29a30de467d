/*
 * Checks race and class eligibility against the built-in rules. RaceQualifies tests rolled scores
 * against a race's minimum and maximum. ApplyRaceAdjustments turns rolled scores into adjusted
 * ones for the chosen race, and ClassAllowed judges only those adjusted scores, so each class test
 * calls ApplyRaceAdjustments first.
 */
#include <gtest/gtest.h>

#include "generator/eligibility.h"
#include "rules/builtin_rules.h"

namespace qel::generator {
namespace {

constexpr int kHuman = 0, kDwarf = 1, kGnome = 3;
constexpr int kIllusionist = 8;

// Sets only the rolled scores and the race, leaving everything else default; race 0 is Human.
Character WithScores(Scores rolled, int race = 0) {
    Character character;
    character.RolledScores = rolled;
    character.RaceIndex = static_cast<std::int16_t>(race);
    return character;
}

TEST(RaceQualifies, BoundsAreInclusiveOnBothEnds) {
    const GameSystem rules = BuildBuiltInRules();
    struct Case {
        Scores rolled;
        bool dwarf;
    };
    // Each pair sits just inside and just outside one dwarf bound: index 0 passes at 8 and fails
    // at 7, index 1 passes at 17 and fails at 18, index 2 passes at 11 and fails at 10, and index
    // 5 passes at 17 and fails at 18.
    for (const Case& c : {Case{{8, 10, 11, 10, 10, 10}, true}, Case{{7, 10, 11, 10, 10, 10}, false},
                          Case{{8, 17, 11, 10, 10, 17}, true}, Case{{8, 18, 11, 10, 10, 10}, false},
                          Case{{8, 10, 10, 10, 10, 10}, false}, Case{{8, 10, 11, 10, 10, 18}, false}}) {
        EXPECT_EQ(RaceQualifies(rules, WithScores(c.rolled), kDwarf), c.dwarf) << int(c.rolled[0]);
    }
    // Race indices outside the table give false.
    EXPECT_FALSE(RaceQualifies(rules, WithScores({10, 10, 10, 10, 10, 10}), -1));
    EXPECT_FALSE(RaceQualifies(rules, WithScores({10, 10, 10, 10, 10, 10}), 6));
}

TEST(RaceQualifies, HumanAcceptsEveryRollAndMinimumAboveMaximumNothing) {
    GameSystem rules = BuildBuiltInRules();
    for (std::uint8_t score : {3, 10, 18})
        EXPECT_TRUE(RaceQualifies(rules, WithScores({score, score, score, score, score, score}), kHuman));
    // With every race's index-4 minimum one above its maximum, no score of 3 to 18 is accepted by
    // any race.
    for (Race& race : rules.Races)
        race.MinScores[4] = static_cast<std::uint8_t>(race.MaxScores[4] + 1);
    for (std::uint8_t score = 3; score <= 18; ++score)
        EXPECT_FALSE(AnyRacePossible(rules, WithScores({score, score, score, score, score, score})));
}

TEST(ApplyRaceAdjustments, AddsTheRaceAdjustmentsOrDropsARaceThatNoLongerQualifies) {
    const GameSystem rules = BuildBuiltInRules();
    Character gnome = WithScores({10, 16, 10, 8, 10, 10}, kGnome);
    ASSERT_TRUE(ApplyRaceAdjustments(rules, gnome));
    // Index 3 goes from 8 to 9 and index 4 from 10 to 9.
    EXPECT_EQ(gnome.AdjustedScores, (Scores{10, 16, 10, 9, 9, 10}));

    // A rolled 3 at index 0 is below the dwarf minimum of 8, so the race drops to kNone while the
    // call still succeeds and leaves AdjustedScores untouched.
    Character dwarf = WithScores({3, 10, 10, 10, 10, 10}, kDwarf);
    dwarf.AdjustedScores = {1, 2, 3, 4, 5, 6};
    ASSERT_TRUE(ApplyRaceAdjustments(rules, dwarf));
    EXPECT_EQ(dwarf.RaceIndex, kNone);
    EXPECT_EQ(dwarf.AdjustedScores, (Scores{1, 2, 3, 4, 5, 6})) << "kept as they were";
}

TEST(ApplyRaceAdjustments, ReportsASumThatDoesNotFitAByte) {
    GameSystem rules = BuildBuiltInRules();
    // A rolled 4 with -5 gives -1, which no byte holds; the call fails and keeps the old
    // AdjustedScores.
    rules.Races[kHuman].AbilityAdj[2] = -5;
    Character character = WithScores({10, 10, 4, 10, 10, 10});
    character.AdjustedScores = {7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(ApplyRaceAdjustments(rules, character));
    EXPECT_EQ(character.AdjustedScores, (Scores{7, 7, 7, 7, 7, 7}));
}

TEST(ClassAllowed, JudgesAdjustedScoresAndTheRaceList) {
    const GameSystem rules = BuildBuiltInRules();
    Character gnome = WithScores({10, 16, 10, 8, 10, 10}, kGnome);
    ApplyRaceAdjustments(rules, gnome);
    EXPECT_TRUE(ClassAllowed(rules, gnome, kIllusionist)) << "Int 8 + 1 meets the minimum 9";

    Character human = WithScores({10, 16, 10, 8, 10, 10}, kHuman);
    ApplyRaceAdjustments(rules, human);
    EXPECT_FALSE(ClassAllowed(rules, human, kIllusionist));

    Character dwarf = WithScores({18, 17, 18, 18, 18, 17}, kDwarf);
    ApplyRaceAdjustments(rules, dwarf);
    // These scores clear every minimum, so the race's class list decides; 16 is past the last of
    // the 16 classes.
    EXPECT_FALSE(ClassAllowed(rules, dwarf, 3)) << "Mage is not open to dwarves";
    EXPECT_TRUE(ClassAllowed(rules, dwarf, 2));
    EXPECT_FALSE(ClassAllowed(rules, dwarf, -1));
    EXPECT_FALSE(ClassAllowed(rules, dwarf, 16));
}

}  // namespace
}  // namespace qel::generator
