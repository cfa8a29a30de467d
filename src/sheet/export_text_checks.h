// Texts an export cannot hold: a line break, a tab or another control character in the character's
// name or in a text of the rules that the document prints would break the document's lines (and
// the file's name), and so would a text longer than 255 characters (kLongestName) break the page, so
// the export is refused with the reason instead.
#pragma once

#include <optional>
#include <string>

#include "rules/model.h"

namespace qel::sheet {

// Why the character cannot be exported under these rules, naming the text at fault; or nothing.
// The texts of the race and class are checked only when both are valid indices.
std::optional<std::string> UnprintableTextReason(const GameSystem& rules, const Character& character);

}  // namespace qel::sheet
