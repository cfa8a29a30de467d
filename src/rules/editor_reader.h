// The editor's readers: a rules file read into a fresh EditorRules, with the editor's types.
#pragma once

#include <filesystem>
#include <string_view>

#include "rules/editor_model.h"
#include "rules/read_error.h"
#include "rules/rules_format.h"

namespace qel {

// Beyond the type of each field, the editor refuses a race or class count outside 1..255 and a race
// listing more than 255 classes, since it cannot hold them.
ReadResult<EditorRules> LoadGameSystem1(const std::filesystem::path& path);
ReadResult<EditorRules> LoadGameSystem2(const std::filesystem::path& path);
ReadResult<EditorRules> ParseEditorRules(std::string_view bytes, int version);

// Reads a file of either version, chosen by its first line.
ReadResult<Versioned<EditorRules>> ReadRulesFileForEditor(const std::filesystem::path& path);
ReadResult<Versioned<EditorRules>> ParseRulesForEditor(std::string_view bytes);

}  // namespace qel
