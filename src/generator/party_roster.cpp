/*
 * Keeps the party window's roster: the members in order, a selected row, the file last saved or
 * opened, and a modified flag shown in the title. Custom rules are held per SHA-256 twice: as raw
 * bytes to embed on saving and as parsed rules for judging and display. Add and Open fill both
 * maps for every custom member, which RulesOf relies on. Edits set the modified flag; a successful
 * SaveAs or Open clears it.
 */
#include "generator/party_roster.h"

#include <utility>

#include "generator/party_print.h"
#include "rules/letter_case.h"
#include "rules/sha256.h"

namespace qel::generator {
namespace {

Problem Refusal(const std::string& reason) {
    return Problem{0, "The character cannot join the party: " + reason};
}

}  // namespace

std::filesystem::path PartyFilesFolder(const std::filesystem::path& documents) {
    return documents / "Tolvenar";
}

std::filesystem::path WithPartyExtension(const std::filesystem::path& chosen) {
    // Any dot in the file name counts as an extension already: roster becomes
    // roster.tolvenar-party, while my.party is kept as chosen.
    if (chosen.filename().string().find('.') != std::string::npos)
        return chosen;
    std::filesystem::path named = chosen;
    named += std::string(kPartyFileExtension);
    return named;
}

PartyRoster::PartyRoster(GameSystem builtInRules) : builtIn_(std::move(builtInRules)) {}

std::string PartyRoster::Title() const {
    std::string title = "Party";
    if (!file_.empty())
        title += " - " + file_.filename().string();
    // A roster saved as heroes.tolvenar-party and then edited is titled "Party -
    // heroes.tolvenar-party*".
    return modified_ ? title + "*" : title;
}

void PartyRoster::Select(int row) {
    // Rows outside the member list, including -1, clear the selection.
    selected_ = row >= 0 && row < static_cast<int>(members_.size()) ? row : -1;
}

Result<void> PartyRoster::Add(const SavedCharacter& character, const std::string& rulesBytes) {
    if (members_.size() >= static_cast<std::size_t>(kMostPartyMembers))
        return Refusal("a party holds at most " + std::to_string(kMostPartyMembers) + " characters");
    // What a party file could not hold (an empty name, a control character) never joins.
    if (Result<SavedCharacter> record = ParseCharacterFile(CharacterFileText(character)); !record)
        return Refusal(record.Error().Reason);
    std::optional<GameSystem> custom;
    if (!character.Rules.BuiltIn) {
        // Custom rules must come with the exact bytes their SHA-256 names, because those bytes are
        // what a saved party embeds.
        if (character.Rules.Sha256.empty() || Sha256Hex(rulesBytes) != character.Rules.Sha256)
            return Refusal("the rules in force were not read from a file the party could carry");
        Result<GameSystem> read = RulesFromBytes(rulesBytes);
        if (!read)
            return Refusal("the generator refuses its rules: " + read.Error().Message());
        custom = std::move(read.Value());
    }
    // The character is judged under the rules it claims before anything is stored, so a refusal
    // leaves the roster unchanged.
    if (std::optional<Problem> wrong = CheckAgainstRules(character, custom ? *custom : builtIn_))
        return Refusal(wrong->Message());
    if (custom) {
        // emplace keeps an entry already held for a digest; the hash check above means equal
        // digests hold equal bytes.
        rulesBytes_.emplace(character.Rules.Sha256, rulesBytes);
        rules_.emplace(character.Rules.Sha256, std::move(*custom));
    }
    members_.push_back(character);
    selected_ = static_cast<int>(members_.size()) - 1;
    modified_ = true;
    return {};
}

void PartyRoster::Remove() {
    if (!HasSelection())
        return;
    members_.erase(members_.begin() + selected_);
    // The selection stays on the same row unless the last member was removed, in which case it
    // moves to the new last row; removing the only member leaves -1.
    if (selected_ >= static_cast<int>(members_.size()))
        selected_ = static_cast<int>(members_.size()) - 1;
    modified_ = true;
}

void PartyRoster::MoveUp() {
    if (!CanMoveUp())
        return;
    std::swap(members_[static_cast<std::size_t>(selected_)], members_[static_cast<std::size_t>(selected_ - 1)]);
    --selected_;
    modified_ = true;
}

void PartyRoster::MoveDown() {
    if (!CanMoveDown())
        return;
    const auto at = static_cast<std::size_t>(selected_);
    std::swap(members_[at], members_[at + 1]);
    ++selected_;
    modified_ = true;
}

std::optional<SavedCharacter> PartyRoster::SelectedMember() const {
    if (!HasSelection())
        return std::nullopt;
    return members_[static_cast<std::size_t>(selected_)];
}

const GameSystem& PartyRoster::RulesOf(const SavedCharacter& member) const {
    // Custom rules are looked up with at, so a digest that Add or Open never stored would throw.
    return member.Rules.BuiltIn ? builtIn_ : rules_.at(member.Rules.Sha256);
}

std::vector<MemberRow> PartyRoster::Rows() const {
    std::vector<MemberRow> rows;
    rows.reserve(members_.size());
    for (const SavedCharacter& member : members_) {
        const GameSystem& rules = RulesOf(member);
        rows.push_back({member.Name, Capitalise(At(rules.Races, member.RaceIndex).Name),
                        Capitalise(At(rules.Classes, member.ClassIndex).Name), member.AdjustedScores});
    }
    return rows;
}

std::array<std::string, kAbilityCount> PartyRoster::AbilityHeadings() const {
    // An empty roster falls back to the ability names of the built-in rules.
    return (members_.empty() ? builtIn_ : RulesOf(members_.front())).Names.AbilityNames;
}

SavedParty PartyRoster::ToSavedParty() const {
    SavedParty party;
    party.Members = members_;
    // Only the rules of members still in the party: a reader refuses a file nobody was made under.
    for (const SavedCharacter& member : members_)
        if (!member.Rules.BuiltIn)
            party.RulesFiles.emplace(member.Rules.Sha256, rulesBytes_.at(member.Rules.Sha256));
    return party;
}

Result<void> PartyRoster::SaveAs(const std::filesystem::path& path) {
    if (Result<void> written = WritePartyFile(path, ToSavedParty()); !written)
        return written;
    // The file and the modified flag change only after the write succeeds.
    file_ = path;
    modified_ = false;
    return {};
}

Result<void> PartyRoster::Open(const std::filesystem::path& path) {
    Result<SavedParty> read = ReadPartyFile(path);
    if (!read)
        return read.Error();
    const SavedParty& party = read.Value();
    // Every member is judged before the roster changes, so a refused file leaves the current party
    // as it was.
    if (std::optional<Problem> wrong = CheckPartyAgainstRules(party, builtIn_))
        return *wrong;
    std::map<std::string, GameSystem> rules;
    // CheckPartyAgainstRules has read every embedded file already, so these all read.
    for (const auto& [digest, bytes] : party.RulesFiles)
        rules.emplace(digest, RulesFromBytes(bytes).Value());
    members_ = party.Members;
    rulesBytes_ = party.RulesFiles;
    rules_ = std::move(rules);
    // The parser refuses an empty member list, so row 0 always exists here.
    selected_ = 0;
    file_ = path;
    modified_ = false;
    return {};
}

Result<std::vector<std::string>> PartyRoster::PrintDocuments() const {
    return PartyPrintDocuments(members_,
                               [this](const SavedCharacter& member) -> const GameSystem& { return RulesOf(member); });
}

}  // namespace qel::generator
