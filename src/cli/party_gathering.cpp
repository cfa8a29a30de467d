// Gathering, rolling into and saving the party of qel party.
#include "cli/party_gathering.h"

#include "cli/command_support.h"

namespace qel::cli {
namespace {

// Appends one file's members after those already gathered and adds its custom rules. merge leaves
// an entry already present in place, so a rules file met in two files is held once.
void AddMembers(PartyInHand& party, const generator::SavedCharacters& read, RulesInForce rules) {
    party.Members.insert(party.Members.end(), read.Party.Members.begin(), read.Party.Members.end());
    party.Rules.Custom.merge(rules.Custom);
    party.Rules.CustomBytes.merge(rules.CustomBytes);
}

}  // namespace

std::optional<PartyInHand> GatherParty(const std::vector<std::string>& files, std::ostream& err) {
    PartyInHand party;
    // Files are taken in the order given, and the first refused file ends gathering with nothing.
    for (const std::string& file : files) {
        Result<generator::SavedCharacters> read = generator::ReadCharacterOrPartyFile(file);
        if (!read)
            return ReportReadError(err, file, read.Error()), std::nullopt;
        try {
            // CheckedRules signals a refused file by throwing SavedFileRefused; it is caught here
            // so the refusal is reported under that file's name.
            AddMembers(party, read.Value(), CheckedRules(read.Value(), {std::nullopt, false}));
        } catch (const SavedFileRefused& refusal) {
            return ReportReadError(err, file, Problem{0, refusal.what()}), std::nullopt;
        }
    }
    // The limit applies to the combined count, checked only after every file has been read.
    if (party.Members.size() > static_cast<std::size_t>(generator::kMostPartyMembers))
        throw InputRefused("the files hold " + std::to_string(party.Members.size()) +
                           " characters; a party holds at most " + std::to_string(generator::kMostPartyMembers));
    return party;
}

PartyInHand RolledParty(const std::vector<generator::PartyMember>& rolled, const GameSystem& rules,
                        const RulesIdentity& identity, const std::string& rulesBytes, std::int64_t madeAt) {
    PartyInHand party;
    // Built-in rules are held once. Custom rules are keyed by their file's SHA-256 so the party
    // file can carry their bytes.
    if (identity.BuiltIn)
        party.Rules.BuiltIn = rules;
    else {
        party.Rules.Custom.emplace(identity.Sha256, rules);
        party.Rules.CustomBytes.emplace(identity.Sha256, rulesBytes);
    }
    // All members share one identity and one making time, and each keeps its own rolled gold and
    // strength percentile.
    for (const generator::PartyMember& member : rolled)
        party.Members.push_back(generator::MakeSavedCharacter(rules, member.Hero, member.Figures.StartingGold,
                                                              member.Figures.StrengthPercentile, 0, identity, madeAt));
    return party;
}

Result<void> SaveParty(const std::string& path, const PartyInHand& party) {
    generator::SavedParty saved;
    saved.Members = party.Members;
    // Only custom rules files are carried, since the built-in rules have no bytes.
    saved.RulesFiles = party.Rules.CustomBytes;
    return generator::WritePartyFile(path, saved);
}

}  // namespace qel::cli
