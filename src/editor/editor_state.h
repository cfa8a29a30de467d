// The one editor state of a Quillorn run: the rules being edited, the standard names and tables
// the reset buttons go back to, the file the rules came from or go to, whether anything has
// changed since the last load or save, and the changes that can be undone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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

// The rules are open to the dialogs' accept functions and the list operations, which write them
// and then say so with MarkModified. The file, the modified mark and the undo history change only
// through the commands below, so that the title, Save and Undo can never disagree about them.
class EditorState {
  public:
    EditorRules Rules;

    EditorState() = default;
    explicit EditorState(EditorDefaults defaults) : defaults_(std::move(defaults)) {}

    const EditorDefaults& Defaults() const { return defaults_; }
    const std::string& CurrentFolder() const { return currentFolder_; }
    const std::string& CurrentFileName() const { return currentFileName_; }
    std::string CurrentFile() const { return currentFolder_ + currentFileName_; }
    // The file the rules were last loaded from or saved to; empty for none.
    const std::string& SavedFile() const { return savedFile_; }
    // The rules differ from what was last loaded or saved.
    bool Modified() const { return modified_; }
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    // A change was written into Rules.
    void MarkModified() { modified_ = true; }

    // The file the next load or save concerns: folder ends in a separator, either may be empty.
    void NameCurrentFile(std::string folder, std::string fileName);

    // The rules were just read from the current file, or written to it: they count as unchanged,
    // and that file now holds them. Loading also forgets every step of Undo.
    void MarkLoaded();
    void MarkSaved();

    // File > New: the rules as at start-up (default names and tables, no name, no races, no
    // classes), with no file named, nothing to undo and nothing to save.
    void StartNewRules();

    // The window calls this once after each action of the user that may have changed the rules
    // (a dialog accepted or cancelled, a removal, a key in the name box), so that the action,
    // whatever it touched, becomes one step of Undo. The modified mark then says whether the rules
    // differ from the saved ones.
    void CommitChange(ChangeKind kind = ChangeKind::Command);

    // Typing into the name box ended (the box lost focus): the next key starts a new step.
    void EndTyping() { history_.EndTyping(); }

    // Puts back the rules as they were before the last change, or after the last undone one;
    // false when there is nothing to undo or redo. The modified mark follows: undoing back to the
    // rules last loaded or saved clears it.
    bool Undo();
    bool Redo();

  private:
    EditorDefaults defaults_;
    std::string currentFolder_;    // ends in a path separator; empty until a file is named
    std::string currentFileName_;  // empty until a file is named
    bool modified_ = false;
    std::string savedFile_;
    EditHistory history_;
};

// The state at start-up: default names and tables, no name, no races, no classes, no file.
EditorState StartEditor();

// Copies the default saving-throw, ability and thief-skill names into the current rules.
void RestoreDefaultNames(EditorState& state);

// Copies the default selectors and both default tables into the current rules.
void RestoreDefaultModifiers(EditorState& state);

// The name box's text becomes the rules' name; a real change marks the rules modified. Text a
// rules file cannot hold is refused (the message says why) and the name stays as it was.
std::optional<Message> SetSystemName(EditorState& state, const std::string& name);

}  // namespace qel::editor
