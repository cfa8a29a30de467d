// The export command as the main window's button and qel run it: the session's character, options,
// format and folder go to the export writers, and what the export decided comes back.
#include "generator/session.h"
#include "sheet/export_command.h"

namespace qel::generator {

Message GeneratorSession::ExportCharacter(const std::string& nameText) {
    sheet::ExportRequest request;
    request.NameText = nameText;
    request.SelectedClass = classList_.SelectedValue().value_or(kNone);
    request.Format = exportFormat_;
    request.Folder = exportFolder_;
    request.Options.AddLanguages = options_.AddLanguages;
    request.Options.Monospace = options_.Monospace;
    request.Figures = FiguresOf(request.SelectedClass);

    sheet::ExportOutcome outcome = sheet::ExportCharacter(activeRules_, currentCharacter_, request);
    // A missing name or class changes nothing.
    if (outcome.Attempted) {
        currentCharacter_ = outcome.Exported;
        exportFolder_ = outcome.Folder;
        lastExportPath_ = outcome.LastExportPath;
        exportSucceeded_ = outcome.ExportSucceeded;
    }
    return outcome.Report;
}

}  // namespace qel::generator
