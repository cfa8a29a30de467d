// qel sheet: one character from given scores, race and class, exported as the generator would.
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "cli/command_support.h"
#include "cli/generator_support.h"
#include "cli/pdf_output.h"
#include "cli/sheet_character.h"
#include "cli/sheet_output.h"
#include "cli/terminal_text.h"
#include "generator/eligibility.h"
#include "generator/headless_host.h"
#include "generator/session.h"
#include "rules/builtin_rules.h"
#include "rules/rules_refusals.h"
#include "sheet/details_text.h"
#include "sheet/export_format.h"
#include "sheet/printable_sheet.h"

namespace qel::cli {
namespace {

const char* const kUsage =
    "qel sheet [--rules FILE] --scores S,D,C,I,W,Ch --race R --class C [--name NAME]\n"
    "          [--format txt|htm|rtf|doc|pdf] [--out DIR] [--add-languages] [--monospace] [--seed N] [--details]";

const char* const kHelp =
    "   or: qel sheet [--rules FILE] --character FILE [--format txt|htm|rtf|doc|pdf] [--out DIR]\n"
    "                 [--add-languages] [--monospace] [--details]\n\n"
    "Takes six rolled scores, chooses the race (which must accept them) and the class (which the race and\n"
    "the adjusted scores must allow) as the generator's lists would, drawing starting gold and the\n"
    "strength percentile as the class list does, and exports the character into DIR through the\n"
    "generator's export command. Prints 'Character saved as PATH' and exits 0, or the reason and exits 1.\n"
    "With --character, exports a saved character instead, with the name, scores, gold and percentile\n"
    "it was saved with, after checking it against the rules it was made under as qel character does.\n\n"
    "  --rules FILE       use a rules file instead of the built-in rules; with --character, the\n"
    "                     custom rules file the character was made under, if it has moved\n"
    "  --character FILE   a character file (such as Maren.tolvenar); not with --scores, --race,\n"
    "                     --class, --name or --seed\n"
    "  --scores LIST      the six rolled scores, comma-separated, in ability order\n"
    "  --race R           a race name (any case) or index\n"
    "  --class C          a class name (any case) or index\n"
    "  --name NAME        the character's name, which is also the file's name (at most 255\n"
    "                     characters, not dots alone)\n"
    "  --format F         txt, htm, rtf or doc (default doc, the generator's first format), or pdf:\n"
    "                     the sheet as the HTML export shows it, on one page (Letter or A4 by locale)\n"
    "  --out DIR          the export folder (default: the current folder)\n"
    "  --add-languages    add the languages to the nonweapon proficiency slots\n"
    "  --monospace        monospaced ability scores in HTML exports\n"
    "  --seed N           seed the dice (default: the clock, as the generator does)\n"
    "  --details          print the character details text instead of writing a file\n";

// Returns the option's value, or throws a usage error naming the option; an explicitly empty value
// passes.
std::string RequiredOption(const Arguments& args, const std::string& name) {
    std::optional<std::string> value = args.Option(name);
    if (!value)
        throw UsageError(name + " is required");
    return *value;
}

// Scores for messages, comma-separated in ability order, for example "12,9,15,10,8,14".
std::string JoinScores(const Scores& scores) {
    std::string text;
    for (int i = 0; i < kAbilityCount; ++i)
        text += (i ? "," : "") + std::to_string(At(scores, i));
    return text;
}

// Installs the rules and picks race and class through the session's own lists, so that the
// class list is rebuilt (and gold and percentile drawn) exactly as when a player clicks the race.
void ChooseCharacter(generator::GeneratorSession& session, generator::HeadlessHost& host,
                     const std::optional<std::string>& rulesFile, GameSystem rules, int race, int cls) {
    // With a file, the rules already read and checked by RunSheet are installed under that file's
    // name; otherwise the session loads its built-in rules.
    if (rulesFile)
        session.LoadSystem(*rulesFile, std::move(rules));
    else
        session.LoadDefault();
    // Any message shown to the host during loading is taken as a refusal, and only the first one
    // is reported, with its detail after a colon.
    if (!host.Shown.empty()) {
        const Message& shown = host.Shown.front();
        throw InputRefused(shown.Text + (shown.Detail.empty() ? "" : ": " + shown.Detail));
    }

    // The race list's item values are race indices, so the requested index's position in the list
    // is what gets selected. RunSheet has already checked that the rolled scores qualify for this
    // race.
    const std::vector<std::int32_t> races = session.RaceList().ItemValues();
    session.SelectRace(static_cast<int>(std::find(races.begin(), races.end(), race) - races.begin()));
    // The class list is read only after SelectRace, because selecting the race rebuilds it from
    // the adjusted scores. A class missing from it is refused, and the message shows those
    // adjusted scores.
    const std::vector<std::int32_t> classes = session.ClassList().ItemValues();
    auto listed = std::find(classes.begin(), classes.end(), cls);
    if (listed == classes.end())
        throw InputRefused("the class " + At(session.ActiveRules().Classes, cls).Name + " is not open to the race " +
                           At(session.ActiveRules().Races, race).Name + " with the adjusted scores " +
                           JoinScores(session.CurrentCharacter().AdjustedScores));
    session.SelectClass(static_cast<int>(listed - classes.begin()));
}

int RunSheet(const Arguments& args, Streams io) {
    // Scores and format are parsed before any rules file is read, so usage errors are reported
    // first.
    const Scores scores = ParseScores(RequiredOption(args, "--scores"));
    const sheet::ExportFormat format = ParseFormat(args.Option("--format"));
    const bool pdf = args.Option("--format") == kPdfFormat;
    if (pdf && !args.Has("--details") && !PdfAvailable())
        throw InputRefused(kPdfUnavailable);
    const std::optional<std::string> rulesFile = args.Option("--rules");
    // -1 means no --seed was given; the allowed range 0 to 4294967295 is exactly the uint32 range,
    // so the cast when seeding loses nothing.
    const long long seed = OptionNumber(args, "--seed", -1, 0, 4294967295LL);

    // This copy is used only to resolve the names and check the race; it is then moved into the
    // session, which installs it.
    GameSystem rules = BuildBuiltInRules();
    if (rulesFile) {
        Result<GameSystem> read = ReadInstallableRules(*rulesFile);
        if (!read)
            return ReportReadError(io.Err, *rulesFile, read.Error()), kExitRefused;
        rules = std::move(read.Value());
    }
    const int race = ResolveRace(rules, RequiredOption(args, "--race"));
    const int cls = ResolveClass(rules, RequiredOption(args, "--class"));
    Character rolled;
    rolled.RolledScores = scores;
    // Only RolledScores is set on rolled, so the race is judged on the scores before any
    // adjustment.
    if (!generator::RaceQualifies(rules, rolled, race))
        throw InputRefused("the race " + At(rules.Races, race).Name + " does not accept the scores " +
                           JoinScores(scores));

    generator::MersenneRandomSource random;
    generator::SystemClock clock;
    generator::HeadlessHost host;
    generator::GeneratorSession session(random, clock, host);
    // Seeding happens before ChooseCharacter, whose class selection draws gold and the percentile,
    // so a given seed repeats both.
    if (seed >= 0)
        random.Seed(static_cast<std::uint32_t>(seed));
    else
        random.Seed(clock.SecondsSinceMidnight());
    session.UseRolledScores(scores);
    ChooseCharacter(session, host, rulesFile, std::move(rules), race, cls);
    // An absent --name is passed on as empty, leaving the export to judge it.
    const std::string name = args.Option("--name").value_or("");

    if (args.Has("--details")) {
        session.SetCharacterName(name);
        const Character& character = session.CurrentCharacter();
        // The sheet uses the figures the session drew for the selected class, so details match
        // what an export would write.
        auto built =
            sheet::BuildCharacterSheet(session.ActiveRules(), character, session.FiguresOf(character.ClassIndex));
        if (!built)
            throw InputRefused("the character sheet cannot be built: " + built.Error().Reason);
        io.Out << DetailsForTerminal(sheet::DetailsText(session.ActiveRules(), built.Value()));
        return kExitOk;
    }

    // The export settings go through the session's own setters, so ExportCharacter reads them just
    // as it reads the generator's controls.
    session.SetAddLanguages(args.Has("--add-languages"));
    session.SetMonospace(args.Has("--monospace"));
    session.ChooseExportFormat(format);
    session.SetExportFolder(ExportFolder(args));
    if (pdf) {
        sheet::ExportRequest request;
        request.NameText = name;
        // ChooseCharacter either selected a class or threw, so kNone is only a fallback here.
        request.SelectedClass = session.ClassList().SelectedValue().value_or(kNone);
        // The folder is read back from the session, so a PDF lands where the other formats would.
        request.Folder = session.ExportFolder();
        request.Options = {args.Has("--add-languages"), args.Has("--monospace")};
        request.Figures = session.FiguresOf(request.SelectedClass);
        return WritePdfSheet(session.ActiveRules(), session.CurrentCharacter(), request, io);
    }
    // The session is fresh, so only this export can have succeeded.
    const Message report = session.ExportCharacter(name);
    return ReportExport(report, session.ExportSucceeded(), io);
}

}  // namespace

// The first list holds flags that take no value and the second holds options that take one.
// --character is routed to RunSheetOfCharacter before any required option is checked.
int SheetCommand(const std::vector<std::string>& args, Streams io) {
    return RunWithArguments(
        args, io, kUsage, kHelp, {"--add-languages", "--monospace", "--details"},
        {"--rules", "--character", "--scores", "--race", "--class", "--name", "--format", "--out", "--seed"},
        [&](const Arguments& parsed) {
            if (!parsed.Positional.empty())
                throw UsageError("unexpected argument " + parsed.Positional[0]);
            if (parsed.Option("--character"))
                return RunSheetOfCharacter(parsed, io);
            return RunSheet(parsed, io);
        });
}

}  // namespace qel::cli
