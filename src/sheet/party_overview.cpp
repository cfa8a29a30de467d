/*
 * Turns a party into HTML overview pages. OverviewRowOf reduces each member to a row by building
 * the member's sheet under its own rules, and HeadingsOf copies the column names from one rules
 * set. PartyOverviewPages cuts the rows into pages of at most kOverviewRowsAPage, each a whole
 * document with its own heading row, table and key of saves. The heading row, every member row and
 * the key all skip a save by the same test, an empty name in the headings, so the columns stay
 * aligned.
 */
#include "sheet/party_overview.h"

#include <algorithm>

#include "rules/letter_case.h"
#include "rules/number_text.h"
#include "sheet/export_text.h"

namespace qel::sheet {
namespace {

// The tag is written raw and the text through Text, so only the cell's contents are escaped.
void Cell(ExportText& out, const char* tag, std::string_view text) {
    out.Raw("<").Raw(tag).Raw(">").Text(text).Raw("</").Raw(tag).Raw(">");
}

// A heading cell with its column's share of the page: left to itself the layout gives the names
// too little room and breaks "Human" in two.
void Heading(ExportText& out, int percent, std::string_view text) {
    // The share is written as a whole percent: 13 becomes WIDTH="13%".
    out.Raw("<TH WIDTH=\"").Raw(std::to_string(percent)).Raw("%\">").Text(text).Raw("</TH>");
}

void NumberCell(ExportText& out, std::int64_t value) {
    out.Raw("<TD ALIGN=\"RIGHT\">").Raw(FormatPlain(value)).Raw("</TD>");
}

// The column order here must match MemberRow's, cell for cell.
void HeadingRow(ExportText& out, const OverviewHeadings& headings) {
    out.Raw("<TR>");
    Heading(out, 13, "Name");
    Heading(out, 9, "Race");
    Heading(out, 12, "Class");
    for (const std::string& ability : headings.Abilities)
        Heading(out, 5, ability);
    Heading(out, 6, "Gold");
    // The rules' names of the saving throws run to several words; fifteen columns fit across a
    // page only when the saves are headed by number and named in a key under the table.
    for (int i = 0; i < kSavingThrowCount; ++i)
        if (!At(headings.SavingThrows, i).empty())
            Heading(out, 6, "Save " + std::to_string(i + 1));
    out.Raw("</TR>").EndLine();
}

// Numbers the saves as HeadingRow does, from one and by index, so a skipped save leaves a gap.
// With the second name empty, the key reads Save 1, Save 3 and so on, matching the column heads.
void SavesKey(ExportText& out, const OverviewHeadings& headings) {
    out.Raw("<P>");
    for (int i = 0; i < kSavingThrowCount; ++i)
        if (!At(headings.SavingThrows, i).empty())
            out.Raw("Save ").Raw(std::to_string(i + 1)).Raw(": ").Text(At(headings.SavingThrows, i)).Raw("<BR>");
    out.Raw("</P>").EndLine();
}

// Which saves appear is decided by the headings' names, not by the member's rules, so every row
// has as many save cells as the heading row.
void MemberRow(ExportText& out, const OverviewRow& row, const OverviewHeadings& headings) {
    out.Raw("<TR>");
    Cell(out, "TD", row.Name);
    Cell(out, "TD", row.Race);
    Cell(out, "TD", row.Class);
    for (std::uint8_t score : row.AdjustedScores)
        NumberCell(out, score);
    NumberCell(out, row.Gold);
    for (int i = 0; i < kSavingThrowCount; ++i)
        if (!At(headings.SavingThrows, i).empty())
            NumberCell(out, At(row.Saves, i));
    out.Raw("</TR>").EndLine();
}

// Writes the rows from first up to, but not including, end. A Finish failure comes back with its
// reason under a fixed prefix.
Result<std::string> OnePage(const std::vector<OverviewRow>& rows, std::size_t first, std::size_t end,
                            const OverviewHeadings& headings) {
    ExportText out(Markup::Html);
    out.Raw("<HTML>").EndLine();
    out.Raw("<HEAD>").EndLine();
    out.Raw("<TITLE>Party</TITLE>").EndLine();
    out.Raw("</HEAD>").EndLine();
    out.Raw("<BODY>").EndLine();
    out.Raw(first == 0 ? "<H1>Party</H1>" : "<H1>Party (continued)</H1>").EndLine();
    out.Raw("<TABLE BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"2\" WIDTH=\"100%\" STYLE=\"font-size: 8pt\">")
        .EndLine();
    HeadingRow(out, headings);
    for (std::size_t r = first; r < end; ++r)
        MemberRow(out, rows[r], headings);
    out.Raw("</TABLE>").EndLine();
    SavesKey(out, headings);
    out.Raw("</BODY>").EndLine();
    out.Raw("</HTML>").EndLine();
    Result<std::string> page = out.Finish();
    if (!page)
        return Problem{0, "the party overview cannot hold a name: " + page.Error().Reason};
    return page;
}

}  // namespace

OverviewHeadings HeadingsOf(const GameSystem& rules) {
    return {rules.Names.AbilityNames, rules.Names.SavingThrowNames};
}

Result<OverviewRow> OverviewRowOf(const GameSystem& rules, const Character& character, const ClassFigures& figures) {
    Result<CharacterSheet> built = BuildCharacterSheet(rules, character, figures);
    if (!built)
        return built.Error();
    const CharacterSheet& sheet = built.Value();
    OverviewRow row;
    row.Name = sheet.Name;
    row.Race = Capitalise(At(rules.Races, character.RaceIndex).Name);
    row.Class = Capitalise(At(rules.Classes, character.ClassIndex).Name);
    row.AdjustedScores = sheet.Scores;
    row.Gold = sheet.Gold;
    row.Saves = sheet.Saves;
    return row;
}

// The do-while writes one page even for an empty party, holding headings and key only. 65 rows
// give pages of rows 0 to 29, 30 to 59 and 60 to 64; exactly 30 rows give one page, since first
// then reaches 30. A single failing page discards them all.
Result<std::vector<std::string>> PartyOverviewPages(const std::vector<OverviewRow>& rows,
                                                    const OverviewHeadings& headings) {
    std::vector<std::string> pages;
    std::size_t first = 0;
    do {
        const std::size_t end = std::min(rows.size(), first + kOverviewRowsAPage);
        Result<std::string> page = OnePage(rows, first, end, headings);
        if (!page)
            return page.Error();
        pages.push_back(std::move(page.Value()));
        first = end;
    } while (first < rows.size());
    return pages;
}

}  // namespace qel::sheet
