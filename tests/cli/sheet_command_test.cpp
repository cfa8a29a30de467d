// qel sheet, run in-process as the command line would run it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "cli/commands.h"
#include "qel_run.h"
#include "rules/builtin_rules.h"
#include "rules/rules_conversion.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

// Sheet puts the subcommand word in front so each test lists only the options; Qel runs that whole
// command line in-process and hands back the exit code, standard output and standard error.
QelRun Sheet(std::vector<std::string> args) {
    args.insert(args.begin(), "sheet");
    return Qel(args);
}

// A dwarf fighter with an adjusted strength of 18 and two languages.
std::vector<std::string> Maren(const test::TempFolder& folder, const std::string& format) {
    // Seed 7 makes the drawn figures (gold, the percentile after an 18 Str) repeat from run to
    // run, which the format comparisons below rely on; the scores follow the S,D,C,I,W,Ch order.
    return {"--scores", "18,9,13,10,11,9",
            "--race",   "dwarf",
            "--class",  "Fighter",
            "--name",   "Maren",
            "--format", format,
            "--out",    folder.Path().string(),
            "--seed",   "7"};
}

// The whole number that directly follows the first occurrence of words in text (-1 if none).
int NumberAfter(const std::string& text, const std::string& words) {
    // Example: in "begins the game with 120 gp" with words "begins the game with ", atoi starts at
    // "120 gp" and stops at the space, giving 120; a missing phrase fails the test here and the -1
    // then fails the caller's range checks too.
    std::size_t at = text.find(words);
    EXPECT_NE(at, std::string::npos) << words;
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + words.size());
}

TEST(QelSheet, ExportsWithFiguresDrawnAsTheClassListDrawsThem) {
    test::TempFolder folder;
    QelRun run = Sheet(Maren(folder, "txt"));
    // The file takes the character's name and the format as its extension, inside the --out
    // folder.
    const std::string path = (folder.Path() / "Maren.txt").string();
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, "Character saved as " + path + "\n");
    const std::string text = test::ReadBytes(path);
    // rfind at position 0 is a prefix test: the file must open with the name, the level line and a
    // blank line, then a tab before "Str", all with CRLF line endings.
    EXPECT_EQ(text.rfind("Maren\r\nLevel 1 Dwarf Fighter\r\n\r\n\tStr: 18 ", 0), 0u);
    // A fighter's gold is 5d4 x 10; the percentile 1 to 100.
    const int gold = NumberAfter(text, "begins the game with ");
    // 5d4 gives 5 to 20, so times 10 the gold runs from 50 to 200 in steps of 10; anything else
    // means the gold was not drawn that way.
    EXPECT_TRUE(gold >= 50 && gold <= 200 && gold % 10 == 0) << gold;
    // Only a Str of 18 is followed by a percentile, so the number read just after "Str: 18 " is
    // that roll.
    const int percentile = NumberAfter(text, "Str: 18 ");
    EXPECT_TRUE(percentile >= 1 && percentile <= 100) << percentile;
    // The given Con is 13; with the +1 the sheet must show 14.
    EXPECT_NE(text.find("\tCon: 14\r\n"), std::string::npos);  // the dwarf's +1
    EXPECT_NE(text.find("Maren can learn 2 languages.\r\n"), std::string::npos);
}

// All three exports go into one folder under the same seed, so the rtf and doc files are compared
// byte for byte.
TEST(QelSheet, TheSameSeedGivesTheSameFiguresInDetailsAndEveryFormat) {
    test::TempFolder folder;
    ASSERT_EQ(Sheet(Maren(folder, "rtf")).exit, 0);
    ASSERT_EQ(Sheet(Maren(folder, "doc")).exit, 0);
    ASSERT_EQ(Sheet(Maren(folder, "txt")).exit, 0);
    EXPECT_EQ(test::ReadBytes(folder.Path() / "Maren.rtf"), test::ReadBytes(folder.Path() / "Maren.doc"));

    std::vector<std::string> details = Maren(folder, "txt");
    details.push_back("--details");
    QelRun shown = Sheet(details);
    EXPECT_EQ(shown.exit, 0);
    // With --details the sheet goes to standard output with LF endings rather than into a file,
    // and it begins with the race and class line.
    EXPECT_EQ(shown.out.rfind("Dwarf Fighter\n\nStarting gold: ", 0), 0u);
    EXPECT_EQ(shown.out.back(), '\n');
    const std::string text = test::ReadBytes(folder.Path() / "Maren.txt");
    // The gold shown on screen must equal the gold written to the txt file, so --details and the
    // export draw the same figures from the seed.
    EXPECT_EQ(NumberAfter(shown.out, "Starting gold: "), NumberAfter(text, "begins the game with "));
}

// Both options must reach the writer: --monospace wraps the scores in BLOCKQUOTE and TT, and with
// --add-languages the proficiency line reads 4 weapon and 5 nonweapon slots.
TEST(QelSheet, PassesTheOptionsToTheWriter) {
    test::TempFolder folder;
    std::vector<std::string> args = Maren(folder, "htm");
    args.insert(args.end(), {"--add-languages", "--monospace"});
    ASSERT_EQ(Sheet(args).exit, 0);
    const std::string html = test::ReadBytes(folder.Path() / "Maren.htm");
    EXPECT_NE(html.find("<BLOCKQUOTE>\r\n<TT>\r\n"), std::string::npos);
    EXPECT_NE(html.find("Maren has 4 weapon and 5 nonweapon proficiency slots.<BR>\r\n\r\n"), std::string::npos);
}

TEST(QelSheet, WritesIntoTheCurrentFolderByDefault) {
    test::TempFolder folder;
    const auto previous = std::filesystem::current_path();
    // Without --out the sheet is written to the current folder, so the test moves into its
    // temporary folder and moves back before any assertion, leaving later tests in the original
    // folder even when one fails.
    std::filesystem::current_path(folder.Path());
    QelRun run = Sheet({"--scores", "12,12,12,12,12,12", "--race", "0", "--class", "2", "--name", "Pip"});
    std::filesystem::current_path(previous);
    EXPECT_EQ(run.exit, 0) << run.err;
    // Without --format the sheet is saved as a .doc file; race and class are given here by index
    // rather than by name.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Pip.doc"));
}

TEST(QelSheet, RefusesWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string err;
    };
    const std::string scores = "12,9,13,10,11,9";
    // Names match in any letter case ("DWARF", "fighter") and come back in the rules' own
    // spelling; the dwarf's mage case reports 12,9,14,10,11,8, the scores after the race
    // adjustment, because classes are judged on adjusted scores. Indices run 0 to 5 for races and
    // 0 to 15 for classes.
    const Case cases[] = {
        {{"--scores", "7,9,13,10,11,9", "--race", "dwarf", "--class", "fighter", "--name", "M"},
         1,
         "qel: the race dwarf does not accept the scores 7,9,13,10,11,9\n"},
        {{"--scores", scores, "--race", "DWARF", "--class", "mage", "--name", "M"},
         1,
         "qel: the class Mage is not open to the race dwarf with the adjusted scores 12,9,14,10,11,8\n"},
        {{"--scores", scores, "--race", "human", "--class", "paladin", "--name", "M"},
         1,
         "qel: the class Paladin is not open to the race human with the adjusted scores 12,9,13,10,11,9\n"},
        {{"--scores", scores, "--race", "orc", "--class", "mage"}, 1, "qel: there is no race named 'orc'\n"},
        {{"--scores", scores, "--race", "6", "--class", "mage"},
         1,
         "qel: there is no race with index 6; the indices run from 0 to 5\n"},
        {{"--scores", scores, "--race", "0", "--class", "16"},
         1,
         "qel: there is no class with index 16; the indices run from 0 to 15\n"},
        {{"--scores", scores, "--race", "human", "--class", "mage", "--out", "/nonexistent-qel"},
         1,
         "qel: Choose a name.\n"},
        {{"--scores", scores, "--race", "human", "--class", "mage", "--name", "a\\b", "--out", "/tmp"},
         1,
         "qel: Could not write to /tmp/a\\b.doc: a character's name cannot contain a slash, a backslash or a colon\n"},
    };
    // Every refusal exits with 1, prints exactly the expected message on standard error and
    // nothing on standard output.
    for (const Case& c : cases) {
        QelRun run = Sheet(c.args);
        EXPECT_EQ(run.exit, c.exit) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

// Usage errors exit with 2: no --scores, five or seven scores, a score of 256, no --race, an
// unknown format, and a stray argument.
TEST(QelSheet, UsageErrors) {
    const std::vector<std::string> cases[] = {
        {"--race", "human", "--class", "mage"},
        {"--scores", "1,2,3,4,5", "--race", "human", "--class", "mage"},
        {"--scores", "1,2,3,4,5,6,7", "--race", "human", "--class", "mage"},
        {"--scores", "1,2,3,4,5,256", "--race", "human", "--class", "mage"},
        {"--scores", "12,12,12,12,12,12", "--class", "mage"},
        {"--scores", "12,12,12,12,12,12", "--race", "human", "--class", "mage", "--format", "odt"},
        {"--scores", "12,12,12,12,12,12", "--race", "human", "--class", "mage", "extra"},
    };
    for (const auto& args : cases) {
        QelRun run = Sheet(args);
        EXPECT_EQ(run.exit, 2) << run.err;
        EXPECT_NE(run.err.find("usage: qel sheet"), std::string::npos);
    }
}

// Custom rules in which a human's Int drops by 2 and a fighter needs no Int: a rolled 3 has no table row.
TEST(QelSheet, ACustomRulesSheetThatCannotBeBuiltIsRefused) {
    test::TempFolder folder;
    GameSystem rules = BuildBuiltInRules();
    // Index 3 is Int in the S,D,C,I,W,Ch order; Races[0] is the human and Classes[0] the fighter
    // chosen below, so a 3 passes both checks but adjusts to 1.
    rules.Races[0].AbilityAdj[3] = -2;
    rules.Classes[0].MinScores[3] = 0;
    // The changed rules are converted to the editor's form and saved as a .Qel file, which --rules
    // then loads.
    const std::string file = folder.Write("low.Qel", test::WrittenBytes(EditorRulesFrom(rules))).string();
    std::vector<std::string> args = {"--rules", file,    "--scores", "12,12,12,3,12,12",
                                     "--race",  "human", "--class",  "fighter",
                                     "--name",  "Dim",   "--out",    folder.Path().string()};
    QelRun exported = Sheet(args);
    EXPECT_EQ(exported.exit, 1);
    // The export refusal names the file it would have written, and the next check confirms that no
    // file was left behind.
    EXPECT_EQ(exported.err,
              "qel: Could not write to " + (folder.Path() / "Dim.doc").string() +
                  ": the adjusted Int score of 1 is below 2, the lowest score the modifier tables hold\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Dim.doc"));
    // With --details there is no file, so the same failure is reported as the sheet itself not
    // being built.
    args.push_back("--details");
    EXPECT_EQ(Sheet(args).err,
              "qel: the character sheet cannot be built: the adjusted Int score of 1 is below 2, the lowest score the "
              "modifier tables hold\n");

    // A file whose first line is not a rules header is refused, and the message starts with the
    // file's path and a colon.
    std::string bad = folder.Write("bad.Qel", "not a rules file\r\n").string();
    QelRun refused = Sheet({"--rules", bad, "--scores", "12,12,12,12,12,12", "--race", "0", "--class", "0"});
    EXPECT_EQ(refused.exit, 1);
    EXPECT_EQ(refused.err.rfind(bad + ":", 0), 0u) << refused.err;
}

}  // namespace
}  // namespace qel::cli
