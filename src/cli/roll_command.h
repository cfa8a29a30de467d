// qel roll, with the clock that gives the default seed passed in, so that tests can fix it.
#pragma once

#include <string>
#include <vector>

#include "cli/commands.h"
#include "generator/random_source.h"

namespace qel::cli {

int RunRollCommand(const std::vector<std::string>& args, Streams io, generator::Clock& clock);

}  // namespace qel::cli
