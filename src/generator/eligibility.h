// Which races a set of rolled scores allows and which classes a race and its adjusted scores
// allow. Pure functions of the rules and the character.
#pragma once

#include <string>
#include <string_view>

#include "rules/model.h"

namespace qel::generator {

// Every rolled score lies within the race's bounds, both ends included. False for an index that
// names no race.
bool RaceQualifies(const GameSystem& rules, const Character& character, int race);

bool AnyRacePossible(const GameSystem& rules, const Character& character);

// Drops a race that no longer qualifies (RaceIndex -1) and otherwise sets the adjusted scores to
// the rolled scores plus the race's adjustments. Returns false when a sum does not fit a byte;
// the adjusted scores are then left as they were.
bool ApplyRaceAdjustments(const GameSystem& rules, Character& character);

// The character's race allows the class and every adjusted score reaches the class minimum.
bool ClassAllowed(const GameSystem& rules, const Character& character, int cls);

}  // namespace qel::generator
