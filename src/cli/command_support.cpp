/*
 * Holds what every qel command shares. RunWithArguments parses the words, answers --help and runs
 * the command body. It turns each exception the body throws into a message on the error stream and
 * an exit code. ReportReadError and ReportFailure shape a file's refusal, and FinishOutput turns a
 * failed write into a failing exit. Text that comes from input or from exceptions passes through
 * ForTerminal before it is printed.
 */
#include "cli/command_support.h"

#include "cli/terminal_text.h"

namespace qel::cli {
namespace {

// A usage of several lines on one, for the line that follows a usage error.
std::string OneLine(const std::string& usage) {
    // Each run of blanks and newlines collapses into one space, so "a\n  b" becomes "a b".
    std::string line;
    bool blank = false;
    for (char c : usage) {
        const bool space = c == ' ' || c == '\n';
        if (space && blank)
            continue;
        line += space ? ' ' : c;
        blank = space;
    }
    return line;
}

}  // namespace

int RunWithArguments(const std::vector<std::string>& args, Streams io, const std::string& usage,
                     const std::string& help, const std::set<std::string>& flags, const std::set<std::string>& options,
                     const std::function<int(const Arguments&)>& body) {
    std::set<std::string> allFlags = flags;
    // Adding "--help" here makes "--help" and "-h" work for every command without each one listing
    // it.
    allFlags.insert("--help");
    try {
        Arguments parsed = ParseArguments(args, allFlags, options);
        if (parsed.Has("--help")) {
            io.Out << "usage: " << usage << "\n\n" << help;
            return kExitOk;
        }
        return body(parsed);
    } catch (const InputRefused& refusal) {
        io.Err << "qel: " << ForTerminal(refusal.what()) << "\n";
        return kExitRefused;
    } catch (const UsageError& error) {
        io.Err << "qel: " << ForTerminal(error.what()) << "\nqel: usage: " << OneLine(usage) << "\n";
        return kExitUsage;
    } catch (const std::exception& failure) {
        // What the libraries throw (a folder that vanished, memory running out) ends the command
        // with its reason, never with an abort.
        io.Err << "qel: " << ForTerminal(failure.what()) << "\n";
        return kExitRefused;
    }
}

void ReportFailure(std::ostream& err, const std::string& what, const Problem& problem) {
    err << "qel: " << ForTerminal(what) << ": " << ForTerminal(problem.Message()) << "\n";
}

bool ReasonNamesFile(const std::string& reason, const std::string& file) {
    // Since reason.size() > file.size(), reason[file.size()] is in range. File "a" with reason "a:
    // gone" matches; with reason "abc: x" it does not.
    return !file.empty() && reason.size() > file.size() && reason.compare(0, file.size(), file) == 0 &&
           reason[file.size()] == ':';
}

void ReportReadError(std::ostream& err, const std::string& file, const Problem& error) {
    if (error.Line > 0)
        err << ForTerminal(file) << ":" << error.Line << ": error: " << ForTerminal(error.Reason) << "\n";
    else if (ReasonNamesFile(error.Reason, file))
        err << "qel: " << ForTerminal(error.Reason) << "\n";
    else
        ReportFailure(err, file, error);
}

int FinishOutput(const Result<void>& outputWritten, std::ostream& err, int exit) {
    if (outputWritten)
        return exit;
    ReportFailure(err, "cannot write to standard output", outputWritten.Error());
    // A failed write turns success into 1 but keeps a code that is already nonzero, such as 2.
    return exit == kExitOk ? kExitRefused : exit;
}

}  // namespace qel::cli
