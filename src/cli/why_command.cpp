// qel why: which races given scores do not allow and which classes a race does not offer, with
// every reason, as the generator's "Why not?" window tells it.
#include <ostream>
#include <utility>

#include "cli/command_support.h"
#include "cli/generator_support.h"
#include "cli/terminal_text.h"
#include "generator/eligibility.h"
#include "generator/why_not.h"
#include "rules/builtin_rules.h"
#include "rules/letter_case.h"
#include "rules/rules_refusals.h"

namespace qel::cli {
namespace {

const char* const kUsage = "qel why --scores S,D,C,I,W,Ch [--race R] [--rules FILE]";

const char* const kHelp =
    "Takes six rolled scores and prints every race of the rules that they do not allow, then every class\n"
    "that race R does not offer with its adjusted scores, each with every reason. Without --race the race\n"
    "is the one the generator's main window would choose for these scores: the first one they allow.\n\n"
    "  --scores LIST  the six rolled scores, comma-separated, in ability order\n"
    "  --race R       a race name (any case) or index\n"
    "  --rules FILE   use a rules file instead of the built-in rules\n";

// The rules --rules names, read as Tolvenar installs them, or the built-in rules without it.
Result<GameSystem> ReadRules(const std::optional<std::string>& file) {
    if (!file)
        return BuildBuiltInRules();
    return ReadInstallableRules(*file);
}

// As the main window after a roll: the first race the scores allow, or none.
int FirstAllowedRace(const GameSystem& rules, const Character& character) {
    for (int r = 0; r < rules.RaceCount(); ++r)
        if (generator::RaceQualifies(rules, character, r))
            return r;
    return kNone;
}

// The race's adjustments on the rolled scores, even for a race the scores do not allow, so that
// its classes can be judged as they would be.
void Adjust(const GameSystem& rules, Character& character) {
    const Race& race = At(rules.Races, character.RaceIndex);
    for (int i = 0; i < kAbilityCount; ++i) {
        const int sum = At(character.RolledScores, i) + At(race.AbilityAdj, i);
        if (sum < 0 || sum > 255)
            throw InputRefused("the " + At(rules.Names.AbilityNames, i) + " score " +
                               std::to_string(At(character.RolledScores, i)) + " with the adjustment of " +
                               Capitalise(race.Name) + " does not fit 0 to 255");
        At(character.AdjustedScores, i) = static_cast<std::uint8_t>(sum);
    }
}

int RunWhy(const Arguments& args, Streams io) {
    const std::optional<std::string> scores = args.Option("--scores");
    if (!scores)
        throw UsageError("--scores is required");
    Character character;
    character.RolledScores = ParseScores(*scores);
    const std::optional<std::string> rulesFile = args.Option("--rules");
    const Result<GameSystem> read = ReadRules(rulesFile);
    if (!read)
        return ReportReadError(io.Err, *rulesFile, read.Error()), kExitRefused;
    const GameSystem& rules = read.Value();
    const std::optional<std::string> race = args.Option("--race");
    character.RaceIndex =
        static_cast<std::int16_t>(race ? ResolveRace(rules, *race) : FirstAllowedRace(rules, character));
    if (character.RaceIndex >= 0)
        Adjust(rules, character);
    for (const std::string& line : generator::WhyNotLines(rules, generator::ExplainWhyNot(rules, character)))
        io.Out << ForTerminal(line) << "\n";
    return kExitOk;
}

}  // namespace

int WhyCommand(const std::vector<std::string>& args, Streams io) {
    return RunWithArguments(args, io, kUsage, kHelp, {}, {"--scores", "--race", "--rules"},
                            [&](const Arguments& parsed) {
                                if (!parsed.Positional.empty())
                                    throw UsageError("unexpected argument " + parsed.Positional[0]);
                                return RunWhy(parsed, io);
                            });
}

}  // namespace qel::cli
