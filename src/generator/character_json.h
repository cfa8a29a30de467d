// The JSON of one character, as a character file holds it and as a party file holds each member.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "generator/character_file.h"
#include "generator/json_fields.h"

namespace qel::generator {

// Where a character record is kept. A saved file's character is finished (named, with a race and a
// class); the roll history also keeps one still being made: an empty name, kNone for race or class.
enum class CharacterRecordKind { Saved, Rolled };

OrderedJson CharacterToJson(const SavedCharacter& character);

// Checks the format, version, every key's type and range; throws FileRefused naming the key, key
// being where the character stands in the file ("" for a file of its own, "members[2]").
SavedCharacter CharacterFromJson(const Json& json, const std::string& key,
                                 CharacterRecordKind kind = CharacterRecordKind::Saved);

// The "rules" object of a character record.
OrderedJson RulesToJson(const RulesIdentity& rules);
RulesIdentity RulesFromJson(const JsonFields& fields);

// Writes a character or party file through the suite's atomic writer.
Result<void> WriteSavedFile(const std::filesystem::path& path, const std::string& text);

// Whether text is a time as IsoUtcTime writes it, a real date and time of day.
bool IsIsoUtcTime(const std::string& text);

}  // namespace qel::generator
