// qel odds: the exact chance that one Method I roll gives a race (and class).
#include <ostream>

#include "cli/generator_support.h"
#include "cli/odds_all.h"
#include "generator/headless_host.h"
#include "rules/chance_text.h"
#include "rules/odds.h"

namespace qel::cli {
namespace {

// The option combinations are checked before any rules are loaded, so a usage error never depends
// on the rules file.
int PrintOdds(const Arguments& parsed, Streams io) {
    const bool all = parsed.Has("--all");
    if (all && (parsed.Option("--race") || parsed.Option("--class")))
        throw UsageError("--all takes no --race or --class");
    if (!all && parsed.Has("--json"))
        throw UsageError("--json needs --all");
    if (!all && !parsed.Option("--race"))
        throw UsageError("--race or --all is required");
    generator::MersenneRandomSource random;
    generator::SystemClock clock;
    generator::HeadlessHost host;
    generator::GeneratorSession session(random, clock, host);
    // A refused rules file has already been reported by InstallRules, so only the exit code is
    // returned.
    if (!InstallRules(session, parsed, io.Err))
        return kExitRefused;
    const GameSystem& rules = session.ActiveRules();
    if (all) {
        PrintAllOdds(rules, parsed.Has("--json"), io.Out);
        return kExitOk;
    }
    const int race = ResolveRace(rules, *parsed.Option("--race"));
    // Without --class, kAnyClass asks MethodOneOdds for the race alone.
    const int cls = parsed.Option("--class") ? ResolveClass(rules, *parsed.Option("--class")) : kAnyClass;
    const Odds odds = MethodOneOdds(rules, race, cls);
    // The exact probability comes first, then its readable form on a second line.
    io.Out << "probability: " << FormatProbability(odds) << "\n" << FormatChance(odds.Probability()) << "\n";
    return kExitOk;
}

}  // namespace

int OddsCommand(const std::vector<std::string>& args, Streams io) {
    return RunWithArguments(
        args, io, "qel odds [--rules FILE] --race R [--class C] | qel odds --all [--rules FILE] [--json]",
        "Prints the exact probability that one Method I roll (3d6 for each ability in order) allows race R\n"
        "and, with --class, class C for that race, then the same as \"1 in N rolls (P %)\" to two significant\n"
        "digits (\"every roll (100 %)\" when every roll gives it, \"never (0 %)\" when none does). R and C\n"
        "are names (any case) or indices.\n\n"
        "With --all, prints every race and every race with each class it allows.\n\n"
        "  --rules FILE  use a custom rules file instead of the built-in rules\n"
        "  --all         the odds of every race and every allowed race and class\n"
        "  --json        with --all: one JSON object per line (Race, Class, Probability)\n",
        {"--all", "--json"}, {"--rules", "--race", "--class"}, [&](const Arguments& parsed) {
            // Rules come only through --rules; a bare word is a usage error.
            if (!parsed.Positional.empty())
                throw UsageError("odds takes no FILE");
            return PrintOdds(parsed, io);
        });
}

}  // namespace qel::cli
