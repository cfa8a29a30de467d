/*
 * Prints the whole odds table for a set of rules. OddsTable gives one row per race and one per
 * race and class pair. PrintAllOdds writes these rows either as aligned text columns under a
 * heading or as one JSON object a line.
 */
#include "cli/odds_all.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/terminal_text.h"
#include "rules/chance_text.h"
#include "rules/odds_table.h"

namespace qel::cli {
namespace {

using Cells = std::array<std::string, 3>;

// Columns line up by characters, not bytes: names may hold letters beyond ASCII.
std::size_t DisplayWidth(const std::string& text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). "Elfé" is five bytes in
    // UTF-8 but width 4.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void PrintColumns(const std::vector<Cells>& lines, std::ostream& out) {
    // Only the first two columns are padded; the chance column ends the line.
    std::array<std::size_t, 2> widths{};
    for (const Cells& cells : lines)
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth(cells[column]));
    for (const Cells& cells : lines) {
        for (std::size_t column = 0; column < widths.size(); ++column)
            out << cells[column] << std::string(widths[column] - DisplayWidth(cells[column]) + 2, ' ');
        out << cells[2] << "\n";
    }
}

void PrintJson(const std::vector<OddsRow>& rows, std::ostream& out) {
    for (const OddsRow& row : rows) {
        // ordered_json keeps the keys in the order they are set: Race, Class, Probability.
        nlohmann::ordered_json line;
        line["Race"] = row.RaceName;
        line["Class"] = row.RaceAlone() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(row.ClassName);
        line["Probability"] = row.Chance.Probability();
        out << line.dump() << "\n";
    }
}

}  // namespace

void PrintAllOdds(const GameSystem& rules, bool json, std::ostream& out) {
    const std::vector<OddsRow> rows = OddsTable(rules);
    if (json) {
        PrintJson(rows, out);
        return;
    }
    std::vector<Cells> lines = {{"Race", "Class", "Chance per roll"}};
    for (const OddsRow& row : rows)
        lines.push_back(
            {ForTerminal(row.RaceName), ForTerminal(row.ClassName), FormatChance(row.Chance.Probability())});
    PrintColumns(lines, out);
}

}  // namespace qel::cli
