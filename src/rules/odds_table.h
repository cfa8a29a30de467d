// The odds of a whole rules set: every race, and every race with every class it allows, with the
// exact chance per Method I roll. Quillorn's Odds window and "qel odds --all" show these rows.
#pragma once

#include <string>
#include <vector>

#include "rules/model.h"
#include "rules/odds.h"

namespace qel {

struct OddsRow {
    int RaceIndex = 0;
    int ClassIndex = kAnyClass;  // kAnyClass: the race whatever the class
    std::string RaceName;
    std::string ClassName;  // empty for the race alone
    Odds Chance;

    bool RaceAlone() const { return ClassIndex == kAnyClass; }
};

// Races in order; after each race, the classes it allows in class order.
std::vector<OddsRow> OddsTable(const GameSystem& rules);

// The rows as text to paste anywhere: a heading line, then one line a row, the cells (race,
// class, chance as FormatChance words it) separated by tabs, each line ended by a line feed.
std::string OddsTableText(const std::vector<OddsRow>& rows);

}  // namespace qel
