// qel party: a party of Method I characters for a game master's table, as one PDF (a sheet a page)
// and/or as JSON lines.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/command_support.h"
#include "cli/generator_support.h"
#include "cli/party_gathering.h"
#include "cli/pdf_output.h"
#include "cli/terminal_text.h"
#include "generator/headless_host.h"
#include "generator/party.h"
#include "generator/party_names.h"
#include "generator/party_print.h"
#include "rules/file_io.h"
#include "sheet/character_sheet.h"

namespace qel::cli {
namespace {

const char* const kUsage =
    "qel party --count N [--seed S] [--rules FILE] [--names FILE] [--pdf FILE] [--json] [--save PARTY]\n"
    "qel party --from FILE [--from FILE ...] [--pdf FILE] [--json] [--save PARTY]";

const char* const kHelp =
    "Rolls N characters by Method I. Each gets a race chosen at random among those its scores allow and\n"
    "offer a class, then a class at random among those that race allows (scores whose races offer no\n"
    "class are rolled again), and a name from the names file, in order; past its end, and without one,\n"
    "the names are 'Character 1', 'Character 2', ... The same seed gives the same party.\n"
    "With --from, the party is instead gathered from character and party files, in the order given,\n"
    "each checked against the rules it was made under as qel character checks it.\n"
    "At least one of --pdf, --json and --save is needed.\n\n"
    "  --count N     how many characters (1 to 1000)\n"
    "  --seed S      seed of the dice (default: the seconds since midnight)\n"
    "  --rules FILE  use a custom rules file instead of the built-in rules\n"
    "  --names FILE  one name a line (UTF-8, CRLF or LF line ends, at most 255 characters a name);\n"
    "                blank lines are skipped\n"
    "  --pdf FILE    write the party as a PDF file: an overview page (a row a character: name, race,\n"
    "                class, scores, gold and saving throws), then each character's sheet on a page\n"
    "  --json        print one JSON object per character and line\n"
    "  --from FILE   a character or party file whose characters join the party (repeatable; not\n"
    "                with --count, --seed, --rules or --names)\n"
    "  --save PARTY  write the party as a party file (such as Table.tolvenar-party)\n";

// Upper bound of --count when rolling: OptionNumber gets 1 to this as the allowed range.
constexpr long long kMostMembers = 1000;

// The names --names gives, none without it.
Result<std::vector<std::string>> ReadNames(const std::optional<std::string>& file) {
    if (!file)
        return std::vector<std::string>{};
    // An unreadable names file yields its error, which the caller reports under the file's name.
    Result<std::string> bytes = ReadWholeFile(*file);
    if (!bytes)
        return bytes.Error();
    return generator::PartyNamesFromText(bytes.Value());
}

nlohmann::json ScoresJson(const Scores& scores) {
    // Scores become a plain JSON array in the scores' own order.
    return nlohmann::json(std::vector<int>(scores.begin(), scores.end()));
}

nlohmann::json MemberJson(const GameSystem& rules, const generator::PartyMember& member,
                          const sheet::CharacterSheet& built) {
    const Character& hero = member.Hero;
    // The names are looked up by the member's indices, so rules must be the game system the member
    // was made under, as WriteParty passes. Percentile is null unless the sheet has one.
    return {{"Name", hero.Name},
            {"Race", rules.Races[static_cast<std::size_t>(hero.RaceIndex)].Name},
            {"Class", rules.Classes[static_cast<std::size_t>(hero.ClassIndex)].Name},
            {"RaceIndex", hero.RaceIndex},
            {"ClassIndex", hero.ClassIndex},
            {"RolledScores", ScoresJson(hero.RolledScores)},
            {"AdjustedScores", ScoresJson(hero.AdjustedScores)},
            {"Gold", built.Gold},
            {"Percentile", built.HasPercentile ? nlohmann::json(built.Percentile) : nlohmann::json(nullptr)}};
}

// The party --count, --seed, --rules and --names ask for, as characters made now.
std::optional<PartyInHand> RolledPartyAsked(const Arguments& args, Streams io) {
    generator::SystemClock clock;
    // The seed defaults to the clock's seconds since midnight and must lie in 0 to 4294967295, so
    // it fits the uint32 the random source is seeded with below.
    const long long seed = OptionNumber(args, "--seed", clock.SecondsSinceMidnight(), 0, 4294967295LL);
    const std::optional<std::string> namesFile = args.Option("--names");
    const Result<std::vector<std::string>> names = ReadNames(namesFile);
    // namesFile is set whenever this branch runs, since ReadNames only fails when given a file.
    if (!names)
        return ReportReadError(io.Err, *namesFile, names.Error()), std::nullopt;

    // This one source drives every roll below, so the same seed with the same options gives the
    // same party.
    generator::MersenneRandomSource random(static_cast<std::uint32_t>(seed));
    generator::HeadlessHost host;
    generator::GeneratorSession session(random, clock, host);
    // InstallRules writes its own report to err; returning nullopt makes RunParty exit refused.
    if (!InstallRules(session, args, io.Err))
        return std::nullopt;
    // Any message the headless host was shown while the rules were installed refuses the command
    // with the first such message.
    if (!host.Shown.empty())
        throw InputRefused(host.Shown.front().Text);
    // Rules under which no party can be made are refused before any dice are rolled, with the
    // reason PartyImpossibleReason gives.
    if (std::optional<std::string> impossible = generator::PartyImpossibleReason(session.ActiveRules()))
        throw InputRefused(*impossible);
    // The default of 1 is never used here, because RunParty has already required --count when
    // rolling.
    const auto party = generator::RollParty(
        session, random, static_cast<int>(OptionNumber(args, "--count", 1, 1, kMostMembers)), names.Value());
    if (!party)
        throw InputRefused("no character of these rules could be given a race with a class");

    // The identity is the built-in one unless --rules is given; bytes then stay empty, which
    // RolledParty ignores for built-in rules.
    RulesIdentity identity = BuiltInRulesIdentity();
    std::string bytes;
    // The custom rules file is read for its bytes, so the party can carry them and identify the
    // rules by them.
    if (const std::optional<std::string> rulesFile = args.Option("--rules")) {
        Result<std::string> read = ReadWholeFile(*rulesFile);
        if (!read)
            return ReportReadError(io.Err, *rulesFile, read.Error()), std::nullopt;
        bytes = std::move(read.Value());
        std::error_code error;
        // When absolute fails it sets error, and the path as given is recorded instead.
        const std::filesystem::path where = std::filesystem::absolute(*rulesFile, error);
        identity = CustomRulesIdentity(bytes, error ? std::filesystem::path(*rulesFile) : where,
                                       session.ActiveRules().SystemName);
    }
    // Every member is stamped with the clock's current time as its making time.
    return RolledParty(*party, session.ActiveRules(), identity, bytes, clock.NowSeconds());
}

// Every output asked for: the JSON lines, the PDF and the party file, in that order.
int WriteParty(const Arguments& args, const PartyInHand& party, Streams io) {
    // The overview and every sheet are laid out before anything is written, so a member no page
    // can hold refuses the whole party.
    Result<std::vector<std::string>> documents = generator::PartyPrintDocuments(
        party.Members,
        [&](const generator::SavedCharacter& saved) -> const GameSystem& { return party.Rules.Of(saved); });
    // The layout failure's reason becomes the command's refusal, so nothing is written.
    if (!documents)
        throw InputRefused(documents.Error().Reason);
    // JSON lines come first, one per member, each with the rules that member was made under, so a
    // gathered party may mix rule sets.
    for (const generator::SavedCharacter& saved : party.Members) {
        const GameSystem& rules = party.Rules.Of(saved);
        const generator::PartyMember member{CharacterOf(saved), FiguresOf(saved)};
        // Only the sheet's gold and percentile are taken from this build.
        if (args.Has("--json"))
            io.Out << MemberJson(rules, member, sheet::BuildCharacterSheet(rules, member.Hero, member.Figures).Value())
                          .dump()
                   << "\n";
    }
    // The PDF is written before the party file. The first write that fails ends the command, so a
    // failed PDF leaves no party file written.
    for (const char* option : {"--pdf", "--save"}) {
        const std::optional<std::string> path = args.Option(option);
        if (!path)
            continue;
        // The option name picks the writer: the laid-out documents for --pdf, the party itself for
        // --save.
        const Result<void> written =
            option == std::string("--pdf") ? WritePdf(*path, documents.Value(), "Party") : SaveParty(*path, party);
        if (!written) {
            ReportFailure(io.Err, "Could not write to " + *path, written.Error());
            return kExitRefused;
        }
        // The confirmation is printed only when standard output holds no JSON, so --json output
        // stays one object per line.
        if (!args.Has("--json"))
            io.Out << "Party saved as " << ForTerminal(*path) << "\n";
    }
    return kExitOk;
}

int RunParty(const Arguments& args, Streams io) {
    // Any --from switches the command from rolling to gathering, and gathering excludes every
    // rolling option.
    const bool gathering = args.Option("--from").has_value();
    for (const char* rolling : {"--count", "--seed", "--rules", "--names"})
        if (gathering && args.Option(rolling))
            throw UsageError(std::string("--from cannot be combined with ") + rolling);
    // The default of -1 lies outside 1 to 1000, so a negative result can only mean --count was not
    // given.
    if (!gathering && OptionNumber(args, "--count", -1, 1, kMostMembers) < 0)
        throw UsageError("--count is required");
    const std::optional<std::string> pdf = args.Option("--pdf");
    // At least one output must be asked for; --save alone is enough.
    if (!pdf && !args.Has("--json") && !args.Option("--save"))
        throw UsageError("give --pdf FILE, --json or both");
    // A build without Qt refuses --pdf before any file is read or any die is rolled.
    if (pdf && !PdfAvailable())
        throw InputRefused(kPdfUnavailable);
    // Both ways of making a party report their own read failures and give nullopt, which exits
    // refused.
    const std::optional<PartyInHand> party =
        gathering ? GatherParty(args.Values("--from"), io.Err) : RolledPartyAsked(args, io);
    return party ? WriteParty(args, *party, io) : kExitRefused;
}

}  // namespace

int PartyCommand(const std::vector<std::string>& args, Streams io) {
    // --json is the one switch without a value; each of the seven other options takes one.
    return RunWithArguments(args, io, kUsage, kHelp, {"--json"},
                            {"--count", "--seed", "--rules", "--names", "--pdf", "--from", "--save"},
                            [&](const Arguments& parsed) {
                                // The party command takes no positional arguments.
                                if (!parsed.Positional.empty())
                                    throw UsageError("unexpected argument " + parsed.Positional[0]);
                                return RunParty(parsed, io);
                            });
}

}  // namespace qel::cli
