// Finding and checking the rules of saved characters.
#include "cli/saved_rules.h"

#include <utility>

#include "rules/file_io.h"
#include "rules/sha256.h"

namespace qel::cli {
namespace {

// The custom rules a lone character was made under: the file given or the one it names, and only
// with the digest it names.
GameSystem CustomRulesFor(const generator::SavedCharacter& character, const std::optional<std::string>& given) {
    const std::string path = given ? *given : character.Rules.Path;
    const std::string named = "the rules file " + path;
    Result<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        throw SavedFileRefused(named + ": " + bytes.Error().Reason +
                               (given ? "" : " (give the rules the character was made under with --rules)"));
    if (Sha256Hex(bytes.Value()) != character.Rules.Sha256)
        throw SavedFileRefused(named + " is not the one the character was made under (\"rules.sha256\" is " +
                               character.Rules.Sha256 + ", the file's is " + Sha256Hex(bytes.Value()) + ")");
    Result<GameSystem> rules = generator::RulesFromBytes(bytes.Value());
    if (!rules)
        throw SavedFileRefused(named + ": the generator refuses it: " + rules.Error().Message());
    return std::move(rules.Value());
}

}  // namespace

RulesInForce CheckedRules(const generator::SavedCharacters& read, const std::optional<std::string>& given) {
    RulesInForce rules;
    const generator::SavedParty& party = read.Party;
    if (read.IsParty) {
        // This also refuses embedded rules the generator would not install, so those below all read.
        if (std::optional<Problem> wrong = generator::CheckPartyAgainstRules(party, rules.BuiltIn))
            throw SavedFileRefused(wrong->Message());
        for (const auto& [digest, bytes] : party.RulesFiles)
            rules.Custom.emplace(digest, generator::RulesFromBytes(bytes).Value());
        return rules;
    }
    const generator::SavedCharacter& character = party.Members.at(0);
    if (!character.Rules.BuiltIn)
        rules.Custom.emplace(character.Rules.Sha256, CustomRulesFor(character, given));
    if (std::optional<Problem> wrong = generator::CheckAgainstRules(character, rules.Of(character)))
        throw SavedFileRefused(wrong->Message());
    return rules;
}

}  // namespace qel::cli
