// The file dialog's decisions: what its label says about a file, when its confirm button is
// enabled, and which path confirming hands back to the window that asked.
#pragma once

#include <optional>
#include <string>

namespace qel::editor {

enum class FileDialogMode { Load, Save };

std::string FileDialogCaption(FileDialogMode mode);  // "Load game system" / "Save as..."
std::string ConfirmCaption(FileDialogMode mode);     // "&Load" / "&Save"

enum class LabelColour { Red, ButtonText };

// The load-mode label under the lists, and whether the confirm button goes with it.
struct FileLabel {
    std::string Text;
    LabelColour Colour = LabelColour::Red;
    bool ConfirmEnabled() const { return Colour == LabelColour::ButtonText; }
};

// "No file selected" in red: the label before any file is examined and after a folder change.
FileLabel NoFileSelected();

// Examines a file clicked in load mode: its rules-set name when it is a rules file, a reason in
// red otherwise. No file selected when file is empty.
FileLabel ExamineFile(const std::string& folder, const std::string& file);

// The file window's answer: nothing until the user confirms a file, then its path. The window that
// opened it runs the load or the save.
struct FilesState {
    FileDialogMode Mode = FileDialogMode::Load;
    std::optional<std::string> ChosenPath;
};

// Confirming the dialog: the name gains ".Qel" when needed and joins the folder into the path.
void AcceptFile(FilesState& files, const std::string& folder, const std::string& name);

}  // namespace qel::editor
