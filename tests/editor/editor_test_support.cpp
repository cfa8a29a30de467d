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

EditorRace MakeRace(const std::string& name, std::vector<std::int16_t> classes) {
    EditorRace race;
    race.Name = name;
    race.MinScores.fill(3);
    race.MaxScores.fill(18);
    race.Classes = std::move(classes);
    return race;
}

EditorState SmallRulesState() {
    EditorState state = StartEditor();
    state.Rules.SystemName = "Small rules";
    state.Rules.Classes = {MakeClass("Fighter"), MakeClass("Mage")};
    state.Rules.Races = {MakeRace("human", {0, 1})};
    return state;
}

}  // namespace qel::editor::testing
