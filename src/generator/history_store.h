// The roll history as it outlives a run: for each of the most recently used rules, the characters
// rolled under them, and the character files opened or saved most recently. Kept in one JSON file
// ("history.json" in the state folder), of the same family as character files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "generator/character_file.h"
#include "rules/result.h"
#include "rules/rules_identity.h"

namespace qel::generator {

inline constexpr std::string_view kHistoryFormat = "qel-history";
inline constexpr int kHistoryFileVersion = 1;
inline constexpr std::string_view kHistoryFileName = "history.json";
// Characters kept per rules, and rules kept: the least recently used rules are forgotten.
inline constexpr std::size_t kHistoryCharactersPerRules = 1000;
inline constexpr std::size_t kHistoryRulesKept = 8;

// The characters rolled under one rules, oldest first. Each character's Name is the name box's
// text, which may be empty; a race or class not chosen is kNone.
struct RulesHistory {
    RulesIdentity Rules;
    std::deque<SavedCharacter> Characters;  // a deque: a roll forgets the oldest at no cost

    bool operator==(const RulesHistory&) const = default;
};

struct StoredHistory {
    std::vector<RulesHistory> ByRules;  // most recently used first
    std::vector<std::string> RecentCharacterFiles;

    bool operator==(const StoredHistory&) const = default;
};

// Makes the rules the most recently used, with an empty history if they have none yet; the least
// recently used beyond kHistoryRulesKept are forgotten. Returns their history.
RulesHistory& UseRules(StoredHistory& history, const RulesIdentity& rules);

// Adds a character under its own rules (which become the most recently used); the oldest beyond
// kHistoryCharactersPerRules is forgotten.
void AddRolledCharacter(StoredHistory& history, const SavedCharacter& character);

// The characters kept for these rules, oldest first; empty when there are none.
std::vector<SavedCharacter> CharactersUnder(const StoredHistory& history, const RulesIdentity& rules);

std::string HistoryFileText(const StoredHistory& history);
// Refuses a damaged file, a newer version's, or one holding more than this program keeps.
Result<StoredHistory> ParseHistoryFile(std::string_view text);
// A missing file is an empty history; anything but a regular file is refused without waiting.
Result<StoredHistory> ReadHistoryFile(const std::filesystem::path& path);
// Writes through the atomic writer, making the folder first if need be.
Result<void> WriteHistoryFile(const std::filesystem::path& path, const StoredHistory& history);

// Renames a file that could not be read to "NAME.damaged-YYYYMMDDTHHMMSS" (UTC, from the caller's
// clock, seconds since 1970) so that a fresh one can begin; "-2", "-3"... follow when that name is
// taken. Never deletes and never replaces a file. Returns the new name.
Result<std::filesystem::path> SetAsideDamagedFile(const std::filesystem::path& path, std::int64_t now);

}  // namespace qel::generator
