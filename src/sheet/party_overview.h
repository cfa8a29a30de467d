// The first page of a printed party: one row a member with what a game master looks up at the
// table (name, race, class, the adjusted scores, gold and the saving throws), ahead of the sheets.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/model.h"
#include "rules/result.h"
#include "sheet/character_sheet.h"

namespace qel::sheet {

struct OverviewRow {
    std::string Name;
    std::string Race;   // as the sheet heads it: the first letter raised
    std::string Class;  // likewise
    Scores AdjustedScores{};
    int Gold = 0;
    SavingThrowFigures Saves{};

    bool operator==(const OverviewRow&) const = default;
};

// The names the overview's columns are headed with: a party may mix rules, so the caller picks
// one rules set to head them (the first member's).
struct OverviewHeadings {
    std::array<std::string, kAbilityCount> Abilities;
    std::array<std::string, kSavingThrowCount> SavingThrows;  // an empty name leaves its column out, as the sheet does
};
OverviewHeadings HeadingsOf(const GameSystem& rules);

// The member's row, computed as the sheet computes it under the member's own rules; the sheet's
// reason when it cannot be built.
Result<OverviewRow> OverviewRowOf(const GameSystem& rules, const Character& character, const ClassFigures& figures);

// At most this many members a page; a longer party continues the overview on further pages.
inline constexpr std::size_t kOverviewRowsAPage = 30;

// The overview as HTML documents, one a page, in the bytes the HTML export writes (Windows-1252,
// every name escaped), so the pages are painted exactly as the sheets are. Refused, naming the row,
// when a name cannot be held by the page.
Result<std::vector<std::string>> PartyOverviewPages(const std::vector<OverviewRow>& rows,
                                                    const OverviewHeadings& headings);

}  // namespace qel::sheet
