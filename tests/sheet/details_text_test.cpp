/*
 * Tests DetailsText, which prints a built sheet as CRLF-separated lines: race and class, gold,
 * proficiencies, languages, the five saving throws and, for a class with thief skills, a skill
 * section. The helper builds the sheet first, and a failed build fails the test and yields empty
 * text. DetailsRefusal turns a build reason into the message shown instead.
 */
#include "sheet/details_text.h"

#include <gtest/gtest.h>

#include "rules/builtin_rules.h"
#include "sheet_fixtures.h"

namespace qel::sheet {
namespace {

using namespace testing;

std::string Details(const GameSystem& rules, const Character& character, const ClassFigures& drawn) {
    auto built = BuildCharacterSheet(rules, character, drawn);
    EXPECT_TRUE(built.Ok()) << built.Error().Reason;
    // An empty string makes the comparison in the caller fail too, after the build reason has
    // already been reported.
    return built.Ok() ? DetailsText(rules, built.Value()) : std::string();
}

// A class without skills has no skill section, so the text ends with the last saving-throw line
// and its CRLF. Int 12 gives 3 languages here.
TEST(DetailsText, ClassWithoutSkillsEndsWithTheLastSavingThrowLine) {
    GameSystem rules = BuildBuiltInRules();
    EXPECT_EQ(Details(rules, MakeCharacter("Maren", kDwarf, kFighter, {18, 9, 14, 12, 11, 8}), Draws(130, 45)),
              "Dwarf Fighter\r\n"
              "\r\n"
              "Starting gold: 130\r\n"
              "Weapon proficiencies: 4\r\n"
              "Nonweapon proficiencies: 3\r\n"
              "Languages: 3\r\n"
              "\r\n"
              "Saving Throws\r\n"
              "16  vs poison, paralysis, or death magic\r\n"
              "18  vs petrification or polymorph\r\n"
              "17  vs rod, staff, or wand\r\n"
              "20  vs breath weapon\r\n"
              "19  vs spell\r\n");
}

// The skill section opens with a blank line and a heading. Each skill line puts its CRLF before
// itself, so the text ends without one. A figure is sign-padded: a space before a positive value
// (" 25%") and a minus in that place for a negative one ("-5%").
TEST(DetailsText, SkillsPutTheirLineBreaksFirstAndSignPadTheFigures) {
    GameSystem rules = BuildBuiltInRules();
    EXPECT_EQ(Details(rules, MakeCharacter("Tam", kHalfling, kThief, {9, 17, 12, 13, 10, 11}), Draws(70, 77)),
              "Halfling Thief\r\n"
              "\r\n"
              "Starting gold: 70\r\n"
              "Weapon proficiencies: 2\r\n"
              "Nonweapon proficiencies: 3\r\n"
              "Languages: 3\r\n"
              "\r\n"
              "Saving Throws\r\n"
              "13  vs poison, paralysis, or death magic\r\n"
              "14  vs petrification or polymorph\r\n"
              "12  vs rod, staff, or wand\r\n"
              "16  vs breath weapon\r\n"
              "15  vs spell\r\n"
              "\r\n"
              "Rouge Skills\r\n"
              " 25% Pick Pockets\r\n"
              " 25% Open Locks\r\n"
              " 10% Find/Remove Traps\r\n"
              " 25% Move Silently\r\n"
              " 25% Hide in Shadows\r\n"
              " 20% Detect Noise\r\n"
              " 45% Climb Walls\r\n"
              "-5% Read Languages");
}

// The ogre fixture shows three things. An empty saving-throw name still prints its figure and one
// space ("14 "). Negative proficiencies print as ":-1". The braces and angle brackets in a skill
// name pass into plain text unchanged, and only the class's own skill is listed.
TEST(DetailsText, KeepsEmptySavingThrowNamesAndListsOnlyTheClassSkills) {
    EXPECT_EQ(Details(OgreRules(), OgreCharacter(), OgreDraws()),
              "Half-ogre brute\r\n"
              "\r\n"
              "Starting gold: 40\r\n"
              "Weapon proficiencies:-1\r\n"
              "Nonweapon proficiencies: 2\r\n"
              "Languages: 0\r\n"
              "\r\n"
              "Saving Throws\r\n"
              "12  vs poison\r\n"
              "13  vs petrification\r\n"
              "14 \r\n"
              "15  vs breath\r\n"
              "16  vs spell & song\r\n"
              "\r\n"
              "Rouge Skills\r\n"
              "-20% Bend {Bars} & Lift <Gates>");
}

// The reason is wrapped into a full sentence with a fixed lead and a closing full stop. The
// message has the title "Character details" and a single OK button.
TEST(DetailsText, ASheetThatCannotBeBuiltGivesAMessageInstead) {
    auto built =
        BuildCharacterSheet(BuildBuiltInRules(), MakeCharacter("X", kHuman, kFighter, {9, 9, 9, 1, 9, 9}), Draws(1, 1));
    ASSERT_FALSE(built.Ok());
    Message refusal = DetailsRefusal(built.Error().Reason);
    EXPECT_EQ(refusal.Text,
              "The character sheet cannot be built: the adjusted Int score of 1 is below 2, the lowest score the "
              "modifier tables hold.");
    EXPECT_EQ(refusal.Title, "Character details");
    EXPECT_EQ(refusal.Buttons, MessageButtons::Ok);
}

}  // namespace
}  // namespace qel::sheet
