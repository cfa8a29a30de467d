// What the commands share: parsing with usage errors, reporting refusals compiler-style.
#pragma once

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "rules/read_error.h"

namespace qel::cli {

// Parses args; on "--help" prints help and returns kExitOk, on a usage error prints it with the
// usage line and returns kExitUsage; otherwise runs body.
int RunWithArguments(const std::vector<std::string>& args, Streams io, const std::string& usage,
                     const std::string& help, const std::set<std::string>& flags, const std::set<std::string>& options,
                     const std::function<int(const Arguments&)>& body);

// "FILE:LINE: error: REASON", or "FILE: error: REASON" when no line is concerned.
void ReportReadError(std::ostream& err, const std::string& file, const ReadError& error);

}  // namespace qel::cli
