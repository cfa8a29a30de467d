#include "sheet/export_command.h"

#include <filesystem>
#include <limits>

#include "rules/file_io.h"
#include "sheet/export_text_checks.h"

namespace qel::sheet {
namespace {

constexpr char kSeparator = '/';

Message OkMessage(std::string text, std::string title) {
    Message message;
    message.Text = std::move(text);
    message.Title = std::move(title);
    return message;
}

Message NotEnoughInformation(std::string text) {
    return OkMessage(std::move(text), "Not enough information");
}

}  // namespace

std::optional<Message> MissingInformation(const ExportRequest& request) {
    const bool noName = request.NameText.empty();
    const bool noClass = request.SelectedClass < 0;
    if (noName && noClass)
        return NotEnoughInformation("Choose a name and a class.");
    if (noName)
        return NotEnoughInformation("Choose a name.");
    if (noClass)
        return NotEnoughInformation("Choose a class.");
    return std::nullopt;
}

// A file is only ever made directly inside the export folder. (A NUL, which would cut the file's
// name short, is refused with the other control characters before this.) A name of dots alone
// would make a hidden file ("..txt") that no file list shows.
std::optional<std::string> UnsafeNameReason(const std::string& name) {
    if (name.find_first_of("/\\:") != std::string::npos)
        return "a character's name cannot contain a slash, a backslash or a colon";
    if (!name.empty() && name.find_first_not_of('.') == std::string::npos)
        return "a character's name cannot be only dots";
    return std::nullopt;
}

namespace {

Result<std::string> BuildDocument(const GameSystem& rules, const Character& character, const ExportRequest& request) {
    switch (request.Format) {
        case ExportFormat::PlainText:
            return ExportASCII(rules, character, request.Figures, request.Options);
        case ExportFormat::Html:
            return ExportHTML(rules, character, request.Figures, request.Options);
        default:
            return ExportRTF(rules, character, request.Figures, request.Options);
    }
}

// Builds and writes the file. Text the file could not show and a name that is no safe file name
// fail the export as a failed write would.
Result<void> WriteExport(const GameSystem& rules, const ExportOutcome& outcome, const ExportRequest& request) {
    if (request.Folder.empty())
        return Problem{0, kNoExportFolder};
    if (auto unprintable = UnprintableTextReason(rules, outcome.Exported))
        return Problem{0, *unprintable};
    if (auto unsafe = UnsafeNameReason(outcome.Exported.Name))
        return Problem{0, *unsafe};
    Result<std::string> document = BuildDocument(rules, outcome.Exported, request);
    if (!document)
        return document.Error();
    return WriteFileAtomically(std::filesystem::path(outcome.LastExportPath), document.Value());
}

}  // namespace

ExportOutcome ExportCharacter(const GameSystem& rules, const Character& character, const ExportRequest& request) {
    ExportOutcome outcome;
    if (std::optional<Message> missing = MissingInformation(request)) {
        outcome.Report = *missing;
        return outcome;
    }
    outcome.Attempted = true;
    outcome.Exported = character;
    outcome.Exported.Name = request.NameText;
    // An index no class list can hold names no class, and the sheet then refuses it.
    const bool fits = request.SelectedClass <= std::numeric_limits<std::int16_t>::max();
    outcome.Exported.ClassIndex = static_cast<std::int16_t>(fits ? request.SelectedClass : kNone);
    outcome.Folder = request.Folder;
    if (!outcome.Folder.empty() && outcome.Folder.back() != kSeparator)
        outcome.Folder += kSeparator;
    outcome.LastExportPath = outcome.Folder + request.NameText + std::string(ExportExtension(request.Format));

    if (Result<void> written = WriteExport(rules, outcome, request); !written) {
        outcome.Report = OkMessage("Could not write to " + outcome.LastExportPath, "Export unsuccessful");
        outcome.Report.Beep = true;
        outcome.Report.Detail = written.Error().Message();
        return outcome;
    }
    outcome.ExportSucceeded = true;
    outcome.Report = OkMessage("Character saved as " + outcome.LastExportPath, "Export successful");
    return outcome;
}

}  // namespace qel::sheet
