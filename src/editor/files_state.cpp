/*
 * Turns the file dialog's mode, and the file clicked or confirmed, into the captions, the load
 * label and the chosen path. ExamineFile reads only a preview of the file, and AcceptFile builds
 * the path in the saved form of the name.
 */
#include "editor/files_state.h"

#include "editor/file_paths.h"
#include "rules/rules_file_preview.h"

namespace qel::editor {

std::string FileDialogCaption(FileDialogMode mode) {
    return mode == FileDialogMode::Load ? "Load game system" : "Save as...";
}

std::string ConfirmCaption(FileDialogMode mode) {
    return mode == FileDialogMode::Load ? "&Load" : "&Save";
}

FileLabel NoFileSelected() {
    return {"No file selected", LabelColour::Red};
}

FileLabel ExamineFile(const std::string& folder, const std::string& file) {
    if (file.empty())
        return NoFileSelected();
    RulesFilePreview preview = PreviewRulesFile(WithSeparator(folder) + file);
    switch (preview.Kind) {
        case PreviewKind::RulesName:
            return {preview.Text, LabelColour::ButtonText};
        case PreviewKind::UnknownFirstLine:
            // A first line with the format's heading but an unknown version is told apart from a
            // file that is no rules file at all.
            if (preview.Text.starts_with("Qel System Format "))
                return {"Not supported by version 2.00 of Qel", LabelColour::Red};
            return {"Not a valid Qel system file", LabelColour::Red};
        // An unreadable file falls through to the general message after the switch.
        case PreviewKind::Unreadable:
            break;
    }
    return {"File format not recognised", LabelColour::Red};
}

void AcceptFile(FilesState& files, const std::string& folder, const std::string& name) {
    files.ChosenPath = WithSeparator(folder) + WithRulesExtension(name);
}

}  // namespace qel::editor
