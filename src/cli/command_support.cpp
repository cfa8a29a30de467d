#include "cli/command_support.h"

namespace qel::cli {

int RunWithArguments(const std::vector<std::string>& args, Streams io, const std::string& usage,
                     const std::string& help, const std::set<std::string>& flags, const std::set<std::string>& options,
                     const std::function<int(const Arguments&)>& body) {
    std::set<std::string> allFlags = flags;
    allFlags.insert("--help");
    try {
        Arguments parsed = ParseArguments(args, allFlags, options);
        if (parsed.Has("--help")) {
            io.Out << "usage: " << usage << "\n\n" << help;
            return kExitOk;
        }
        return body(parsed);
    } catch (const InputRefused& refusal) {
        io.Err << "qel: " << refusal.what() << "\n";
        return kExitRefused;
    } catch (const UsageError& error) {
        io.Err << "qel: " << error.what() << "\nusage: " << usage << "\n";
        return kExitUsage;
    }
}

void ReportReadError(std::ostream& err, const std::string& file, const ReadError& error) {
    err << file;
    if (error.Line > 0)
        err << ":" << error.Line;
    err << ": error: " << error.Reason << "\n";
}

}  // namespace qel::cli
