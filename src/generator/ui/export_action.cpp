/*
 * Builds an export request from the session and the name text, runs the export, and copies its
 * results back into the session only when an export was attempted.
 */
#include "generator/ui/export_action.h"

#include "generator/sheet/export_command.h"

namespace qel::tolvenar {

Message RunExport(gen::GeneratorSession& session, const std::string& nameText) {
    sheet::ExportRequest request;
    request.NameText = nameText;
    request.SelectedClass = session.ClassList.SelectedValue().value_or(kNone);
    // An export format number that names no format falls back to a Word document.
    request.Format = sheet::ExportFormatFromNumber(session.ExportFormat).value_or(sheet::ExportFormat::WordDocument);
    request.Folder = session.ExportFolder;
    request.Options.AddLanguages = session.Options.AddLanguages;
    request.Options.Monospace = session.Options.Monospace;

    sheet::ExportOutcome outcome = sheet::ExportCharacter(session.ActiveRules, session.CurrentCharacter, request);
    // When nothing was attempted, the session stays as it was and only the report goes back.
    if (outcome.Attempted) {
        session.CurrentCharacter = outcome.Exported;
        session.ExportFolder = outcome.Folder;
        session.LastExportPath = outcome.LastExportPath;
        session.ExportSucceeded = outcome.ExportSucceeded;
    }
    return outcome.Report;
}

}  // namespace qel::tolvenar
