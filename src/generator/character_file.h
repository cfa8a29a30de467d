// A character kept in a file of its own ("Maren.tolvenar"): UTF-8 JSON that names the rules it
// was made under, so that it can be judged against them again wherever it is opened.
//
// Reading is two steps. ReadCharacterFile (or ParseCharacterJson) checks that the file is a
// character file this version can read and that every field has its type and range;
// CheckAgainstRules then checks that the rules hold the race and class it names and derive its
// adjusted scores. Each refusal names the key at fault.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "rules/model.h"
#include "rules/result.h"
#include "rules/rules_identity.h"

namespace qel::generator {

inline constexpr std::string_view kCharacterFileExtension = ".tolvenar";
inline constexpr std::string_view kCharacterFormat = "qel-character";
// The newest version this program writes and reads; older versions stay readable.
inline constexpr int kCharacterFileVersion = 1;
// No character file comes near this: the longest names and path take a few kilobytes.
inline constexpr std::uintmax_t kLargestCharacterFile = std::uintmax_t{64} * 1024;

struct SavedCharacter {
    std::string Name;
    std::int16_t RaceIndex = 0;
    std::string RaceName;
    std::int16_t ClassIndex = 0;
    std::string ClassName;
    Scores RolledScores{};
    Scores AdjustedScores{};
    std::int16_t StartingGold = 0;
    std::uint8_t StrengthPercentile = 1;  // 1..100
    int RollingMethod = 0;                // 0..6, as the rolling-method dialog numbers them
    std::string Made;                     // "2026-12-14T19:23:43Z": UTC, to the second
    RulesIdentity Rules;

    bool operator==(const SavedCharacter&) const = default;
};

// The record of a character with a race and a class, with the figures drawn for it, made at the
// given time (seconds since 1970-01-01 UTC, from the caller's clock).
SavedCharacter MakeSavedCharacter(const GameSystem& rules, const Character& character, std::int16_t startingGold,
                                  std::uint8_t strengthPercentile, int rollingMethod, RulesIdentity identity,
                                  std::int64_t madeAt);

// "YYYY-MM-DDTHH:MM:SSZ" for seconds since 1970-01-01 UTC.
std::string IsoUtcTime(std::int64_t secondsSinceEpoch);

// "Maren.tolvenar" in the given folder: the file a character is kept in. Refuses a name that would
// put the file elsewhere or hide it (a slash, a backslash, a colon, only dots), as exports do.
Result<std::filesystem::path> CharacterFilePath(const std::filesystem::path& folder, const std::string& name);

// The JSON text of the file: keys in a fixed order, two blanks an indent, a line feed at the end.
std::string CharacterFileText(const SavedCharacter& character);

// Parses and shape-checks the text of a character file.
Result<SavedCharacter> ParseCharacterFile(std::string_view text);

// Reads a character file: only a regular file no larger than kLargestCharacterFile, without
// waiting on a pipe.
Result<SavedCharacter> ReadCharacterFile(const std::filesystem::path& path);

// Writes the file through the suite's atomic writer; refuses a record the reader would refuse.
Result<void> WriteCharacterFile(const std::filesystem::path& path, const SavedCharacter& character);

// Why these rules do not fit the character: an index the rules do not hold, a name that is not
// theirs, adjusted scores they do not derive, a race or class that no longer accepts the scores.
// Nothing when they fit. The key prefix names the character within a larger file ("members[2].").
std::optional<Problem> CheckAgainstRules(const SavedCharacter& character, const GameSystem& rules,
                                         const std::string& keyPrefix = "");

}  // namespace qel::generator
