// The names file of a party: one name a line, line ends of either kind (CRLF or LF), UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/result.h"

namespace qel::generator {

// The names in file order. Blank lines (empty or only blanks) hold no name and are skipped; a
// leading UTF-8 byte-order mark is dropped. A line that is not UTF-8 or holds a tab or another
// control character, or is longer than 255 characters (kLongestName), is refused with its line
// number, since no sheet could print it.
Result<std::vector<std::string>> PartyNamesFromText(std::string_view text);

}  // namespace qel::generator
