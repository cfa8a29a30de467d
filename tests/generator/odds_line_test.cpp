// The odds line of the roll-for dialog.
#include "generator/odds_line.h"

#include <gtest/gtest.h>

#include "rules/builtin_rules.h"

namespace qel::generator {
namespace {

TEST(OddsLine, SaysHowOftenOrNever) {
    GameSystem rules = BuildBuiltInRules();
    EXPECT_EQ(RollForOddsLine(rules, 0, -1), "Chance per Method I roll: every roll (100 %)");
    // A dwarf: Str 8 up (181 of 216), Dex and Cha 17 down (215 each), Con 11 up (108): 0.415.
    // A dwarf Fighter needs Str 9 up (160 of 216): 0.367.
    EXPECT_EQ(RollForOddsLine(rules, 1, -1), "Chance per Method I roll: 1 in 2.4 rolls (42 %)");
    EXPECT_EQ(RollForOddsLine(rules, 1, 0), "Chance per Method I roll: 1 in 2.7 rolls (37 %)");
    // A human Paladin: Str 12, Con 9, Wis 13, Cha 17 at least.
    EXPECT_EQ(RollForOddsLine(rules, 0, 7), "Chance per Method I roll: 1 in 750 rolls (0.13 %)");
    EXPECT_EQ(RollForOddsLine(rules, -1, -1), "");
    // A class the race does not allow, and a race that cannot take any roll.
    int barred = -1;
    for (int c = 0; c < rules.ClassCount(); ++c)
        if (!rules.Races[1].AllowedClasses[c])
            barred = c;
    ASSERT_GE(barred, 0);
    EXPECT_EQ(RollForOddsLine(rules, 1, barred), "This race and class can never be rolled.");
    rules.Races[1].MinScores[0] = 19;
    EXPECT_EQ(RollForOddsLine(rules, 1, -1), "This race can never be rolled.");
}

TEST(OddsLine, FollowsTheDialogsSelections) {
    GameSystem rules = BuildBuiltInRules();
    ListModel races;
    ListModel classes;
    for (int r = 0; r < rules.RaceCount(); ++r)
        races.Append(rules.Races[r].Name, r);
    EXPECT_EQ(RollForOddsLine(rules, races, classes), "");
    races.SetSelected(1);
    EXPECT_EQ(RollForOddsLine(rules, races, classes), RollForOddsLine(rules, 1, -1));
    classes.Append("Any class", -1);
    classes.Append("Fighter", 0);
    classes.SetSelected(1);
    const std::string fighter = RollForOddsLine(rules, races, classes);
    EXPECT_EQ(fighter, RollForOddsLine(rules, 1, 0));
    EXPECT_EQ(fighter.rfind("Chance per Method I roll: 1 in ", 0), 0u) << fighter;
}

}  // namespace
}  // namespace qel::generator
