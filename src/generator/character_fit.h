// Whether a saved character can be shown under rules other than the ones it was made under: its
// race and class must be there, at the same index and by the same name, and accept its scores.
// What the rules derive (the adjustments, and from them saving throws and skills) then comes from
// these rules, never from the file.
#pragma once

#include "generator/character_file.h"
#include "rules/model.h"
#include "rules/result.h"

namespace qel::generator {

// The character as these rules make it: name, race, class and rolled scores from the file, the
// adjusted scores derived here. Refused, in the words "Why not?" uses ("Dwarf: Con 9, needs at
// least 11"), when the race or class is missing, renamed, or does not accept the scores.
Result<Character> CharacterUnderRules(const GameSystem& rules, const SavedCharacter& saved);

// A character of the roll history still fits the rules it was rolled under: as CheckAgainstRules,
// but a roll may have no class chosen (kNone).
bool FitsOwnRules(const GameSystem& rules, const SavedCharacter& saved);

}  // namespace qel::generator
