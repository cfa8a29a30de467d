// qel sheet --character: a saved character exported with the figures it was saved with, byte for
// byte the export of the same character made from its scores.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "generator/character_file.h"
#include "generator/eligibility.h"
#include "generator/party_file.h"
#include "qel_run.h"
#include "rules/builtin_rules.h"
#include "rules_fixtures.h"
#include "saved_character_fixtures.h"

namespace qel::cli {
namespace {

// The export formats compared byte for byte below.
const char* const kFormats[] = {"txt", "htm", "rtf", "doc"};

// The whole number that directly follows the first occurrence of words in text (-1 if none).
int NumberAfter(const std::string& text, const std::string& words) {
    std::size_t at = text.find(words);
    EXPECT_NE(at, std::string::npos) << words;
    // atoi reads the digits right after the words, so "with 120" gives 120; -1 marks text where
    // the words were not found.
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + words.size());
}

int IndexNamed(const auto& entries, const std::string& name) {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.Name == name; });
    // When no entry has the name, this is the number of entries, one past the last index.
    return static_cast<int>(found - entries.begin());
}

// A dwarf fighter with an adjusted strength of 18, so that the percentile is printed, saved with
// the gold and percentile of the export made from its scores.
generator::SavedCharacter SavedFighter(std::int16_t gold, std::uint8_t percentile) {
    const GameSystem rules = BuildBuiltInRules();
    Character character;
    character.Name = "Maren";
    character.RaceIndex = static_cast<std::int16_t>(IndexNamed(rules.Races, "dwarf"));
    character.ClassIndex = static_cast<std::int16_t>(IndexNamed(rules.Classes, "Fighter"));
    character.RolledScores = {18, 9, 13, 10, 11, 9};
    // Race adjustments first, as in an export from scores, so the saved figures match that export.
    generator::ApplyRaceAdjustments(rules, character);
    // The rules identity and the making time are fixed values, so the saved file depends on gold
    // and percentile and on nothing that changes between runs.
    return generator::MakeSavedCharacter(rules, character, gold, percentile, 0, BuiltInRulesIdentity(),
                                         test::kMarenMadeAt);
}

std::vector<std::string> FromScores(const test::TempFolder& folder, const std::string& format) {
    // Seed 7 fixes the random draws, so every run of this export gives the same gold and
    // percentile.
    return {"sheet",
            "--scores",
            "18,9,13,10,11,9",
            "--race",
            "dwarf",
            "--class",
            "Fighter",
            "--name",
            "Maren",
            "--format",
            format,
            "--out",
            folder.Path().string(),
            "--seed",
            "7"};
}

TEST(QelSheetCharacter, ExportsTheBytesTheScoresGiveWithTheSameFigures) {
    test::TempFolder drawn, saved;
    for (const char* format : kFormats)
        ASSERT_EQ(Qel(FromScores(drawn, format)).exit, 0) << format;
    const std::string text = test::ReadBytes(drawn.Path() / "Maren.txt");
    // The gold and percentile that seed 7 gave are read back from the text export, so the saved
    // character can be made with the same figures.
    const int gold = NumberAfter(text, "begins the game with ");
    const int percentile = NumberAfter(text, "Str: 18 ");
    // A percentile is only printed after a Str of 18, and lies between 1 and 100.
    ASSERT_TRUE(gold > 0 && percentile >= 1 && percentile <= 100) << gold << " " << percentile;

    const std::filesystem::path file = saved.Path() / "Maren.tolvenar";
    ASSERT_TRUE(generator::WriteCharacterFile(
                    file, SavedFighter(static_cast<std::int16_t>(gold), static_cast<std::uint8_t>(percentile)))
                    .Ok());
    for (const std::string format : kFormats) {
        QelRun run = Qel({"sheet", "--character", file.string(), "--format", format, "--out", saved.Path().string()});
        const std::filesystem::path exported = saved.Path() / ("Maren." + format);
        EXPECT_EQ(run.exit, 0) << run.err;
        EXPECT_EQ(run.out, "Character saved as " + exported.string() + "\n");
        // Each export from the saved character must equal the export from scores in that format.
        EXPECT_EQ(test::ReadBytes(exported), test::ReadBytes(drawn.Path() / ("Maren." + format))) << format;
    }
    std::vector<std::string> details = FromScores(drawn, "txt");
    details.push_back("--details");
    // The detailed listing on standard output must also match the one made from scores.
    QelRun shown = Qel({"sheet", "--character", file.string(), "--details"});
    EXPECT_EQ(shown.exit, 0) << shown.err;
    EXPECT_EQ(shown.out, Qel(details).out);
}

TEST(QelSheetCharacter, MakingOptionsBesideACharacterAreUsageErrors) {
    for (const std::string making : {"--scores", "--race", "--class", "--name", "--seed"}) {
        // The options that make a character conflict with --character; exit 2 shows they are
        // refused as usage errors rather than as a file that cannot be read.
        QelRun run = Qel({"sheet", "--character", "Maren.tolvenar", making, "1"});
        EXPECT_EQ(run.exit, 2) << making;
        EXPECT_NE(run.err.find("qel: --character cannot be combined with " + making), std::string::npos) << run.err;
    }
    EXPECT_EQ(Qel({"sheet", "--character", "Maren.tolvenar", "--format", "pdq"}).exit, 2);
}

TEST(QelSheetCharacter, RefusedFilesAreNamedOnceAndExitOne) {
    test::TempFolder folder;
    const std::string missing = (folder.Path() / "None.tolvenar").string();
    const std::string lying = (folder.Path() / "Lying.tolvenar").string();
    ASSERT_TRUE(generator::WriteCharacterFile(lying, test::Maren()).Ok());
    std::string text = test::ReadBytes(lying);
    // Race 2 is "elf" in these rules, so writing "dwarf" makes the file's race name disagree with
    // its index.
    text.replace(text.find("\"elf\""), 5, "\"dwarf\"");
    folder.Write("Lying.tolvenar", text);
    generator::SavedParty party;
    party.Members = {test::Maren()};
    const std::string partyFile = (folder.Path() / "Table.tolvenar-party").string();
    // A party file is refused as a character because its format field differs.
    ASSERT_TRUE(generator::WritePartyFile(partyFile, party).Ok());
    const struct {
        std::string file;
        std::string reason;
    } cases[] = {
        {missing, "cannot open the file: No such file or directory"},
        {lying, "\"race.name\": \"dwarf\" is not the name these rules give race 2 (\"elf\")"},
        {partyFile, "\"format\": \"qel-party\" is not \"qel-character\""},
    };
    for (const auto& c : cases) {
        QelRun run = Qel({"sheet", "--character", c.file, "--out", folder.Path().string()});
        EXPECT_EQ(run.exit, 1) << c.reason;
        EXPECT_EQ(run.out, "");
        // Each refused file is named once, followed by its reason.
        EXPECT_EQ(run.err, "qel: " + c.file + ": " + c.reason + "\n");
    }
    // No export was left behind by any of the refused files.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Maren.doc"));
}

}  // namespace
}  // namespace qel::cli
