// What the commands share: parsing with usage errors, reporting refusals compiler-style.
#pragma once

#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "rules/result.h"

namespace qel::cli {

// The arguments are well formed but name something that cannot be (a race the rules lack, scores
// no race accepts): the command prints the reason and exits 1.
class InputRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses args; on "--help" or "-h" prints help and returns kExitOk, on a usage error prints it with the
// usage line and returns kExitUsage; on InputRefused prints the reason and returns kExitRefused;
// otherwise runs body.
int RunWithArguments(const std::vector<std::string>& args, Streams io, const std::string& usage,
                     const std::string& help, const std::set<std::string>& flags, const std::set<std::string>& options,
                     const std::function<int(const Arguments&)>& body);

// "qel: WHAT: PROBLEM": how qel says every failure that is not a line of a file, WHAT naming what
// failed ("Could not write to sheet.pdf") and the problem's message following.
void ReportFailure(std::ostream& err, const std::string& what, const Problem& problem);

// Whether the reason already leads with the file as a report would ("FILE: ..."). Only a leading
// "FILE:" counts: a short file name ("a") found elsewhere in the reason names nothing.
bool ReasonNamesFile(const std::string& reason, const std::string& file);

// "FILE:LINE: error: REASON"; "qel: FILE: REASON" when no line is concerned (the file cannot be
// read), without the file when the reason leads with it already.
void ReportReadError(std::ostream& err, const std::string& file, const Problem& error);

// The exit code once the command's output has been flushed. Output that did not reach its reader
// (a full disk, a closed pipe) is a failure, reported with the system's reason.
int FinishOutput(const Result<void>& outputWritten, std::ostream& err, int exit);

}  // namespace qel::cli
