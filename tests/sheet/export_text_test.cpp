// How names and rules texts enter each kind of export file.
#include "sheet/export_text.h"

#include <gtest/gtest.h>

#include "rules/builtin_rules.h"
#include "sheet/export_documents.h"
#include "sheet_fixtures.h"

namespace qel::sheet {
namespace {

using namespace testing;

// Wraps the text between raw brackets, so each expectation also shows that Raw passes its bytes
// untouched and where the escaped text begins and ends. A failed Finish records its reason and
// yields an empty string, which then fails the caller's comparison too.
std::string Written(Markup markup, const std::string& utf8) {
    auto result = ExportText(markup).Raw("[").Text(utf8).Raw("]").Finish();
    EXPECT_TRUE(result.Ok()) << utf8 << ": " << result.Error().Reason;
    return result.Ok() ? result.Value() : std::string();
}

// HTML escapes the ampersand, angle brackets and double quotes but leaves the apostrophe; rich
// text escapes only braces and backslashes; plain text changes nothing.
TEST(ExportText, EscapesWhatHasAMeaningInTheMarkup) {
    struct Case {
        Markup markup;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {Markup::Html, "A & B <i> \"q\" 'x'", "[A &amp; B &lt;i&gt; &quot;q&quot; 'x']"},
        {Markup::Html, "{\\}", "[{\\}]"},
        {Markup::RichText, "{\\b x}", "[\\{\\\\b x\\}]"},
        {Markup::RichText, "A & <B> \"q\"", "[A & <B> \"q\"]"},
        {Markup::PlainText, "A & <B> {\\}", "[A & <B> {\\}]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.markup, c.text), c.expected) << c.text;
}

TEST(ExportText, WritesCodePageLettersAsSingleBytesInEveryFormat) {
    // e with diaeresis is E9 and the euro sign 80 in Windows-1252.
    for (Markup markup : {Markup::PlainText, Markup::Html, Markup::RichText})
        EXPECT_EQ(Written(markup, "Zo\u00EB \u20AC"), "[Zo\xEB \x80]");
}

// The figures follow from the code points: U+0141 is 321; U+FB01 is 64257, and 64257 − 65536 gives
// −1279; U+1F600 splits into the surrogates D83D and DE00, that is 55357 and 56832, which less
// 65536 give −10179 and −8704. HTML writes the whole code point, 128512.
TEST(ExportText, NumbersCharactersOutsideTheCodePage) {
    struct Case {
        Markup markup;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {Markup::Html, "\u0141", "[&#321;]"},
        {Markup::Html, "\U0001F600", "[&#128512;]"},
        {Markup::RichText, "\u0141", "[\\u321?]"},
        // Above 32767 the number is the signed 16-bit value; beyond 16 bits a surrogate pair.
        {Markup::RichText, "\uFB01", "[\\u-1279?]"},
        {Markup::RichText, "\U0001F600", "[\\u-10179?\\u-8704?]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.markup, c.text), c.expected) << c.text;
}

// Plain text has no escape to fall back on, so Finish fails, and the reason quotes both the
// character it cannot hold and the whole text it came from.
TEST(ExportText, PlainTextRefusesACharacterOutsideTheCodePage) {
    auto result = ExportText(Markup::PlainText).Text("\u0141ucja").Finish();
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Reason,
              "a plain-text file cannot hold the character \"\u0141\" of \"\u0141ucja\" (it is not in the "
              "Windows-1252 code page)");
}

// A 0xFF byte never occurs in UTF-8, so every markup refuses the text with the same reason.
TEST(ExportText, RefusesTextThatIsNotUtf8) {
    for (Markup markup : {Markup::PlainText, Markup::Html, Markup::RichText}) {
        auto result = ExportText(markup).Text("ab\xFF").Finish();
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.Error().Reason, "a name or rules text is not valid UTF-8 text");
    }
}

TEST(ExportWriters, PlainTextRefusesANameOutsideTheCodePageButTheOthersWriteIt) {
    GameSystem rules = BuildBuiltInRules();
    const ClassFigures drawn = Draws(100, 50);
    Character character = MakeCharacter("\u0141ucja", kHuman, kFighter, {12, 12, 12, 12, 12, 12});
    auto plain = ExportASCII(rules, character, drawn, {});
    ASSERT_FALSE(plain.Ok());
    EXPECT_NE(plain.Error().Reason.find("\u0141"), std::string::npos);
    EXPECT_TRUE(ExportHTML(rules, character, drawn, {}).Ok());
    EXPECT_TRUE(ExportRTF(rules, character, drawn, {}).Ok());
}

// Rules texts pass through the same escaping as the character's name: the ability name reaches the
// RTF with its backslash doubled and its braces escaped, and the class name's quotes become &quot;
// in both the HTML title and the heading.
TEST(ExportWriters, EscapeRulesTextsAsWellAsTheName) {
    GameSystem rules = BuildBuiltInRules();
    const ClassFigures drawn = Draws(100, 50);
    rules.Names.AbilityNames[0] = "S\\t{r}";
    rules.Classes[kFighter].Name = "\"F\"";
    Character character = MakeCharacter("N", kHuman, kFighter, {12, 12, 12, 12, 12, 12});
    EXPECT_NE(ExportRTF(rules, character, drawn, {}).Value().find("adjustright S\\\\t\\{r\\}: 12\\line "),
              std::string::npos);
    EXPECT_NE(ExportHTML(rules, character, drawn, {}).Value().find("<TITLE>N, &quot;F&quot;</TITLE>"),
              std::string::npos);
    EXPECT_NE(ExportHTML(rules, character, drawn, {}).Value().find("<H2>Level 1 Human &quot;F&quot;</H2>"),
              std::string::npos);
}

// The fourth score is 1, and all three writers return a refusal whose reason mentions the Int
// score of 1 instead of a file.
TEST(ExportWriters, RefuseASheetThatCannotBeBuilt) {
    GameSystem rules = BuildBuiltInRules();
    const ClassFigures drawn = Draws(100, 50);
    Character character = MakeCharacter("N", kHuman, kFighter, {12, 12, 12, 1, 12, 12});
    for (const auto& built : {ExportASCII(rules, character, drawn, {}), ExportHTML(rules, character, drawn, {}),
                              ExportRTF(rules, character, drawn, {})}) {
        ASSERT_FALSE(built.Ok());
        EXPECT_NE(built.Error().Reason.find("Int score of 1"), std::string::npos);
    }
}

}  // namespace
}  // namespace qel::sheet
