#include "editor/files_state.h"

#include "editor/file_paths.h"
#include "rules/file_io.h"
#include "rules/line_reader.h"
#include "rules/rules_format.h"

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
    const FileLabel unreadable{"File format not recognised", LabelColour::Red};
    // Only the version line and the name line are shown; the whole file is read when it is loaded.
    Result<std::string> bytes = ReadFirstLines(WithSeparator(folder) + file, 2);
    if (!bytes)
        return unreadable;
    LineReader in(bytes.Value());
    // A file without a first line cannot be read at all, like one that cannot be opened.
    if (in.AtEnd())
        return unreadable;
    std::string_view first = in.NextLine();
    if (RulesFileVersion(first) != 0) {
        if (in.AtEnd())
            return unreadable;
        return {in.ReadText(), LabelColour::ButtonText};
    }
    if (first.substr(0, 18) == "Qel System Format ")
        return {"Not supported by version 2.00 of Qel", LabelColour::Red};
    return {"Not a valid Qel system file", LabelColour::Red};
}

void ConfirmFile(EditorState& state, const std::string& folder, const std::string& name) {
    state.CurrentFolder = WithSeparator(folder);
    state.CurrentFileName = WithRulesExtension(name);
}

}  // namespace qel::editor
