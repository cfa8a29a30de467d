// qel character: reads a character file (or a party file), checks it against the rules each
// character was made under, and prints one line per character.
#include <ostream>
#include <sstream>

#include "cli/command_support.h"
#include "cli/saved_rules.h"
#include "cli/terminal_text.h"
#include "rules/letter_case.h"

namespace qel::cli {
namespace {

const char* const kUsage = "qel character [--rules RULES] FILE";

// Only the usage line is shown on a usage error; this text is printed after it only for --help.
const char* const kHelp =
    "Reads FILE, a character file (such as Maren.tolvenar) or a party file (such as Table.tolvenar-party),\n"
    "checks every character in it against the rules it was made under, and prints one line per\n"
    "character: its name, race, class and adjusted scores. A file that is refused prints\n"
    "'qel: FILE: REASON', naming the key at fault, and exits 1.\n\n"
    "A character made under the built-in rules is checked against this program's built-in rules; one\n"
    "made under a custom rules file against that file, found where it was when the character was made\n"
    "(or given with --rules) and only if its SHA-256 is the one the character names. A party file\n"
    "carries the rules files of its members, and --rules is not needed for it.\n\n"
    "  --rules RULES  the custom rules file a character was made under, if it has moved\n";

// The ability names come from the rules the character was checked under. The static_cast<int>
// makes each score print as a number even when it is held in a character-sized type.
std::string CharacterLine(const generator::SavedCharacter& character, const GameSystem& rules) {
    std::ostringstream line;
    line << character.Name << ": " << Capitalise(character.RaceName) << " " << Capitalise(character.ClassName);
    for (int i = 0; i < kAbilityCount; ++i)
        line << (i ? ", " : "; ") << At(rules.Names.AbilityNames, i) << " "
             << static_cast<int>(At(character.AdjustedScores, i));
    return line.str();
}

int RunCharacter(const Arguments& args, Streams io) {
    // Zero or several files is a usage error, exit 2, before anything is read.
    if (args.Positional.size() != 1)
        throw UsageError("expected exactly one FILE");
    const std::string& file = args.Positional[0];
    try {
        Result<generator::SavedCharacters> read = generator::ReadCharacterOrPartyFile(file);
        if (!read)
            return ReportReadError(io.Err, file, read.Error()), kExitRefused;
        // The rules are settled before the loop, so a refusal from CheckedRules comes before any
        // character line is printed.
        const RulesInForce rules = CheckedRules(read.Value(), {args.Option("--rules")});
        for (const generator::SavedCharacter& member : read.Value().Party.Members)
            io.Out << ForTerminal(CharacterLine(member, rules.Of(member))) << "\n";
        return kExitOk;
    } catch (const SavedFileRefused& refusal) {
        return ReportReadError(io.Err, file, Problem{0, refusal.what()}), kExitRefused;
    }
}

}  // namespace

int CharacterCommand(const std::vector<std::string>& args, Streams io) {
    // --rules is the only option; --help is added by RunWithArguments.
    return RunWithArguments(args, io, kUsage, kHelp, {}, {"--rules"},
                            [&](const Arguments& parsed) { return RunCharacter(parsed, io); });
}

}  // namespace qel::cli
