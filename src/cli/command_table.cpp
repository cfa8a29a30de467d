/*
 * Dispatches on qel's first word. RunQel answers the help and version words itself. Otherwise it
 * finds the command of that name in AllCommands and hands it the remaining words. The same table
 * drives the help listing, so a command added to it is both runnable and listed.
 */
#include <algorithm>
#include <cstring>
#include <ostream>

#include "cli/commands.h"
#include "cli/terminal_text.h"
#include "qel/version.h"

namespace qel::cli {

const std::vector<Command>& AllCommands() {
    // The function-local static is built once, on the first call. The order here is the help
    // order, and names are matched exactly, so case matters.
    static const std::vector<Command> commands = {
        {"check", "read a rules file and say whether it can be used", &CheckCommand},
        {"dump", "print a rules file (or the built-in rules) as JSON", &DumpCommand},
        {"convert", "read a rules file and write it in the current layout", &ConvertCommand},
        {"roll", "roll characters as the character generator does", &RollCommand},
        {"odds", "the exact chance that one roll gives a race and class", &OddsCommand},
        {"sheet", "export one character from given scores, race and class", &SheetCommand},
        {"party", "roll a party of characters as one PDF (a sheet a page) or JSON lines", &PartyCommand},
        {"why", "which races given scores do not allow and which classes a race does not offer", &WhyCommand},
        {"character", "check a character or party file and print one line per character", &CharacterCommand},
    };
    return commands;
}

namespace {

constexpr const char* kVersionLine = "qel " QEL_VERSION;
constexpr const char* kUsageLine = "usage: qel COMMAND [OPTIONS]";
constexpr const char* kSeeHelp = "'qel --help' lists the commands";

// The command list with the summaries lined up by blanks: a tab stop depends on the terminal.
void PrintHelp(std::ostream& out) {
    std::size_t widest = 0;
    for (const Command& command : AllCommands())
        widest = std::max(widest, std::strlen(command.Name));
    out << kUsageLine << "\n       qel --version\n\nCommands:\n";
    for (const Command& command : AllCommands())
        out << "  " << command.Name << std::string(widest + 2 - std::strlen(command.Name), ' ') << command.Summary
            << "\n";
    out << "\n'qel COMMAND --help' (or -h) tells more about a command.\n";
}

}  // namespace

int RunQel(const std::vector<std::string>& args, Streams io) {
    if (args.empty()) {
        io.Err << "qel: no command given; " << kSeeHelp << "\nqel: " << kUsageLine << "\n";
        return kExitUsage;
    }
    // Help and version are recognised only as the first word; after a command word they go to that
    // command's own parser.
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintHelp(io.Out);
        return kExitOk;
    }
    if (args[0] == "--version" || args[0] == "-V") {
        io.Out << kVersionLine << "\n";
        return kExitOk;
    }
    for (const Command& command : AllCommands())
        if (args[0] == command.Name)
            return command.Run({args.begin() + 1, args.end()}, io);
    // An unknown command exits 2, as a usage error does.
    io.Err << "qel: unknown command '" << ForTerminal(args[0]) << "'; " << kSeeHelp << "\n";
    return kExitUsage;
}

}  // namespace qel::cli
