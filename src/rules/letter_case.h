// Letter case for names as both programs show them. Names are UTF-8 but only ever hold what a
// rules file can store, so the letters that matter are those of Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace qel {

// The text with its first character raised to upper case ("half-elf" gives "Half-elf").
std::string Capitalise(std::string_view utf8);

// Every letter in lower case ("High Elf" gives "high elf").
std::string LowerCase(std::string_view utf8);

}  // namespace qel
