// qel sheet --character: nothing is drawn; name, race, class, scores and figures all come from the
// file, so the export is the one Tolvenar wrote when the character was shown.
#include "cli/sheet_character.h"

#include <ostream>

#include "cli/command_support.h"
#include "cli/pdf_output.h"
#include "cli/saved_rules.h"
#include "cli/sheet_output.h"
#include "sheet/details_text.h"

namespace qel::cli {
namespace {

// Builds the sheet from the saved figures rather than drawing new ones, then prints the details
// text with terminal line ends. A sheet that cannot be built is refused as input.
int PrintDetails(const GameSystem& rules, const Character& character, const sheet::ClassFigures& figures, Streams io) {
    auto built = sheet::BuildCharacterSheet(rules, character, figures);
    if (!built)
        throw InputRefused("the character sheet cannot be built: " + built.Error().Reason);
    io.Out << DetailsForTerminal(sheet::DetailsText(rules, built.Value()));
    return kExitOk;
}

// Every field of the request comes from the saved file, including its name, class index and
// figures, so gold and percentile are never redrawn. --details returns before ExportFolder is
// called, so details still print when the working folder is gone.
int Export(const GameSystem& rules, const generator::SavedCharacter& saved, const Arguments& args, Streams io) {
    const Character character = CharacterOf(saved);
    sheet::ExportRequest request;
    request.NameText = saved.Name;
    request.SelectedClass = saved.ClassIndex;
    request.Format = ParseFormat(args.Option("--format"));
    request.Options = {args.Has("--add-languages"), args.Has("--monospace")};
    request.Figures = FiguresOf(saved);
    if (args.Has("--details"))
        return PrintDetails(rules, character, request.Figures, io);
    request.Folder = ExportFolder(args);
    if (args.Option("--format") == kPdfFormat)
        return WritePdfSheet(rules, character, request, io);
    const sheet::ExportOutcome outcome = sheet::ExportCharacter(rules, character, request);
    return ReportExport(outcome.Report, outcome.ExportSucceeded, io);
}

}  // namespace

int RunSheetOfCharacter(const Arguments& args, Streams io) {
    // The first making option found in kMakingOptions is named in the usage error.
    for (const char* making : kMakingOptions)
        if (args.Option(making))
            throw UsageError(std::string("--character cannot be combined with ") + making);
    const std::string file = *args.Option("--character");
    ParseFormat(args.Option("--format"));  // a usage error comes before any file is read
    if (args.Option("--format") == kPdfFormat && !args.Has("--details") && !PdfAvailable())
        throw InputRefused(kPdfUnavailable);

    Result<generator::SavedCharacter> read = generator::ReadCharacterFile(file);
    if (!read)
        return ReportReadError(io.Err, file, read.Error()), kExitRefused;
    // The character goes in as the only member, which is where CheckedRules' lone-character path
    // reads it (member 0).
    generator::SavedCharacters one;
    one.Party.Members.push_back(read.Value());
    try {
        // Only Given is filled, so TakesRulesOption keeps its default of true and a missing rules
        // file suggests --rules.
        const RulesInForce rules = CheckedRules(one, {args.Option("--rules")});
        return Export(rules.Of(read.Value()), read.Value(), args, io);
    } catch (const SavedFileRefused& refusal) {
        return ReportReadError(io.Err, file, Problem{0, refusal.what()}), kExitRefused;
    }
}

}  // namespace qel::cli
