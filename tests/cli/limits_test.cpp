// What a file or an argument may hold before qel refuses it, and what qel does at those limits: the
// largest legal rules file checked with a warning for nearly every race, counts and names above the
// limits, huge number lines, names no sheet can print, names of dots, and a working folder that was
// removed.
#include <gtest/gtest.h>

#include <filesystem>

#include "qel_run.h"
#include "rules/rules_places.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

namespace fs = std::filesystem;

std::string WithLine(const std::string& bytes, int line, const std::string& text) {
    std::vector<std::string> lines = test::SplitCrlf(bytes);
    // at() throws std::out_of_range for a line past the file's end, which fails the test.
    lines.at(static_cast<std::size_t>(line - 1)) = text;
    return test::JoinCrlf(lines);
}

TEST(QelLimits, CheckNamesTheLineOfEveryWarningInTheLargestLegalFile) {
    // Every race but the first accepts no roll, and no race lists the odd classes: a warning for
    // 254 races and 127 classes, each at the line where its block begins.
    EditorRules rules = test::WorstLegalRules();
    std::vector<std::int16_t> even;
    // Even class indices 0, 2, 4 and so on, given to every race, leave each odd class, 1 to 253,
    // listed by none: 127 classes.
    for (int c = 0; c < kEditorListLimit; c += 2)
        even.push_back(static_cast<std::int16_t>(c));
    for (int r = 0; r < rules.RaceCount(); ++r) {
        rules.Races[r].Classes = even;
        if (r > 0)
            rules.Races[r].MinScores[3] = 19, rules.Races[r].MaxScores[3] = 18;
    }
    test::TempFolder folder;
    const std::string file = folder.Write("largest.Qel", test::WrittenBytes(rules)).string();
    const QelRun run = Qel({"check", file});
    EXPECT_EQ(run.exit, 0);
    // Only the start of stdout is compared.
    EXPECT_EQ(run.out.rfind(file + ": ok: version 2, \"" + rules.SystemName + "\", 255 races, 255 classes\n", 0), 0u);

    std::string expected;
    // Races are warned in index order, then classes, each at the line LineOfPlace gives for its
    // block.
    for (int r = 1; r < rules.RaceCount(); ++r)
        expected += file + ":" + std::to_string(LineOfPlace(rules, {RulesPlace::Kind::Race, r})) +
                    ": warning: race \"" + rules.Races[r].Name + "\": the Min of " + rules.Names.AbilityNames[3] +
                    " (19) is above its Max (18), so this race accepts no roll\n";
    for (int c = 1; c < rules.ClassCount(); c += 2)
        expected += file + ":" + std::to_string(LineOfPlace(rules, {RulesPlace::Kind::Class, c})) +
                    ": warning: class \"" + rules.Classes[c].Name +
                    "\": no race lists this class, so no character can take it\n";
    EXPECT_EQ(run.err, expected);
}

TEST(QelLimits, CheckRefusesCountsAndNamesAboveTheLimitsAtTheirLine) {
    const std::string smallest = test::WrittenBytes(test::SmallestRules());
    struct Case {
        const char* what;
        int line;
        std::string text;
        std::string error;
    };
    // Each case replaces one line of the smallest rules: 167 the race count, 168 the class count,
    // 188 the race's name, 189 its first minimum score; a number too long to show is cut to its
    // first 40 digits and followed by its length.
    const Case cases[] = {
        {"32767 races", 167, " 32767", "race count 32767 is above the limit of 255"},
        {"32767 classes", 168, " 32767", "class count 32767 is above the limit of 255"},
        {"a race name of a million characters", 188, std::string(1'000'000, 'r'),
         "the race's name is 1000000 characters long, above the limit of 255"},
        {"a number of a million digits", 189, std::string(1'000'000, '7'),
         "minimum score " + std::string(40, '7') + "... (1000000 characters) does not fit 0 to 255"},
    };
    test::TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = folder.Write("limits.Qel", WithLine(smallest, c.line, c.text)).string();
        // The plain check and the --editor check must refuse at the same line, so these limits
        // hold for the editor too.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"check", file}, std::vector<std::string>{"check", "--editor", file}}) {
            const QelRun run = Qel(args);
            EXPECT_EQ(run.exit, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err, file + ":" + std::to_string(c.line) + ": error: " + c.error + "\n");
        }
    }
}

TEST(QelLimits, CheckWarnsOfANameNoSheetCanPrintAndEverySheetThenSaysWhy) {
    EditorRules rules = test::SmallestRules();
    rules.Races[0].Classes = {0};
    // A trailing escape byte makes the race name hold a control character.
    rules.Races[0].Name = "Elf\x1b";
    test::TempFolder folder;
    const std::string file = folder.Write("control.Qel", test::WrittenBytes(rules)).string();
    // check only warns and exits 0, escaping the byte in the message.
    const QelRun check = Qel({"check", file});
    EXPECT_EQ(check.exit, 0);
    EXPECT_EQ(check.err, file +
                             ":188: warning: race \"Elf\\x1b\": the name holds a tab, a line break or another "
                             "control character, which no sheet can print\n");
    const QelRun sheet = Qel({"sheet", "--rules", file, "--scores", "9,9,9,9,9,9", "--race", "0", "--class", "0",
                              "--name", "Ann", "--format", "txt", "--out", folder.Path().string()});
    // The sheet then fails, naming the byte by its hex code.
    EXPECT_EQ(sheet.exit, 1);
    EXPECT_NE(sheet.err.find("the race's name holds the control character 0x1B"), std::string::npos) << sheet.err;
}

TEST(QelLimits, ANamesFileLineAboveTheLimitIsRefusedAtItsLine) {
    test::TempFolder folder;
    const std::string names =
        folder.Write("names.txt", "Ann\n" + std::string(255, 'b') + "\n" + std::string(256, 'c') + "\n").string();
    const QelRun run = Qel({"party", "--count", "2", "--seed", "1", "--names", names, "--json"});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, names + ":3: error: the name is 256 characters long, above the limit of 255\n");
}

TEST(QelLimits, NamesAboveTheLimitOrOfDotsAloneAreNotExported) {
    struct Case {
        std::string name;
        std::string reason;
    };
    // Names of only dots, and a name over the limit, are each refused in all four text formats.
    const Case cases[] = {
        {".", "a character's name cannot be only dots"},
        {"..", "a character's name cannot be only dots"},
        {std::string(256, 'n'), "the character's name is 256 characters long, above the limit of 255"},
    };
    test::TempFolder folder;
    for (const Case& c : cases)
        for (const char* format : {"txt", "htm", "rtf", "doc"}) {
            SCOPED_TRACE(c.name.substr(0, 10) + format);
            const QelRun run = Qel({"sheet", "--scores", "9,9,9,9,9,9", "--race", "human", "--class", "fighter",
                                    "--name", c.name, "--format", format, "--out", folder.Path().string()});
            EXPECT_EQ(run.exit, 1);
            // The message names the full path the sheet would have had.
            EXPECT_EQ(run.err, "qel: Could not write to " + folder.Path().string() + "/" + c.name + "." + format +
                                   ": " + c.reason + "\n");
        }
    // No case leaves a file in the folder.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// The working folder is removed while qel runs in it.
class RemovedWorkingFolder : public ::testing::Test {
  protected:
    // Enter a new folder and remove it, leaving the process in a working folder that no longer
    // exists.
    void SetUp() override {
        fs::create_directory(out.Path() / "gone");
        fs::current_path(out.Path() / "gone");
        fs::remove(out.Path() / "gone");
    }
    // Return to the recorded folder so that later tests run in a folder that exists.
    void TearDown() override { fs::current_path(previous); }

    // Member initializers run before SetUp, so this records the folder in force before the change.
    const fs::path previous = fs::current_path();
    test::TempFolder out;
};

TEST_F(RemovedWorkingFolder, SheetWritesIntoTheOutFolderOrSaysWhyNot) {
    for (const char* format : {"txt", "htm", "rtf", "doc"}) {
        SCOPED_TRACE(format);
        const std::vector<std::string> character = {"sheet", "--scores", "9,9,9,9,9,9", "--race",
                                                    "human", "--class",  "fighter",     "--name",
                                                    "Ann",   "--format", format};
        std::vector<std::string> args = character;
        // With --out the sheet must be written even though the working folder is gone.
        args.insert(args.end(), {"--out", out.Path().string()});
        const QelRun written = Qel(args);
        EXPECT_EQ(written.exit, 0) << written.err;
        EXPECT_TRUE(fs::exists(out.Path() / (std::string("Ann.") + format)));

        // Without --out the sheet goes to the current folder, which cannot be found, so the
        // command exits 1 and points to --out.
        const QelRun refused = Qel(character);
        EXPECT_EQ(refused.exit, 1);
        EXPECT_EQ(refused.err.rfind("qel: the current folder cannot be found (", 0), 0u) << refused.err;
        EXPECT_NE(refused.err.find("); give --out DIR\n"), std::string::npos) << refused.err;
    }
}

}  // namespace
}  // namespace qel::cli
