// qel character: one line per character of a character or party file, after checking each against
// the rules it was made under; every refusal names the file once and exits 1.
#include <gtest/gtest.h>

#include "file_system_checks.h"
#include "generator/party_file.h"
#include "qel_run.h"
#include "rules/sha256.h"
#include "rules_fixtures.h"
#include "saved_character_fixtures.h"

namespace qel::cli {
namespace {

// Expected output for the test::Maren() fixture, shared by the single-file and party cases, so
// both must print the same race, class and six scores.
const std::string kMarenLine = "Maren: Elf Mage; Str 10, Dex 15, Con 11, Int 16, Wis 11, Cha 13\n";

// The built-in rules written as a custom rules file (where the abilities keep their names).
std::string CustomRulesBytes() {
    return test::WrittenBytes(test::BuiltInEditorRules());
}

// Writes the character into the folder and returns its path for the command line; a failed write
// is recorded by EXPECT_TRUE but the path is still returned, so the later run shows the failure
// too.
std::string WriteCharacter(const test::TempFolder& folder, const std::string& name,
                           const generator::SavedCharacter& character) {
    const std::filesystem::path path = folder.Path() / name;
    EXPECT_TRUE(generator::WriteCharacterFile(path, character).Ok());
    return path.string();
}

TEST(QelCharacter, PrintsOneLinePerCharacterOfACharacterOrPartyFile) {
    test::TempFolder folder;
    const std::string rulesPath = folder.Write("Standard.Qel", CustomRulesBytes()).string();
    // Tobin is made under the custom rules, identified by their bytes' digest, their path and a
    // name, while Maren is written with test::Maren()'s own rules.
    const RulesIdentity custom = CustomRulesIdentity(CustomRulesBytes(), rulesPath, "Standard");
    generator::SavedCharacter tobin = test::Maren(custom);
    tobin.Name = "Tobin";
    const std::string maren = WriteCharacter(folder, "Maren.tolvenar", test::Maren());
    const std::string tobinFile = WriteCharacter(folder, "Tobin.tolvenar", tobin);

    generator::SavedParty party;
    party.Members = {test::Maren(), tobin};
    // The party stores the custom rules' bytes keyed by their digest, so Tobin's rules travel
    // inside the party file after the file on disk is removed.
    party.RulesFiles[custom.Sha256] = CustomRulesBytes();
    const std::string partyFile = (folder.Path() / "Table.tolvenar-party").string();
    ASSERT_TRUE(generator::WritePartyFile(partyFile, party).Ok());
    std::filesystem::remove(rulesPath);  // the party carries its rules

    // Tobin is a copy of Maren with only the name changed, so the rest of the line matches
    // Maren's.
    const std::string tobinLine = "Tobin: Elf Mage; Str 10, Dex 15, Con 11, Int 16, Wis 11, Cha 13\n";
    QelRun one = Qel({"character", maren});
    EXPECT_EQ(one.exit, 0) << one.err;
    EXPECT_EQ(one.out, kMarenLine);
    EXPECT_EQ(one.err, "");
    // Members print in the order of party.Members, Maren first.
    QelRun table = Qel({"character", partyFile});
    EXPECT_EQ(table.exit, 0) << table.err;
    EXPECT_EQ(table.out, kMarenLine + tobinLine);
    // The rules file has gone from where it was; given where it is now, it is found by its digest.
    const std::string moved = folder.Write("Moved.Qel", CustomRulesBytes()).string();
    QelRun given = Qel({"character", "--rules", moved, tobinFile});
    EXPECT_EQ(given.exit, 0) << given.err;
    EXPECT_EQ(given.out, tobinLine);
}

TEST(QelCharacter, EachRefusalNamesTheFileOnceAndExitsOne) {
    test::TempFolder folder;
    const std::string rulesPath = folder.Write("Standard.Qel", CustomRulesBytes()).string();
    const RulesIdentity custom = CustomRulesIdentity(CustomRulesBytes(), rulesPath, "Standard");
    const std::string tobin = WriteCharacter(folder, "Tobin.tolvenar", test::Maren(custom));
    // The same bytes plus a trailing CRLF, so its digest differs from the one Tobin records.
    const std::string edited = folder.Write("Edited.Qel", CustomRulesBytes() + "\r\n").string();
    // Never written, so --rules gets a path that does not exist.
    const std::string gone = (folder.Path() / "Gone.Qel").string();
    const std::string lying = WriteCharacter(folder, "Lying.tolvenar", test::Maren());
    {
        std::string text = test::ReadBytes(lying);
        // Swaps the saved race name for one the rules do not give that race index; 5 is the length
        // of "elf" with its quotes.
        text.replace(text.find("\"elf\""), 5, "\"dwarf\"");
        folder.Write("Lying.tolvenar", text);
    }
    // A character-format header whose version, 9, is above the 1 this program reads.
    const std::string high = folder.Write("High.tolvenar", "{\"format\": \"qel-character\", \"version\": 9}").string();
    // Valid rules bytes under a character file's extension, refused as not JSON at byte 1.
    const std::string rules = folder.Write("Rules.tolvenar", CustomRulesBytes()).string();
    const std::string missing = (folder.Path() / "None.tolvenar").string();
    // Each case gives the arguments, the file the message must name (the character file even when
    // the rules file is at fault) and the reason that follows it.
    const struct {
        std::vector<std::string> args;
        std::string file;
        std::string reason;
    } cases[] = {
        {{"character", missing}, missing, "cannot open the file: No such file or directory"},
        {{"character", folder.Path().string()}, folder.Path().string(), "cannot open the file: it is a folder"},
        {{"character", rules}, rules, "not a JSON file (error at byte 1)"},
        {{"character", high},
         high,
         "\"version\": 9 is newer than this program reads (1); a later version made the file"},
        {{"character", lying}, lying, "\"race.name\": \"dwarf\" is not the name these rules give race 2 (\"elf\")"},
        {{"character", "--rules", edited, tobin},
         tobin,
         "the rules file " + edited + " is not the one the character was made under (\"rules.sha256\" is " +
             custom.Sha256 + ", the file's is " + Sha256Hex(CustomRulesBytes() + "\r\n") + ")"},
        {{"character", "--rules", gone, tobin},
         tobin,
         "the rules file " + gone + ": cannot open the file: No such file or directory"},
    };
    // Every refusal exits 1, prints nothing on stdout and writes exactly one stderr line of the
    // form qel: FILE: REASON.
    for (const auto& c : cases) {
        QelRun run = Qel(c.args);
        EXPECT_EQ(run.exit, 1) << c.reason;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "qel: " + c.file + ": " + c.reason + "\n");
    }
    // With the rules gone from their recorded path and no --rules, Tobin has no rules to check
    // against, and the message suggests --rules.
    std::filesystem::remove(rulesPath);
    QelRun moved = Qel({"character", tobin});
    EXPECT_EQ(moved.exit, 1);
    EXPECT_EQ(moved.err, "qel: " + tobin + ": the rules file " + rulesPath +
                             ": cannot open the file: No such file or directory (give the rules the character was "
                             "made under with --rules)\n");
}

TEST(QelCharacter, APartyWhoseRulesTheGeneratorRefusesIsRefused) {
    test::TempFolder folder;
    generator::SavedParty party;
    // The rules bytes are the literal junk, so the identity's digest is Sha256Hex("junk") and the
    // party carries those bytes under that key.
    party.Members = {test::Maren(CustomRulesIdentity("junk", "/rules/Junk.Qel", "Junk"))};
    party.RulesFiles[Sha256Hex("junk")] = "junk";
    const std::string file = (folder.Path() / "Junk.tolvenar-party").string();
    ASSERT_TRUE(generator::WritePartyFile(file, party).Ok());
    QelRun run = Qel({"character", file});
    EXPECT_EQ(run.exit, 1);
    EXPECT_EQ(run.out, "");
    // Only this prefix is checked, because the generator's own reason follows it.
    const std::string start =
        "qel: " + file + ": \"rules_files." + Sha256Hex("junk") + "\": the generator refuses these rules: ";
    // rfind(start, 0) returns 0 only when err begins with start.
    EXPECT_EQ(run.err.rfind(start, 0), 0u) << run.err;
}

TEST(QelCharacter, UsageErrorsExitTwoAndAPipeIsRefusedAtOnce) {
    // No file, two files, and --rules without a value are usage errors, which exit 2.
    EXPECT_EQ(Qel({"character"}).exit, 2);
    EXPECT_EQ(Qel({"character", "a", "b"}).exit, 2);
    EXPECT_EQ(Qel({"character", "--rules"}).exit, 2);
    test::TempFolder folder;
    const std::filesystem::path pipe = folder.Path() / "Maren.tolvenar";
    // Opening a named pipe for reading blocks until a writer appears; FinishesPromptly gives no
    // value when the run does not finish in time.
    test::MakeNamedPipe(pipe);
    auto run = test::FinishesPromptly(pipe, [&] { return Qel({"character", pipe.string()}); });
    ASSERT_TRUE(run.has_value()) << "qel character waited on the named pipe";
    EXPECT_EQ(run->exit, 1);
    // The pipe is refused as not a regular file, with exit 1 like any other refused file.
    EXPECT_EQ(run->err, "qel: " + pipe.string() + ": cannot open the file: not a regular file\n");
}

}  // namespace
}  // namespace qel::cli
