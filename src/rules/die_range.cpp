#include "rules/die_range.h"

#include <algorithm>

namespace qel {

// A fraction in [0, 1) times the sides lies in [0, sides) for positive sides and in (sides, 0]
// otherwise, so a die spans 1..sides or sides+1..1.
int LowestDie(std::int16_t sides) {
    return std::min(1, sides + 1);
}
int HighestDie(std::int16_t sides) {
    return std::max<int>(1, sides);
}

}  // namespace qel
