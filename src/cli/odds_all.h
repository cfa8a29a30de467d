// qel odds --all: the odds of every race and every race with each class it allows, the table
// Quillorn's Odds window shows.
#pragma once

#include <ostream>

#include "rules/model.h"

namespace qel::cli {

// As text, in columns under a heading; or with json, one object a line:
// {"Race":"Dwarf","Class":null,"Probability":0.0123}, Class null for the race alone.
void PrintAllOdds(const GameSystem& rules, bool json, std::ostream& out);

}  // namespace qel::cli
