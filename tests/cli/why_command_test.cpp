// qel why, run in-process: the explanation, the race it judges the classes for, and its refusals.
#include <gtest/gtest.h>

#include "qel_run.h"
#include "rules/builtin_rules.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

// Putting "\n" in front lets the first line match, and the line has to end in "\n", so only whole
// lines count: "A" is found in "A\nB\n" because "\nA\n" occurs in "\nA\nB\n", but not in "AB\n".
bool HasLine(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

TEST(QelWhy, ExplainsEveryMissingRaceAndClass) {
    test::TempFolder folder;
    EditorRules noTallHumans = test::BuiltInEditorRules();
    // Index 0 is Str, so under these rules a human allows at most Str 10, and the second case's 12
    // rules the human out.
    noTallHumans.Races[0].MaxScores[0] = 10;
    const std::string rules = folder.Write("short.Qel", test::WrittenBytes(noTallHumans)).string();
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> lines;
    };
    // Without --race the classes are judged for the first race the scores allow; a named race is
    // judged even if the scores rule it out, and then Paladin is listed both as not open to it and
    // as lacking Cha.
    const Case cases[] = {
        // Without --race, the first race the scores allow: human under the built-in rules.
        {{"--scores", "12,9,9,10,11,8"},
         {"Races these scores do not allow:", "  Dwarf: Con 9, needs at least 11",
          "Classes Human does not offer with these scores:", "  Paladin: Cha 8 after adjustment, needs 17"}},
        // Human refuses Str 12 here, so the classes are judged for the dwarf, the first race left.
        {{"--scores", "12,9,12,10,11,8", "--rules", rules},
         {"  Human: Str 12, allows at most 10",
          "Classes Dwarf does not offer with these scores:", "  Mage: not open to Dwarf"}},
        // A race the scores do not allow is still judged as asked.
        {{"--scores", "12,9,9,10,11,13", "--race", "DWARF"},
         {"  Dwarf: Con 9, needs at least 11", "  Paladin: not open to Dwarf",
          "  Paladin: Cha 12 after adjustment, needs 17"}},
        {{"--scores", "18,17,18,18,17,17", "--race", "0"},
         {"These scores allow every race.", "Human offers every class to these scores."}},
        {{"--scores", "2,2,2,2,2,2"},
         {"  Human: Str 2, needs at least 3", "No race allows these scores, so no class can be judged."}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"why"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const QelRun run = Qel(args);
        // c.args[1] is the scores value, which labels each failure.
        EXPECT_EQ(run.exit, 0) << c.args[1] << run.err;
        EXPECT_EQ(run.err, "");
        for (const std::string& line : c.lines)
            EXPECT_TRUE(HasLine(run.out, line)) << c.args[1] << ": " << line << "\n" << run.out;
    }
}

// Refusals exit with 1, usage errors with 2 and the usage line; messages are compared as prefixes,
// so some cases pin only the start.
TEST(QelWhy, RefusesAndReportsUsageWithTheirExitCodes) {
    test::TempFolder folder;
    const std::string missing = (folder.Path() / "none.Qel").string();
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string err;
    };
    const Case cases[] = {
        {{"--scores", "12,9,9,10,11,8", "--race", "orc"}, 1, "qel: there is no race named 'orc'\n"},
        {{"--scores", "12,9,9,10,11,8", "--race", "6"}, 1, "qel: there is no race with index 6; the indices run"},
        {{"--scores", "12,9,12,10,11,0", "--race", "dwarf"},
         1,
         "qel: the Cha score 0 with the adjustment of Dwarf does not fit 0 to 255\n"},
        {{"--scores", "12,9,9,10,11,8", "--rules", missing}, 1, "qel: "},
        {{}, 2, "qel: --scores is required\nqel: usage: qel why --scores S,D,C,I,W,Ch [--race R] [--rules FILE]\n"},
        {{"--scores", "12,9,9,10,11"}, 2, "qel: --scores takes exactly six scores\n"},
        {{"--scores", "12,9,9,10,11,256"}, 2, "qel: --scores"},
        {{"--scores", "12,9,9,10,11,8", "extra"}, 2, "qel: unexpected argument extra\n"},
        {{"--scores", "12,9,9,10,11,8", "--class", "mage"}, 2, "qel: unknown option --class\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"why"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const QelRun run = Qel(args);
        // An empty argument list has no last element, so that case gets a fixed label.
        const std::string what = c.args.empty() ? "no arguments" : c.args.back();
        EXPECT_EQ(run.exit, c.exit) << what << ": " << run.err;
        EXPECT_EQ(run.err.rfind(c.err, 0), 0u) << what << ": " << run.err;
        EXPECT_EQ(run.out, "") << what;
    }
}

TEST(QelWhy, NamesFromTheRulesFileReachTheTerminalEscaped) {
    test::TempFolder folder;
    EditorRules rules = test::BuiltInEditorRules();
    // Races[1] is the dwarf that Con 9 rules out, so its name is sure to be printed in the output.
    rules.Races[1].Name = "dw\x1b[2Jarf";
    const std::string file = folder.Write("odd.Qel", test::WrittenBytes(rules)).string();
    const QelRun run = Qel({"why", "--scores", "12,9,9,10,11,8", "--rules", file});
    ASSERT_EQ(run.exit, 0) << run.err;
    // The escape byte comes out as the four characters \x1b and the name's first letter is
    // capitalised; no raw escape byte reaches standard output.
    EXPECT_TRUE(HasLine(run.out, "  Dw\\x1b[2Jarf: Con 9, needs at least 11")) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
}

}  // namespace
}  // namespace qel::cli
