#include "editor/editor_state.h"

#include "rules/builtin_rules.h"

namespace qel::editor {

EditorDefaults BuildEditorDefaults() {
    GameSystem standard = BuildDefaultTerminologyAndTables();
    return EditorDefaults{standard.Names, standard.Tables, standard.WhichDex, standard.WhichInt};
}

EditorState StartEditor() {
    EditorState state;
    state.Defaults = BuildEditorDefaults();
    RestoreDefaultNames(state);
    RestoreDefaultModifiers(state);
    return state;
}

void RestoreDefaultNames(EditorState& state) {
    state.Rules.Names = state.Defaults.Names;
}

void RestoreDefaultModifiers(EditorState& state) {
    state.Rules.WhichDex = state.Defaults.WhichDex;
    state.Rules.WhichInt = state.Defaults.WhichInt;
    state.Rules.Tables = state.Defaults.Tables;
}

void SetSystemName(EditorState& state, const std::string& name) {
    if (state.Rules.SystemName == name)
        return;
    state.Rules.SystemName = name;
    state.Modified = true;
}

}  // namespace qel::editor
