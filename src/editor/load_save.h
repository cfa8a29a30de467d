// Reading the current file into the editor and writing the editor's rules to it.
#pragma once

#include <optional>
#include <string>

#include "editor/editor_state.h"
#include "rules/message.h"

namespace qel::editor {

// Where the file to load was named. A file that is not a rules file at all is passed over in
// silence when it came from the command line, and refused with a message from the file dialog.
enum class LoadOrigin { CommandLine, FileDialog };

// Reads folder + fileName, of either version, chosen by its first line. On success the file's
// rules replace the held rules whole (and count as unchanged), and that file becomes the current
// file. On any refusal the held rules stay exactly as they were, the current file stays the one in
// force before (so that a later "Save Rules" never writes the rules being edited over the file
// that failed to load), and the message (if any) says why, naming the line.
std::optional<Message> LoadNamedFile(EditorState& state, std::string folder, std::string fileName, LoadOrigin origin);

// "Save Rules" must first ask for a file when no folder or no file name is known yet.
bool SaveNeedsFileChoice(const EditorState& state);

// Checks and writes the rules to the current file (whole or not at all). The message says what is
// missing or why the file could not be written; nothing on success, which clears the modified mark.
std::optional<Message> SaveRules(EditorState& state);

// Whether there is work to save: the rules changed since they were last loaded or saved, or the
// current file is not the one that holds them (a Save As whose name was confirmed but whose save
// failed or was refused leaves that name current, yet the rules are not in that file).
bool HasUnsavedWork(const EditorState& state);

// The question asked before unsaved work would be lost, by closing the main window, by loading
// other rules or by starting new ones (Yes, No, Cancel); nothing when there is nothing to save.
std::optional<Message> UnsavedChangesQuestion(const EditorState& state);

// The main window's title: the current file's name, a mark while there is unsaved work, then
// the program's caption: "rules.Qel* - Qel Quillorn v2". Without a file, the caption alone, with
// the mark after it: "Qel Quillorn v2*".
std::string MainWindowTitle(const EditorState& state);

}  // namespace qel::editor
