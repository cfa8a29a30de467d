/*
 * Builds, names, writes and reads character files. MakeSavedCharacter copies a character into a
 * SavedCharacter record stamped with IsoUtcTime, and CharacterFileText turns that record into
 * indented JSON. ParseCharacterFile turns text back into a record; it refuses oversized text and
 * turns FileRefused exceptions into Problems. WriteCharacterFile parses its own output before
 * writing, so a record that would not read back is not written, and the write goes through
 * WriteSavedFile.
 */
#include "generator/character_file.h"

#include <cstdio>

#include "generator/character_json.h"
#include "rules/bounded_read.h"
#include "rules/file_io.h"
#include "sheet/export_command.h"

namespace qel::generator {
namespace {

// Days since 1970-01-01 to a civil date (the proleptic Gregorian calendar).
void CivilDate(std::int64_t days, std::int64_t& year, int& month, int& day) {
    // Shifts the count so that years start on 1 March of year 0, which puts each leap day at the
    // end of a shifted year; 146097 is the number of days in 400 Gregorian years. Example: day 0
    // gives era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306 and shiftedMonth 10, which is 1
    // January 1970.
    days += 719468;
    // Floor division, so negative day counts fall in the era before.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<int>(days - era * 146097);
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

// Kept in one place: every saved file goes through the same writer.
Result<void> WriteSavedFile(const std::filesystem::path& path, const std::string& text) {
    return WriteFileAtomically(path, text);
}

SavedCharacter MakeSavedCharacter(const GameSystem& rules, const Character& character, std::int16_t startingGold,
                                  std::uint8_t strengthPercentile, int rollingMethod, RulesIdentity identity,
                                  std::int64_t madeAt) {
    SavedCharacter saved;
    saved.Name = character.Name;
    saved.RaceIndex = character.RaceIndex;
    saved.ClassIndex = character.ClassIndex;
    // Names are filled in only for indices the rules hold; otherwise they stay empty, as for a
    // character with no class.
    if (character.RaceIndex >= 0 && character.RaceIndex < rules.RaceCount())
        saved.RaceName = At(rules.Races, character.RaceIndex).Name;
    if (character.ClassIndex >= 0 && character.ClassIndex < rules.ClassCount())
        saved.ClassName = At(rules.Classes, character.ClassIndex).Name;
    saved.RolledScores = character.RolledScores;
    saved.AdjustedScores = character.AdjustedScores;
    saved.StartingGold = startingGold;
    saved.StrengthPercentile = strengthPercentile;
    saved.RollingMethod = rollingMethod;
    saved.Made = IsoUtcTime(madeAt);
    saved.Rules = std::move(identity);
    return saved;
}

std::string IsoUtcTime(std::int64_t secondsSinceEpoch) {
    // Rounds toward earlier days for negative times: -1 gives day -1 and second 86399, that is
    // 1969-12-31T23:59:59Z.
    const std::int64_t days = (secondsSinceEpoch >= 0 ? secondsSinceEpoch : secondsSinceEpoch - 86399) / 86400;
    const auto second = static_cast<int>(secondsSinceEpoch - days * 86400);
    std::int64_t year = 0;
    int month = 0, day = 0;
    CivilDate(days, year, month, day);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(year), month, day,
                  second / 3600, second / 60 % 60, second % 60);
    return text;
}

Result<std::filesystem::path> CharacterFilePath(const std::filesystem::path& folder, const std::string& name) {
    if (name.empty())
        return Problem{0, "a character's name cannot be empty"};
    // The same names are refused as for an export, with the same words.
    if (std::optional<std::string> unsafe = sheet::UnsafeNameReason(name))
        return Problem{0, *unsafe};
    return folder / (name + std::string(kCharacterFileExtension));
}

std::string CharacterFileText(const SavedCharacter& character) {
    return CharacterToJson(character).dump(2) + "\n";
}

Result<SavedCharacter> ParseCharacterFile(std::string_view text) {
    // Checked before parsing, so oversized text is never handed to the JSON parser.
    if (text.size() > kLargestCharacterFile)
        return Problem{0, "the file is too large (more than 64 KiB)"};
    try {
        return CharacterFromJson(ParseJsonText(text), "");
    } catch (const FileRefused& refusal) {
        return Problem{0, refusal.what()};
    }
}

Result<SavedCharacter> ReadCharacterFile(const std::filesystem::path& path) {
    Result<std::string> text = ReadRegularFileUpTo(path, kLargestCharacterFile, "64 KiB");
    if (!text)
        return text.Error();
    return ParseCharacterFile(text.Value());
}

Result<void> WriteCharacterFile(const std::filesystem::path& path, const SavedCharacter& character) {
    std::string text;
    try {
        text = CharacterFileText(character);
    } catch (const Json::type_error&) {
        return Problem{0, "the character cannot be saved: a name is not valid UTF-8 text"};
    }
    // Never write what could not be read back as it was.
    Result<SavedCharacter> readBack = ParseCharacterFile(text);
    if (!readBack)
        return Problem{0, "the character cannot be saved: " + readBack.Error().Reason};
    return WriteSavedFile(path, text);
}

}  // namespace qel::generator
