#include "generator/party_file.h"

#include <set>

#include "generator/base64.h"
#include "generator/character_json.h"
#include "rules/bounded_read.h"
#include "rules/file_io.h"
#include "rules/sha256.h"

namespace qel::generator {
namespace {

std::string MemberKey(std::size_t index) {
    return "members[" + std::to_string(index) + "]";
}

void CheckFormatAndVersion(const JsonFields& fields) {
    const std::string format = fields.Text("format");
    if (format != kPartyFormat)
        fields.Refuse("format", Quoted(fields.Member("format")) + " is not \"" + std::string(kPartyFormat) + "\"");
    const Json& version = fields.Member("version");
    // A version that is too new gets its own message before the general range check, so a file
    // from a later program is reported as newer rather than as merely out of range.
    if (version.is_number_integer() && version > kPartyFileVersion)
        fields.Refuse("version", Quoted(version) + " is newer than this program reads (" +
                                     std::to_string(kPartyFileVersion) + "); a later version made the file");
    fields.Integer("version", 1, kPartyFileVersion);
}

std::vector<SavedCharacter> MembersFromJson(const JsonFields& fields) {
    const Json& members = fields.Member("members");
    // Between 1 and kMostPartyMembers entries; an empty list is refused.
    if (!members.is_array() || members.empty() || members.size() > static_cast<std::size_t>(kMostPartyMembers))
        fields.Refuse("members", "not a list of 1 to " + std::to_string(kMostPartyMembers) + " characters");
    std::vector<SavedCharacter> party;
    // Each member is checked under its own key, members[0], members[1] and so on, so a refusal
    // points at the entry.
    for (std::size_t i = 0; i < members.size(); ++i)
        party.push_back(CharacterFromJson(members[i], MemberKey(i)));
    return party;
}

std::map<std::string, std::string> RulesFilesFromJson(const JsonFields& fields) {
    const JsonFields files = fields.Object("rules_files");
    std::map<std::string, std::string> rulesFiles;
    for (const auto& [digest, encoded] : files.Whole().items()) {
        if (!IsSha256Hex(digest))
            files.Refuse(digest, "the key is not a SHA-256 of 64 lower-case hexadecimal digits");
        std::optional<std::string> bytes =
            encoded.is_string() ? DecodeBase64(encoded.get<std::string>()) : std::nullopt;
        if (!bytes)
            files.Refuse(digest, "not the bytes of a rules file in Base64");
        // The key must be the hash of the decoded bytes, not of the Base64 text.
        if (Sha256Hex(*bytes) != digest)
            files.Refuse(digest, "the bytes have another SHA-256 (" + Sha256Hex(*bytes) + ")");
        rulesFiles.emplace(digest, std::move(*bytes));
    }
    return rulesFiles;
}

// Every custom member's rules are embedded, and every embedded file is some member's.
void CheckEmbeddedRules(const SavedParty& party) {
    std::set<std::string> used;
    for (std::size_t i = 0; i < party.Members.size(); ++i) {
        const RulesIdentity& rules = party.Members[i].Rules;
        if (rules.BuiltIn)
            continue;
        if (party.RulesFiles.count(rules.Sha256) == 0)
            throw FileRefused("\"" + MemberKey(i) + ".rules.sha256\": the party holds no rules file with this SHA-256");
        used.insert(rules.Sha256);
    }
    // An embedded file no member uses is refused as well, which is why the roster writes only the
    // rules of members still present.
    for (const auto& [digest, bytes] : party.RulesFiles)
        if (used.count(digest) == 0)
            throw FileRefused("\"rules_files." + digest + "\": no member was made under these rules");
}

SavedParty PartyFromJson(const Json& json) {
    const JsonFields fields(json, "");
    CheckFormatAndVersion(fields);
    fields.RefuseOthers({"format", "version", "members", "rules_files"});
    SavedParty party;
    party.Members = MembersFromJson(fields);
    party.RulesFiles = RulesFilesFromJson(fields);
    CheckEmbeddedRules(party);
    return party;
}

template <class Parse>
auto Refusing(Parse parse) -> Result<decltype(parse())> {
    try {
        return parse();
    } catch (const FileRefused& refusal) {
        return Problem{0, refusal.what()};
    }
}

}  // namespace

std::string PartyFileText(const SavedParty& party) {
    OrderedJson json;
    // OrderedJson keeps insertion order, so the keys come out as format, version, members,
    // rules_files; the std::map of rules files is walked in digest order, so equal parties give
    // equal text.
    json["format"] = kPartyFormat;
    json["version"] = kPartyFileVersion;
    json["members"] = OrderedJson::array();
    for (const SavedCharacter& member : party.Members)
        json["members"].push_back(CharacterToJson(member));
    json["rules_files"] = OrderedJson::object();
    for (const auto& [digest, bytes] : party.RulesFiles)
        json["rules_files"][digest] = EncodeBase64(bytes);
    return json.dump(2) + "\n";
}

Result<SavedParty> ParsePartyFile(std::string_view text) {
    if (text.size() > kLargestReadableFile)
        return Problem{0, "the file is too large (more than 64 MiB)"};
    return Refusing([&] { return PartyFromJson(ParseJsonText(text)); });
}

Result<SavedParty> ReadPartyFile(const std::filesystem::path& path) {
    Result<std::string> text = ReadRegularFileUpTo(path, kLargestReadableFile, "64 MiB");
    if (!text)
        return text.Error();
    return ParsePartyFile(text.Value());
}

Result<void> WritePartyFile(const std::filesystem::path& path, const SavedParty& party) {
    std::string text;
    try {
        text = PartyFileText(party);
    } catch (const Json::type_error&) {
        return Problem{0, "the party cannot be saved: a name is not valid UTF-8 text"};
    }
    // A party the reader would refuse is caught here and never written.
    Result<SavedParty> readBack = ParsePartyFile(text);
    if (!readBack)
        return Problem{0, "the party cannot be saved: " + readBack.Error().Reason};
    return WriteSavedFile(path, text);
}

Result<SavedCharacters> ParseCharacterOrPartyFile(std::string_view text) {
    if (text.size() > kLargestReadableFile)
        return Problem{0, "the file is too large (more than 64 MiB)"};
    return Refusing([&] {
        const Json json = ParseJsonText(text);
        // Only an object whose format equals the party tag counts as a party; anything else is
        // read as one character file with an empty key prefix.
        const bool isParty = json.is_object() && json.contains("format") && json["format"] == kPartyFormat;
        // A single character keeps the smaller character-file limit even though the text passed
        // the larger limit above.
        if (!isParty && text.size() > kLargestCharacterFile)
            throw FileRefused("the file is too large (more than 64 KiB)");
        SavedCharacters read;
        read.IsParty = isParty;
        if (isParty)
            read.Party = PartyFromJson(json);
        else
            read.Party.Members.push_back(CharacterFromJson(json, ""));
        return read;
    });
}

Result<SavedCharacters> ReadCharacterOrPartyFile(const std::filesystem::path& path) {
    Result<std::string> text = ReadRegularFileUpTo(path, kLargestReadableFile, "64 MiB");
    if (!text)
        return text.Error();
    return ParseCharacterOrPartyFile(text.Value());
}

}  // namespace qel::generator
