// qel roll, with the clock it times the search by passed in, so that tests can run out its time.
#pragma once

#include <string>
#include <vector>

#include "cli/commands.h"
#include "generator/random_source.h"

namespace qel::cli {

int RunRollCommand(const std::vector<std::string>& args, Streams io, generator::Clock& clock);

}  // namespace qel::cli
