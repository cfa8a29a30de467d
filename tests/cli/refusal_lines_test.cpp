// The generator's refusals of whole rules files name a line in qel check, as the reader's do; and
// qel convert says when it writes what the generator will refuse.
#include <gtest/gtest.h>

#include "qel_run.h"
#include "rules_fixtures.h"

namespace qel::cli {
namespace {

// Refusals that concern all races together, rather than one race's block, name this fixed line.
constexpr int kRaceCountLine = 167;

// The line (1-based) at which a text stands first after the header: a race's or class's name
// opens its block.
int NameLine(const std::string& bytes, const std::string& name) {
    std::vector<std::string> lines = test::SplitCrlf(bytes);
    for (std::size_t i = 187; i < lines.size(); ++i)
        if (lines[i] == name)
            return static_cast<int>(i) + 1;
    // A non-fatal failure, so the caller still runs; the 0 it gets then makes its expected
    // location differ as well.
    ADD_FAILURE() << name << " not found";
    return 0;
}

// The same rules in version 1: each race's six adjustment lines become two index lines naming no
// ability, so that a block is four lines shorter than in version 2.
std::string AsVersion1(const EditorRules& rules) {
    std::vector<std::string> lines = test::SplitCrlf(test::WrittenBytes(rules));
    // Only the first line changes for the version; every other header line is kept.
    lines[0] = "Qel System 1";
    // Index of the first race's name line; each pass below leaves it on the next race's name line.
    std::size_t at = 187;
    for (const EditorRace& race : rules.Races) {
        // Skips the name line, the 12 and 8 lines that follow it, one more line and one line per
        // class index, landing on the six adjustment lines; for a race with 2 classes, 187 becomes
        // 187 + 22 + 2 = 211.
        at += 1 + 12 + 8 + 1 + race.Classes.size();
        // The erase shifts every later block up by six lines, so at still points at the right
        // place for the insert.
        lines.erase(lines.begin() + static_cast<long>(at), lines.begin() + static_cast<long>(at) + 6);
        lines.insert(lines.begin() + static_cast<long>(at), {" 9", " 9"});
        // Past the two inserted lines; because the later blocks have already moved, this is where
        // the next race's name now stands.
        at += 2;
    }
    return test::JoinCrlf(lines);
}

// One way to spoil the built-in rules, with the refusal that qel check must print for it.
struct Spoil {
    const char* what;
    void (*apply)(EditorRules&);
    // The line at fault: a fixed line, or the block that opens with this name.
    int line;
    // When not null, this block's name line takes the place of line; an empty name makes NameLine
    // find the first empty line from the header's end.
    const char* blockName;
    // Only the start of the message is compared, so this may stop partway, as "an accepted Con of"
    // does.
    const char* reason;
};

TEST(QelCheckLines, LoadTimeRefusalsNameTheLineAtFault) {
    const Spoil spoils[] = {
        {"no race accepts a roll",
         [](EditorRules& r) {
             // A minimum of 19 lies above every roll of 3 to 18, so no race accepts any roll.
             for (auto& race : r.Races)
                 race.MinScores[1] = 19;
         },
         kRaceCountLine, nullptr, "no race accepts any roll of 3 to 18, so no character can be rolled"},
        {"even the likeliest race is too unlikely",
         [](EditorRules& r) {
             for (auto& race : r.Races) {
                 // With minimum and maximum both 3, a race accepts only rolls where every ability
                 // is exactly 3.
                 race.MinScores.fill(3);
                 race.MaxScores.fill(3);
             }
         },
         kRaceCountLine, nullptr,
         "even the likeliest race, race \"human\", accepts only 1 in 100,000,000,000,000 rolls (0.00000000000098 %)"},
        {"an adjusted score beyond a byte", [](EditorRules& r) { r.Races[5].AbilityAdj[2] = 250; }, 0, "halfling",
         "race \"halfling\": an accepted Con of"},
        {"a gold dice count beyond a byte",
         [](EditorRules& r) {
             // A dice count of 300 is outside the 0 to 255 a byte holds.
             r.Classes[5].GoldDice = {300, 4, 0};
         },
         0, "Druid", "class \"Druid\": the starting-gold dice count 300 does not fit 0 to 255"},
        {"a nameless class",
         [](EditorRules& r) {
             // With the name cleared, the refusal names the class by its 1-based number:
             // Classes[2] becomes "class 3".
             r.Classes[2].Name.clear();
             r.Classes[2].GoldDice = {-1, 4, 0};
         },
         0, "", "class 3: the starting-gold dice count -1"},
        {"thief-skill ability 6", [](EditorRules& r) { r.WhichDex = 6; }, 3, nullptr,
         "the ability that selects the thief-skill row is 6, but abilities are numbered 0 to 5"},
        {"languages ability 255", [](EditorRules& r) { r.WhichInt = 255; }, 4, nullptr,
         "the ability that selects the languages value is 255"},
    };
    // One folder for all cases; each file is named after its spoil, so no case overwrites another.
    test::TempFolder folder;
    for (const Spoil& spoil : spoils) {
        // Fresh rules for each spoil, so that one spoil's change never carries into the next.
        EditorRules rules = test::BuiltInEditorRules();
        spoil.apply(rules);
        // Version 1 stores no adjustment that could overflow, so a race's refusal is a version-2 case.
        const bool raceAdjustment = spoil.blockName != nullptr && std::string(spoil.blockName) == "halfling";
        for (int version : {2, 1}) {
            if (version == 1 && raceAdjustment)
                continue;
            // Version 1 blocks are four lines shorter, so the same spoil sits on different lines
            // in the two versions.
            const std::string bytes = version == 2 ? test::WrittenBytes(rules) : AsVersion1(rules);
            int line = spoil.line;
            if (spoil.blockName != nullptr)
                line = NameLine(bytes, spoil.blockName);
            const std::string file = folder.Write(std::string(spoil.what) + ".Qel", bytes).string();
            QelRun run = Qel({"check", file});
            const std::string where = file + ":" + std::to_string(line) + ": error: ";
            EXPECT_EQ(run.exit, 1) << spoil.what;
            // rfind with position 0 only matches at the start, which makes this a prefix test of
            // location and reason.
            EXPECT_EQ(run.err.rfind(where + spoil.reason, 0), 0u) << spoil.what << " v" << version << ": " << run.err;
            // A refused file prints no ok summary.
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(QelConvert, WritesToStandardOutputAndWarnsOfWhatTheGeneratorRefuses) {
    test::TempFolder folder;
    EditorRules rules = test::SmallestRules();
    // SmallestRules holds a single class, so index 5 is out of range: the reader accepts it but
    // the generator refuses it.
    rules.Races[0].Classes = {0, 5};
    const std::string bytes = test::WrittenBytes(rules);
    const std::string in = folder.Write("in.Qel", bytes).string();
    // Name line index 187 plus 1 + 12 + 8 + 1 lines, plus 2 for the second class index: 211, the
    // 1-based line of the index 5.
    const int indexLine = 187 + 1 + 12 + 8 + 1 + 2;

    const std::string out = (folder.Path() / "out.Qel").string();
    // The file is still written, byte for byte, and the exit stays 0: the refusal is only a
    // warning.
    QelRun written = Qel({"convert", in, out});
    EXPECT_EQ(written.exit, 0);
    EXPECT_EQ(test::ReadBytes(out), bytes);
    EXPECT_EQ(written.err, out + ":" + std::to_string(indexLine) +
                               ": warning: the character generator will refuse this file: class index 5 is not below "
                               "the class count 1\n");

    // With "-" the rules go to standard output, so the warning names no file and gives the line in
    // parentheses instead.
    QelRun printed = Qel({"convert", in, "-"});
    EXPECT_EQ(printed.exit, 0);
    EXPECT_EQ(printed.out, bytes);
    EXPECT_EQ(printed.err, "qel: warning: the character generator will refuse the converted rules (line " +
                               std::to_string(indexLine) + "): class index 5 is not below the class count 1\n");

    // Rules with nothing to refuse convert with no warning at all.
    const std::string clean = folder.Write("clean.Qel", test::WrittenBytes(test::SmallestRules())).string();
    QelRun quiet = Qel({"convert", clean, "-"});
    EXPECT_EQ(quiet.exit, 0);
    EXPECT_EQ(quiet.err, "");
}

TEST(QelConvert, AFailedWriteNamesThePathOnce) {
    test::TempFolder folder;
    const std::string in = folder.Write("in.Qel", test::WrittenBytes(test::SmallestRules())).string();
    // The folder "gone" is never made, so the write fails with the system's reason, and the path
    // appears only once.
    const std::string out = (folder.Path() / "gone" / "out.Qel").string();
    QelRun run = Qel({"convert", in, out});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.err, "qel: could not write " + out + ": No such file or directory\n");
}

// A class only a race that cannot reach it lists is warned of for that race and class, although
// another race (which does not list it) could reach it; qel odds --all shows the same pair, and
// only that pair, as never.
TEST(QelCheckLines, ARaceListingAClassItNeverGivesIsNamedWithTheClass) {
    EditorRules rules = test::BuiltInEditorRules();
    int dwarf = 0;
    // Linear search for the dwarf's index among the built-in races.
    while (rules.Races[static_cast<std::size_t>(dwarf)].Name != "dwarf")
        ++dwarf;
    // A copy of class 0 that needs Str 17 and nothing else, added as the last class.
    EditorClass strong = rules.Classes[0];
    strong.Name = "Strongman";
    strong.MinScores = {17, 0, 0, 0, 0, 0};
    rules.Classes.push_back(strong);
    EditorRace& race = rules.Races[static_cast<std::size_t>(dwarf)];
    // Maximum Str 16 with no adjustment: a dwarf never reaches the 17 the new class needs.
    race.MaxScores[0] = 16;
    race.AbilityAdj[0] = 0;
    // The new class's index is the last one, ClassCount() - 1.
    race.Classes.push_back(static_cast<std::int16_t>(rules.ClassCount() - 1));
    test::TempFolder folder;
    const std::string bytes = test::WrittenBytes(rules);
    const std::string file = folder.Write("strongman.Qel", bytes).string();
    QelRun run = Qel({"check", file});
    // Both findings are warnings, so check still exits 0.
    EXPECT_EQ(run.exit, 0);
    EXPECT_EQ(run.err, file + ":" + std::to_string(NameLine(bytes, "dwarf")) +
                           ": warning: race \"dwarf\": class \"Strongman\" needs Str 17, but this race reaches at most "
                           "16, so no roll gives this race that class (never, 0 %)\n" +
                           file + ":" + std::to_string(NameLine(bytes, "Strongman")) +
                           ": warning: class \"Strongman\": no race can reach its Min Scores: the Min of Str (17) is "
                           "above the best any race listing it reaches (16)\n");
    QelRun odds = Qel({"odds", "--all", "--rules", file});
    ASSERT_EQ(odds.exit, 0) << odds.err;
    std::vector<std::string> never;
    std::size_t start = 0;
    // Splits the output on line ends; text after the last line end is not looked at.
    for (std::size_t end; (end = odds.out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = odds.out.substr(start, end - start);
        // Records the text before the first double blank, with the class as "Strongman" or "?", so
        // any other pair shown as never turns up as an extra entry and fails the comparison below.
        if (line.find("never (0 %)") != std::string::npos)
            never.push_back(line.substr(0, line.find("  ")) + "/" +
                            (line.find("Strongman") != std::string::npos ? "Strongman" : "?"));
    }
    EXPECT_EQ(never, std::vector<std::string>({"dwarf/Strongman"}));
}

}  // namespace
}  // namespace qel::cli

namespace qel::cli {
namespace {

TEST(QelCheckLines, WarningsNameTheLineWhereTheirRaceOrClassBeginsAndExitZero) {
    EditorRules rules = test::BuiltInEditorRules();
    // Repeating race 2's first class index puts that class twice in its list.
    rules.Races[2].Classes.push_back(rules.Races[2].Classes.front());
    // A minimum of 18 above a maximum of 17 leaves race 4 no acceptable roll.
    rules.Races[4].MinScores[0] = 18;
    rules.Races[4].MaxScores[0] = 17;
    test::TempFolder folder;
    for (int version : {2, 1}) {
        // The expected lines are built inside the loop because the name lines differ between the
        // two versions.
        const std::string bytes = version == 2 ? test::WrittenBytes(rules) : AsVersion1(rules);
        const std::string file = folder.Write("warned.Qel", bytes).string();
        const std::string fighter = rules.Classes[rules.Races[2].Classes.front()].Name;
        const std::string warnings =
            file + ":" + std::to_string(NameLine(bytes, "elf")) + ": warning: race \"elf\": class \"" + fighter +
            "\" stands 2 times in the class list\n" + file + ":" + std::to_string(NameLine(bytes, "half-elf")) +
            ": warning: race \"half-elf\": the Min of Str (18) is above its Max (17), so this race accepts no roll\n";
        // Both the generator's reader and the editor's must give the same warnings.
        for (bool editor : {false, true}) {
            QelRun run = editor ? Qel({"check", "--editor", file}) : Qel({"check", file});
            EXPECT_EQ(run.exit, 0) << version;
            EXPECT_EQ(run.err, warnings) << version << (editor ? " --editor" : "");
            EXPECT_NE(run.out.find(": ok: version " + std::to_string(version)), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace qel::cli
