// Finding and checking the rules of saved characters.
#include "cli/saved_rules.h"

#include <utility>

#include "generator/party_print.h"
#include "rules/file_io.h"
#include "rules/sha256.h"

namespace qel::cli {
namespace {

// The bytes of the custom rules file a lone character was made under: the file given or the one it
// names, and only with the digest it names.
std::string CustomRulesFileOf(const generator::SavedCharacter& character, const RulesFileSource& source) {
    const std::optional<std::string>& given = source.Given;
    const std::string path = given ? *given : character.Rules.Path;
    const bool hint = !given && source.TakesRulesOption;
    const std::string named = "the rules file " + path;
    Result<std::string> bytes = ReadWholeFile(path);
    if (!bytes)
        throw SavedFileRefused(named + ": " + bytes.Error().Reason +
                               (!hint ? "" : " (give the rules the character was made under with --rules)"));
    if (Sha256Hex(bytes.Value()) != character.Rules.Sha256)
        throw SavedFileRefused(named + " is not the one the character was made under (\"rules.sha256\" is " +
                               character.Rules.Sha256 + ", the file's is " + Sha256Hex(bytes.Value()) + ")");
    if (Result<GameSystem> rules = generator::RulesFromBytes(bytes.Value()); !rules)
        throw SavedFileRefused(named + ": the generator refuses it: " + rules.Error().Message());
    return std::move(bytes.Value());
}

}  // namespace

Character CharacterOf(const generator::SavedCharacter& saved) {
    return generator::CharacterOfSaved(saved);
}

sheet::ClassFigures FiguresOf(const generator::SavedCharacter& saved) {
    return generator::FiguresOfSaved(saved);
}

RulesInForce CheckedRules(const generator::SavedCharacters& read, const RulesFileSource& source) {
    RulesInForce rules;
    const generator::SavedParty& party = read.Party;
    if (read.IsParty) {
        // This also refuses embedded rules the generator would not install, so those below all read.
        if (std::optional<Problem> wrong = generator::CheckPartyAgainstRules(party, rules.BuiltIn))
            throw SavedFileRefused(wrong->Message());
        for (const auto& [digest, bytes] : party.RulesFiles)
            rules.Custom.emplace(digest, generator::RulesFromBytes(bytes).Value());
        rules.CustomBytes = party.RulesFiles;
        return rules;
    }
    const generator::SavedCharacter& character = party.Members.at(0);
    if (!character.Rules.BuiltIn) {
        std::string bytes = CustomRulesFileOf(character, source);
        rules.Custom.emplace(character.Rules.Sha256, generator::RulesFromBytes(bytes).Value());
        rules.CustomBytes.emplace(character.Rules.Sha256, std::move(bytes));
    }
    if (std::optional<Problem> wrong = generator::CheckAgainstRules(character, rules.Of(character)))
        throw SavedFileRefused(wrong->Message());
    return rules;
}

}  // namespace qel::cli
