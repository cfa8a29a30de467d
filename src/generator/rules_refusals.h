// The rules sets the generator will not install although the reader accepts them: sets under
// which no roll could ever be accepted, or whose figures would not fit the character's fields.
#pragma once

#include <filesystem>
#include <optional>

#include "rules/model.h"
#include "rules/read_error.h"

namespace qel::gen {

// The reason the generator refuses these rules, or nothing.
std::optional<ReadError> FindGeneratorRefusal(const GameSystem& rules);

// A rules file read as the generator installs it: the reader's checks, then the refusals above.
ReadResult<GameSystem> ReadRulesForGenerator(const std::filesystem::path& path);

}  // namespace qel::gen
