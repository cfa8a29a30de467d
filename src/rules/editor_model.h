// The rules set in the shape the editor keeps it: a race's classes are an ordered list of class
// indices (repeats allowed, in the order they were added or read), and several class figures are
// single bytes. Names and tables are the same records the generator uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/model.h"

namespace qel {

// The editor's indices pass through single bytes, so it holds at most this many races, classes,
// and class entries in one race.
inline constexpr int kEditorListLimit = 255;

struct EditorRace {
    std::string Name;
    Scores MinScores{};
    Scores MaxScores{};
    ThiefFigures ThiefAdj{};
    std::vector<std::int16_t> Classes;  // class indices, in order, repeats kept
    AbilityAdjustments AbilityAdj{};

    bool operator==(const EditorRace&) const = default;
};

struct EditorClass {
    std::string Name;
    Scores MinScores{};
    std::uint8_t ExceptionalStrength = 0;  // 1 allowed, 0 not
    std::uint8_t ThiefSkills = 0;
    std::array<std::uint8_t, kThiefSkillCount> ThiefBase{};
    std::int16_t ExtraThiefPoints = 0;
    std::array<std::int16_t, 3> GoldDice{};
    std::array<std::uint8_t, kSavingThrowCount> SavingThrows{};
    std::uint8_t WeaponProficiencies = 0;
    std::uint8_t NonweaponProficiencies = 0;

    bool operator==(const EditorClass&) const = default;
};

struct EditorRules {
    std::string SystemName;
    Terminology Names;
    ModifierTables Tables;
    std::int16_t WhichDex = 1;
    std::int16_t WhichInt = 3;
    std::vector<EditorRace> Races;
    std::vector<EditorClass> Classes;

    int RaceCount() const { return static_cast<int>(Races.size()); }
    int ClassCount() const { return static_cast<int>(Classes.size()); }

    bool operator==(const EditorRules&) const = default;
};

}  // namespace qel
