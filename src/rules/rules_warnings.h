// Rules the generator loads but that are almost always mistakes: a race that accepts no roll
// because a minimum exceeds its maximum, a race that allows no class, a class no race allows, a
// class listed twice by one race, a race listing a class no roll of it can give (the pair's odds
// are 0), a class whose minimums no race listing it can reach, and a name that holds a control
// character (which no sheet can print).
#pragma once

#include <vector>

#include "rules/editor_model.h"
#include "rules/rules_problem.h"

namespace qel {

// The warnings, race by race and then class by class, in the order of the rules; then the names
// that hold control characters.
std::vector<RulesProblem> FindWarnings(const EditorRules& rules);

}  // namespace qel
