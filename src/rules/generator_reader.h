// The generator's readers: a rules file read into a fresh GameSystem, with the generator's types.
#pragma once

#include <filesystem>
#include <string_view>

#include "rules/model.h"
#include "rules/result.h"
#include "rules/rules_format.h"

namespace qel {

// Reads the bytes of a version-1 or version-2 file; the two differ only at the end of each race
// block. The rules come back only when the whole layout was read; otherwise the reason, naming
// the line. Beyond the types of each field, a race or class count above 255 (kEditorListLimit) and
// a name longer than 255 characters (kLongestName) are refused.
Result<GameSystem> ParseGeneratorRulesOfVersion(std::string_view bytes, int version);

// Reads a file of either version, chosen by its first line. Only the reader's checks apply: the
// generator's refusals come on top in ReadInstallableRules (rules_refusals.h), which every load that
// installs rules goes through.
Result<Versioned<GameSystem>> ReadGeneratorRulesFile(const std::filesystem::path& path);
Result<Versioned<GameSystem>> ParseGeneratorRulesFile(std::string_view bytes);

}  // namespace qel
