#include "editor/terminology_state.h"

namespace qel::editor {

TerminologyState ResetNames(const EditorRules& rules) {
    return TerminologyState{rules.Names.ThiefSkillNames, rules.Names.AbilityNames, rules.Names.SavingThrowNames};
}

TerminologyState ResetNamesToDefault(EditorState& state) {
    if (state.Rules.Names != state.Defaults.Names)
        state.Modified = true;
    RestoreDefaultNames(state);
    return ResetNames(state.Rules);
}

void AcceptNames(const TerminologyState& dialog, EditorState& state) {
    Terminology names{dialog.AbilityNames, dialog.SavingThrowNames, dialog.ThiefNames};
    if (names == state.Rules.Names)
        return;
    state.Rules.Names = names;
    state.Modified = true;
}

}  // namespace qel::editor
