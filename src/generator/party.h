// A party for a game master's table: characters rolled by Method I, each given a race chosen at
// random among those its scores allow, then a class chosen at random among those that race allows,
// and a name. Everything is drawn from the random source the session was made with, so a seed
// replays the party.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generator/session.h"
#include "rules/model.h"

namespace qel::generator {

struct PartyMember {
    Character Hero;               // rolled and adjusted scores, race, class and name
    sheet::ClassFigures Figures;  // the starting gold and percentile drawn for the member's class
};

// Why no Method I roll under these rules can give a race with a class (so a party would be rolled
// for ever), or nothing.
std::optional<std::string> PartyImpossibleReason(const GameSystem& rules);

// The names are given in order; past their end a member is called "Character K", K counting the
// members from 1. The session's rules must pass PartyImpossibleReason; random is the source the
// session was made with, from which the races and classes are picked. Each member is rolled as
// Reroll rolls by Method I and chosen through the session's own lists, so its gold and percentile
// are drawn as the class list draws them; scores none of whose races offers a class are rolled again.
// Nothing when a member could not be rolled in ten million tries (rules whose odds say yes but
// whose adjustments overflow a score).
std::optional<std::vector<PartyMember>> RollParty(GeneratorSession& session, RandomSource& random, int count,
                                                  const std::vector<std::string>& names);

}  // namespace qel::generator
