#include "bench/maximal_rules.h"

#include <stdexcept>

#include "rules/builtin_rules.h"
#include "rules/rules_conversion.h"
#include "rules/rules_writer.h"

namespace qel::bench {
namespace {

EditorRace MakeRace(int index) {
    EditorRace race;
    race.Name = "race " + std::to_string(index);
    for (int a = 0; a < kAbilityCount; ++a) {
        race.MinScores[a] = static_cast<std::uint8_t>(3 + (index + a) % 4);
        race.MaxScores[a] = static_cast<std::uint8_t>(17 + (index + a) % 3);
        race.AbilityAdj[a] = static_cast<std::int16_t>((index + a) % 3 - 1);
    }
    for (int s = 0; s < kThiefSkillCount; ++s)
        race.ThiefAdj[s] = static_cast<std::int16_t>((index * 7 + s) % 21 - 10);
    for (int c = 0; c < kEditorListLimit; ++c)
        race.Classes.push_back(static_cast<std::int16_t>(c));
    return race;
}

EditorClass MakeClass(int index) {
    EditorClass cls;
    cls.Name = "class " + std::to_string(index);
    for (int a = 0; a < kAbilityCount; ++a)
        cls.MinScores[a] = static_cast<std::uint8_t>(3 + (index * 5 + a) % 10);
    cls.ExceptionalStrength = static_cast<std::uint8_t>(index % 2);
    cls.ThiefSkills = static_cast<std::uint8_t>(index % 256);
    for (int s = 0; s < kThiefSkillCount; ++s)
        cls.ThiefBase[s] = static_cast<std::uint8_t>(5 + (index + s) % 50);
    cls.ExtraThiefPoints = static_cast<std::int16_t>(index % 80);
    cls.GoldDice = {static_cast<std::int16_t>(1 + index % 5), 6, static_cast<std::int16_t>(index % 4)};
    for (int t = 0; t < kSavingThrowCount; ++t)
        cls.SavingThrows[t] = static_cast<std::uint8_t>(10 + (index + t) % 10);
    cls.WeaponProficiencies = static_cast<std::uint8_t>(2 + index % 3);
    cls.NonweaponProficiencies = static_cast<std::uint8_t>(3 + index % 4);
    return cls;
}

}  // namespace

EditorRules MaximalRules() {
    EditorRules rules = EditorRulesFrom(BuildDefaultTerminologyAndTables());
    rules.SystemName = "The largest rules set";
    for (int i = 0; i < kEditorListLimit; ++i) {
        rules.Races.push_back(MakeRace(i));
        rules.Classes.push_back(MakeClass(i));
    }
    return rules;
}

std::string MaximalRulesFile() {
    Result<std::string> bytes = BuildRulesFile(MaximalRules());
    if (!bytes)
        throw std::runtime_error("the largest rules set cannot be written: " + bytes.Error().Message());
    return bytes.Value();
}

}  // namespace qel::bench
