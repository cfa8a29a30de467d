// qel sheet --character: a saved character exported as the generator exports the character it shows.
#pragma once

#include "cli/arguments.h"
#include "cli/commands.h"

namespace qel::cli {

// The options that make a character rather than read one; --character takes none of them.
inline constexpr const char* kMakingOptions[] = {"--scores", "--race", "--class", "--name", "--seed"};

// Reads the character file --character names, checks it against the rules it was made under and
// exports it (or prints its details) with the gold and percentile it was saved with.
int RunSheetOfCharacter(const Arguments& args, Streams io);

}  // namespace qel::cli
