/*
 * Does the same copying as for TerminologyDialog, but AcceptNames first runs CheckTextBox on every
 * name, stores nothing if any name is refused, and records changes through MarkModified.
 */
#include "editor/terminology_state.h"

#include "editor/text_boxes.h"

namespace qel::editor {

TerminologyState ResetNames(const EditorRules& rules) {
    return TerminologyState{rules.Names.ThiefSkillNames, rules.Names.AbilityNames, rules.Names.SavingThrowNames};
}

TerminologyState ResetNamesToDefault(EditorState& state) {
    if (state.Rules.Names != state.Defaults().Names)
        state.MarkModified();
    RestoreDefaultNames(state);
    return ResetNames(state.Rules);
}

std::optional<NameRefusal> AcceptNames(const TerminologyState& dialog, EditorState& state) {
    // box keeps counting across the three kinds while index restarts at 1 for each label, so the
    // second ability name is labelled "ability 2" and sits at box kThiefSkillCount + 1.
    int box = 0;  // counts the boxes in tab order
    std::optional<NameRefusal> refused;
    const auto check = [&](const char* kind, const auto& names) {
        int index = 0;
        for (const std::string& name : names) {
            std::optional<Message> refusal =
                CheckTextBox("The name of " + std::string(kind) + " " + std::to_string(++index), name);
            // Every box is still checked, but only the first refusal in tab order is kept.
            if (refusal && !refused)
                refused = NameRefusal{*refusal, box};
            ++box;
        }
    };
    check("thief skill", dialog.ThiefNames);
    check("ability", dialog.AbilityNames);
    check("saving throw", dialog.SavingThrowNames);
    if (refused)
        return refused;
    Terminology names{dialog.AbilityNames, dialog.SavingThrowNames, dialog.ThiefNames};
    if (names == state.Rules.Names)
        return std::nullopt;
    state.Rules.Names = names;
    state.MarkModified();
    return std::nullopt;
}

}  // namespace qel::editor
