/*
 * Converts a character record to and from JSON and checks every member when reading. Writing lays
 * the members out in a fixed order. Reading checks the format and version first, refuses any
 * member it does not know, then reads each value within its range, so a record that passes holds
 * only values a SavedCharacter can take. The rules identity is an object of its own, shared with
 * the history file. Whether the record is Saved or Rolled decides whether a race or class may be
 * kNone.
 */
#include "generator/character_json.h"

#include <limits>

#include "rules/sha256.h"

namespace qel::generator {
namespace {

// Rolled scores are read within 3 to 18. Adjusted scores are read within 0 to 255, the range of
// the byte that ApplyRaceAdjustments writes.
constexpr int kLowestRolledScore = 3;  // what any rolling method or the modify dialog can give
constexpr int kHighestRolledScore = 18;
constexpr int kLastRollingMethod = 6;  // "Roll for outcome"
// When a custom rules identity is read, a path longer than this many bytes is refused, as is an
// empty one.
constexpr std::size_t kLongestPath = 4096;
constexpr std::string_view kBuiltIn = "built-in";
constexpr std::string_view kCustom = "custom";

// The index is written before the name, and the ordered JSON keeps that order in the file.
OrderedJson Entry(int index, const std::string& name) {
    OrderedJson json;
    json["index"] = index;
    json["name"] = name;
    return json;
}

// Race and class entries: an index of the rules and the name the rules give it.
std::int16_t EntryFromJson(const JsonFields& fields, std::string& name, CharacterRecordKind kind) {
    fields.RefuseOthers({"index", "name"});
    // A rolled record may hold kNone for a race or class not yet chosen. A saved record needs an
    // index of 0 or more.
    const long long lowest = kind == CharacterRecordKind::Rolled ? kNone : 0;
    const auto index =
        static_cast<std::int16_t>(fields.Integer("index", lowest, std::numeric_limits<std::int16_t>::max()));
    name = fields.NameText("name", true);
    return index;
}

void CheckFormatAndVersion(const JsonFields& fields) {
    const std::string format = fields.Text("format");
    if (format != kCharacterFormat)
        fields.Refuse("format", Quoted(fields.Member("format")) + " is not \"" + std::string(kCharacterFormat) + "\"");
    const Json& version = fields.Member("version");
    // This runs before the range check below, so a file from a later version gets its own message
    // rather than a plain out-of-range one. A version that is not an integer is left to Integer
    // below.
    if (version.is_number_integer() && version > kCharacterFileVersion)
        fields.Refuse("version", Quoted(version) + " is newer than this program reads (" +
                                     std::to_string(kCharacterFileVersion) + "); a later version made the file");
    fields.Integer("version", 1, kCharacterFileVersion);
}

}  // namespace

OrderedJson RulesToJson(const RulesIdentity& rules) {
    OrderedJson json;
    // Built-in rules are named only by the program version. Custom rules are named by hash, path
    // and name.
    json["kind"] = rules.BuiltIn ? kBuiltIn : kCustom;
    if (rules.BuiltIn) {
        json["program_version"] = rules.ProgramVersion;
        return json;
    }
    json["sha256"] = rules.Sha256;
    json["path"] = rules.Path;
    json["name"] = rules.RulesName;
    return json;
}

RulesIdentity RulesFromJson(const JsonFields& fields) {
    RulesIdentity rules;
    const std::string kind = fields.Text("kind");
    if (kind != kBuiltIn && kind != kCustom)
        fields.Refuse("kind", Quoted(fields.Member("kind")) + " is neither \"built-in\" nor \"custom\"");
    rules.BuiltIn = kind == kBuiltIn;
    if (rules.BuiltIn) {
        // Each kind refuses the other kind's members, so a built-in record that carries a sha256
        // is not read.
        fields.RefuseOthers({"kind", "program_version"});
        rules.ProgramVersion = fields.NameText("program_version", false);
        return rules;
    }
    fields.RefuseOthers({"kind", "sha256", "path", "name"});
    rules.Sha256 = fields.Text("sha256");
    if (!IsSha256Hex(rules.Sha256))
        fields.Refuse("sha256", Quoted(fields.Member("sha256")) + " is not 64 lower-case hexadecimal digits");
    rules.Path = fields.Text("path");
    // A path is refused if it is empty, longer than kLongestPath or holds a NUL byte.
    if (rules.Path.empty() || rules.Path.size() > kLongestPath || rules.Path.find('\0') != std::string::npos)
        fields.Refuse("path", "not a path a rules file can have");
    rules.RulesName = fields.NameText("name", true);
    return rules;
}

bool IsIsoUtcTime(const std::string& text) {
    // "2026-12-14T19:23:43Z"
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != kShape.size())
        return false;
    // The shape is checked character by character before any number is read, so std::stoi below
    // only ever gets digits.
    for (std::size_t i = 0; i < kShape.size(); ++i)
        if (kShape[i] == 'd' ? (text[i] < '0' || text[i] > '9') : text[i] != kShape[i])
            return false;
    auto number = [&](std::size_t at, std::size_t digits) { return std::stoi(text.substr(at, digits)); };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    // February gets a 29th day only in a leap year: 2024-02-29 passes, but 1900-02-29 fails, since
    // 1900 divides by 100 but not by 400. Seconds run only to 59.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int daysInMonth = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= daysInMonth && number(11, 2) < 24 && number(14, 2) < 60 && number(17, 2) < 60;
}

// The current format and version are always written. The members go in the same order that
// RefuseOthers lists them when reading.
OrderedJson CharacterToJson(const SavedCharacter& character) {
    OrderedJson json;
    json["format"] = kCharacterFormat;
    json["version"] = kCharacterFileVersion;
    json["name"] = character.Name;
    json["race"] = Entry(character.RaceIndex, character.RaceName);
    json["class"] = Entry(character.ClassIndex, character.ClassName);
    json["rolled_scores"] = character.RolledScores;
    json["adjusted_scores"] = character.AdjustedScores;
    json["starting_gold"] = character.StartingGold;
    json["strength_percentile"] = character.StrengthPercentile;
    json["rolling_method"] = character.RollingMethod;
    json["made"] = character.Made;
    json["rules"] = RulesToJson(character.Rules);
    return json;
}

SavedCharacter CharacterFromJson(const Json& json, const std::string& key, CharacterRecordKind kind) {
    const JsonFields fields(json, key);
    // Format and version come first, so a file from a later version is refused for that before any
    // unknown member it carries.
    CheckFormatAndVersion(fields);
    fields.RefuseOthers({"format", "version", "name", "race", "class", "rolled_scores", "adjusted_scores",
                         "starting_gold", "strength_percentile", "rolling_method", "made", "rules"});
    SavedCharacter character;
    // The flag passed to NameText follows the record kind, since a rolled record may still be
    // being made.
    character.Name = fields.NameText("name", kind == CharacterRecordKind::Rolled);
    character.RaceIndex = EntryFromJson(fields.Object("race"), character.RaceName, kind);
    character.ClassIndex = EntryFromJson(fields.Object("class"), character.ClassName, kind);
    character.RolledScores = fields.ScoreList("rolled_scores", kLowestRolledScore, kHighestRolledScore);
    character.AdjustedScores = fields.ScoreList("adjusted_scores", 0, 255);
    // The range read is the int16 range, so the cast keeps the value.
    character.StartingGold = static_cast<std::int16_t>(fields.Integer(
        "starting_gold", std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    character.StrengthPercentile = static_cast<std::uint8_t>(fields.Integer("strength_percentile", 1, 100));
    character.RollingMethod = static_cast<int>(fields.Integer("rolling_method", 0, kLastRollingMethod));
    character.Made = fields.Text("made");
    // The time is read as plain text and then checked for its shape and for a real date and time
    // of day.
    if (!IsIsoUtcTime(character.Made))
        fields.Refuse("made", Quoted(fields.Member("made")) + " is not a UTC time such as \"2026-12-14T19:23:43Z\"");
    character.Rules = RulesFromJson(fields.Object("rules"));
    return character;
}

}  // namespace qel::generator
