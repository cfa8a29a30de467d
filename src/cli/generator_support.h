// What the generator commands (roll, odds, why, sheet, party) share: the rules they run under, the
// naming of a race or class by name or index, and the scores given on the command line.
#pragma once

#include <optional>
#include <string>

#include "cli/command_support.h"
#include "generator/session.h"

namespace qel::cli {

// Installs the --rules file into the session as Tolvenar would, or the built-in rules without
// one. A file Tolvenar would refuse is reported and gives false.
bool InstallRules(generator::GeneratorSession& session, const Arguments& args, std::ostream& err);

// A race or class named by its index or by its name, compared without regard to case; throws
// InputRefused when nothing matches.
int ResolveRace(const GameSystem& rules, const std::string& text);
int ResolveClass(const GameSystem& rules, const std::string& text);

// The six rolled scores of --scores, comma-separated in ability order, each 0 to 255; throws
// UsageError otherwise.
Scores ParseScores(const std::string& text);

}  // namespace qel::cli
