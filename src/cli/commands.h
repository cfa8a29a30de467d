// The qel subcommands. Each takes its own arguments (after the command word) and writes to the
// given streams; the result is the exit code: 0 ok, 1 input refused, 2 usage.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace qel::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

struct Streams {
    std::ostream& Out;
    std::ostream& Err;
};

using CommandFunction = int (*)(const std::vector<std::string>& args, Streams io);

struct Command {
    const char* Name;
    const char* Summary;
    CommandFunction Run;
};

int CheckCommand(const std::vector<std::string>& args, Streams io);
int DumpCommand(const std::vector<std::string>& args, Streams io);
int ConvertCommand(const std::vector<std::string>& args, Streams io);
int RollCommand(const std::vector<std::string>& args, Streams io);
int OddsCommand(const std::vector<std::string>& args, Streams io);
int SheetCommand(const std::vector<std::string>& args, Streams io);
int PartyCommand(const std::vector<std::string>& args, Streams io);
int WhyCommand(const std::vector<std::string>& args, Streams io);
int CharacterCommand(const std::vector<std::string>& args, Streams io);

// Every command, in the order "qel --help" lists them.
const std::vector<Command>& AllCommands();

// Runs "qel ARGS...": the command word first.
int RunQel(const std::vector<std::string>& args, Streams io);

}  // namespace qel::cli
