#include <ostream>

#include "cli/commands.h"

namespace qel::cli {

const std::vector<Command>& AllCommands() {
    static const std::vector<Command> commands = {
        {"check", "read a rules file and say whether it can be used", &CheckCommand},
        {"dump", "print a rules file (or the built-in rules) as JSON", &DumpCommand},
        {"convert", "read a rules file and write it in the current layout", &ConvertCommand},
        {"roll", "roll characters as the character generator does", &RollCommand},
        {"odds", "the exact chance that one roll gives a race and class", &OddsCommand},
        {"sheet", "export one character from given scores, race and class", &SheetCommand},
    };
    return commands;
}

int RunQel(const std::vector<std::string>& args, Streams io) {
    const auto usage = [&](std::ostream& out) {
        out << "usage: qel COMMAND [OPTIONS]\n\nCommands:\n";
        for (const Command& command : AllCommands())
            out << "  " << command.Name << "\t" << command.Summary << "\n";
        out << "\n'qel COMMAND --help' tells more about a command.\n";
    };
    if (args.empty()) {
        usage(io.Err);
        return kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        usage(io.Out);
        return kExitOk;
    }
    for (const Command& command : AllCommands())
        if (args[0] == command.Name)
            return command.Run({args.begin() + 1, args.end()}, io);
    io.Err << "qel: unknown command '" << args[0] << "'\n";
    usage(io.Err);
    return kExitUsage;
}

}  // namespace qel::cli
