// The rules sets the generator will not install although the reader accepts them: sets under
// which no roll could ever be accepted, or whose figures would not fit the character's fields,
// or that name no ability for the thief-skill or languages row, so that no sheet could be built.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "generator/rules_places.h"
#include "rules/generator_reader.h"
#include "rules/model.h"
#include "rules/result.h"

namespace qel::generator {

struct GeneratorRefusal {
    RulesPlace Place;  // where the file holds what is refused
    std::string Reason;
};

// The reason the generator refuses these rules, or nothing.
std::optional<GeneratorRefusal> FindGeneratorRefusal(const GameSystem& rules);

// Rules bytes read as the generator installs them: the reader's checks, then the refusals above,
// each naming its line.
Result<Versioned<GameSystem>> ParseRulesForInstalling(std::string_view bytes);
Result<Versioned<GameSystem>> ReadRulesFileForInstalling(const std::filesystem::path& path);
Result<GameSystem> ReadRulesForGenerator(const std::filesystem::path& path);

// "race "Elf"", or "race 3" (counted from 1) for a race without a name; the same for classes.
std::string RaceLabel(const GameSystem& rules, int race);
std::string ClassLabel(const GameSystem& rules, int cls);

}  // namespace qel::generator
