// How a chance reads to a player: "1 in 750 rolls (0.13 %)". Both figures keep two significant
// digits, so a rare pair reads "1 in 770,000,000 rolls (0.00000013 %)" rather than in exponents.
#pragma once

#include <string>

namespace qel {

// A chance per roll, 0 to 1. Zero reads "never (0 %)", certainty "every roll (100 %)". Every
// program words a chance through this one function.
std::string FormatChance(double probability);

// A positive number rounded to two significant digits, in plain decimals ("0.13", "750",
// "770000000"); the helper both figures of FormatChance use.
std::string TwoSignificantDigits(double value);

}  // namespace qel
