// The roll for a chosen race and class, in one draw per ability. Rolling 3d6 for each ability over
// and over until the race and class accept the scores gives every ability, independently, 3d6
// restricted to the totals that the race's bounds and the class minimum (less the racial
// adjustment) allow, each total keeping its share of the 216 outcomes. Drawing from that
// restricted distribution directly gives the same scores with the same chances, however rare the
// pair, in the time of one roll.
#pragma once

#include <optional>

#include "generator/random_source.h"
#include "rules/model.h"
#include "rules/odds.h"

namespace qel::generator {

// One total of 3d6 within the range (not empty, within 3 to 18), drawn by one fraction of the
// random source: the fraction picks one of the outcomes of three dice that give a total in the
// range, so each total comes up in proportion to its share of the 216.
int DrawTotal(TotalRange range, RandomSource& random);

// Six scores that the race and the class (or any class, qel::kAnyClass) accept, one fraction per
// ability. Nothing is drawn when no roll can ever give the pair (a race or class the rules do not
// have, a class the race does not allow, bounds no total meets).
std::optional<Scores> DrawRollForScores(const GameSystem& rules, int race, int cls, RandomSource& random);

}  // namespace qel::generator
