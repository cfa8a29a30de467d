// The file dialog's decisions: what its label says about a file, when its confirm button is
// enabled, and what confirming makes the current file.
#pragma once

#include <optional>
#include <string>

#include "editor/editor_state.h"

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

// Confirming the dialog: the name gains ".Qel" when needed and folder and name become current.
void ConfirmFile(EditorState& state, const std::string& folder, const std::string& name);

}  // namespace qel::editor
