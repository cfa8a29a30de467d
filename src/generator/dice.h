// Dice drawn from the shared random source.
#pragma once

#include <cstdint>

#include "generator/random_source.h"
#include "rules/die_range.h"

namespace qel::generator {

// The sum of count dice of the given sides; each die is the integer part of (fraction x sides)
// plus 1. The count is a byte (0..255), the sides a 16-bit figure taken as it is.
int RollDice(RandomSource& random, std::uint8_t count, std::int16_t sides);

// Four six-sided dice, the lowest dropped.
int High3(RandomSource& random);

}  // namespace qel::generator
