// The line under the roll-for dialog's lists: how likely one Method I roll is to give the chosen
// race and class, so the player sees how rare the pair is, and that no roll can give it when so.
#pragma once

#include <string>

#include "generator/list_model.h"
#include "rules/model.h"

namespace qel::generator {

// For a race (and a class, or -1 for any class): "Chance per Method I roll: 1 in 81 rolls (1.2 %)",
// or that it can never be rolled. An empty text while no race is chosen.
std::string RollForOddsLine(const GameSystem& rules, int race, int cls);

// The same for the selections of the dialog's two lists (race list in index order).
std::string RollForOddsLine(const GameSystem& rules, const ListModel& races, const ListModel& classes);

}  // namespace qel::generator
