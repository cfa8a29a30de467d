// The rules sets the generator will not install although its reader accepts them: sets under
// which no roll could ever be accepted, or whose figures would not fit the character's fields, or
// that name no ability for the thief-skill or languages row, so that no sheet could be built.
// Tolvenar's load, Quillorn and qel all judge rules here, so that they never disagree.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/generator_reader.h"
#include "rules/model.h"
#include "rules/result.h"
#include "rules/rules_problem.h"

namespace qel {

// Every reason the generator refuses these rules, in the order it finds them (the first is the
// one its load reports).
std::vector<RulesProblem> FindRefusals(const GameSystem& rules);

// The reason the generator refuses these rules, or nothing.
std::optional<RulesProblem> FindFirstRefusal(const GameSystem& rules);

// Rules read as the generator installs them: the reader's checks (ParseGeneratorRulesFile), then
// the refusals above, each naming its line.
Result<Versioned<GameSystem>> ParseInstallableRules(std::string_view bytes);
Result<Versioned<GameSystem>> ReadInstallableRulesFile(const std::filesystem::path& path);
Result<GameSystem> ReadInstallableRules(const std::filesystem::path& path);

std::string RaceLabel(const GameSystem& rules, int race);
std::string ClassLabel(const GameSystem& rules, int cls);

}  // namespace qel
