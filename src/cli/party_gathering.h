// The party qel party prints, draws and saves: rolled at the table or gathered from character and
// party files, each member with the rules it was made under.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/saved_rules.h"
#include "generator/party.h"

namespace qel::cli {

struct PartyInHand {
    std::vector<generator::SavedCharacter> Members;
    RulesInForce Rules;  // with the bytes of every custom rules file a member names
};

// The members of the files in order, each file checked as qel character checks it (a lone custom
// character's rules file where it was made). A refused file is reported once, named, and gives
// nothing; more members than a party file holds throws InputRefused.
std::optional<PartyInHand> GatherParty(const std::vector<std::string>& files, std::ostream& err);

// A rolled party as characters made at madeAt under the installed rules by Method I; rulesBytes are
// the custom rules file's, unused for the built-in rules.
PartyInHand RolledParty(const std::vector<generator::PartyMember>& rolled, const GameSystem& rules,
                        const RulesIdentity& identity, const std::string& rulesBytes, std::int64_t madeAt);

// The party file of the members, carrying each custom rules file once.
Result<void> SaveParty(const std::string& path, const PartyInHand& party);

}  // namespace qel::cli
