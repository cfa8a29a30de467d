// A party kept in a file of its own: every member whole, as a character file holds it, and the
// bytes of each custom rules file the members were made under, once, so that the file travels
// alone and every member can be judged and sheeted anywhere.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/character_file.h"
#include "rules/model.h"
#include "rules/result.h"

namespace qel::generator {

inline constexpr std::string_view kPartyFileExtension = ".tolvenar-party";
inline constexpr std::string_view kPartyFormat = "qel-party";
inline constexpr int kPartyFileVersion = 1;
inline constexpr int kMostPartyMembers = 1000;

struct SavedParty {
    std::vector<SavedCharacter> Members;
    std::map<std::string, std::string> RulesFiles;  // the bytes of each custom rules file, by SHA-256

    bool operator==(const SavedParty&) const = default;
};

std::string PartyFileText(const SavedParty& party);

// Parses and shape-checks the text of a party file: each member as a character file is checked,
// each embedded rules file's bytes against its SHA-256, every custom member's rules present and
// every embedded file some member's.
Result<SavedParty> ParsePartyFile(std::string_view text);
Result<SavedParty> ReadPartyFile(const std::filesystem::path& path);

// Refuses a party the reader would refuse.
Result<void> WritePartyFile(const std::filesystem::path& path, const SavedParty& party);

// A character file as a party of one (with no rules embedded), or a party file: whichever the
// file's "format" says.
struct SavedCharacters {
    bool IsParty = false;
    SavedParty Party;
};
Result<SavedCharacters> ParseCharacterOrPartyFile(std::string_view text);
Result<SavedCharacters> ReadCharacterOrPartyFile(const std::filesystem::path& path);

// Each member judged against the rules it was made under: the built-in rules given, or the
// embedded file with its SHA-256. The first member that does not fit, by its key.
std::optional<Problem> CheckPartyAgainstRules(const SavedParty& party, const GameSystem& builtInRules);

// The rules a custom rules file's bytes hold, as the generator would install them.
Result<GameSystem> RulesFromBytes(std::string_view bytes);

}  // namespace qel::generator
