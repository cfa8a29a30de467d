/*
 * Turns saved characters back into generator characters and lays out a printed party. Each member
 * is laid out as a sheet under its own rules and gets an overview row. The documents come out as
 * the overview pages, then the members' sheets in party order. The first member that fails stops
 * the whole job, and the problem names that member.
 */
#include "generator/party_print.h"

#include "sheet/party_overview.h"
#include "sheet/printable_sheet.h"

namespace qel::generator {
namespace {

Problem MemberProblem(std::size_t index, const SavedCharacter& member, const std::string& reason) {
    return Problem{0, "character " + std::to_string(index + 1) + " (" + member.Name + "): " + reason};
}

}  // namespace

Character CharacterOfSaved(const SavedCharacter& saved) {
    // Only name, race, class and both score sets are carried over; every other field of Character
    // keeps its default.
    Character character;
    character.Name = saved.Name;
    character.RaceIndex = saved.RaceIndex;
    character.ClassIndex = saved.ClassIndex;
    character.RolledScores = saved.RolledScores;
    character.AdjustedScores = saved.AdjustedScores;
    return character;
}

sheet::ClassFigures FiguresOfSaved(const SavedCharacter& saved) {
    return {saved.StartingGold, saved.StrengthPercentile};
}

Result<std::vector<std::string>> PartyPrintDocuments(const std::vector<SavedCharacter>& members,
                                                     const RulesOfMember& rulesOf) {
    // An empty party is refused before the headings are taken from the first member's rules.
    if (members.empty())
        return Problem{0, "the party has no members"};
    std::vector<sheet::OverviewRow> rows;
    std::vector<std::string> sheets;
    for (std::size_t m = 0; m < members.size(); ++m) {
        const SavedCharacter& member = members[m];
        const GameSystem& rules = rulesOf(member);
        const Character character = CharacterOfSaved(member);
        sheet::ExportRequest request;
        request.NameText = member.Name;
        request.SelectedClass = member.ClassIndex;
        request.Figures = FiguresOfSaved(member);
        const sheet::PrintPreparation prepared = sheet::PrepareSheetForPrint(rules, character, request, "Party");
        if (prepared.Refusal)
            return MemberProblem(m, member,
                                 prepared.Refusal->Detail.empty() ? prepared.Refusal->Text : prepared.Refusal->Detail);
        Result<sheet::OverviewRow> row = sheet::OverviewRowOf(rules, character, request.Figures);
        if (!row)
            return MemberProblem(m, member, row.Error().Reason);
        rows.push_back(std::move(row.Value()));
        sheets.push_back(prepared.Sheet.Html);
    }
    Result<std::vector<std::string>> documents =
        sheet::PartyOverviewPages(rows, sheet::HeadingsOf(rulesOf(members.front())));
    if (!documents)
        return documents.Error();
    documents.Value().insert(documents.Value().end(), sheets.begin(), sheets.end());
    return documents;
}

}  // namespace qel::generator
