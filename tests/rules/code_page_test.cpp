/*
 * Checks the conversion between UTF-8 text and the Windows-1252 bytes a rules file stores. Every
 * byte from 32 to 255 must come back unchanged through the writer and both readers, and a few
 * known characters must map each way. A character outside the code page, or a line break in a
 * name, must make both BuildRulesFile and SaveGameSystem refuse with a message naming the field,
 * and no file may be left behind.
 */
#include <gtest/gtest.h>

#include "rules/code_page.h"
#include "rules/editor_reader.h"
#include "rules/generator_reader.h"
#include "rules/rules_writer.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

TEST(CodePage, EveryByteFrom32To255SurvivesARulesFileRoundTrip) {
    std::string raw;
    for (int byte = 32; byte <= 255; ++byte)
        raw += static_cast<char>(byte);
    EditorRules rules = test::SmallestRules();
    // The raw bytes are decoded into the name, so the writer has to encode them back into the very
    // same bytes.
    rules.Races[0].Name = DecodeWindows1252(raw);

    std::string bytes = test::WrittenBytes(rules);
    EXPECT_EQ(test::SplitCrlf(bytes)[187], raw);  // the name line holds the very bytes
    auto generator = ParseGeneratorRulesFile(bytes);
    auto editor = ParseEditorRulesFile(bytes);
    ASSERT_TRUE(generator.Ok() && editor.Ok());
    // Both readers must decode the line back to the same UTF-8 name that was written.
    EXPECT_EQ(generator.Value().Rules.Races[0].Name, rules.Races[0].Name);
    EXPECT_EQ(editor.Value().Rules.Races[0].Name, rules.Races[0].Name);
}

TEST(CodePage, KnownCharacters) {
    EXPECT_EQ(DecodeWindows1252("\x80"), "\u20AC");
    EXPECT_EQ(DecodeWindows1252("\xE9"), "\u00E9");
    EXPECT_EQ(DecodeWindows1252("\x9F"), "\u0178");
    EXPECT_EQ(EncodeWindows1252("\u2019"), "\x92");
    EXPECT_EQ(EncodeWindows1252("caf\u00E9"), "caf\xE9");
    EXPECT_EQ(EncodeWindows1252("\u0416"), std::nullopt);    // Cyrillic Zhe
    EXPECT_EQ(EncodeWindows1252("\xC3"), std::nullopt);      // broken UTF-8
    EXPECT_EQ(EncodeWindows1252("\xC0\x80"), std::nullopt);  // overlong
    // With two unencodable characters in the text, the one returned is the earlier of the two.
    EXPECT_EQ(FirstUnencodableCharacter("ok \u0416 \u4E2D"), "\u0416");
}

TEST(CodePage, WritingACharacterOutsideTheCodePageIsRefusedNamingTheField) {
    struct Case {
        void (*change)(EditorRules&);
        const char* expected;
    };
    // The messages count from 1 while the changed indices count from 0: race 0 is reported as
    // "race 1" and thief-skill name 3 as "name 4".
    const Case cases[] = {
        {[](EditorRules& r) { r.Races[0].Name = "\u0416ar"; },
         "the name of race 1 holds the character \"\u0416\", which a rules file cannot store"},
        {[](EditorRules& r) { r.Classes[0].Name = "\u4E2D"; },
         "the name of class 1 holds the character \"\u4E2D\", which a rules file cannot store"},
        {[](EditorRules& r) { r.Names.ThiefSkillNames[3] = "\U0001F600"; },
         "thief-skill name 4 holds the character \"\U0001F600\", which a rules file cannot store"},
        {[](EditorRules& r) { r.SystemName = "two\nlines"; },
         "the name of the rules holds a line break, which a rules file cannot store"},
    };
    for (const Case& c : cases) {
        EditorRules rules = test::SmallestRules();
        c.change(rules);
        Result<std::string> bytes = BuildRulesFile(rules);
        ASSERT_FALSE(bytes.Ok());
        EXPECT_EQ(bytes.Error().Reason, c.expected);

        test::TempFolder folder;
        Result<void> saved = SaveGameSystem(rules, folder.Path() / "x.Qel");
        ASSERT_FALSE(saved.Ok());
        EXPECT_EQ(saved.Error().Kind, ProblemKind::CannotBuild);
        EXPECT_EQ(saved.Error().Reason, c.expected);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x.Qel"));
    }
}

}  // namespace
}  // namespace qel
