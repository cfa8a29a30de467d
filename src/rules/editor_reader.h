// The editor's readers: a rules file read into a fresh EditorRules, with the editor's types.
#pragma once

#include <filesystem>
#include <string_view>

#include "rules/editor_model.h"
#include "rules/result.h"
#include "rules/rules_format.h"

namespace qel {

// Reads the bytes of a version-1 or version-2 file. Beyond the type of each field, the editor
// refuses a race or class count outside 1..255 and a race listing more than 255 classes, since it
// cannot hold them.
Result<EditorRules> ParseEditorRulesOfVersion(std::string_view bytes, int version);

// Reads a file of either version, chosen by its first line.
Result<Versioned<EditorRules>> ReadEditorRulesFile(const std::filesystem::path& path);
Result<Versioned<EditorRules>> ParseEditorRulesFile(std::string_view bytes);

}  // namespace qel
