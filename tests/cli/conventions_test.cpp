// The conventions every qel command follows: version and help switches, messages that start with
// "qel: " or "FILE:LINE: ", counts as people write them, numbers as the user wrote them, text from
// a rules file shown escaped on the terminal but kept exact in JSON and written files.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <sstream>

#include "cli/commands.h"
#include "qel_run.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

// The huge case replaces this line and expects the error located at :189.
constexpr int kFirstRaceMinimumLine = 189;

// Every line on stderr is a message of its own and says where it comes from.
void ExpectPrefixedMessages(const std::string& err, const std::string& what) {
    // Accepts FILE:LINE: error: and FILE:LINE: warning: lines; a line that neither matches this
    // nor starts with qel: fails the test.
    static const std::regex located("^[^\\n]+:[0-9]+: (error|warning): .*");
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.rfind("qel: ", 0) == 0 || std::regex_match(line, located)) << what << ": " << line;
}

std::string WithLine(const std::string& bytes, int line, const std::string& text) {
    std::vector<std::string> lines = test::SplitCrlf(bytes);
    lines[line - 1] = text;
    return test::JoinCrlf(lines);
}

// The smallest rules' race allows no class, so their one class is allowed by no race.
std::string Warnings(const std::string& file) {
    // Expected stderr of check on the smallest rules, with file as the location prefix and the
    // race warning before the class warning.
    return file +
           ":188: warning: race \"lonely\": the class list is empty, so a character of this race can take no "
           "class\n" +
           file + ":216: warning: class \"Wanderer\": no race lists this class, so no character can take it\n";
}

TEST(QelConventions, EachConventionWithItsExitCode) {
    test::TempFolder folder;
    const std::string smallest = test::WrittenBytes(test::SmallestRules());
    const std::string small = folder.Write("small.Qel", smallest).string();
    const std::string standard = folder.Write("standard.Qel", test::WrittenBytes(test::BuiltInEditorRules())).string();
    const std::string huge =
        folder.Write("huge.Qel", WithLine(smallest, kFirstRaceMinimumLine, " 99999999999999999999")).string();
    const std::string escaped = folder.Write("escaped.Qel", WithLine(smallest, 2, "\x1b]0;Pwned\x07\x7f")).string();
    const std::string missing = (folder.Path() / "none.Qel").string();
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string out;
        std::string err;
    };
    // Exit 0 is success, 1 a refused file or value, 2 a usage error; indices are read as numbers,
    // so 007 names index 7 and 0016 names 16, and the messages show them without the zeros.
    const Case cases[] = {
        {{"--version"}, 0, "qel 2.10\n", ""},
        {{"-V"}, 0, "qel 2.10\n", ""},
        {{}, 2, "", "qel: no command given; 'qel --help' lists the commands\nqel: usage: qel COMMAND [OPTIONS]\n"},
        {{"frob"}, 2, "", "qel: unknown command 'frob'; 'qel --help' lists the commands\n"},
        {{"check", "--bogus"}, 2, "", "qel: unknown option --bogus\nqel: usage: qel check [--editor] FILE\n"},
        {{"sheet", "--scores"},
         2,
         "",
         "qel: --scores needs a value\nqel: usage: qel sheet [--rules FILE] --scores S,D,C,I,W,Ch --race R --class C "
         "[--name NAME] [--format txt|htm|rtf|doc|pdf] [--out DIR] [--add-languages] [--monospace] [--seed N] "
         "[--details]\n"},
        {{"check", small}, 0, small + ": ok: version 2, \"Small\", 1 race, 1 class\n", Warnings(small)},
        {{"check", standard}, 0, standard + ": ok: version 2, \"Standard\", 6 races, 16 classes\n", ""},
        {{"check", "--editor", escaped},
         0,
         escaped + ": ok: version 2, \"\\x1b]0;Pwned\\x07\\x7f\", 1 race, 1 class\n",
         Warnings(escaped)},
        {{"check", huge}, 1, "", huge + ":189: error: minimum score 99999999999999999999 does not fit 0 to 255\n"},
        {{"check", missing}, 1, "", "qel: " + missing + ": cannot open the file: No such file or directory\n"},
        {{"odds", "--race", "007"}, 1, "", "qel: there is no race with index 7; the indices run from 0 to 5\n"},
        {{"odds", "--race", "00", "--class", "0016"},
         1,
         "",
         "qel: there is no class with index 16; the indices run from 0 to 15\n"},
        {{"roll", "--rules", small, "--race", "0", "--class", "lonely"},
         1,
         "",
         "qel: there is no class named 'lonely'\n"},
    };
    for (const Case& c : cases) {
        // Joins the arguments into a label for failure messages.
        std::string what;
        for (const std::string& arg : c.args)
            what += arg + " ";
        QelRun run = Qel(c.args);
        EXPECT_EQ(run.exit, c.exit) << what;
        EXPECT_EQ(run.out, c.out) << what;
        EXPECT_EQ(run.err, c.err) << what;
        // Every stderr line, whatever the case, must also keep the prefix convention.
        ExpectPrefixedMessages(run.err, what);
    }
}

TEST(QelConventions, ShortHelpWorksWhereverLongHelpDoes) {
    EXPECT_EQ(Qel({"-h"}).out, Qel({"--help"}).out);
    for (const Command& command : AllCommands()) {
        QelRun shortHelp = Qel({command.Name, "-h"});
        EXPECT_EQ(shortHelp.exit, 0) << command.Name;
        EXPECT_EQ(shortHelp.out, Qel({command.Name, "--help"}).out) << command.Name;
        // Each command's help must begin with its own usage line, such as usage: qel odds.
        EXPECT_EQ(shortHelp.out.rfind(std::string("usage: qel ") + command.Name, 0), 0u) << command.Name;
    }
    EXPECT_EQ(Qel({"odds", "--race", "0", "--", "-h"}).exit, 2) << "after --, -h is a word, not a switch";
}

TEST(QelConventions, TheCommandListLinesUpWithBlanks) {
    const std::string help = Qel({"--help"}).out;
    // No tabs, because the columns below are measured in characters and a tab's width depends on
    // the terminal.
    EXPECT_EQ(help.find('\t'), std::string::npos);
    EXPECT_NE(help.find("qel --version"), std::string::npos);
    std::size_t column = 0;
    for (const Command& command : AllCommands()) {
        // Each command's line starts with a newline, two spaces and the name followed by a space.
        const std::size_t line = help.find(std::string("\n  ") + command.Name + " ");
        ASSERT_NE(line, std::string::npos) << command.Name;
        // Offset of the summary from the start of its line; the first command sets the column
        // every other command must match.
        const std::size_t summary = help.find(command.Summary, line) - line;
        if (column == 0)
            column = summary;
        EXPECT_EQ(summary, column) << command.Name;
    }
}

TEST(QelConventions, RulesTextIsExactInJsonAndInWrittenFiles) {
    test::TempFolder folder;
    const std::string name = "\x1b]0;Pwned\x07";
    const std::string bytes = WithLine(test::WrittenBytes(test::SmallestRules()), 2, name);
    const std::string file = folder.Write("escaped.Qel", bytes).string();
    QelRun dump = Qel({"dump", file});
    ASSERT_EQ(dump.exit, 0) << dump.err;
    // dump prints JSON, where the bytes come back unchanged after parsing.
    EXPECT_EQ(nlohmann::json::parse(dump.out)["SystemName"], name);
    // The - target writes the converted file to stdout, which must equal the input byte for byte.
    QelRun converted = Qel({"convert", file, "-"});
    EXPECT_EQ(converted.exit, 0) << converted.err;
    EXPECT_EQ(converted.out, bytes);
    EXPECT_EQ(converted.err, "");
}

TEST(QelConventions, RollsAndSheetsShowRulesTextEscaped) {
    test::TempFolder folder;
    EditorRules rules = test::SmallestRules();
    // Control bytes go into an ability name and a race name, both of which a roll prints.
    rules.Names.AbilityNames[0] = "S\x1b[2Jtr";
    rules.Races[0].Name = "elf\x1b[31m";
    // Lets the one race take the one class, so a sheet can be made for race 0, class 0.
    rules.Races[0].Classes = {0};
    const std::string file = folder.Write("escaped.Qel", test::WrittenBytes(rules)).string();
    QelRun roll = Qel({"roll", "--rules", file, "--seed", "1"});
    ASSERT_EQ(roll.exit, 0) << roll.err;
    // No raw escape byte may reach the terminal, though the text around it must still appear.
    EXPECT_EQ(roll.out.find('\x1b'), std::string::npos) << roll.out;
    EXPECT_NE(roll.out.find("S\\x1b[2Jtr "), std::string::npos) << roll.out;
    // The race name shows capitalised as Elf, with its escape printed as text.
    EXPECT_NE(roll.out.find("Elf\\x1b[31m"), std::string::npos) << roll.out;

    QelRun details =
        Qel({"sheet", "--rules", file, "--scores", "9,9,9,9,9,9", "--race", "0", "--class", "0", "--details"});
    ASSERT_EQ(details.exit, 0) << details.err;
    // The details sheet starts with the race and class line, escaped the same way.
    EXPECT_EQ(details.out.rfind("Elf\\x1b[31m Wanderer\n\nStarting gold:", 0), 0u) << details.out;
}

}  // namespace
}  // namespace qel::cli
