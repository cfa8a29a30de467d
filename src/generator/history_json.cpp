// The text of the history file: each rules' characters as character records, under the rules
// they were rolled with.
#include "generator/character_json.h"
#include "generator/history_store.h"
#include "generator/json_fields.h"
#include "rules/file_io.h"

namespace qel::generator {
namespace {

// The same bound the character records use for a rules path, applied here to the paths of recent
// files.
constexpr std::size_t kLongestPath = 4096;

void CheckFormatAndVersion(const JsonFields& fields) {
    const std::string format = fields.Text("format");
    if (format != kHistoryFormat)
        fields.Refuse("format", Quoted(fields.Member("format")) + " is not \"" + std::string(kHistoryFormat) + "\"");
    const Json& version = fields.Member("version");
    // A newer version is refused with its own message before the range check, which then refuses
    // any other value outside 1 to the current version.
    if (version.is_number_integer() && version > kHistoryFileVersion)
        fields.Refuse("version", Quoted(version) + " is newer than this program reads (" +
                                     std::to_string(kHistoryFileVersion) + "); a later version made the file");
    fields.Integer("version", 1, kHistoryFileVersion);
}

// Refuses a member that is not a list, or that has more than most entries, before any entry is
// read.
const Json& ArrayOfAtMost(const JsonFields& fields, std::string_view member, std::size_t most) {
    const Json& array = fields.Member(member);
    if (!array.is_array())
        fields.Refuse(member, "not a list");
    if (array.size() > most)
        fields.Refuse(member, "more than " + std::to_string(most) + " entries");
    return array;
}

RulesHistory RulesHistoryFromJson(const Json& json, const std::string& key) {
    const JsonFields fields(json, key);
    fields.RefuseOthers({"rules", "characters"});
    RulesHistory kept;
    kept.Rules = RulesFromJson(fields.Object("rules"));
    const Json& characters = ArrayOfAtMost(fields, "characters", kHistoryCharactersPerRules);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string at = fields.KeyOf("characters") + "[" + std::to_string(i) + "]";
        // Entries are read as rolled records, which may lack a name, race or class. Each is keyed
        // by its place, for example "[3]" after the key of this group's characters.
        kept.Characters.push_back(CharacterFromJson(characters[i], at, CharacterRecordKind::Rolled));
        // Each character carries its own rules object, which must name the same rules as its
        // group.
        if (!kept.Characters.back().Rules.SameRules(kept.Rules))
            throw FileRefused("\"" + at + ".rules\": not the rules the character is kept under");
    }
    return kept;
}

std::vector<std::string> RecentFilesFromJson(const JsonFields& fields) {
    std::vector<std::string> recent;
    // At most eight paths are read. Each must be a non-empty string of at most kLongestPath bytes.
    const Json& paths = ArrayOfAtMost(fields, "recent_character_files", 8);
    for (const Json& path : paths) {
        if (!path.is_string() || path.get_ref<const std::string&>().empty() ||
            path.get_ref<const std::string&>().size() > kLongestPath)
            fields.Refuse("recent_character_files", Quoted(path) + " is not a path");
        recent.push_back(path.get<std::string>());
    }
    return recent;
}

StoredHistory HistoryFromJson(const Json& json) {
    const JsonFields fields(json, "");
    CheckFormatAndVersion(fields);
    fields.RefuseOthers({"format", "version", "rules_histories", "recent_character_files"});
    StoredHistory history;
    const Json& byRules = ArrayOfAtMost(fields, "rules_histories", kHistoryRulesKept);
    for (std::size_t i = 0; i < byRules.size(); ++i) {
        RulesHistory kept = RulesHistoryFromJson(byRules[i], "rules_histories[" + std::to_string(i) + "]");
        // Each group is compared with every group before it. Two groups for the same rules refuse
        // the whole file; neither is merged nor dropped.
        for (const RulesHistory& earlier : history.ByRules)
            if (earlier.Rules.SameRules(kept.Rules))
                throw FileRefused("\"rules_histories[" + std::to_string(i) + "].rules\": these rules are listed twice");
        history.ByRules.push_back(std::move(kept));
    }
    // The recent files are read after the groups, so a fault in a group is the one reported.
    history.RecentCharacterFiles = RecentFilesFromJson(fields);
    return history;
}

}  // namespace

std::string HistoryFileText(const StoredHistory& history) {
    OrderedJson json;
    json["format"] = kHistoryFormat;
    json["version"] = kHistoryFileVersion;
    json["rules_histories"] = OrderedJson::array();
    for (const RulesHistory& kept : history.ByRules) {
        OrderedJson entry;
        entry["rules"] = RulesToJson(kept.Rules);
        entry["characters"] = OrderedJson::array();
        for (const SavedCharacter& character : kept.Characters)
            entry["characters"].push_back(CharacterToJson(character));
        json["rules_histories"].push_back(std::move(entry));
    }
    json["recent_character_files"] = history.RecentCharacterFiles;
    // Bytes that are not UTF-8 are replaced rather than refused: the history is a convenience.
    return json.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

Result<StoredHistory> ParseHistoryFile(std::string_view text) {
    // The size is checked before parsing, so an oversized file is never parsed.
    if (text.size() > kLargestReadableFile)
        return Problem{0, "the file is too large (more than 64 MiB)"};
    try {
        return HistoryFromJson(ParseJsonText(text));
    } catch (const FileRefused& refusal) {
        return Problem{0, refusal.what()};
    }
}

}  // namespace qel::generator
