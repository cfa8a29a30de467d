// Seeds of the character-file reader: written characters and parties, and a few files just off.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qel::fuzz {

// File names and bytes.
std::vector<std::pair<std::string, std::string>> CharacterSeeds();

}  // namespace qel::fuzz
