// qel odds --all: every race and every allowed race and class, as text and as JSON lines.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "qel_run.h"
#include "rules/builtin_rules.h"
#include "rules/chance_text.h"
#include "rules/odds_table.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

// Splits on '\n' with getline, so a trailing newline adds no empty last element and a '\r' would
// stay part of its line; the tests count and index rows with it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A race taking any roll with one class that needs 18 in the first ability, written to a file.
std::string FileWithOneHardClass(const test::TempFolder& folder, const std::string& raceName) {
    // Race 0 is given every score from 3 to 18 in all six abilities, so its race-alone row is
    // "every roll" and only the class minimum limits the second row.
    EditorRules rules = test::SmallestRules();
    rules.Races[0].Name = raceName;
    rules.Races[0].MinScores.fill(3);
    rules.Races[0].MaxScores.fill(18);
    rules.Races[0].Classes = {0};
    rules.Classes[0].Name = "Paragon";
    // Only the first ability has a minimum; zero in the other five sets no bound.
    rules.Classes[0].MinScores = {18, 0, 0, 0, 0, 0};
    return folder.Write("hard.Qel", test::WrittenBytes(rules)).string();
}

TEST(QelOddsAll, JsonGivesOneObjectARowWithTheExactProbability) {
    const GameSystem rules = BuildBuiltInRules();
    // The rows come from OddsTable on the built-in rules, so the command is checked row by row, in
    // the same order, against the library.
    const std::vector<OddsRow> rows = OddsTable(rules);
    QelRun run = Qel({"odds", "--all", "--json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json line = nlohmann::json::parse(lines[i]);
        // Exactly Race, Class and Probability; any extra key fails.
        ASSERT_EQ(line.size(), 3U) << lines[i];
        EXPECT_EQ(line.at("Race"), rows[i].RaceName);
        // A row for a race alone carries a JSON null Class, not an empty string.
        if (rows[i].RaceAlone())
            EXPECT_TRUE(line.at("Class").is_null()) << lines[i];
        else
            EXPECT_EQ(line.at("Class"), rows[i].ClassName);
        ASSERT_TRUE(line.at("Probability").is_number()) << lines[i];
        // EXPECT_DOUBLE_EQ allows only four units in the last place, so the printed number must
        // read back as the computed double.
        EXPECT_DOUBLE_EQ(line.at("Probability").get<double>(), rows[i].Chance.Probability());
    }
}

TEST(QelOddsAll, TextLinesUpItsColumnsUnderAHeading) {
    test::TempFolder folder;
    const std::string file = FileWithOneHardClass(folder, "Half-elf");
    QelRun run = Qel({"odds", "--all", "--rules", file});
    ASSERT_EQ(run.exit, 0) << run.err;
    // Each column is its longest cell plus two blanks: "Half-elf" is 8 characters, so Race takes
    // 10, and "Paragon" is 7, so Class takes 9; the race-alone row pads the empty Class cell too,
    // giving 11 blanks before its chance.
    EXPECT_EQ(run.out,
              "Race      Class    Chance per roll\n"
              "Half-elf           every roll (100 %)\n"
              "Half-elf  Paragon  1 in 220 rolls (0.46 %)\n");
}

TEST(QelOddsAll, ColumnsCountCharactersAndControlCharactersShowEscaped) {
    test::TempFolder folder;
    QelRun run = Qel({"odds", "--all", "--rules", FileWithOneHardClass(folder, "Ælf\x1b")});
    ASSERT_EQ(run.exit, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 3U);
    // The control byte is shown as the four characters \x1b, making the name 7 characters though
    // "Æ" is two bytes in UTF-8; two blanks after it on the class row show widths count
    // characters, not bytes.
    EXPECT_EQ(lines[1].rfind("Ælf\\x1b   ", 0), 0U) << lines[1];
    EXPECT_EQ(lines[2].rfind("Ælf\\x1b  Paragon  ", 0), 0U) << lines[2];
    QelRun json = Qel({"odds", "--all", "--json", "--rules", FileWithOneHardClass(folder, "Ælf\x1b")});
    // The JSON output keeps the raw byte, so the parsed name equals the name written into the
    // file.
    EXPECT_EQ(nlohmann::json::parse(Lines(json.out).at(0)).at("Race"), "Ælf\x1b");
}

TEST(QelOddsAll, WrongCombinationsAreUsageErrorsAndARefusedFileIsRefused) {
    struct Case {
        std::vector<std::string> Args;
        int Exit;
    };
    test::TempFolder folder;
    const std::string unreadable = (folder.Path() / "missing.Qel").string();
    // Exit 2 marks a usage error, 1 a rules file that cannot be read and 0 success; the last case
    // reads the built-in rules.
    const Case cases[] = {
        {{"odds"}, 2},
        {{"odds", "--json"}, 2},
        {{"odds", "--race", "0", "--json"}, 2},
        {{"odds", "--all", "--race", "0"}, 2},
        {{"odds", "--all", "--class", "0"}, 2},
        {{"odds", "--all", "extra"}, 2},
        {{"odds", "--all", "--rules", unreadable}, 1},
        {{"odds", "--all"}, 0},
    };
    for (const Case& c : cases) {
        QelRun run = Qel(c.Args);
        EXPECT_EQ(run.exit, c.Exit) << ::testing::PrintToString(c.Args) << ": " << run.err;
        // Every usage error must print the odds usage on standard error.
        if (c.Exit == 2) {
            EXPECT_NE(run.err.find("usage: qel odds"), std::string::npos) << run.err;
        }
        // A failing command writes nothing to standard output, so no partial table reaches a
        // reader.
        if (c.Exit != 0) {
            EXPECT_EQ(run.out, "") << ::testing::PrintToString(c.Args);
        }
    }
}

}  // namespace
}  // namespace qel::cli
