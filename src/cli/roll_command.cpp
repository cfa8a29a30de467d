// qel roll: Method I characters, or characters of a chosen race and class, as Reroll makes them.
#include "cli/roll_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/generator_support.h"
#include "cli/terminal_text.h"
#include "generator/headless_host.h"

namespace qel::cli {
namespace {

const char* const kUsage = "qel roll [--rules FILE] [--count N] [--seed N] [--race R [--class C]] [--json]";
const char* const kHelp =
    "Rolls characters as Tolvenar's Reroll command does: by Method I, or with --race at once scores that\n"
    "allow that race (and class), each as likely as rolling by Method I until they do would make it. R and C\n"
    "are names (any case) or indices.\n"
    "For each character prints the rolled and adjusted scores and the race and class lists.\n\n"
    "  --rules FILE  use a custom rules file instead of the built-in rules\n"
    "  --count N     how many characters (default 1)\n"
    "  --seed N      seed of the dice (default: the seconds since midnight)\n"
    "  --json        one JSON object per character and line\n";

nlohmann::json ScoresJson(const Scores& scores) {
    return nlohmann::json(std::vector<int>(scores.begin(), scores.end()));
}

// Each ability prints as its name from the rules and its score, separated from the next by two
// spaces. For names A and B with scores 12 and 9 this gives 'A 12  B 9'.
std::string ScoresText(const GameSystem& rules, const Scores& scores) {
    std::string text;
    for (int i = 0; i < kAbilityCount; ++i)
        text += (i ? "  " : "") + ForTerminal(At(rules.Names.AbilityNames, i)) + " " + std::to_string(At(scores, i));
    return text;
}

// Entries are joined with commas and the selected one is marked. An empty list prints '(none)', so
// the line is never blank.
std::string ListText(const generator::ListModel& list) {
    std::string text;
    for (int p = 0; p < list.Count(); ++p) {
        text += (p ? ", " : "") + ForTerminal(list.Entry(p).Text);
        if (p == list.Selected())
            text += " (selected)";
    }
    return text.empty() ? "(none)" : text;
}

// JSON output gives indices and the lists' item values; text output gives names and marks the
// selection.
void PrintCharacter(std::ostream& out, const generator::GeneratorSession& session, bool json) {
    const Character& c = session.CurrentCharacter();
    if (json) {
        nlohmann::json line = {{"RolledScores", ScoresJson(c.RolledScores)},
                               {"AdjustedScores", ScoresJson(c.AdjustedScores)},
                               {"RaceIndex", c.RaceIndex},
                               {"ClassIndex", c.ClassIndex},
                               {"Races", session.RaceList().ItemValues()},
                               {"Classes", session.ClassList().ItemValues()}};
        out << line.dump() << "\n";
        return;
    }
    out << "rolled:   " << ScoresText(session.ActiveRules(), c.RolledScores) << "\n"
        << "adjusted: " << ScoresText(session.ActiveRules(), c.AdjustedScores) << "\n"
        << "races:    " << ListText(session.RaceList()) << "\n"
        << "classes:  " << ListText(session.ClassList()) << "\n";
}

// Aims the roll as the roll-for dialog would: only at classes the race's list offers.
void AimRollFor(generator::GeneratorSession& session, const Arguments& args) {
    // Race and class are resolved against the active rules, so this must run after InstallRules.
    const GameSystem& rules = session.ActiveRules();
    const int race = ResolveRace(rules, *args.Option("--race"));
    // Without --class the class stays kNone, and the roll aims at the race alone.
    int cls = kNone;
    if (std::optional<std::string> named = args.Option("--class")) {
        cls = ResolveClass(rules, *named);
        // A class the race's AllowedClasses does not allow is refused here, naming both, before
        // the session is aimed.
        if (!At(At(rules.Races, race).AllowedClasses, cls))
            throw InputRefused("race '" + At(rules.Races, race).Name + "' does not allow class '" +
                               At(rules.Classes, cls).Name + "'");
    }
    session.ChooseRollForTarget(race, cls);
}

}  // namespace

int RunRollCommand(const std::vector<std::string>& args, Streams io, generator::Clock& clock) {
    return RunWithArguments(args, io, kUsage, kHelp, {"--json"}, {"--rules", "--count", "--seed", "--race", "--class"},
                            [&](const Arguments& parsed) {
                                if (!parsed.Positional.empty())
                                    throw UsageError("roll takes no FILE");
                                // --class alone is a usage error, since a class is only checked
                                // against a race.
                                if (parsed.Option("--class") && !parsed.Option("--race"))
                                    throw UsageError("--class needs --race");
                                // Count may be 0, which prints nothing and still exits with
                                // success.
                                const long long count = OptionNumber(parsed, "--count", 1, 0, 1000000);
                                // The seed must fit the uint32 the random source takes; by default
                                // it comes from the passed clock, so a test's clock fixes it.
                                const long long seed =
                                    OptionNumber(parsed, "--seed", clock.SecondsSinceMidnight(), 0, 4294967295LL);
                                generator::MersenneRandomSource random(static_cast<std::uint32_t>(seed));
                                generator::HeadlessHost host;
                                generator::GeneratorSession session(random, clock, host);
                                // A refused rules file has been reported by InstallRules, so only
                                // the exit code is returned.
                                if (!InstallRules(session, parsed, io.Err))
                                    return kExitRefused;
                                if (parsed.Option("--race"))
                                    AimRollFor(session, parsed);
                                // Output that no longer reaches its reader ends the rolling.
                                for (long long n = 0; n < count && io.Out; ++n) {
                                    // Each character is a fresh reroll of the one session, aimed
                                    // at the race and class when AimRollFor ran.
                                    session.Reroll();
                                    // Any message the host was shown during a reroll stops the
                                    // command, and the latest one is reported. Characters printed
                                    // before it stay printed.
                                    if (!host.Shown.empty()) {
                                        io.Err << "qel: " << ForTerminal(host.Shown.back().Text) << "\n";
                                        return kExitRefused;
                                    }
                                    PrintCharacter(io.Out, session, parsed.Has("--json"));
                                }
                                return kExitOk;
                            });
}

// The real clock supplies the default seed here.
int RollCommand(const std::vector<std::string>& args, Streams io) {
    generator::SystemClock clock;
    return RunRollCommand(args, io, clock);
}

}  // namespace qel::cli
