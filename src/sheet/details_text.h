// The text of the character details window.
#pragma once

#include <string>

#include "rules/message.h"
#include "sheet/character_sheet.h"

namespace qel::sheet {

// The heading, gold, slots and languages, the five saving throws and, for a class with thief
// skills, the skills, with CRLF line ends. The window shows neither name, scores nor extra points,
// and ignores the add-languages option. UTF-8, as the window shows it.
std::string DetailsText(const GameSystem& rules, const CharacterSheet& sheet);

// What the details window shows instead of a half-filled text when the sheet cannot be built
// (only custom rules can make a score fall below the tables' first row).
Message DetailsRefusal(const std::string& reason);

}  // namespace qel::sheet
