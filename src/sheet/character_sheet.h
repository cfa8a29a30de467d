// The figures of a character sheet: what the details window and every export print.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rules/model.h"
#include "rules/result.h"

namespace qel::sheet {

// The figures drawn for a class each time the class list is rebuilt. They belong to the character
// being shown, not to the rules, so the session keeps them beside the rules and hands the chosen
// class's figures to the sheet.
struct ClassFigures {
    std::int16_t StartingGold = 0;
    std::uint8_t StrengthPercentile = 0;

    bool operator==(const ClassFigures&) const = default;
};

struct CharacterSheet {
    std::string Name;
    std::string RaceAndClass;  // "Dwarf Fighter": race, blank, class, first letter raised
    qel::Scores Scores{};      // the adjusted scores
    bool HasPercentile = false;
    std::uint8_t Percentile = 0;
    std::int16_t Gold = 0;
    std::int16_t WeaponSlots = 0;
    std::int16_t NonweaponSlots = 0;
    std::int16_t Languages = 0;
    std::uint8_t SkillMask = 0;
    // Wider than the rules' 16-bit figures: base, table entry and racial adjustment of a custom rules
    // set may add up to more than 16 bits hold, and the sum is printed as computed.
    std::array<int, kThiefSkillCount> SkillValues{};
    std::int16_t ExtraPoints = 0;
    SavingThrowFigures Saves{};

    bool HasSkill(int skill) const { return (SkillMask >> skill) & 1; }
    bool operator==(const CharacterSheet&) const = default;
};

// The modifier-table row for an adjusted score: the score itself, but 19 for anything higher.
int TableRow(int adjustedScore);

// Computes the sheet of a character under the given rules. The character must name a race and a
// class; the sheet cannot be built when a score that needs a table row is below the lowest row.
// The figures are those drawn for the character's class.
Result<CharacterSheet> BuildCharacterSheet(const GameSystem& rules, const Character& character,
                                           const ClassFigures& figures);

}  // namespace qel::sheet
