/*
 * Tests OddsTable, which lists for each race a row for the race alone and then one row per class
 * it allows, in class order. The favourable rolls are counted out of 216^6, which is 216 outcomes
 * for each of six scores. Also tests its tab-separated text, and GameSystemFrom, which turns
 * editor rules into the generator's rules and must match what the generator reads back from the
 * saved file.
 */
#include "rules/odds_table.h"

#include <gtest/gtest.h>

#include "rules/builtin_rules.h"
#include "rules/generator_reader.h"
#include "rules/rules_conversion.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

// A class left at its defaults apart from its name.
EditorClass NamedClass(const std::string& name) {
    EditorClass cls;
    cls.Name = name;
    return cls;
}

// Human takes any roll and allows Mage (listed twice) and Fighter; Giant needs 18 in Str and
// allows nothing; Fighter needs 18 in Str, Mage nothing.
EditorRules ThreeClassRules() {
    EditorRules rules = test::SmallestRules();
    rules.Classes = {NamedClass("Fighter"), NamedClass("Thief"), NamedClass("Mage")};
    // Only one of a score's 216 outcomes meets a minimum of 18, which gives the all / 216 counts
    // below.
    rules.Classes[0].MinScores[0] = 18;
    rules.Races = {test::MakeRace("Human", {2, 0, 2}), test::MakeRace("Giant", {})};
    rules.Races[1].MinScores[0] = 18;
    return rules;
}

TEST(OddsTable, ListsEachRaceThenTheClassesItAllowsInClassOrder) {
    const std::vector<OddsRow> rows = OddsTable(GameSystemFrom(ThreeClassRules()));
    struct Expected {
        int Race;
        int Class;
        const char* RaceName;
        const char* ClassName;
        std::uint64_t Favourable;  // out of 216^6
    };
    const std::uint64_t all = 216ULL * 216 * 216 * 216 * 216 * 216;
    // Mage is listed twice for Human but gets a single row, and Thief, which no race lists, gets
    // none.
    const Expected expected[] = {{0, kAnyClass, "Human", "", all},
                                 {0, 0, "Human", "Fighter", all / 216},
                                 {0, 2, "Human", "Mage", all},
                                 {1, kAnyClass, "Giant", "", all / 216}};
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].RaceIndex, expected[i].Race) << i;
        EXPECT_EQ(rows[i].ClassIndex, expected[i].Class) << i;
        EXPECT_EQ(rows[i].RaceName, expected[i].RaceName) << i;
        EXPECT_EQ(rows[i].ClassName, expected[i].ClassName) << i;
        EXPECT_EQ(rows[i].Chance.Favourable, expected[i].Favourable) << i;
        EXPECT_EQ(rows[i].Chance.Outcomes, all) << i;
        EXPECT_EQ(rows[i].RaceAlone(), expected[i].Class == kAnyClass) << i;
    }
}

TEST(OddsTable, AgreesWithTheOddsOfEachPairInTheBuiltInRules) {
    const GameSystem rules = BuildBuiltInRules();
    const std::vector<OddsRow> rows = OddsTable(rules);
    std::size_t pairs = 0;
    for (const Race& race : rules.Races)
        for (bool allowed : race.AllowedClasses)
            pairs += allowed ? 1 : 0;
    ASSERT_EQ(rows.size(), rules.Races.size() + pairs);
    for (const OddsRow& row : rows) {
        EXPECT_EQ(row.Chance.Favourable, MethodOneOdds(rules, row.RaceIndex, row.ClassIndex).Favourable)
            << row.RaceName << " " << row.ClassName;
        // A pair's favourable rolls are a subset of its race's, so the pair can never be likelier
        // than the race alone.
        EXPECT_LE(row.Chance.Favourable, MethodOneOdds(rules, row.RaceIndex).Favourable) << row.ClassName;
    }
}

TEST(OddsTable, ARaceWhoseBoundsCrossIsNeverRolledAndNoRacesGiveNoRows) {
    EditorRules rules = ThreeClassRules();
    // Min 12 over Max 11 leaves the Giant no roll. Of the five rows (Human, Human Fighter, Human
    // Mage, Giant, Giant Thief), the last two are never rolled.
    rules.Races[1].MinScores[3] = 12;
    rules.Races[1].MaxScores[3] = 11;
    rules.Races[1].Classes = {1};
    const std::vector<OddsRow> rows = OddsTable(GameSystemFrom(rules));
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_TRUE(rows[3].Chance.Never());
    EXPECT_TRUE(rows[4].Chance.Never());
    // With no races the table has no rows at all.
    rules.Races.clear();
    EXPECT_TRUE(OddsTable(GameSystemFrom(rules)).empty());
}

TEST(OddsTable, TextHasAHeadingAndOneTabbedLineARow) {
    // Race-alone rows leave the class column empty. The chance 1 / 216 is shown rounded as 1 in
    // 220 rolls and 0.46 %.
    EXPECT_EQ(OddsTableText(OddsTable(GameSystemFrom(ThreeClassRules()))),
              "Race\tClass\tChance per roll\n"
              "Human\t\tevery roll (100 %)\n"
              "Human\tFighter\t1 in 220 rolls (0.46 %)\n"
              "Human\tMage\tevery roll (100 %)\n"
              "Giant\t\t1 in 220 rolls (0.46 %)\n");
    // An empty table still gets its heading line.
    EXPECT_EQ(OddsTableText({}), "Race\tClass\tChance per roll\n");
}

// The generator's rules from the editor's must be what the generator reads once they are saved.
TEST(GameSystemFrom, IsWhatTheGeneratorReadsFromTheSavedFile) {
    EditorRules rules = ThreeClassRules();
    // Values up to 255 and a changed Dex selector check that nothing is lost on the way through
    // the written file.
    rules.Classes[1].ThiefBase[2] = 200;
    rules.Classes[1].SavingThrows[4] = 250;
    rules.Classes[1].ExceptionalStrength = 1;
    rules.Classes[2].WeaponProficiencies = 255;
    rules.WhichDex = 4;
    Result<Versioned<GameSystem>> read = ParseGeneratorRulesFile(test::WrittenBytes(rules));
    ASSERT_TRUE(read.Ok()) << read.Error().Message();
    EXPECT_EQ(GameSystemFrom(rules), read.Value().Rules);
}

TEST(GameSystemFrom, TheBuiltInRulesComeBackWhole) {
    const GameSystem builtIn = BuildBuiltInRules();
    EXPECT_EQ(GameSystemFrom(EditorRulesFrom(builtIn)), builtIn);
}

TEST(GameSystemFrom, AClassIndexNamingNoClassIsLeftOut) {
    EditorRules rules = ThreeClassRules();
    // Indices 3 and 7 lie past the three classes and -1 lies below them, so only index 1 is kept
    // as allowed.
    rules.Races[0].Classes = {1, 3, -1, 7};
    const GameSystem converted = GameSystemFrom(rules);
    EXPECT_EQ(converted.Races[0].AllowedClasses, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace qel
