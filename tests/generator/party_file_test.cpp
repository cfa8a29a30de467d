// A party file: members whole, each custom rules file's bytes once, and the same refusals as a
// character file, each naming the member.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include "generator/base64.h"
#include "generator/party_file.h"
#include "rules/builtin_rules.h"
#include "rules/sha256.h"
#include "rules_fixtures.h"
#include "saved_character_fixtures.h"

namespace qel::generator {
namespace {

using Json = nlohmann::json;

// The built-in rules as a rules file, with a byte beyond ASCII in a name (Windows-1252, not UTF-8).
std::string CustomRulesBytes() {
    EditorRules rules = test::BuiltInEditorRules();
    // The source writes the name as UTF-8, and the rules file stores it in Windows-1252.
    rules.SystemName = "Hedge Knights \xc3\xa9";  // written as the single byte E9
    return test::WrittenBytes(rules);
}

// Three members: Maren, plus Tobin and Ysolde made under the same custom rules. The party
// therefore holds exactly one rules file, keyed by its SHA-256 digest.
SavedParty MixedParty() {
    const std::string bytes = CustomRulesBytes();
    const RulesIdentity custom = CustomRulesIdentity(bytes, "/rules/Hedge Knights.Qel", "Hedge Knights \xc3\xa9");
    SavedParty party;
    party.Members = {test::Maren(), test::Maren(custom), test::Maren(custom)};
    party.Members[1].Name = "Tobin";
    party.Members[2].Name = "Ysolde";
    // RulesFiles maps a digest to the rules file's bytes.
    party.RulesFiles[custom.Sha256] = bytes;
    return party;
}

// The standard Base64 vectors must encode and decode both ways. Decoding refuses non-canonical
// text: short padding, stray bits before padding, data after padding, too much padding, and any
// space or newline.
TEST(Base64, TheStandardVectorsAndOnlyCanonicalText) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), std::optional<std::string>(bytes));
    }
    // The explicit length 4 keeps the NUL byte, which would otherwise end the C string.
    EXPECT_EQ(DecodeBase64(EncodeBase64(std::string("\0\xff\r\n", 4))), std::string("\0\xff\r\n", 4));
    for (const char* text : {"Zg=", "Zh==", "Zm9=", "Zg==Zg==", "Z===", "Zm 9", "Zm9v\n"})
        EXPECT_EQ(DecodeBase64(text), std::nullopt) << text;
}

// The written party keeps each member as a whole character file and embeds the shared rules file
// once. It reads back equal, and every member passes the check against the built-in rules.
TEST(PartyFile, RoundTripsWithEachRulesFileEmbeddedOnce) {
    test::TempFolder folder;
    const SavedParty party = MixedParty();
    const std::filesystem::path file = folder.Path() / "Table.tolvenar-party";
    ASSERT_TRUE(WritePartyFile(file, party).Ok());
    const Json json = Json::parse(test::ReadBytes(file));
    EXPECT_EQ(json["format"], "qel-party");
    EXPECT_EQ(json["members"].size(), 3u);
    EXPECT_EQ(json["members"][1]["format"], "qel-character") << "a member is a character file whole";
    EXPECT_EQ(json["rules_files"].size(), 1u);
    Result<SavedParty> read = ReadPartyFile(file);
    ASSERT_TRUE(read.Ok()) << read.Error().Reason;
    EXPECT_EQ(read.Value(), party);
    EXPECT_EQ(CheckPartyAgainstRules(read.Value(), BuildBuiltInRules()), std::nullopt);
}

// One reader takes both kinds of file. A character file comes back as a party of one, with IsParty
// false.
TEST(PartyFile, ACharacterFileReadsAsAPartyOfOne) {
    Result<SavedCharacters> one = ParseCharacterOrPartyFile(CharacterFileText(test::Maren()));
    ASSERT_TRUE(one.Ok()) << one.Error().Reason;
    EXPECT_FALSE(one.Value().IsParty);
    EXPECT_EQ(one.Value().Party.Members, std::vector<SavedCharacter>{test::Maren()});
    Result<SavedCharacters> many = ParseCharacterOrPartyFile(PartyFileText(MixedParty()));
    ASSERT_TRUE(many.Ok()) << many.Error().Reason;
    EXPECT_TRUE(many.Value().IsParty);
    EXPECT_EQ(many.Value().Party, MixedParty());
}

// Each case changes one part of a valid party's JSON. The reason must name the key, and for a
// member, its index in members.
TEST(PartyFile, RefusalsNameTheKeyAndTheMember) {
    const std::string digest = MixedParty().Members[1].Rules.Sha256;
    const std::string rulesKey = "\"rules_files." + digest + "\": ";
    const struct {
        const char* what;
        std::function<void(Json&)> change;
        std::string reason;
    } cases[] = {
        {"a character file", [](Json& json) { json = json["members"][0]; },
         "\"format\": \"qel-character\" is not \"qel-party\""},
        {"a newer version", [](Json& json) { json["version"] = 3; },
         "\"version\": 3 is newer than this program reads (1); a later version made the file"},
        {"no members", [](Json& json) { json["members"] = Json::array(); },
         "\"members\": not a list of 1 to 1000 characters"},
        {"a member out of range", [](Json& json) { json["members"][2]["rolled_scores"][0] = 40; },
         "\"members[2].rolled_scores[0]\": 40 is outside 3 to 18"},
        {"a member of a newer version", [](Json& json) { json["members"][1]["version"] = 2; },
         "\"members[1].version\": 2 is newer than this program reads (1); a later version made the file"},
        {"tampered rules", [&](Json& json) { json["rules_files"][digest] = EncodeBase64("tampered"); },
         rulesKey + "the bytes have another SHA-256 (" + Sha256Hex("tampered") + ")"},
        {"rules that are not Base64", [&](Json& json) { json["rules_files"][digest] = "not base64!"; },
         rulesKey + "not the bytes of a rules file in Base64"},
        {"a key that is no digest", [](Json& json) { json["rules_files"]["Hedge"] = ""; },
         "\"rules_files.Hedge\": the key is not a SHA-256 of 64 lower-case hexadecimal digits"},
        {"missing rules", [](Json& json) { json["rules_files"] = Json::object(); },
         "\"members[1].rules.sha256\": the party holds no rules file with this SHA-256"},
        {"rules nobody was made under", [](Json& json) { json["rules_files"][Sha256Hex("")] = ""; },
         "\"rules_files." + Sha256Hex("") + "\": no member was made under these rules"},
    };
    for (const auto& c : cases) {
        // The party is parsed again for each case, so the changes never pile up.
        Json json = Json::parse(PartyFileText(MixedParty()));
        c.change(json);
        Result<SavedParty> read = ParsePartyFile(json.dump());
        ASSERT_FALSE(read.Ok()) << c.what;
        EXPECT_EQ(read.Error().Reason, c.reason) << c.what;
    }
}

TEST(PartyFile, EachMemberIsJudgedByTheRulesItWasMadeUnder) {
    SavedParty party = MixedParty();
    // The embedded rules name race 2 "elf"; the built-in rules would take the member as it is.
    party.Members[2].RaceName = "Elf";
    // The check reports member 2 because its name does not match the embedded rules it was made
    // under.
    const std::optional<Problem> wrong = CheckPartyAgainstRules(party, BuildBuiltInRules());
    ASSERT_TRUE(wrong.has_value());
    EXPECT_EQ(wrong->Reason, "\"members[2].race.name\": \"Elf\" is not the name these rules give race 2 (\"elf\")");

    // Members made under other rules are judged by those, which have one race only.
    SavedParty otherRules = MixedParty();
    const std::string smallest = test::WrittenBytes(test::SmallestRules());
    for (SavedCharacter& member : otherRules.Members)
        if (!member.Rules.BuiltIn)
            member.Rules.Sha256 = Sha256Hex(smallest);
    otherRules.RulesFiles = {{Sha256Hex(smallest), smallest}};
    const std::optional<Problem> refused = CheckPartyAgainstRules(otherRules, BuildBuiltInRules());
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->Reason.rfind("\"members[1].race.index\": 2 is not a race of these rules", 0), 0u)
        << refused->Reason;
}

// Without the rules file that members 1 and 2 need, the reader would refuse the party. Writing
// fails with the same reason and creates no file.
TEST(PartyFile, APartyTheReaderWouldRefuseIsNeverWritten) {
    test::TempFolder folder;
    SavedParty party = MixedParty();
    party.RulesFiles.clear();
    const std::filesystem::path file = folder.Path() / "Table.tolvenar-party";
    const Result<void> written = WritePartyFile(file, party);
    ASSERT_FALSE(written.Ok());
    EXPECT_EQ(written.Error().Reason,
              "the party cannot be saved: \"members[1].rules.sha256\": the party holds no rules file "
              "with this SHA-256");
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace qel::generator
