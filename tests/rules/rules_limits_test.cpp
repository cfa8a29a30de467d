// What no rules file may hold, however large: a name longer than 255 characters, more than 255
// races or classes; how a huge number line is quoted; a name no sheet can print; and the block lines
// of the largest file a reader takes, found in one pass.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "rules/editor_reader.h"
#include "rules/generator_reader.h"
#include "rules/rules_places.h"
#include "rules/rules_warnings.h"
#include "rules/rules_writer.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

// Lines of the smallest file (one race listing no class, one class), counted from 1.
constexpr int kSystemNameLine = 2;
constexpr int kRaceCountLine = 167;
constexpr int kClassCountLine = 168;
constexpr int kFirstAbilityNameLine = 169;
constexpr int kFirstThiefSkillNameLine = 175;
constexpr int kFirstSaveNameLine = 183;
constexpr int kRaceNameLine = 188;
constexpr int kClassNameLine = 216;

std::string WithLine(const std::string& bytes, int line, const std::string& text) {
    std::vector<std::string> lines = test::SplitCrlf(bytes);
    lines.at(static_cast<std::size_t>(line - 1)) = text;
    return test::JoinCrlf(lines);
}

struct NameLine {
    const char* what;
    int line;
};

// One name of each kind: the last ability (169 + 5), the first thief skill, the last saving throw
// (183 + 4), the race and the class.
const NameLine kNameLines[] = {
    {"the name of the rules set", kSystemNameLine},
    {"an ability name", kFirstAbilityNameLine + 5},
    {"a thief-skill name", kFirstThiefSkillNameLine},
    {"a saving-throw name", kFirstSaveNameLine + 4},
    {"the race's name", kRaceNameLine},
    {"the class's name", kClassNameLine},
};

TEST(RulesLimits, BothReadersTakeNamesOf255CharactersAndRefuseLongerOnesAtTheirLine) {
    const std::string smallest = test::WrittenBytes(test::SmallestRules());
    for (const NameLine& name : kNameLines) {
        SCOPED_TRACE(name.what);
        // 255 bytes of Windows-1252 are 255 characters, whatever they are.
        const std::string longest = test::NameOfLength("\xE9t\xE9 ");
        // NameOfLength defaults to kLongestName, so the line holds exactly 255 bytes.
        const std::string atLimit = WithLine(smallest, name.line, longest);
        auto generator = ParseGeneratorRulesFile(atLimit);
        ASSERT_TRUE(generator.Ok()) << generator.Error().Message();
        auto editor = ParseEditorRulesFile(atLimit);
        ASSERT_TRUE(editor.Ok()) << editor.Error().Message();
        // Compared line by line, the editor must write the accented 255-character name back
        // unchanged.
        EXPECT_EQ(test::SplitCrlf(test::WrittenBytes(editor.Value().Rules)), test::SplitCrlf(atLimit));

        // One length is just over the limit and one far over it. Either way, the reason quotes the
        // real length.
        for (const std::size_t length : {256u, 100'000u}) {
            const std::string tooLong = WithLine(smallest, name.line, std::string(length, 'x'));
            const std::string reason =
                std::string(name.what) + " is " + std::to_string(length) + " characters long, above the limit of 255";
            // Both readers must name the same line and give the same reason.
            for (auto error : {ParseGeneratorRulesFile(tooLong).Error(), ParseEditorRulesFile(tooLong).Error()}) {
                EXPECT_EQ(error.Line, name.line);
                EXPECT_EQ(error.Reason, reason);
            }
        }
    }
}

TEST(RulesLimits, TheWriterRefusesANameItsReadersWouldRefuse) {
    struct Case {
        const char* what;
        void (*lengthen)(EditorRules&, const std::string&);
        std::string reason;
    };
    // The writer's reasons count names from 1, so AbilityNames[2] is "ability name 3" and
    // ThiefSkillNames[7] is "thief-skill name 8".
    const Case cases[] = {
        {"set", [](EditorRules& r, const std::string& n) { r.SystemName = n; }, "the name of the rules"},
        {"ability", [](EditorRules& r, const std::string& n) { r.Names.AbilityNames[2] = n; }, "ability name 3"},
        {"skill", [](EditorRules& r, const std::string& n) { r.Names.ThiefSkillNames[7] = n; }, "thief-skill name 8"},
        {"save", [](EditorRules& r, const std::string& n) { r.Names.SavingThrowNames[0] = n; }, "saving-throw name 1"},
        {"race", [](EditorRules& r, const std::string& n) { r.Races[0].Name = n; }, "the name of race 1"},
        {"class", [](EditorRules& r, const std::string& n) { r.Classes[0].Name = n; }, "the name of class 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRules rules = test::SmallestRules();
        // Two bytes of UTF-8 each, one byte in the file: 255 of them fit.
        std::string accented;
        for (int i = 0; i < kLongestName; ++i)
            accented += "\xC3\xA9";
        c.lengthen(rules, accented);
        EXPECT_TRUE(BuildRulesFile(rules).Ok());
        // One more ASCII byte makes 256 characters, which the writer must refuse.
        c.lengthen(rules, accented + "x");
        auto refused = BuildRulesFile(rules);
        ASSERT_FALSE(refused.Ok());
        EXPECT_EQ(refused.Error().Reason, c.reason + " is 256 characters long, above the limit of 255");
    }
}

TEST(RulesLimits, TheGeneratorRefusesMoreThan255RacesOrClassesAtTheCountLine) {
    const std::string smallest = test::WrittenBytes(test::SmallestRules());
    struct Case {
        int line;
        int count;
        std::string reason;
    };
    const Case cases[] = {
        {kRaceCountLine, 256, "race count 256 is above the limit of 255"},
        {kRaceCountLine, 32767, "race count 32767 is above the limit of 255"},
        {kClassCountLine, 256, "class count 256 is above the limit of 255"},
        {kClassCountLine, 32767, "class count 32767 is above the limit of 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The file holds far fewer blocks than it claims: the count is refused before any is read.
        auto read = ParseGeneratorRulesFile(WithLine(smallest, c.line, " " + std::to_string(c.count)));
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.Error().Line, c.line);
        EXPECT_EQ(read.Error().Reason, c.reason);
    }
}

TEST(RulesLimits, TheWorstLegalFileIsReadWhole) {
    const EditorRules worst = test::WorstLegalRules();
    const std::string bytes = test::WrittenBytes(worst);
    auto generator = ParseGeneratorRulesFile(bytes);
    ASSERT_TRUE(generator.Ok()) << generator.Error().Message();
    // The file holds 255 races and 255 classes, all with 255-character names. Matching the last
    // race's name shows nothing was cut short.
    EXPECT_EQ(generator.Value().Rules.RaceCount(), 255);
    EXPECT_EQ(generator.Value().Rules.ClassCount(), 255);
    EXPECT_EQ(generator.Value().Rules.Races[254].Name, worst.Races[254].Name);
    auto editor = ParseEditorRulesFile(bytes);
    ASSERT_TRUE(editor.Ok()) << editor.Error().Message();
    EXPECT_EQ(editor.Value().Rules.Classes[254].Name, worst.Classes[254].Name);
}

TEST(RulesLimits, AHugeNumberIsQuotedByItsFirst40Characters) {
    const std::string smallest = test::WrittenBytes(test::SmallestRules());
    const std::string digits(1'000'000, '9');
    auto read = ParseGeneratorRulesFile(WithLine(smallest, kRaceNameLine + 1, "  " + digits + " x"));
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error().Line, kRaceNameLine + 1);
    // Past 40 characters, the reason quotes the first 40, then "...", then the number's length.
    EXPECT_EQ(read.Error().Reason,
              "minimum score " + digits.substr(0, 40) + "... (1000000 characters) does not fit 0 to 255");
    // A number of 40 characters is still quoted whole.
    const std::string forty = "-" + std::string(39, '1');
    read = ParseGeneratorRulesFile(WithLine(smallest, kRaceNameLine + 1, forty));
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error().Reason, "minimum score " + forty + " does not fit 0 to 255");
}

TEST(RulesLimits, ANameHoldingAControlCharacterIsWarnedOfAtItsLine) {
    struct Case {
        const char* what;
        void (*spoil)(EditorRules&);
        RulesPlace place;
        int line;
        std::string name;
        std::string reason;
    };
    const std::string noSheet = " holds a tab, a line break or another control character, which no sheet can print";
    // Term places number the abilities, then the thief skills, then the saving throws, from 0. So
    // ability 1 is Term 1, skill 3 is Term 6 + 3 = 9, and save 4 is Term 6 + 8 + 4 = 18.
    const Case cases[] = {
        {"ability",
         [](EditorRules& r) { r.Names.AbilityNames[1] = "De\tx"; },
         {RulesPlace::Kind::Term, 1},
         kFirstAbilityNameLine + 1,
         "De\tx",
         "the name of ability 2" + noSheet},
        {"thief skill",
         [](EditorRules& r) { r.Names.ThiefSkillNames[3] = "Hide\x01"; },
         {RulesPlace::Kind::Term, 9},
         kFirstThiefSkillNameLine + 3,
         "Hide\x01",
         "the name of thief skill 4" + noSheet},
        {"saving throw",
         [](EditorRules& r) { r.Names.SavingThrowNames[4] = "\x7Fspell"; },
         {RulesPlace::Kind::Term, 18},
         kFirstSaveNameLine + 4,
         "\x7Fspell",
         "the name of saving throw 5" + noSheet},
        {"race",
         [](EditorRules& r) { r.Races[0].Name = "Elf\x1B"; },
         {RulesPlace::Kind::Race, 0},
         kRaceNameLine,
         "Elf\x1B",
         "race \"Elf\x1B\": the name" + noSheet},
        {"class",
         [](EditorRules& r) { r.Classes[0].Name = "\tMage"; },
         {RulesPlace::Kind::Class, 0},
         kClassNameLine,
         "\tMage",
         "class \"\tMage\": the name" + noSheet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRules rules = test::SmallestRules();
        rules.Races[0].Classes = {0};  // nothing else to warn of
        c.spoil(rules);
        const std::vector<RulesProblem> warnings = FindWarnings(rules);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].Level, ProblemLevel::Warning);
        EXPECT_EQ(warnings[0].Place, c.place);
        EXPECT_EQ(warnings[0].Reason, c.reason);
        // The line is where the name stands in the file the editor writes (one class line more).
        const std::string bytes = test::WrittenBytes(rules);
        const int line = c.line + (c.place.What == RulesPlace::Kind::Class ? 1 : 0);
        // The name is written as held, with its control character.
        EXPECT_EQ(test::SplitCrlf(bytes).at(static_cast<std::size_t>(line - 1)), c.name);
        // RulesFileLines must find the same line by reading the written bytes.
        EXPECT_EQ(RulesFileLines(bytes).LineOf(c.place), line);
    }
}

}  // namespace
}  // namespace qel
