// Text bound for a terminal. A rules file may hold any byte but a line end in its names, and an
// escape sequence printed as it stands retitles, recolours or clears the user's terminal; so
// messages and human-readable reports show such characters escaped. JSON output and written files
// stay exact.
#pragma once

#include <string>
#include <string_view>

namespace qel::cli {

// Control characters (below 32, 127, and U+0080 to U+009F) as \xHH or \uHHHH; line feeds stay
// when keepLineFeeds is set, for reports of several lines.
std::string ForTerminal(std::string_view text, bool keepLineFeeds = false);

// "1 race", "2 races": a count as people write it.
std::string Counted(long long count, std::string_view one, std::string_view many);

}  // namespace qel::cli
