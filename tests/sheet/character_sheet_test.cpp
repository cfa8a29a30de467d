/*
 * Tests how BuildCharacterSheet turns rules, a character and the drawn gold and percentile into a
 * sheet. The figures come from the race, the class and the rows of the modifier tables picked by
 * each adjusted score; TableRow maps scores above 19 to row 19. The tests cover the text of race
 * and class, when a percentile is shown, sums that pass 100 or go below 0, 16-bit inputs that must
 * not wrap, and the cases refused before any figure is read.
 */
#include "sheet/character_sheet.h"

#include <gtest/gtest.h>

#include "rules/builtin_rules.h"
#include "sheet_fixtures.h"

namespace qel::sheet {
namespace {

using namespace testing;

// Every score from 2 to 19 is its own row, and anything higher, even 255, reads row 19.
TEST(TableRow, UsesTheScoreItselfAndRow19AboveIt) {
    const std::pair<int, int> cases[] = {{2, 2}, {9, 9}, {18, 18}, {19, 19}, {20, 19}, {255, 19}};
    for (auto [score, row] : cases)
        EXPECT_EQ(TableRow(score), row) << score;
}

// Draws(130, 45) shows up on the sheet as gold 130 and percentile 45. The dwarf fighter with Str
// 18 is one case where the percentile is kept.
TEST(BuildCharacterSheet, CopiesTheFiguresOfRaceClassAndScores) {
    GameSystem rules = BuildBuiltInRules();
    const ClassFigures drawn = Draws(130, 45);
    auto built = BuildCharacterSheet(rules, MakeCharacter("Maren", kDwarf, kFighter, {18, 9, 14, 10, 11, 8}), drawn);
    ASSERT_TRUE(built.Ok()) << built.Error().Reason;
    const CharacterSheet& sheet = built.Value();
    EXPECT_EQ(sheet.Name, "Maren");
    EXPECT_EQ(sheet.RaceAndClass, "Dwarf Fighter");
    EXPECT_EQ(sheet.Scores, (Scores{18, 9, 14, 10, 11, 8}));
    EXPECT_TRUE(sheet.HasPercentile);
    EXPECT_EQ(sheet.Percentile, 45);
    EXPECT_EQ(sheet.Gold, 130);
    EXPECT_EQ(sheet.WeaponSlots, 4);
    EXPECT_EQ(sheet.NonweaponSlots, 3);
    EXPECT_EQ(sheet.Languages, 2);
    EXPECT_EQ(sheet.SkillMask, 0);
    EXPECT_EQ(sheet.Saves, (SavingThrowFigures{16, 18, 17, 20, 19}));
}

TEST(BuildCharacterSheet, PercentileOnlyForExceptionalStrengthAtExactly18) {
    struct Case {
        int cls;
        int strength;
        bool expected;
    };
    // The fighter gets a percentile only at Str 18, not at 17 or 19. The thief never gets one,
    // even at 18, so the class decides as well as the score.
    const Case cases[] = {{kFighter, 17, false}, {kFighter, 18, true}, {kFighter, 19, false}, {kThief, 18, false}};
    for (const Case& c : cases) {
        GameSystem rules = BuildBuiltInRules();
        const ClassFigures drawn = Draws(100, 99);
        // Scores holds 8-bit values, so the int is cast to avoid a narrowing error inside the
        // braces.
        Scores scores{static_cast<std::uint8_t>(c.strength), 12, 12, 12, 12, 12};
        EXPECT_EQ(BuildCharacterSheet(rules, MakeCharacter("X", kHuman, c.cls, scores), drawn).Value().HasPercentile,
                  c.expected)
            << c.cls << " at " << c.strength;
    }
}

// Only the first letter of the joined text is raised. "high elf" becomes "High elf", but "mage"
// keeps its small letter because it is not at the start.
TEST(BuildCharacterSheet, CapitalisesOnlyTheFirstLetterOfRaceAndClass) {
    GameSystem rules = BuildBuiltInRules();
    rules.Races[kHuman].Name = "high elf";
    rules.Classes[kMage].Name = "mage";
    EXPECT_EQ(
        BuildCharacterSheet(rules, MakeCharacter("X", kHuman, kMage, {9, 9, 9, 9, 9, 9}), {}).Value().RaceAndClass,
        "High elf mage");
}

TEST(BuildCharacterSheet, ScoresAbove19UseRow19) {
    GameSystem rules = BuildBuiltInRules();
    const ClassFigures drawn = Draws(10, 1);
    // Dex 23 and Int 21 both read row 19. So the 8 languages are the row-19 Int figure.
    auto sheet = BuildCharacterSheet(rules, MakeCharacter("X", kHuman, kThief, {9, 23, 9, 21, 9, 9}), drawn).Value();
    EXPECT_EQ(sheet.Languages, 8);
    // Thief base plus the row-19 dexterity figures, human adjustments 0.
    EXPECT_EQ(sheet.SkillValues, (std::array<int, 8>{30, 30, 15, 25, 20, 15, 60, 0}));
}

TEST(BuildCharacterSheet, SkillSumsAreNotClamped) {
    GameSystem rules = BuildBuiltInRules();
    const ClassFigures drawn = Draws(10, 1);
    // Each skill is the class base plus the race adjustment plus the Dex row figure. Here slot 6
    // gives 95 + 0 + 10 = 105 and slot 0 gives -40 - 15 + 5 = -50, and both stay as they are.
    rules.Classes[kBard].ThiefBase[6] = 95;  // 95 + 0 + 10 = 105
    rules.Races[kHalfling].ThiefAdj[6] = 10;
    rules.Classes[kBard].ThiefBase[0] = -40;  // -40 - 15 + 5 = -50
    auto sheet = BuildCharacterSheet(rules, MakeCharacter("X", kHalfling, kBard, {9, 9, 12, 13, 9, 15}), drawn).Value();
    EXPECT_EQ(sheet.SkillMask, 225);
    EXPECT_EQ(sheet.SkillValues[0], -50);
    EXPECT_EQ(sheet.SkillValues[6], 105);
    EXPECT_EQ(sheet.SkillValues[5], 20 + 0 + 5);
    EXPECT_EQ(sheet.SkillValues[7], 5 + 0 - 5);
}

// The two 32767 inputs are the largest 16-bit signed values. Their sum of 65534 is only right if
// the addition is done in a wider type.
TEST(BuildCharacterSheet, SixteenBitFiguresAddUpWithoutWrapping) {
    GameSystem rules = BuildBuiltInRules();
    const ClassFigures drawn = Draws(10, 1);
    rules.Classes[kThief].ThiefBase[0] = 32767;
    rules.Races[kHuman].ThiefAdj[0] = 32767;
    auto sheet = BuildCharacterSheet(rules, MakeCharacter("X", kHuman, kThief, {9, 12, 9, 9, 9, 9}), drawn).Value();
    EXPECT_EQ(sheet.SkillValues[0], 65534);
}

// Int below 2 is always refused because the tables start at row 2. Dex below 2 is refused only for
// a class with thief skills, so the fighter builds. A class index past the end counts the same as
// no class. Reasons are matched as a prefix, because the full reason may go on.
TEST(BuildCharacterSheet, RefusesWhatHasNoTableRowOrNoRaceOrClass) {
    struct Case {
        const char* what;
        int race;
        int cls;
        Scores scores;
        const char* reason;  // empty: the sheet is built
    };
    const Case cases[] = {
        {"Int below 2", kHuman, kFighter, {9, 9, 9, 1, 9, 9}, "the adjusted Int score of 1 is below 2"},
        {"Int 0", kHuman, kFighter, {9, 9, 9, 0, 9, 9}, "the adjusted Int score of 0 is below 2"},
        {"Dex below 2, thief", kHuman, kThief, {9, 1, 9, 9, 9, 9}, "the adjusted Dex score of 1 is below 2"},
        {"Dex below 2, no skills", kHuman, kFighter, {9, 1, 9, 9, 9, 9}, ""},
        {"Int exactly 2", kHuman, kFighter, {9, 9, 9, 2, 9, 9}, ""},
        {"no race", -1, kFighter, {9, 9, 9, 9, 9, 9}, "no race is chosen"},
        {"no class", kHuman, -1, {9, 9, 9, 9, 9, 9}, "no class is chosen"},
        {"class past the end", kHuman, 16, {9, 9, 9, 9, 9, 9}, "no class is chosen"},
    };
    // The rules are built once, since no case changes them.
    GameSystem rules = BuildBuiltInRules();
    for (const Case& c : cases) {
        auto built = BuildCharacterSheet(rules, MakeCharacter("X", c.race, c.cls, c.scores), {});
        // The sheet must be built exactly when the case gives no reason.
        EXPECT_EQ(built.Ok(), std::string(c.reason).empty()) << c.what;
        if (!built.Ok()) {
            EXPECT_EQ(built.Error().Reason.rfind(c.reason, 0), 0u) << c.what << ": " << built.Error().Reason;
        }
    }
}

}  // namespace
}  // namespace qel::sheet
