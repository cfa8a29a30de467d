/*
 * Builds a rules set in the editor's model with kEditorListLimit races and as many classes over
 * the default terminology and tables, each field filled by a formula of its index so the values
 * vary like real ones. WorstLegalRules starts from that set, lengthens every name to kLongestName,
 * makes races refuse rolls and narrows their class lists. The two File functions turn either set
 * into file bytes through BuildRulesFile and throw when it fails.
 */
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
        // Minimums range 3 to 6, maximums 17 to 19 and adjustments -1 to 1; race 4, ability 1 gets
        // 4, 19 and +1.
        race.MinScores[a] = static_cast<std::uint8_t>(3 + (index + a) % 4);
        race.MaxScores[a] = static_cast<std::uint8_t>(17 + (index + a) % 3);
        race.AbilityAdj[a] = static_cast<std::int16_t>((index + a) % 3 - 1);
    }
    for (int s = 0; s < kThiefSkillCount; ++s)
        race.ThiefAdj[s] = static_cast<std::int16_t>((index * 7 + s) % 21 - 10);
    // Each race lists every class index from 0 up to kEditorListLimit - 1.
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
    // Class 7 gets {3, 6, 3}.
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

namespace {

std::string Written(const EditorRules& rules) {
    Result<std::string> bytes = BuildRulesFile(rules);
    // Throwing stops the benchmark rather than timing a file that does not exist; the message
    // carries the writer's error.
    if (!bytes)
        throw std::runtime_error("the largest rules set cannot be written: " + bytes.Error().Message());
    return bytes.Value();
}

std::string Longest(const std::string& start) {
    std::string name = start;
    // Pads with letters chosen by position, so a 5-character start gets 'f' next; a start already
    // at kLongestName or longer comes back unchanged.
    while (name.size() < static_cast<std::size_t>(kLongestName))
        name += static_cast<char>('a' + name.size() % 26);
    return name;
}

}  // namespace

std::string MaximalRulesFile() {
    return Written(MaximalRules());
}

EditorRules WorstLegalRules() {
    EditorRules rules = MaximalRules();
    rules.SystemName = Longest("The worst legal rules set ");
    const auto lengthen = [](auto& names) {
        // The added space keeps the padding apart from the name it lengthens.
        for (std::string& name : names)
            name = Longest(name + " ");
    };
    lengthen(rules.Names.AbilityNames);
    lengthen(rules.Names.ThiefSkillNames);
    lengthen(rules.Names.SavingThrowNames);
    std::vector<std::int16_t> even;
    // Class indices 0, 2, 4 and so on below kEditorListLimit.
    for (int c = 0; c < kEditorListLimit; c += 2)
        even.push_back(static_cast<std::int16_t>(c));
    for (int r = 0; r < rules.RaceCount(); ++r) {
        EditorRace& race = rules.Races[r];
        race.Name = Longest(race.Name + " ");
        race.Classes = even;
        // From the second race on, the first ability's minimum of 19 exceeds its maximum of 18, so
        // no roll can satisfy the race; the first race keeps valid bounds.
        if (r > 0)
            race.MinScores[0] = 19, race.MaxScores[0] = 18;
    }
    for (EditorClass& cls : rules.Classes)
        cls.Name = Longest(cls.Name + " ");
    return rules;
}

std::string WorstLegalRulesFile() {
    return Written(WorstLegalRules());
}

}  // namespace qel::bench
