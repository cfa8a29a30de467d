// The rules set and the character record shared by both programs.
//
// Plain value records: copying a GameSystem copies every race and class (and every race's
// AllowedClasses), so a copy never shares anything with its source.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qel {

inline constexpr int kAbilityCount = 6;
inline constexpr int kSavingThrowCount = 5;
inline constexpr int kThiefSkillCount = 8;
inline constexpr int kLowestTableScore = 2;
inline constexpr int kHighestTableScore = 19;
inline constexpr int kTableRows = kHighestTableScore - kLowestTableScore + 1;  // 18
inline constexpr int kNone = -1;                                               // "no race" / "no class"

// The longest name or other text a rules file, a names file or a name box may hold, in characters:
// as much as a sheet shows on a line, and little enough that laying a sheet out stays quick.
inline constexpr int kLongestName = 255;

// The model counts and indexes with signed numbers (-1 is kNone) as its files do; the standard
// containers index with std::size_t. At is operator[] for an index the caller has already checked.
template <typename Container>
constexpr decltype(auto) At(Container& container, int index) {
    return container[static_cast<std::size_t>(index)];
}

using Scores = std::array<std::uint8_t, kAbilityCount>;
using AbilityAdjustments = std::array<std::int16_t, kAbilityCount>;
using ThiefFigures = std::array<std::int16_t, kThiefSkillCount>;
using SavingThrowFigures = std::array<std::int16_t, kSavingThrowCount>;

// The two modifier tables are indexed by score (2..19), not by position.
struct ModifierTables {
    std::array<ThiefFigures, kTableRows> DexRows{};
    std::array<std::int16_t, kTableRows> IntRows{};

    std::int16_t& DexMod(int score, int skill) { return DexRows.at(Row(score)).at(static_cast<std::size_t>(skill)); }
    std::int16_t DexMod(int score, int skill) const {
        return DexRows.at(Row(score)).at(static_cast<std::size_t>(skill));
    }
    std::int16_t& IntMod(int score) { return IntRows.at(Row(score)); }
    std::int16_t IntMod(int score) const { return IntRows.at(Row(score)); }

    bool operator==(const ModifierTables&) const = default;

  private:
    // A score below the table wraps to a huge row, which at() refuses like one above it.
    static constexpr std::size_t Row(int score) { return static_cast<std::size_t>(score - kLowestTableScore); }
};

// The three name lists, in the order a GameSystem keeps them.
struct Terminology {
    std::array<std::string, kAbilityCount> AbilityNames;
    std::array<std::string, kSavingThrowCount> SavingThrowNames;
    std::array<std::string, kThiefSkillCount> ThiefSkillNames;

    bool operator==(const Terminology&) const = default;
};

struct Race {
    std::string Name;
    Scores MinScores{};
    Scores MaxScores{};
    std::vector<bool> AllowedClasses;  // exactly ClassCount entries
    ThiefFigures ThiefAdj{};
    AbilityAdjustments AbilityAdj{};

    bool operator==(const Race&) const = default;
};

struct CharacterClass {
    std::string Name;
    bool ExceptionalStrength = false;
    Scores MinScores{};
    std::uint8_t ThiefSkills = 0;  // bit k set: the class has thief skill k
    ThiefFigures ThiefBase{};
    std::int16_t ExtraThiefPoints = 0;
    std::array<std::int16_t, 3> GoldDice{};  // count, sides, addend
    SavingThrowFigures SavingThrows{};
    std::int16_t WeaponProficiencies = 0;
    std::int16_t NonweaponProficiencies = 0;

    bool HasThiefSkill(int skill) const { return (ThiefSkills >> skill) & 1; }
    bool operator==(const CharacterClass&) const = default;
};

struct GameSystem {
    std::string SystemName;
    Terminology Names;
    ModifierTables Tables;
    std::uint8_t WhichInt = 3;
    std::uint8_t WhichDex = 1;
    std::vector<Race> Races;
    std::vector<CharacterClass> Classes;

    int RaceCount() const { return static_cast<int>(Races.size()); }
    int ClassCount() const { return static_cast<int>(Classes.size()); }

    // Resizing discards the old contents: every class comes back empty and every race allows none.
    void ResizeClasses(int count);

    bool operator==(const GameSystem&) const = default;
};

struct Character {
    std::string Name;
    std::int16_t RaceIndex = 0;
    std::int16_t ClassIndex = 0;
    Scores RolledScores{};
    Scores AdjustedScores{};

    bool operator==(const Character&) const = default;
};

}  // namespace qel
