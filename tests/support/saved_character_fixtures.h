// Characters as the character and party files keep them, for the tests of those files.
#pragma once

#include <string>

#include "generator/character_file.h"
#include "generator/eligibility.h"
#include "rules/builtin_rules.h"
#include "rules/rules_identity.h"

namespace qel::test {

// 2026-12-14T19:23:43Z
inline constexpr std::int64_t kMarenMadeAt = 1797276223;

// An elven mage of the built-in rules: rolled Dex 14 and Con 12 become 15 and 11.
inline generator::SavedCharacter Maren(RulesIdentity identity = BuiltInRulesIdentity()) {
    const GameSystem rules = BuildBuiltInRules();
    Character character;
    character.Name = "Maren";
    character.RaceIndex = 2;   // elf
    character.ClassIndex = 3;  // Mage
    character.RolledScores = {10, 14, 12, 16, 11, 13};
    generator::ApplyRaceAdjustments(rules, character);
    return generator::MakeSavedCharacter(rules, character, 30, 57, 0, std::move(identity), kMarenMadeAt);
}

}  // namespace qel::test
