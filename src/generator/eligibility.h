// Which races a set of rolled scores allows and which classes a race and its adjusted scores
// allow. Pure functions of the rules and the character.
//
// Every verdict comes from one place: the shortfalls of a race or class, each unmet condition on
// its own. A race qualifies and a class is allowed exactly when they have none, so the lists and
// the explanation of why an entry is missing can never disagree.
#pragma once

#include <array>
#include <cstdint>

#include "rules/model.h"

namespace qel::generator {

enum class ShortfallKind : std::uint8_t {
    NotARace,           // the index names no race (for a class: no race is chosen)
    NotAClass,          // the index names no class
    BelowRaceMinimum,   // a rolled score under the race's minimum
    AboveRaceMaximum,   // a rolled score over the race's maximum
    NotOpenToRace,      // the race's list leaves the class out
    BelowClassMinimum,  // an adjusted score under the class's minimum
};

// One unmet condition. Ability, Score and Limit only for the kinds that compare a score.
struct Shortfall {
    ShortfallKind Kind;
    int Ability;
    int Score;
    int Limit;
};

// The unmet conditions of one race or class, in ability order. Fixed room and no allocation,
// since the rolls ask for them in their inner loops.
class Shortfalls {
  public:
    // Two bounds per ability for a race, the most any race or class can miss (a class: its six
    // minimums and the race's list).
    static constexpr int kCapacity = 2 * kAbilityCount;

    void Add(ShortfallKind kind, int ability = -1, int score = 0, int limit = 0) {
        At(items_, count_++) = Shortfall{kind, ability, score, limit};
    }
    bool Empty() const { return count_ == 0; }
    int Count() const { return count_; }
    const Shortfall& operator[](int n) const { return At(items_, n); }
    const Shortfall* begin() const { return items_.data(); }
    const Shortfall* end() const { return items_.data() + count_; }

  private:
    std::array<Shortfall, kCapacity> items_;
    int count_ = 0;
};

// Every rolled score outside the race's bounds (both ends allowed); all six abilities are examined.
Shortfalls RaceShortfalls(const GameSystem& rules, const Character& character, int race);
// The character's race leaving the class out, and every adjusted score under the class minimum.
Shortfalls ClassShortfalls(const GameSystem& rules, const Character& character, int cls);

// Every rolled score lies within the race's bounds, both ends included. False for an index that
// names no race.
bool RaceQualifies(const GameSystem& rules, const Character& character, int race);

bool AnyRacePossible(const GameSystem& rules, const Character& character);

// Drops a race that no longer qualifies (RaceIndex -1) and otherwise sets the adjusted scores to
// the rolled scores plus the race's adjustments. Returns false when a sum does not fit a byte;
// the adjusted scores are then left as they were.
bool ApplyRaceAdjustments(const GameSystem& rules, Character& character);

// The character's race allows the class and every adjusted score reaches the class minimum.
bool ClassAllowed(const GameSystem& rules, const Character& character, int cls);

}  // namespace qel::generator
