#include "editor/editor_state.h"

#include <utility>

#include "editor/text_boxes.h"
#include "rules/builtin_rules.h"

namespace qel::editor {

EditorDefaults BuildEditorDefaults() {
    GameSystem standard = BuildDefaultTerminologyAndTables();
    return EditorDefaults{standard.Names, standard.Tables, standard.WhichDex, standard.WhichInt};
}

EditorState StartEditor() {
    EditorState state;
    state.Defaults = BuildEditorDefaults();
    StartNewRules(state);
    return state;
}

// The defaults are the one thing kept: they never change during a run.
void StartNewRules(EditorState& state) {
    EditorState fresh;
    fresh.Defaults = std::move(state.Defaults);
    RestoreDefaultNames(fresh);
    RestoreDefaultModifiers(fresh);
    fresh.History.Restart(fresh.Rules);
    state = std::move(fresh);
}

void RestoreDefaultNames(EditorState& state) {
    state.Rules.Names = state.Defaults.Names;
}

void RestoreDefaultModifiers(EditorState& state) {
    state.Rules.WhichDex = state.Defaults.WhichDex;
    state.Rules.WhichInt = state.Defaults.WhichInt;
    state.Rules.Tables = state.Defaults.Tables;
}

std::optional<Message> SetSystemName(EditorState& state, const std::string& name) {
    if (std::optional<Message> refusal = CheckTextBox("The name of the rules", name))
        return refusal;
    if (state.Rules.SystemName == name)
        return std::nullopt;
    state.Rules.SystemName = name;
    state.Modified = true;
    return std::nullopt;
}

void CommitChange(EditorState& state, ChangeKind kind) {
    state.History.Record(state.Rules, kind);
    state.Modified = !state.History.IsSaved(state.Rules);
}

bool UndoChange(EditorState& state) {
    // A change the window has not committed yet is kept, so that it is what Undo takes back.
    CommitChange(state);
    if (!state.History.CanUndo())
        return false;
    state.Rules = state.History.Undo();
    state.Modified = !state.History.IsSaved(state.Rules);
    return true;
}

bool RedoChange(EditorState& state) {
    CommitChange(state);
    if (!state.History.CanRedo())
        return false;
    state.Rules = state.History.Redo();
    state.Modified = !state.History.IsSaved(state.Rules);
    return true;
}

}  // namespace qel::editor
