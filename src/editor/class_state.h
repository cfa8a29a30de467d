// The class dialog's working state: the texts of its boxes and its check boxes, which reach the
// rules only on Accept.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "editor/dialog_outcome.h"
#include "editor/editor_state.h"

namespace qel::editor {

struct ClassState {
    DialogMode Mode = DialogMode::New;
    int Target = 0;  // the class edited, or the index a new class will get

    std::array<std::string, kAbilityCount> AbilityLabels;
    std::array<std::string, kSavingThrowCount> SavingThrowLabels;
    std::array<std::string, kThiefSkillCount> ThiefLabels;

    std::string Name;
    bool ExceptionalStrength = false;
    std::array<std::string, 3> Gold{"1", "0", "0"};
    std::array<std::string, kAbilityCount> Min;
    std::array<std::string, kSavingThrowCount> SavingThrows;
    std::string WeaponProficiencies = "2";
    std::string NonweaponProficiencies = "3";
    std::array<bool, kThiefSkillCount> HasThiefSkill{};
    std::array<std::string, kThiefSkillCount> ThiefBase;
    std::string Extra = "0";
};

// The dialog as it opens: labels from the current names; in edit mode filled from the class.
ClassState OpenClassDialog(const EditorState& state, DialogMode mode, int target);

// Fills every control from class index. A stored exceptional-strength flag other than 0 shows
// as checked, as the generator reads it.
void LoadClass(ClassState& dialog, const EditorRules& rules, int index);

// Copies the gold dice, minimums, saving throws and proficiency slots of class index into the
// boxes; the name and the thief-skill part stay.
void ImportClass(ClassState& dialog, const EditorRules& rules, int index);

// Stores the dialog into the rules (appending the class in new mode). Values that would make
// the generator refuse the rules because of this class are first asked about (Asked), unless
// the user already chose to accept them anyway.
AcceptResult AcceptClass(const ClassState& dialog, EditorState& state, ProblemHandling handling = ProblemHandling::Ask);

}  // namespace qel::editor
