// The values one die of a given number of sides can show, as the generator rolls it. Shared by the
// generator's dice and by the checks that refuse gold the character's field cannot hold.
#pragma once

#include <cstdint>

namespace qel {

// The lowest and highest value one die of the given sides can give.
int LowestDie(std::int16_t sides);
int HighestDie(std::int16_t sides);

}  // namespace qel
