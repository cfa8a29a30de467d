// The rules as JSON, in the shape each program holds them after reading.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "rules/editor_model.h"
#include "rules/model.h"

namespace qel::cli {

// version: the file's version, or nothing for the built-in rules (written as null).
nlohmann::ordered_json RulesToJson(const GameSystem& rules, std::optional<int> version);
nlohmann::ordered_json RulesToJson(const EditorRules& rules, std::optional<int> version);

}  // namespace qel::cli
