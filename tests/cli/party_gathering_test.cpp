// qel party --from and --save: a party gathered from character and party files, and a rolled or
// gathered party written as a party file that reads back as the same characters.
#include <gtest/gtest.h>

#include <algorithm>

#include "generator/party_file.h"
#include "qel_run.h"
#include "rules/sha256.h"
#include "rules_fixtures.h"
#include "saved_character_fixtures.h"

namespace qel::cli {
namespace {

// The built-in editor rules written out as a rules file, so a custom rules identity can point at
// bytes that really read.
std::string CustomRulesBytes() {
    return test::WrittenBytes(test::BuiltInEditorRules());
}

// Prepends the subcommand; args is taken by value, so the caller's vector is untouched.
QelRun Party(std::vector<std::string> args) {
    args.insert(args.begin(), "party");
    return Qel(args);
}

TEST(QelPartyFrom, GathersCharactersAndPartiesInOrderAndSavesThemWithTheirRules) {
    test::TempFolder folder;
    const std::string rulesPath = folder.Write("Standard.Qel", CustomRulesBytes()).string();
    // Tobin uses this custom identity while test::Maren() keeps its default rules, so the gathered
    // party mixes both kinds.
    const RulesIdentity custom = CustomRulesIdentity(CustomRulesBytes(), rulesPath, "Standard");
    generator::SavedCharacter tobin = test::Maren(custom);
    tobin.Name = "Tobin";
    tobin.StartingGold = 120;
    const std::string maren = (folder.Path() / "Maren.tolvenar").string();
    const std::string tobinFile = (folder.Path() / "Tobin.tolvenar").string();
    ASSERT_TRUE(generator::WriteCharacterFile(maren, test::Maren()).Ok());
    ASSERT_TRUE(generator::WriteCharacterFile(tobinFile, tobin).Ok());
    generator::SavedParty table;
    table.Members = {tobin, test::Maren()};
    // The party embeds the custom rules bytes under their SHA-256, the same key the identity
    // holds.
    table.RulesFiles[custom.Sha256] = CustomRulesBytes();
    const std::string tableFile = (folder.Path() / "Table.tolvenar-party").string();
    ASSERT_TRUE(generator::WritePartyFile(tableFile, table).Ok());

    const std::string saved = (folder.Path() / "All.tolvenar-party").string();
    // Sources are gathered in argument order and a party file gives its members in its own order:
    // Maren, then Table's Tobin and Maren, then Tobin.
    QelRun run = Party({"--from", maren, "--from", tableFile, "--from", tobinFile, "--save", saved});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.out, "Party saved as " + saved + "\n");
    Result<generator::SavedParty> read = generator::ReadPartyFile(saved);
    ASSERT_TRUE(read.Ok()) << read.Error().Message();
    const std::vector<generator::SavedCharacter> expected = {test::Maren(), tobin, test::Maren(), tobin};
    EXPECT_EQ(read.Value().Members, expected);
    // Two members use the custom rules, yet the saved party holds one entry for them, keyed by
    // hash; Maren's default rules add none.
    EXPECT_EQ(read.Value().RulesFiles, table.RulesFiles);

    // The party carries its rules: with the file gone it still gathers, and prints its figures.
    std::filesystem::remove(rulesPath);
    QelRun json = Party({"--from", saved, "--json"});
    EXPECT_EQ(json.exit, 0) << json.err;
    // Tobin's 120 gold, as --json prints it.
    EXPECT_NE(json.out.find("\"Gold\":120"), std::string::npos) << json.out;
    // One JSON line a member, four in all.
    EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 4);
}

TEST(QelPartyFrom, ASavedRolledPartyGathersToTheSameParty) {
    test::TempFolder folder;
    const std::string rulesPath = folder.Write("Standard.Qel", CustomRulesBytes()).string();
    // Runs once on the built-in rules and once on the custom file, which has the same content but
    // counts as custom.
    for (const bool builtIn : {true, false}) {
        std::vector<std::string> roll = {"--count", "5", "--seed", "7"};
        if (!builtIn)
            roll.insert(roll.end(), {"--rules", rulesPath});
        const std::string saved = (folder.Path() / (builtIn ? "A.tolvenar-party" : "B.tolvenar-party")).string();
        std::vector<std::string> save = roll;
        // The same count and seed with --json added, so the rolled output can be compared with the
        // gathered one.
        save.insert(save.end(), {"--json", "--save", saved});
        QelRun rolled = Party(save);
        ASSERT_EQ(rolled.exit, 0) << rolled.err;
        QelRun gathered = Party({"--from", saved, "--json"});
        EXPECT_EQ(gathered.exit, 0) << gathered.err;
        // Gathering must print exactly what the roll printed, so the round trip through the file
        // loses and changes nothing.
        EXPECT_EQ(gathered.out, rolled.out);
        Result<generator::SavedParty> read = generator::ReadPartyFile(saved);
        ASSERT_TRUE(read.Ok());
        EXPECT_EQ(read.Value().Members.at(0).Rules.BuiltIn, builtIn);
        // Built-in rules are not embedded; a custom file is, once, with its exact bytes.
        EXPECT_EQ(read.Value().RulesFiles.size(), builtIn ? 0u : 1u);
        if (!builtIn) {
            EXPECT_EQ(read.Value().RulesFiles.begin()->second, CustomRulesBytes());
        }
    }
}

TEST(QelPartyFrom, UsageErrorsAndRefusedFiles) {
    test::TempFolder folder;
    const std::string maren = (folder.Path() / "Maren.tolvenar").string();
    ASSERT_TRUE(generator::WriteCharacterFile(maren, test::Maren()).Ok());
    // Each rolling option gets the value "3" so it parses, and is still refused next to --from.
    for (const std::string rolling : {"--count", "--seed", "--rules", "--names"}) {
        QelRun run = Party({"--from", maren, rolling, "3", "--json"});
        EXPECT_EQ(run.exit, 2) << rolling;
        EXPECT_EQ(run.err.rfind("qel: --from cannot be combined with " + rolling + "\n", 0), 0u) << run.err;
    }
    EXPECT_EQ(Party({"--from", maren}).exit, 2);  // nothing to write

    const std::string missing = (folder.Path() / "None.tolvenar").string();
    // Rules bytes under a character file name are not JSON, so reading stops at their first byte.
    const std::string notJson = folder.Write("Rules.tolvenar", CustomRulesBytes()).string();
    const std::string saved = (folder.Path() / "T.tolvenar-party").string();
    const std::string gone = (folder.Path() / "Gone.Qel").string();
    const std::string tobin = (folder.Path() / "Tobin.tolvenar").string();
    // This character points at a rules file path that is never written.
    ASSERT_TRUE(
        generator::WriteCharacterFile(tobin, test::Maren(CustomRulesIdentity(CustomRulesBytes(), gone, "Gone"))).Ok());
    const struct {
        std::string file;
        std::string reason;
    } cases[] = {
        {missing, "cannot open the file: No such file or directory"},
        {notJson, "not a JSON file (error at byte 1)"},
        // --rules does not combine with --from, so the refusal does not suggest it.
        {tobin, "the rules file " + gone + ": cannot open the file: No such file or directory"},
    };
    for (const auto& c : cases) {
        // A valid Maren comes first, so one bad source must fail the whole command with nothing
        // printed or saved.
        QelRun run = Party({"--from", maren, "--from", c.file, "--save", saved});
        EXPECT_EQ(run.exit, 1);
        EXPECT_EQ(run.out, "");
        // The refusal names the source that failed, not the whole command.
        EXPECT_EQ(run.err, "qel: " + c.file + ": " + c.reason + "\n");
    }
    // None of the three failing runs left the party file behind.
    EXPECT_FALSE(std::filesystem::exists(saved));
    // The "no" folder is never made, so the write fails and the message names that folder.
    QelRun unwritable = Party({"--from", maren, "--save", (folder.Path() / "no" / "T.tolvenar-party").string()});
    EXPECT_EQ(unwritable.exit, 1);
    EXPECT_EQ(unwritable.err.rfind("qel: Could not write to " + (folder.Path() / "no").string(), 0), 0u)
        << unwritable.err;
}

}  // namespace
}  // namespace qel::cli
