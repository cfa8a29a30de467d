// "Why not?": for the scores in force, every race they do not allow and every class the chosen
// race does not offer, each with every reason in the player's words ("Dwarf: Con 9, needs at
// least 11", "Paladin: Cha 12 after adjustment, needs 17", "Mage: not open to Dwarf"). The reasons
// are the shortfalls the lists themselves are built from (eligibility.h).
#pragma once

#include <string>
#include <vector>

#include "generator/eligibility.h"
#include "rules/model.h"

namespace qel::generator {

// A race or class left out of its list, and why.
struct Refusal {
    int Index = kNone;
    std::string Name;                  // as the lists show it: first letter raised
    std::vector<std::string> Reasons;  // "Con 9, needs at least 11", one per unmet condition
};

struct WhyNot {
    std::vector<Refusal> Races;    // every race the rolled scores do not allow, in rules order
    int Race = kNone;              // the race the classes were judged for, or kNone
    std::vector<Refusal> Classes;  // every class that race does not offer, in rules order
};

// Judges the character's rolled scores for every race and, when the character has a race, its
// adjusted scores for every class.
WhyNot ExplainWhyNot(const GameSystem& rules, const Character& character);

// One unmet condition in the player's words, without the name in front.
std::string DescribeShortfall(const GameSystem& rules, const Character& character, const Shortfall& shortfall);

// The explanation as lines to show: a heading per list, then "Name: reason" for every reason.
std::vector<std::string> WhyNotLines(const GameSystem& rules, const WhyNot& why);

}  // namespace qel::generator
