/*
 * MarkModified sets the modified mark directly. Otherwise the mark is recomputed after each
 * commit, undo or redo by comparing the rules with the history's saved snapshot. Loading restarts
 * the history; saving records the rules and moves the saved point.
 */
#include "editor/editor_state.h"

#include <utility>

#include "editor/text_boxes.h"
#include "rules/builtin_rules.h"

namespace qel::editor {

EditorDefaults BuildEditorDefaults() {
    GameSystem standard = BuildDefaultTerminologyAndTables();
    // Only the names, tables and the two selectors of the built-in system are kept.
    return EditorDefaults{standard.Names, standard.Tables, standard.WhichDex, standard.WhichInt};
}

EditorState StartEditor() {
    EditorState state(BuildEditorDefaults());
    state.StartNewRules();
    return state;
}

void EditorState::NameCurrentFile(std::string folder, std::string fileName) {
    currentFolder_ = std::move(folder);
    currentFileName_ = std::move(fileName);
}

void EditorState::MarkLoaded() {
    modified_ = false;
    savedFile_ = CurrentFile();
    history_.Restart(Rules);
}

void EditorState::MarkSaved() {
    modified_ = false;
    savedFile_ = CurrentFile();
    history_.MarkSaved(Rules);
}

// The defaults are the one thing kept: they never change during a run.
void EditorState::StartNewRules() {
    // A fresh state is built from the moved defaults, so every other member starts over, and is
    // then moved back into this object.
    EditorState fresh(std::move(defaults_));
    RestoreDefaultNames(fresh);
    RestoreDefaultModifiers(fresh);
    // The restarted history makes New count as saved, with nothing to undo.
    fresh.history_.Restart(fresh.Rules);
    *this = std::move(fresh);
}

void EditorState::CommitChange(ChangeKind kind) {
    history_.Record(Rules, kind);
    modified_ = !history_.IsSaved(Rules);
}

bool EditorState::Undo() {
    // A change the window has not committed yet is kept, so that it is what Undo takes back.
    CommitChange();
    if (!history_.CanUndo())
        return false;
    Rules = history_.Undo();
    // Undoing back to the saved snapshot clears the mark; any other snapshot sets it.
    modified_ = !history_.IsSaved(Rules);
    return true;
}

bool EditorState::Redo() {
    CommitChange();
    if (!history_.CanRedo())
        return false;
    Rules = history_.Redo();
    modified_ = !history_.IsSaved(Rules);
    return true;
}

void RestoreDefaultNames(EditorState& state) {
    state.Rules.Names = state.Defaults().Names;
}

void RestoreDefaultModifiers(EditorState& state) {
    state.Rules.WhichDex = state.Defaults().WhichDex;
    state.Rules.WhichInt = state.Defaults().WhichInt;
    state.Rules.Tables = state.Defaults().Tables;
}

std::optional<Message> SetSystemName(EditorState& state, const std::string& name) {
    if (std::optional<Message> refusal = CheckTextBox("The name of the rules", name))
        return refusal;
    // Setting the same name again leaves the modified mark as it was.
    if (state.Rules.SystemName == name)
        return std::nullopt;
    state.Rules.SystemName = name;
    state.MarkModified();
    return std::nullopt;
}

}  // namespace qel::editor
