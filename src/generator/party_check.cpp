// A party judged member by member against the rules each was made under.
#include <map>

#include "generator/party_file.h"
#include "rules/rules_refusals.h"

namespace qel::generator {

Result<GameSystem> RulesFromBytes(std::string_view bytes) {
    // The full installable-rules check runs; only the rules are kept and their version wrapper is
    // dropped.
    Result<Versioned<GameSystem>> read = ParseInstallableRules(bytes);
    if (!read)
        return read.Error();
    return std::move(read.Value().Rules);
}

// Members are judged in order and the first misfit is returned; custom rules are parsed from the
// party's embedded bytes at most once per SHA-256 and kept in a local map, so members sharing one
// rules file share one parse.
std::optional<Problem> CheckPartyAgainstRules(const SavedParty& party, const GameSystem& builtInRules) {
    std::map<std::string, GameSystem> embedded;
    for (std::size_t i = 0; i < party.Members.size(); ++i) {
        const SavedCharacter& member = party.Members[i];
        const GameSystem* rules = &builtInRules;
        if (!member.Rules.BuiltIn) {
            auto found = embedded.find(member.Rules.Sha256);
            if (found == embedded.end()) {
                const auto bytes = party.RulesFiles.find(member.Rules.Sha256);
                if (bytes == party.RulesFiles.end())
                    return Problem{0, "\"members[" + std::to_string(i) +
                                          "].rules.sha256\": the party holds no rules file with this SHA-256"};
                Result<GameSystem> read = RulesFromBytes(bytes->second);
                if (!read)
                    return Problem{0, "\"rules_files." + member.Rules.Sha256 +
                                          "\": the generator refuses these rules: " + read.Error().Message()};
                // The pointer taken below stays valid while later digests are added, because
                // std::map never moves its entries on insertion.
                found = embedded.emplace(member.Rules.Sha256, std::move(read.Value())).first;
            }
            rules = &found->second;
        }
        // The key prefix carries the member's index, such as members[2]., so the problem names the
        // entry that failed.
        if (auto wrong = CheckAgainstRules(member, *rules, "members[" + std::to_string(i) + "]."))
            return wrong;
    }
    return std::nullopt;
}

}  // namespace qel::generator
