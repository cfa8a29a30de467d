/*
 * Builds the odds table for a rules set. For each race it adds a race-alone row, then one row per
 * allowed class, each with its own MethodOneOdds. OddsTableText flattens the rows into
 * tab-separated lines under a heading.
 */
#include "rules/odds_table.h"

#include <algorithm>

#include "rules/chance_text.h"

namespace qel {

std::vector<OddsRow> OddsTable(const GameSystem& rules) {
    // Sized once: the largest rules have 65,280 rows, and growing would move them all repeatedly.
    std::size_t count = 0;
    for (const Race& race : rules.Races)
        count += 1 + static_cast<std::size_t>(std::count(race.AllowedClasses.begin(), race.AllowedClasses.end(), true));
    std::vector<OddsRow> rows;
    rows.reserve(count);
    for (int race = 0; race < rules.RaceCount(); ++race) {
        const Race& record = rules.Races[static_cast<std::size_t>(race)];
        rows.push_back({race, kAnyClass, record.Name, "", MethodOneOdds(rules, race)});
        for (int cls = 0; cls < rules.ClassCount(); ++cls) {
            const std::size_t flag = static_cast<std::size_t>(cls);
            // Only classes that lie within both the class list and AllowedClasses, and are
            // allowed, get a row.
            if (flag < record.AllowedClasses.size() && record.AllowedClasses[flag])
                rows.push_back({race, cls, record.Name, rules.Classes[flag].Name, MethodOneOdds(rules, race, cls)});
        }
    }
    return rows;
}

std::string OddsTableText(const std::vector<OddsRow>& rows) {
    std::string text = "Race\tClass\tChance per roll\n";
    for (const OddsRow& row : rows)
        text += row.RaceName + '\t' + row.ClassName + '\t' + FormatChance(row.Chance.Probability()) + '\n';
    return text;
}

}  // namespace qel
