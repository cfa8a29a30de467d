// Small rules sets and characters shared by the sheet tests.
#pragma once

#include <string>

#include "rules/model.h"
#include "sheet/character_sheet.h"

namespace qel::sheet::testing {

// Built-in class and race indices used by the tests.
inline constexpr int kHuman = 0, kDwarf = 1, kHalfling = 5;
inline constexpr int kFighter = 0, kThief = 2, kMage = 3, kBard = 4, kRanger = 6;

// The gold and percentile of a class, as a class-list rebuild would draw them.
ClassFigures Draws(int gold, int percentile);

Character MakeCharacter(const std::string& name, int race, int cls, Scores adjusted);

// One race "half-ogre" (Str +1) and one class "brute" with exceptional strength, one renamed thief
// skill, negative weapon slots, an empty saving-throw name, no languages at Int 12, and markup
// characters in its texts.
GameSystem OgreRules();
Character OgreCharacter();
// The brute's gold and percentile.
ClassFigures OgreDraws();

// The bytes of a file in tests/sheet/golden.
std::string Golden(const std::string& fileName);

}  // namespace qel::sheet::testing
