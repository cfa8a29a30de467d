// qel character: reads a character file (or a party file), checks it against the rules each
// character was made under, and prints one line per character.
#include <map>
#include <ostream>
#include <sstream>

#include "cli/command_support.h"
#include "cli/terminal_text.h"
#include "generator/party_file.h"
#include "rules/builtin_rules.h"
#include "rules/file_io.h"
#include "rules/letter_case.h"
#include "rules/sha256.h"

namespace qel::cli {
namespace {

const char* const kUsage = "qel character [--rules RULES] FILE";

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

// Why a file cannot be used, with the file named once.
class Refused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The custom rules a lone character was made under: the file given or the one it names, and only
// with the digest it names.
GameSystem CustomRulesFor(const generator::SavedCharacter& character, const std::optional<std::string>& given) {
    const std::string path = given ? *given : character.Rules.Path;
    const std::string named = "the rules file " + path;
    Result<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        throw Refused(named + ": " + bytes.Error().Reason +
                      (given ? "" : " (give the rules the character was made under with --rules)"));
    if (Sha256Hex(bytes.Value()) != character.Rules.Sha256)
        throw Refused(named + " is not the one the character was made under (\"rules.sha256\" is " +
                      character.Rules.Sha256 + ", the file's is " + Sha256Hex(bytes.Value()) + ")");
    Result<GameSystem> rules = generator::RulesFromBytes(bytes.Value());
    if (!rules)
        throw Refused(named + ": the generator refuses it: " + rules.Error().Message());
    return std::move(rules.Value());
}

std::string CharacterLine(const generator::SavedCharacter& character, const GameSystem& rules) {
    std::ostringstream line;
    line << character.Name << ": " << Capitalise(character.RaceName) << " " << Capitalise(character.ClassName);
    for (int i = 0; i < kAbilityCount; ++i)
        line << (i ? ", " : "; ") << At(rules.Names.AbilityNames, i) << " "
             << static_cast<int>(At(character.AdjustedScores, i));
    return line.str();
}

// The rules the characters were made under: the built-in rules and each custom rules file once,
// however many characters name it.
struct RulesInForce {
    GameSystem BuiltIn = BuildBuiltInRules();
    std::map<std::string, GameSystem> Custom;  // by SHA-256

    const GameSystem& Of(const generator::SavedCharacter& character) const {
        return character.Rules.BuiltIn ? BuiltIn : Custom.at(character.Rules.Sha256);
    }
};

// The rules of every character, once each character has been checked against its own.
RulesInForce CheckedRules(const generator::SavedCharacters& read, const std::optional<std::string>& given) {
    RulesInForce rules;
    const generator::SavedParty& party = read.Party;
    if (read.IsParty) {
        // This also refuses embedded rules the generator would not install, so those below all read.
        if (std::optional<Problem> wrong = generator::CheckPartyAgainstRules(party, rules.BuiltIn))
            throw Refused(wrong->Message());
        for (const auto& [digest, bytes] : party.RulesFiles)
            rules.Custom.emplace(digest, generator::RulesFromBytes(bytes).Value());
        return rules;
    }
    const generator::SavedCharacter& character = party.Members.at(0);
    if (!character.Rules.BuiltIn)
        rules.Custom.emplace(character.Rules.Sha256, CustomRulesFor(character, given));
    if (std::optional<Problem> wrong = generator::CheckAgainstRules(character, rules.Of(character)))
        throw Refused(wrong->Message());
    return rules;
}

int RunCharacter(const Arguments& args, Streams io) {
    if (args.Positional.size() != 1)
        throw UsageError("expected exactly one FILE");
    const std::string& file = args.Positional[0];
    try {
        Result<generator::SavedCharacters> read = generator::ReadCharacterOrPartyFile(file);
        if (!read)
            return ReportReadError(io.Err, file, read.Error()), kExitRefused;
        const RulesInForce rules = CheckedRules(read.Value(), args.Option("--rules"));
        for (const generator::SavedCharacter& member : read.Value().Party.Members)
            io.Out << ForTerminal(CharacterLine(member, rules.Of(member))) << "\n";
        return kExitOk;
    } catch (const Refused& refusal) {
        return ReportReadError(io.Err, file, Problem{0, refusal.what()}), kExitRefused;
    }
}

}  // namespace

int CharacterCommand(const std::vector<std::string>& args, Streams io) {
    return RunWithArguments(args, io, kUsage, kHelp, {}, {"--rules"},
                            [&](const Arguments& parsed) { return RunCharacter(parsed, io); });
}

}  // namespace qel::cli
