/*
 * Copies names between the rules and a TerminologyDialog, and sets Modified only when the names
 * really change; ResetNamesToDefault makes its comparison before RestoreDefaultNames runs.
 */
#include "editor/terminology_dialog.h"

namespace qel::editor {

TerminologyDialog ResetNames(const EditorRules& rules) {
    return TerminologyDialog{rules.Names.ThiefSkillNames, rules.Names.AbilityNames, rules.Names.SavingThrowNames};
}

TerminologyDialog ResetNamesToDefault(EditorState& state) {
    if (state.Rules.Names != state.Defaults.Names)
        state.Modified = true;
    RestoreDefaultNames(state);
    return ResetNames(state.Rules);
}

void AcceptNames(const TerminologyDialog& dialog, EditorState& state) {
    // Terminology orders its fields ability, saving throw, thief, unlike the dialog.
    Terminology names{dialog.AbilityNames, dialog.SavingThrowNames, dialog.ThiefNames};
    if (names == state.Rules.Names)
        return;
    state.Rules.Names = names;
    state.Modified = true;
}

}  // namespace qel::editor
