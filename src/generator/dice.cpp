#include "generator/dice.h"

#include <cmath>

namespace qel::generator {

int RollDice(RandomSource& random, std::uint8_t count, std::int16_t sides) {
    int sum = 0;
    for (int die = 0; die < count; ++die)
        sum += static_cast<int>(std::floor(random.NextFraction() * sides)) + 1;
    return sum;
}

int High3(RandomSource& random) {
    // Keeps the lowest die so far; each further die adds either itself or the die it displaces.
    int lowest = RollDice(random, 1, 6);
    int sum = 0;
    for (int die = 0; die < 3; ++die) {
        int next = RollDice(random, 1, 6);
        if (next > lowest) {
            sum += next;
        } else {
            sum += lowest;
            lowest = next;
        }
    }
    return sum;
}

}  // namespace qel::generator
