/*
 * Builds the inputs the sheet tests share: class figures and characters from plain numbers, a
 * custom rules set with its matching character and draws, and the bytes of expected export files.
 * The custom rules start from the default terminology and tables, then keep a single race and a
 * single class, so race 0 and class 0 in OgreCharacter are the only ones there are.
 */
#include "sheet_fixtures.h"

#include <gtest/gtest.h>

#include "rules/builtin_rules.h"
#include "rules/file_io.h"

namespace qel::sheet::testing {

ClassFigures Draws(int gold, int percentile) {
    return {static_cast<std::int16_t>(gold), static_cast<std::uint8_t>(percentile)};
}

Character MakeCharacter(const std::string& name, int race, int cls, Scores adjusted) {
    Character character;
    character.Name = name;
    character.RaceIndex = static_cast<std::int16_t>(race);
    character.ClassIndex = static_cast<std::int16_t>(cls);
    character.AdjustedScores = adjusted;
    return character;
}

GameSystem OgreRules() {
    GameSystem rules = BuildDefaultTerminologyAndTables();
    rules.SystemName = "Ogre Lands";
    rules.Names.SavingThrowNames = {" vs poison", " vs petrification", "", " vs breath", " vs spell & song"};
    rules.Names.ThiefSkillNames[1] = "Bend {Bars} & Lift <Gates>";
    // With this Int 12 entry at zero, OgreCharacter's Int of 12 adds no languages.
    rules.Tables.IntMod(12) = 0;
    rules.ResizeClasses(1);
    rules.Races.assign(1, Race{});

    Race& ogre = rules.Races[0];
    ogre.Name = "half-ogre";
    ogre.MinScores = {3, 3, 3, 3, 3, 3};
    ogre.MaxScores = {18, 18, 18, 18, 18, 18};
    ogre.AbilityAdj = {1, 0, 0, 0, 0, 0};
    ogre.ThiefAdj[1] = -20;
    // Lets the only race take the only class.
    ogre.AllowedClasses = {true};

    CharacterClass& brute = rules.Classes[0];
    brute.Name = "brute";
    brute.ExceptionalStrength = true;
    brute.MinScores = {2, 2, 2, 2, 2, 2};
    brute.ThiefSkills = 2;
    brute.ThiefBase[1] = 5;
    brute.ExtraThiefPoints = 5;
    brute.GoldDice = {1, 6, 0};
    brute.SavingThrows = {12, 13, 14, 15, 16};
    brute.WeaponProficiencies = -1;
    brute.NonweaponProficiencies = 2;
    return rules;
}

ClassFigures OgreDraws() {
    return Draws(40, 50);
}

Character OgreCharacter() {
    return MakeCharacter("Zo\u00EB & <Kit> {Jr}", 0, 0, {19, 10, 15, 12, 9, 7});
}

// A file that cannot be read records a failure and yields an empty string, so the comparison that
// uses it fails as well.
std::string Golden(const std::string& fileName) {
    auto read = ReadWholeFile(std::string(QEL_TEST_DATA) + "/golden/" + fileName);
    EXPECT_TRUE(read.Ok()) << read.Error().Message();
    return read.Ok() ? read.Value() : std::string();
}

}  // namespace qel::sheet::testing
