// The one editor state of a Quillorn run: the rules being edited, the standard names and tables
// the reset buttons go back to, the file the rules came from or go to, and whether anything has
// changed since the last load or save, and the changes that can be undone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editor/edit_history.h"
#include "rules/editor_model.h"
#include "rules/message.h"

namespace qel::editor {

// The names, tables and selectors a fresh rules set starts with; never changed after start-up.
struct EditorDefaults {
    Terminology Names;
    ModifierTables Tables;
    std::int16_t WhichDex = 1;
    std::int16_t WhichInt = 3;
};

EditorDefaults BuildEditorDefaults();

struct EditorState {
    EditorRules Rules;
    EditorDefaults Defaults;
    std::string CurrentFolder;    // ends in a path separator; empty until a file is named
    std::string CurrentFileName;  // empty until a file is named
    bool Modified = false;        // the rules differ from what was last loaded or saved
    std::string SavedFile;        // the file those rules were loaded from or saved to; empty for none
    EditHistory History;          // the steps of Undo and Redo

    std::string CurrentFile() const { return CurrentFolder + CurrentFileName; }
};

// The state at start-up: default names and tables, no name, no races, no classes, no file.
EditorState StartEditor();

// File > New: the rules as at start-up (default names and tables, no name, no races, no classes),
// with no file named, nothing to undo and nothing to save.
void StartNewRules(EditorState& state);

// Copies the default saving-throw, ability and thief-skill names into the current rules.
void RestoreDefaultNames(EditorState& state);

// Copies the default selectors and both default tables into the current rules.
void RestoreDefaultModifiers(EditorState& state);

// The name box's text becomes the rules' name; a real change marks the rules modified. Text a
// rules file cannot hold is refused (the message says why) and the name stays as it was.
std::optional<Message> SetSystemName(EditorState& state, const std::string& name);

// The window calls this once after each action of the user that may have changed the rules (a
// dialog accepted or cancelled, a removal, a key in the name box), so that the action, whatever it
// touched, becomes one step of Undo. The modified mark then says whether the rules differ from
// the saved ones.
void CommitChange(EditorState& state, ChangeKind kind = ChangeKind::Command);

// Puts back the rules as they were before the last change, or after the last undone one; false
// when there is nothing to undo or redo. The modified mark follows: undoing back to the rules last
// loaded or saved clears it.
bool UndoChange(EditorState& state);
bool RedoChange(EditorState& state);

}  // namespace qel::editor
