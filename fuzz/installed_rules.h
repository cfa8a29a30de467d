// Uses rules the generator would install the way the main window does after loading them: the
// lists are filled for a few rolls, and every listed class gets its sheet, details and exports.
#pragma once

#include "rules/model.h"

namespace qel::fuzz {

// Aborts when rules that passed the reader and the generator's refusals still cannot be used.
void UseInstalledRules(const GameSystem& rules);

}  // namespace qel::fuzz
