// Reading and writing whole rules files: layout, number forms, each program's types, both versions.
#include <gtest/gtest.h>

#include "rules/builtin_rules.h"
#include "rules/editor_reader.h"
#include "rules/generator_reader.h"
#include "rules/rules_writer.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

using test::JoinCrlf;
using test::SplitCrlf;
using test::WrittenBytes;

// Line numbers (1-based) in the file of SmallestRules().
constexpr int kRaceCountLine = 167;
constexpr int kClassCountLine = 168;
constexpr int kFirstRaceLine = 188;
constexpr int kFirstRaceMinimumLine = 189;
constexpr int kRaceClassCountLine = 209;
// Each class index the race lists adds one line after the count and pushes the first class line
// down by one.
constexpr int kFirstClassLine = 216;  // when the race lists no class

// Replaces one 1-based line. at() throws for a line past the end. The rejoined text ends in CRLF
// even if the input did not.
std::string WithLine(const std::string& bytes, int line, const std::string& text) {
    std::vector<std::string> lines = SplitCrlf(bytes);
    lines.at(line - 1) = text;
    return JoinCrlf(lines);
}

// If the file was read, this records a failure and returns an empty Problem, so the caller's
// checks also fail instead of calling Error() on a success.
Problem GeneratorError(const std::string& bytes) {
    auto read = ParseGeneratorRulesFile(bytes);
    EXPECT_FALSE(read.Ok());
    return read.Ok() ? Problem{} : read.Error();
}

// The same as GeneratorError, for the editor's reader.
Problem EditorError(const std::string& bytes) {
    auto read = ParseEditorRulesFile(bytes);
    EXPECT_FALSE(read.Ok());
    return read.Ok() ? Problem{} : read.Error();
}

TEST(RulesFile, BuiltInRulesRoundTripThroughBothReaders) {
    EditorRules written = test::BuiltInEditorRules();
    std::string bytes = WrittenBytes(written);

    std::size_t expectedLines = 187 + 16 * 28;
    for (const EditorRace& race : written.Races)
        expectedLines += 28 + race.Classes.size();
    EXPECT_EQ(SplitCrlf(bytes).size(), expectedLines);

    auto generator = ParseGeneratorRulesFile(bytes);
    ASSERT_TRUE(generator.Ok()) << generator.Error().Message();
    GameSystem expected = BuildBuiltInRules();
    // BuiltInEditorRules names the set "Standard", so the rules the generator is expected to read
    // must carry that name too.
    expected.SystemName = "Standard";
    EXPECT_EQ(generator.Value().Rules, expected);
    // The version comes from the header line naming format 2.
    EXPECT_EQ(generator.Value().Version, 2);

    auto editor = ParseEditorRulesFile(bytes);
    ASSERT_TRUE(editor.Ok()) << editor.Error().Message();
    EXPECT_EQ(editor.Value().Rules, written);
    EXPECT_EQ(WrittenBytes(editor.Value().Rules), bytes);  // a written file converts to itself
}

TEST(RulesFile, SmallestFileHas243CrlfLinesInTheirForms) {
    std::string bytes = WrittenBytes(test::SmallestRules());
    std::vector<std::string> lines = SplitCrlf(bytes);
    // This is 187 header lines, one 28-line race block listing no class and one 28-line class
    // block.
    ASSERT_EQ(lines.size(), 243u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // There are as many LF bytes as lines, so no line holds a bare LF and the file ends in CRLF.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 243);
    EXPECT_EQ(lines[0], "Qel Game System Format 2");
    // The forms, as these expectations show them: S puts a blank before a non-negative number and
    // the minus sign otherwise, P also adds a trailing blank, and F writes the number bare.
    EXPECT_EQ(lines[2], " 1");                         // form S
    EXPECT_EQ(lines[4 + 7 * 9 + 3], "-20");            // DexMod(9, 3), negative S
    EXPECT_EQ(lines[kRaceClassCountLine - 1], " 0 ");  // form P
    EXPECT_EQ(lines[kFirstClassLine + 17 - 1], "0");   // extra thief points, form F
    EXPECT_EQ(lines[kFirstClassLine - 1], "Wanderer");
}

TEST(RulesFile, ClassLinesKeepOrderForTheEditorAndCollapseForTheGenerator) {
    EditorRules rules = test::SmallestRules();
    // Class 1 is a copy of class 0, so the race can list a valid index twice.
    rules.Classes.push_back(rules.Classes[0]);
    rules.Races[0].Classes = {1, 0, 1};
    std::string bytes = WrittenBytes(rules);
    EXPECT_EQ(SplitCrlf(bytes)[kRaceClassCountLine], " 1 ");  // class index, form P

    auto editor = ParseEditorRulesFile(bytes);
    ASSERT_TRUE(editor.Ok());
    EXPECT_EQ(editor.Value().Rules.Races[0].Classes, (std::vector<std::int16_t>{1, 0, 1}));
    auto generator = ParseGeneratorRulesFile(bytes);
    ASSERT_TRUE(generator.Ok());
    // The generator keeps one flag per class, so the repeated 1 and the order of the list are
    // lost.
    EXPECT_EQ(generator.Value().Rules.Races[0].AllowedClasses, (std::vector<bool>{true, true}));
}

TEST(RulesFile, NumbersReadWithBlanksFractionsAndTrailingText) {
    std::string bytes = WrittenBytes(test::SmallestRules());
    // Leading blanks are skipped, 7.5 becomes 8 and the trailing word is ignored.
    bytes = WithLine(bytes, kFirstRaceMinimumLine, "   7.5 points");
    // Text past the last class block, here without a final CRLF, must not stop either reader.
    bytes += "anything after the last class block\r\nis never read";
    auto generator = ParseGeneratorRulesFile(bytes);
    ASSERT_TRUE(generator.Ok()) << generator.Error().Message();
    EXPECT_EQ(generator.Value().Rules.Races[0].MinScores[0], 8);
    ASSERT_TRUE(ParseEditorRulesFile(bytes).Ok());
}

TEST(RulesFile, EachProgramRefusesWhatDoesNotFitItsTypes) {
    const std::string good = WrittenBytes(test::SmallestRules());
    struct Case {
        int line;
        const char* text;
        const char* generatorReason;  // empty: accepted
        const char* editorReason;
    };
    // The readers hold some fields in different types. The thief-skill ability is a byte for the
    // generator but 16 bits for the editor, so only the generator refuses 300. Exceptional
    // strength, thief-skill base and saving throws are bytes only for the editor.
    const Case cases[] = {
        {kFirstRaceMinimumLine, " 256", "minimum score 256 does not fit 0 to 255",
         "minimum score 256 does not fit 0 to 255"},
        {3, " 300", "thief-skill ability 300 does not fit 0 to 255", ""},
        // A number beyond every field is quoted as written, not as the reader capped it.
        {kFirstRaceMinimumLine, " 123456789012345678901234 ",
         "minimum score 123456789012345678901234 does not fit 0 to 255",
         "minimum score 123456789012345678901234 does not fit 0 to 255"},
        {kFirstClassLine + 17, "-99999999999999.5x",
         "extra thief-skill points -99999999999999.5 does not fit -32768 to 32767",
         "extra thief-skill points -99999999999999.5 does not fit -32768 to 32767"},
        {3, "-40000", "thief-skill ability -40000 does not fit 0 to 255",
         "thief-skill ability -40000 does not fit -32768 to 32767"},
        {kFirstClassLine + 7, "-1", "", "exceptional strength -1 does not fit 0 to 255"},
        {kFirstClassLine + 9, " 300", "", "thief-skill base 300 does not fit 0 to 255"},
        {kFirstClassLine + 21, " 256", "", "saving throw 256 does not fit 0 to 255"},
        {kFirstClassLine + 17, "40000", "extra thief-skill points 40000 does not fit -32768 to 32767",
         "extra thief-skill points 40000 does not fit -32768 to 32767"},
        {kRaceCountLine, " 256", "race count 256 is above the limit of 255",
         "race count 256 is above the limit of 255"},
        {kClassCountLine, " 0", "a race block follows, but the class count is 0", "class count 0 is not at least 1"},
        {kRaceClassCountLine, " 256 ", "the file ends inside the block of race 1 (\"lonely\")",
         "number of classes 256 is above the limit of 255"},
    };
    // A class count of 0 is refused by the generator only because a race block follows. With a
    // class count of 256 the generator reads on for index lines and runs out of file, while the
    // editor refuses the count itself.
    for (const Case& c : cases) {
        std::string bytes = WithLine(good, c.line, c.text);
        SCOPED_TRACE(std::string("line ") + std::to_string(c.line) + " = '" + c.text + "'");
        auto generator = ParseGeneratorRulesFile(bytes);
        auto editor = ParseEditorRulesFile(bytes);
        // An empty reason means that reader must accept. ASSERT_FALSE ends the whole test at the
        // first wrong case, so the remaining cases are skipped.
        if (*c.generatorReason == 0) {
            EXPECT_TRUE(generator.Ok()) << generator.Error().Message();
        } else {
            ASSERT_FALSE(generator.Ok());
            EXPECT_EQ(generator.Error().Reason, c.generatorReason);
        }
        if (*c.editorReason == 0) {
            EXPECT_TRUE(editor.Ok()) << editor.Error().Message();
        } else {
            ASSERT_FALSE(editor.Ok());
            EXPECT_EQ(editor.Error().Reason, c.editorReason);
        }
    }
}

TEST(RulesFile, RefusalsNameTheLine) {
    EditorRules rules = test::SmallestRules();
    rules.Races[0].Classes = {0};
    std::string listing = WrittenBytes(rules);
    Problem badIndex = GeneratorError(WithLine(listing, kRaceClassCountLine + 1, " 1 "));
    EXPECT_EQ(badIndex.Message(), "line 210: class index 1 is not below the class count 1");

    std::string good = WrittenBytes(test::SmallestRules());
    EXPECT_EQ(GeneratorError(WithLine(good, kFirstRaceMinimumLine, " 256")).Message(),
              "line 189: minimum score 256 does not fit 0 to 255");
    // A class count of 0 is reported where the race block starts, not at the count line.
    EXPECT_EQ(GeneratorError(WithLine(good, kClassCountLine, " 0")).Line, kFirstRaceLine);

    std::vector<std::string> lines = SplitCrlf(good);
    lines.resize(200);
    // Races are counted from 1, as the editor lists them, and named once the block's name is read.
    EXPECT_EQ(GeneratorError(JoinCrlf(lines)).Message(),
              "line 201: the file ends inside the block of race 1 (\"lonely\")");
    EXPECT_EQ(EditorError(JoinCrlf(lines)).Message(),
              "line 201: the file ends inside the block of race 1 (\"lonely\")");
    // The file now stops right after the header, before the race name, so the race is named by
    // number only.
    lines.resize(kFirstRaceLine - 1);
    EXPECT_EQ(GeneratorError(JoinCrlf(lines)).Message(), "line 188: the file ends inside the block of race 1");
}

TEST(RulesFile, NoRacesIsReadByTheGeneratorOnly) {
    EditorRules rules = test::SmallestRules();
    rules.Races.clear();
    std::string bytes = WrittenBytes(rules);
    auto generator = ParseGeneratorRulesFile(bytes);
    ASSERT_TRUE(generator.Ok()) << generator.Error().Message();
    EXPECT_EQ(generator.Value().Rules.RaceCount(), 0);
    EXPECT_EQ(generator.Value().Rules.ClassCount(), 1);
    EXPECT_EQ(EditorError(bytes).Message(), "line 167: race count 0 is not at least 1");
}

TEST(RulesFile, FirstLineMustMatchWholeAndInCase) {
    std::string good = WrittenBytes(test::SmallestRules());
    for (const char* first : {"Qel Game System Format 2 ", "qel game system format 2", "Qel System 2", ""}) {
        std::string bytes = WithLine(good, 1, first);
        EXPECT_EQ(GeneratorError(bytes).Line, 1) << first;
        EXPECT_EQ(EditorError(bytes).Line, 1) << first;
        EXPECT_FALSE(ParseGeneratorRulesOfVersion(bytes, 2).Ok());
    }
    EXPECT_FALSE(ParseGeneratorRulesOfVersion(good, 1).Ok());  // a version-2 file is not a version-1 file
}

TEST(RulesFile, NamesKeepTheirBlanksAndEmptiness) {
    EditorRules rules = test::SmallestRules();
    rules.SystemName = "";
    rules.Races[0].Name = "  spaced out  ";
    auto read = ParseGeneratorRulesFile(WrittenBytes(rules));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.Value().Rules.SystemName, "");
    EXPECT_EQ(read.Value().Rules.Races[0].Name, "  spaced out  ");
    // A default name that begins with a blank keeps that blank.
    EXPECT_EQ(read.Value().Rules.Names.SavingThrowNames[4], " vs spell");
}

// A version-1 file: the race's six adjustment lines become two index lines.
std::string Version1File(const char* raised, const char* lowered) {
    // The result is 239 lines, because the six adjustment lines give way to two index lines.
    std::vector<std::string> lines = SplitCrlf(WrittenBytes(test::SmallestRules()));
    lines[0] = "Qel System 1";
    const auto adjustments = lines.begin() + kRaceClassCountLine;  // right after n = 0
    lines.erase(adjustments, adjustments + 6);
    lines.insert(lines.begin() + kRaceClassCountLine, {raised, lowered});
    return JoinCrlf(lines);
}

TEST(RulesFile, Version1IndexLines) {
    struct Case {
        const char* raised;
        const char* lowered;
        AbilityAdjustments expected;
    };
    // Each line names an ability by 0-based index. 2 and 4 raise the third ability and lower the
    // fifth by one. 6 names none of the six. When both lines name ability 0 the result is -1, so
    // the lowering prevails.
    const Case cases[] = {
        {" 0", " 0", {-1, 0, 0, 0, 0, 0}},
        {" 6", " 6", {0, 0, 0, 0, 0, 0}},
        {" 2", " 4", {0, 0, 1, 0, -1, 0}},
    };
    for (const Case& c : cases) {
        std::string bytes = Version1File(c.raised, c.lowered);
        auto generator = ParseGeneratorRulesFile(bytes);
        auto editor = ParseEditorRulesFile(bytes);
        ASSERT_TRUE(generator.Ok()) << generator.Error().Message();
        ASSERT_TRUE(editor.Ok()) << editor.Error().Message();
        EXPECT_EQ(generator.Value().Version, 1);
        EXPECT_EQ(generator.Value().Rules.Races[0].AbilityAdj, c.expected) << c.raised << "/" << c.lowered;
        EXPECT_EQ(editor.Value().Rules.Races[0].AbilityAdj, c.expected) << c.raised << "/" << c.lowered;
        // A version-1 header is refused where version 2 is asked for.
        EXPECT_FALSE(ParseGeneratorRulesOfVersion(bytes, 2).Ok());
    }
    // The generator reads a negative index as no adjustment; the editor holds these lines in bytes.
    std::string negative = Version1File("-1", " 3");
    auto generator = ParseGeneratorRulesFile(negative);
    ASSERT_TRUE(generator.Ok());
    EXPECT_EQ(generator.Value().Rules.Races[0].AbilityAdj, (AbilityAdjustments{0, 0, 0, -1, 0, 0}));
    // The editor holds the raised index in a byte, so -1 is refused there.
    EXPECT_EQ(EditorError(negative).Reason, "raised ability -1 does not fit 0 to 255");
}

TEST(RulesFile, Version1IsRewrittenAsVersion2) {
    auto editor = ParseEditorRulesFile(Version1File(" 2", " 4"));
    ASSERT_TRUE(editor.Ok());
    std::vector<std::string> lines = SplitCrlf(WrittenBytes(editor.Value().Rules));
    // The file is back to 243 lines, because the two index lines become six adjustment lines
    // again.
    EXPECT_EQ(lines.size(), 243u);
    EXPECT_EQ(lines[0], "Qel Game System Format 2");
    EXPECT_EQ(lines[kRaceClassCountLine + 2], " 1");
    EXPECT_EQ(lines[kRaceClassCountLine + 4], "-1");
}

}  // namespace
}  // namespace qel
