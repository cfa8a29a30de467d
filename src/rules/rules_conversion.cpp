/*
 * Converts a rules set field by field between the generator's GameSystem and the editor's
 * EditorRules. Races hold their allowed classes differently: the generator keeps one flag per
 * class, the editor a list of class indices. The generator keeps some class figures as 16-bit
 * values and the editor keeps them as bytes; LowBytes narrows them and Widened widens them back.
 * The ability selectors are narrowed to a byte only on the way to the generator.
 */
#include "rules/rules_conversion.h"

#include <algorithm>

namespace qel {
namespace {

EditorRace EditorRaceFrom(const Race& race) {
    EditorRace out;
    out.Name = race.Name;
    out.MinScores = race.MinScores;
    out.MaxScores = race.MaxScores;
    out.ThiefAdj = race.ThiefAdj;
    out.AbilityAdj = race.AbilityAdj;
    // The indices come out in ascending order: flags {true, false, true} become {0, 2}.
    for (std::size_t c = 0; c < race.AllowedClasses.size(); ++c)
        if (race.AllowedClasses[c])
            out.Classes.push_back(static_cast<std::int16_t>(c));
    return out;
}

template <std::size_t N>
std::array<std::uint8_t, N> LowBytes(const std::array<std::int16_t, N>& values) {
    std::array<std::uint8_t, N> out{};
    // The cast keeps only the low eight bits: 300 becomes 44 and -1 becomes 255.
    std::transform(values.begin(), values.end(), out.begin(), [](std::int16_t v) { return std::uint8_t(v); });
    return out;
}

EditorClass EditorClassFrom(const CharacterClass& cls) {
    EditorClass out;
    out.Name = cls.Name;
    out.MinScores = cls.MinScores;
    out.ExceptionalStrength = cls.ExceptionalStrength ? 1 : 0;
    out.ThiefSkills = cls.ThiefSkills;
    out.ThiefBase = LowBytes(cls.ThiefBase);
    out.ExtraThiefPoints = cls.ExtraThiefPoints;
    out.GoldDice = cls.GoldDice;
    out.SavingThrows = LowBytes(cls.SavingThrows);
    // The proficiency counts are cut to a byte in the same way as LowBytes does.
    out.WeaponProficiencies = static_cast<std::uint8_t>(cls.WeaponProficiencies);
    out.NonweaponProficiencies = static_cast<std::uint8_t>(cls.NonweaponProficiencies);
    return out;
}

Race RaceFrom(const EditorRace& race, int classCount) {
    Race out;
    out.Name = race.Name;
    out.MinScores = race.MinScores;
    out.MaxScores = race.MaxScores;
    out.ThiefAdj = race.ThiefAdj;
    out.AbilityAdj = race.AbilityAdj;
    // The flags are sized by the class count of the whole set, not by the list, so every class
    // starts out disallowed.
    out.AllowedClasses.assign(static_cast<std::size_t>(classCount), false);
    // Entries outside 0 to classCount-1 are skipped, and a duplicate entry just sets the same flag
    // again.
    for (std::int16_t c : race.Classes)
        if (c >= 0 && c < classCount)
            out.AllowedClasses[static_cast<std::size_t>(c)] = true;
    return out;
}

template <std::size_t N>
std::array<std::int16_t, N> Widened(const std::array<std::uint8_t, N>& values) {
    std::array<std::int16_t, N> out{};
    // Each byte is copied into a 16-bit value, so 255 stays 255 rather than becoming -1.
    std::copy(values.begin(), values.end(), out.begin());
    return out;
}

CharacterClass ClassFrom(const EditorClass& cls) {
    CharacterClass out;
    out.Name = cls.Name;
    // Any nonzero byte counts as exceptional strength.
    out.ExceptionalStrength = cls.ExceptionalStrength != 0;
    out.MinScores = cls.MinScores;
    out.ThiefSkills = cls.ThiefSkills;
    out.ThiefBase = Widened(cls.ThiefBase);
    out.ExtraThiefPoints = cls.ExtraThiefPoints;
    out.GoldDice = cls.GoldDice;
    out.SavingThrows = Widened(cls.SavingThrows);
    out.WeaponProficiencies = cls.WeaponProficiencies;
    out.NonweaponProficiencies = cls.NonweaponProficiencies;
    return out;
}

std::uint8_t SelectorByte(std::int16_t ability) {
    // Only 0 to 255 keeps its value; -1 or 256 becomes 255, which lies outside the abilities and
    // is refused by AddSelectorProblems.
    return ability >= 0 && ability <= 255 ? static_cast<std::uint8_t>(ability) : std::uint8_t{255};
}

}  // namespace

GameSystem GameSystemFrom(const EditorRules& rules) {
    GameSystem out;
    out.SystemName = rules.SystemName;
    out.Names = rules.Names;
    out.Tables = rules.Tables;
    out.WhichDex = SelectorByte(rules.WhichDex);
    out.WhichInt = SelectorByte(rules.WhichInt);
    for (const EditorRace& race : rules.Races)
        out.Races.push_back(RaceFrom(race, rules.ClassCount()));
    for (const EditorClass& cls : rules.Classes)
        out.Classes.push_back(ClassFrom(cls));
    return out;
}

EditorRules EditorRulesFrom(const GameSystem& rules) {
    EditorRules out;
    out.SystemName = rules.SystemName;
    out.Names = rules.Names;
    out.Tables = rules.Tables;
    // The byte selectors widen into the editor's 16-bit numbers without change.
    out.WhichDex = rules.WhichDex;
    out.WhichInt = rules.WhichInt;
    for (const Race& race : rules.Races)
        out.Races.push_back(EditorRaceFrom(race));
    for (const CharacterClass& cls : rules.Classes)
        out.Classes.push_back(EditorClassFrom(cls));
    return out;
}

}  // namespace qel
