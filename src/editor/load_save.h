// Reading the current file into the editor and writing the editor's rules to it.
#pragma once

#include <optional>

#include "editor/editor_state.h"
#include "rules/message.h"

namespace qel::editor {

// Where the file to load was named. A file that is not a rules file at all is passed over in
// silence when it came from the command line, and refused with a message from the file dialog.
enum class LoadOrigin { CommandLine, FileDialog };

// Reads the current file, of either version, chosen by its first line. On success the file's
// rules replace the held rules whole (and count as unchanged). On any refusal the held rules stay
// exactly as they were, and the message (if any) says why, naming the line.
std::optional<Message> LoadFile(EditorState& state, LoadOrigin origin);

// "Save Rules" must first ask for a file when no folder or no file name is known yet.
bool SaveNeedsFileChoice(const EditorState& state);

// Checks and writes the rules to the current file (whole or not at all). The message says what is
// missing or why the file could not be written; nothing on success, which clears Modified.
std::optional<Message> SaveRules(EditorState& state);

// The question asked when the main window closes with unsaved changes (Yes, No, Cancel); nothing
// when there is nothing to save.
std::optional<Message> UnsavedChangesQuestion(const EditorState& state);

}  // namespace qel::editor
