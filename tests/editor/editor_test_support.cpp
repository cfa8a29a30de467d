#include "editor_test_support.h"

namespace qel::editor::testing {

EditorClass MakeClass(const std::string& name) {
    EditorClass cls;
    cls.Name = name;
    cls.GoldDice = {1, 0, 0};
    cls.SavingThrows.fill(20);
    cls.WeaponProficiencies = 2;
    cls.NonweaponProficiencies = 3;
    return cls;
}

EditorState SmallRulesState() {
    EditorState state = StartEditor();
    state.Rules.SystemName = "Small rules";
    state.Rules.Classes = {MakeClass("Fighter"), MakeClass("Mage")};
    state.Rules.Races = {MakeRace("human", {0, 1})};
    return state;
}

}  // namespace qel::editor::testing
