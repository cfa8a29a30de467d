/*
 * Checks the figures BuildBuiltInRules produces: how many races and classes there are, which
 * classes each race allows, sample score limits, adjustments and thief figures, names, and the
 * intelligence and dexterity tables. Races and classes are addressed by their index in the built
 * lists. It then checks that a copied GameSystem shares nothing with its source, and that
 * ResizeClasses clears every class and every race's allowed-class flags.
 */
#include <gtest/gtest.h>

#include "rules/builtin_rules.h"

namespace qel {
namespace {

// Turns the race's flags, where position c stands for class c, into the list of indices that are
// set, so expectations read as short lists.
std::vector<int> Allowed(const Race& race) {
    std::vector<int> out;
    for (std::size_t c = 0; c < race.AllowedClasses.size(); ++c)
        if (race.AllowedClasses[c])
            out.push_back(static_cast<int>(c));
    return out;
}

TEST(BuiltInRules, RacesAndTheirClasses) {
    GameSystem rules = BuildBuiltInRules();
    ASSERT_EQ(rules.RaceCount(), 6);
    ASSERT_EQ(rules.ClassCount(), 16);
    EXPECT_EQ(rules.SystemName, "");
    // Race 0 allows all 16 classes.
    EXPECT_EQ(Allowed(rules.Races[0]).size(), 16u);
    EXPECT_EQ(Allowed(rules.Races[1]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Allowed(rules.Races[2]), (std::vector<int>{0, 1, 2, 3, 6, 11, 12}));
    EXPECT_EQ(Allowed(rules.Races[3]), (std::vector<int>{0, 1, 2, 8}));
    EXPECT_EQ(Allowed(rules.Races[4]), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 15}));
    EXPECT_EQ(Allowed(rules.Races[5]), (std::vector<int>{0, 1, 2}));
    const Race& dwarf = rules.Races[1];
    EXPECT_EQ(dwarf.Name, "dwarf");
    EXPECT_EQ(dwarf.MinScores, (Scores{8, 3, 11, 3, 3, 3}));
    EXPECT_EQ(dwarf.MaxScores, (Scores{18, 17, 18, 18, 18, 17}));
    EXPECT_EQ(dwarf.AbilityAdj, (AbilityAdjustments{0, 0, 1, 0, 0, -1}));
    EXPECT_EQ(rules.Races[5].ThiefAdj, (ThiefFigures{5, 5, 5, 10, 15, 5, -15, -5}));
    EXPECT_EQ(rules.Races[3].AbilityAdj, (AbilityAdjustments{0, 0, 0, 1, -1, 0}));
}

TEST(BuiltInRules, ClassFigures) {
    GameSystem rules = BuildBuiltInRules();
    const CharacterClass& mage = rules.Classes[3];
    EXPECT_EQ(mage.Name, "Mage");
    EXPECT_EQ(mage.SavingThrows, (SavingThrowFigures{14, 11, 13, 15, 12}));
    EXPECT_EQ(mage.GoldDice, (std::array<std::int16_t, 3>{1, 4, 1}));
    EXPECT_EQ(rules.Classes[8].MinScores, (Scores{2, 16, 2, 9, 2, 2}));
    EXPECT_EQ(rules.Classes[13].Name, "Invocer");
    for (int c : {0, 6, 7})
        EXPECT_TRUE(rules.Classes[c].ExceptionalStrength) << c;
    // Adding the bools counts the flagged classes, so any class beyond 0, 6 and 7 gaining
    // ExceptionalStrength makes the count differ from 3.
    int withExceptionalStrength = 0;
    for (const CharacterClass& cls : rules.Classes)
        withExceptionalStrength += cls.ExceptionalStrength;
    EXPECT_EQ(withExceptionalStrength, 3);
    // Classes 8 to 15 all share a minimum of 9 for the score at index 3.
    for (int c = 8; c < 16; ++c)
        EXPECT_EQ(rules.Classes[c].MinScores[3], 9) << c;

    const CharacterClass& bard = rules.Classes[4];
    // 225 is binary 11100001, with bits 0, 5, 6 and 7 set. The HasThiefSkill checks below agree
    // with those bits: 0, 5 and 7 are present and 1 is absent.
    EXPECT_EQ(bard.ThiefSkills, 225);
    EXPECT_TRUE(bard.HasThiefSkill(0) && bard.HasThiefSkill(5) && bard.HasThiefSkill(7));
    EXPECT_FALSE(bard.HasThiefSkill(1));
    EXPECT_EQ(bard.ThiefBase, (ThiefFigures{10, 0, 0, 0, 0, 20, 50, 5}));
    EXPECT_EQ(rules.Classes[2].ExtraThiefPoints, 60);
    EXPECT_EQ(rules.Classes[6].ThiefSkills, 24);
    EXPECT_EQ(rules.Classes[6].ExtraThiefPoints, 0);
}

TEST(BuiltInRules, NamesAndTables) {
    GameSystem rules = BuildBuiltInRules();
    EXPECT_EQ(rules.Names.SavingThrowNames[1], " vs petrification or polymorph");
    EXPECT_EQ(rules.Names.ThiefSkillNames[2], "Find/Remove Traps");
    EXPECT_EQ(rules.WhichDex, 1);
    EXPECT_EQ(rules.WhichInt, 3);
    // Each pair is a score and the IntMod value for it. Scores 2 and 8 both give 1, 12 gives 3,
    // and from 15 up each point adds one, ending at 8 for a score of 19.
    const int languages[][2] = {{2, 1}, {8, 1}, {9, 2}, {11, 2}, {12, 3}, {15, 4}, {16, 5}, {17, 6}, {18, 7}, {19, 8}};
    for (auto [score, value] : languages)
        EXPECT_EQ(rules.Tables.IntMod(score), value) << score;
    EXPECT_EQ(rules.Tables.DexMod(9, 3), -20);
    EXPECT_EQ(rules.Tables.DexMod(16, 1), 5);
    EXPECT_EQ(rules.Tables.DexMod(19, 4), 15);
    // For every score up to 8, and for every score at skill indices 5 to 7, DexMod is 0. The
    // non-zero values checked above all lie outside this region.
    for (int score = 2; score <= 19; ++score)
        for (int skill = 0; skill < 8; ++skill)
            if (score <= 8 || skill >= 5) {
                EXPECT_EQ(rules.Tables.DexMod(score, skill), 0) << score << "/" << skill;
            }
}

TEST(GameSystem, CopiesAreDeepAndResizingDiscards) {
    GameSystem original = BuildBuiltInRules();
    GameSystem copy = original;
    // Changing the copy's flags and a class name must leave the original untouched, which shows
    // the copy is deep.
    copy.Races[2].AllowedClasses[3] = false;
    copy.Classes[0].Name = "Changed";
    EXPECT_TRUE(original.Races[2].AllowedClasses[3]);
    EXPECT_EQ(original.Classes[0].Name, "Fighter");

    // After resizing to 3, every race holds three false flags and class 0 equals a default
    // CharacterClass, so no old data survives a resize.
    copy.ResizeClasses(3);
    for (const Race& race : copy.Races)
        EXPECT_EQ(race.AllowedClasses, std::vector<bool>(3, false));
    EXPECT_EQ(copy.Classes[0], CharacterClass{});
}

}  // namespace
}  // namespace qel
