// qel party: a party of Method I characters for a game master's table, as one PDF (a sheet a page)
// and/or as JSON lines.
#include <nlohmann/json.hpp>
#include <ostream>

#include "cli/command_support.h"
#include "cli/generator_support.h"
#include "cli/pdf_output.h"
#include "cli/terminal_text.h"
#include "generator/headless_host.h"
#include "generator/party.h"
#include "generator/party_names.h"
#include "rules/file_io.h"
#include "sheet/character_sheet.h"
#include "sheet/printable_sheet.h"

namespace qel::cli {
namespace {

const char* const kUsage = "qel party --count N [--seed S] [--rules FILE] [--names FILE] [--pdf FILE] [--json]";

const char* const kHelp =
    "Rolls N characters by Method I. Each gets a race chosen at random among those its scores allow and\n"
    "offer a class, then a class at random among those that race allows (scores whose races offer no\n"
    "class are rolled again), and a name from the names file, in order; past its end, and without one,\n"
    "the names are 'Character 1', 'Character 2', ... The same seed gives the same party.\n"
    "At least one of --pdf and --json is needed.\n\n"
    "  --count N     how many characters (1 to 1000)\n"
    "  --seed S      seed of the dice (default: the seconds since midnight)\n"
    "  --rules FILE  use a custom rules file instead of the built-in rules\n"
    "  --names FILE  one name a line (UTF-8, CRLF or LF line ends, at most 255 characters a name);\n"
    "                blank lines are skipped\n"
    "  --pdf FILE    write the party's sheets as a PDF file, one a page\n"
    "  --json        print one JSON object per character and line\n";

constexpr long long kMostMembers = 1000;

// The names --names gives, none without it.
Result<std::vector<std::string>> ReadNames(const std::optional<std::string>& file) {
    if (!file)
        return std::vector<std::string>{};
    Result<std::string> bytes = ReadWholeFile(*file);
    if (!bytes)
        return bytes.Error();
    return generator::PartyNamesFromText(bytes.Value());
}

nlohmann::json ScoresJson(const Scores& scores) {
    return nlohmann::json(std::vector<int>(scores.begin(), scores.end()));
}

nlohmann::json MemberJson(const GameSystem& rules, const generator::PartyMember& member,
                          const sheet::CharacterSheet& built) {
    const Character& hero = member.Hero;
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

// The member's sheet as the HTML export writes it; a name or rules text no sheet can hold is refused.
std::string MemberDocument(const GameSystem& rules, const generator::PartyMember& member, int number) {
    sheet::ExportRequest request;
    request.NameText = member.Hero.Name;
    request.SelectedClass = member.Hero.ClassIndex;
    request.Figures = member.Figures;
    const sheet::PrintPreparation prepared = sheet::PrepareSheetForPrint(rules, member.Hero, request, "qel party");
    if (prepared.Refusal)
        throw InputRefused("character " + std::to_string(number) + " (" + member.Hero.Name +
                           "): " + prepared.Refusal->Detail);
    return prepared.Sheet.Html;
}

int RunParty(const Arguments& args, Streams io) {
    const long long count = OptionNumber(args, "--count", -1, 1, kMostMembers);
    if (count < 0)
        throw UsageError("--count is required");
    const std::optional<std::string> pdf = args.Option("--pdf");
    if (!pdf && !args.Has("--json"))
        throw UsageError("give --pdf FILE, --json or both");
    if (pdf && !PdfAvailable())
        throw InputRefused(kPdfUnavailable);
    generator::SystemClock clock;
    const long long seed = OptionNumber(args, "--seed", clock.SecondsSinceMidnight(), 0, 4294967295LL);
    const std::optional<std::string> namesFile = args.Option("--names");
    const Result<std::vector<std::string>> names = ReadNames(namesFile);
    if (!names)
        return ReportReadError(io.Err, *namesFile, names.Error()), kExitRefused;

    generator::MersenneRandomSource random(static_cast<std::uint32_t>(seed));
    generator::HeadlessHost host;
    generator::GeneratorSession session(random, clock, host);
    if (!InstallRules(session, args, io.Err))
        return kExitRefused;
    if (!host.Shown.empty())
        throw InputRefused(host.Shown.front().Text);
    if (std::optional<std::string> impossible = generator::PartyImpossibleReason(session.ActiveRules()))
        throw InputRefused(*impossible);
    const auto party = generator::RollParty(session, random, static_cast<int>(count), names.Value());
    if (!party)
        throw InputRefused("no character of these rules could be given a race with a class");

    std::vector<std::string> documents;
    for (std::size_t m = 0; m < party->size(); ++m) {
        const generator::PartyMember& member = (*party)[m];
        const GameSystem& rules = session.ActiveRules();
        documents.push_back(MemberDocument(rules, member, static_cast<int>(m + 1)));
        if (args.Has("--json"))
            io.Out << MemberJson(rules, member, sheet::BuildCharacterSheet(rules, member.Hero, member.Figures).Value())
                          .dump()
                   << "\n";
    }
    if (!pdf)
        return kExitOk;
    if (Result<void> written = WritePdf(*pdf, documents, "Party"); !written) {
        ReportFailure(io.Err, "Could not write to " + *pdf, written.Error());
        return kExitRefused;
    }
    if (!args.Has("--json"))
        io.Out << "Party saved as " << ForTerminal(*pdf) << "\n";
    return kExitOk;
}

}  // namespace

int PartyCommand(const std::vector<std::string>& args, Streams io) {
    return RunWithArguments(args, io, kUsage, kHelp, {"--json"}, {"--count", "--seed", "--rules", "--names", "--pdf"},
                            [&](const Arguments& parsed) {
                                if (!parsed.Positional.empty())
                                    throw UsageError("unexpected argument " + parsed.Positional[0]);
                                return RunParty(parsed, io);
                            });
}

}  // namespace qel::cli
