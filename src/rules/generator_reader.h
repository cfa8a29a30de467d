// The generator's readers: a rules file read into a fresh GameSystem, with the generator's types.
#pragma once

#include <filesystem>
#include <string_view>

#include "rules/model.h"
#include "rules/read_error.h"
#include "rules/rules_format.h"

namespace qel {

// Reads a version-2 (ReadSystem2) or version-1 (ReadSystem1) file. The rules come back only when
// the whole layout was read; otherwise the reason, naming the line.
ReadResult<GameSystem> ReadSystem1(const std::filesystem::path& path);
ReadResult<GameSystem> ReadSystem2(const std::filesystem::path& path);

// The same readers over bytes already in memory.
ReadResult<GameSystem> ParseGeneratorRules(std::string_view bytes, int version);

// Reads a file of either version, chosen by its first line.
ReadResult<Versioned<GameSystem>> ReadRulesFileForGenerator(const std::filesystem::path& path);
ReadResult<Versioned<GameSystem>> ParseRulesForGenerator(std::string_view bytes);

}  // namespace qel
