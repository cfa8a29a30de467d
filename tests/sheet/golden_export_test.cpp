// Every writer against expected files, byte for byte.
#include <gtest/gtest.h>

#include <functional>

#include "rules/builtin_rules.h"
#include "sheet/export_documents.h"
#include "sheet_fixtures.h"

namespace qel::sheet {
namespace {

using namespace testing;

struct GoldenCase {
    std::string Stem;
    std::function<GameSystem()> Rules;
    qel::Character Character;
    ClassFigures Drawn;
    ExportOptions Options;
    bool HasPlainText = true;
};

std::vector<GoldenCase> GoldenCases() {
    return {
        // Exceptional strength at 18 shows the percentile; two languages; monospace on.
        {"dwarf_fighter",
         BuildBuiltInRules,
         MakeCharacter("Maren", kDwarf, kFighter, {18, 9, 14, 10, 11, 8}),
         Draws(130, 45),
         {false, true}},
        // All eight skills with extra points, a negative skill sum, languages added to the slots.
        {"halfling_thief",
         BuildBuiltInRules,
         MakeCharacter("Tam Underbough", kHalfling, kThief, {9, 17, 12, 13, 10, 11}),
         Draws(70, 77),
         {true, false}},
        // Exceptional strength at 17 shows none; two of the skills and no extra points; one language.
        {"human_ranger",
         BuildBuiltInRules,
         MakeCharacter("Ash", kHuman, kRanger, {17, 13, 14, 8, 14, 6}),
         Draws(110, 63),
         {false, false}},
        // A letter outside the code page is written as a numeric reference.
        {"outside_code_page",
         BuildBuiltInRules,
         MakeCharacter("\u0141ucja", kHuman, kRanger, {17, 13, 14, 8, 14, 6}),
         Draws(110, 63),
         {false, false},
         false},
        // Custom rules: strength 19, no languages, an empty saving throw, markup characters.
        {"custom_brute", OgreRules, OgreCharacter(), OgreDraws(), {false, true}},
    };
}

void ExpectGolden(const Result<std::string>& built, const std::string& file) {
    ASSERT_TRUE(built.Ok()) << file << ": " << built.Error().Reason;
    EXPECT_EQ(built.Value(), Golden(file)) << file;
}

TEST(GoldenExports, EveryWriterMatchesItsExpectedFile) {
    for (const GoldenCase& c : GoldenCases()) {
        SCOPED_TRACE(c.Stem);
        GameSystem rules = c.Rules();
        if (c.HasPlainText)
            ExpectGolden(ExportASCII(rules, c.Character, c.Drawn, c.Options), c.Stem + ".txt");
        ExpectGolden(ExportHTML(rules, c.Character, c.Drawn, c.Options), c.Stem + ".htm");
        ExpectGolden(ExportRTF(rules, c.Character, c.Drawn, c.Options), c.Stem + ".rtf");
    }
}

// The options each touch one format only, and nothing beyond their own lines.
TEST(GoldenExports, MonospaceAddsOnlyTheTwoFontLinesToHtml) {
    GameSystem rules = BuildBuiltInRules();
    const ClassFigures drawn = Draws(130, 45);
    Character maren = MakeCharacter("Maren", kDwarf, kFighter, {18, 9, 14, 10, 11, 8});
    std::string golden = Golden("dwarf_fighter.htm");
    std::string withoutFont = golden;
    for (std::string line : {"<TT>\r\n", "</TT>\r\n"})
        withoutFont.erase(withoutFont.find(line), line.size());
    EXPECT_EQ(ExportHTML(rules, maren, drawn, {false, false}).Value(), withoutFont);
    EXPECT_EQ(ExportASCII(rules, maren, drawn, {false, false}).Value(), Golden("dwarf_fighter.txt"));
    EXPECT_EQ(ExportRTF(rules, maren, drawn, {false, false}).Value(), Golden("dwarf_fighter.rtf"));
}

TEST(GoldenExports, AddingLanguagesMergesTheFiguresAndDropsTheSentence) {
    GameSystem rules = BuildBuiltInRules();
    const ClassFigures drawn = Draws(130, 45);
    Character maren = MakeCharacter("Maren", kDwarf, kFighter, {18, 9, 14, 10, 11, 8});
    const std::string plain = ExportASCII(rules, maren, drawn, {true, false}).Value();
    EXPECT_NE(plain.find("Maren has 4 weapon and 5 nonweapon proficiency slots.\r\n\r\nSaving Throws"),
              std::string::npos);
    EXPECT_EQ(plain.find("can learn"), std::string::npos);
    const std::string html = ExportHTML(rules, maren, drawn, {true, true}).Value();
    EXPECT_NE(html.find("5 nonweapon proficiency slots.<BR>\r\n\r\n<H3>Saving Throws"), std::string::npos);
    const std::string rtf = ExportRTF(rules, maren, drawn, {true, false}).Value();
    EXPECT_NE(rtf.find("5 nonweapon proficiency slots.\\par\\fs27\\b Saving Throws"), std::string::npos);
}

}  // namespace
}  // namespace qel::sheet
