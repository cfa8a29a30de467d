// The rules a saved character was made under, found as qel character and qel sheet find them: the
// built-in rules, or a custom rules file where it was (or given with --rules) with the SHA-256 the
// character names, or the rules files a party file carries.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "generator/party_file.h"
#include "rules/builtin_rules.h"
#include "sheet/character_sheet.h"

namespace qel::cli {

// Why a character or party file cannot be used; the caller names the file once.
class SavedFileRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The rules the characters were made under: the built-in rules and each custom rules file once,
// however many characters name it.
struct RulesInForce {
    GameSystem BuiltIn = BuildBuiltInRules();
    std::map<std::string, GameSystem> Custom;        // by SHA-256
    std::map<std::string, std::string> CustomBytes;  // the files themselves, by SHA-256

    const GameSystem& Of(const generator::SavedCharacter& character) const {
        return character.Rules.BuiltIn ? BuiltIn : Custom.at(character.Rules.Sha256);
    }
};

// The character as the generator shows it, and the figures drawn for its class when it was made.
Character CharacterOf(const generator::SavedCharacter& saved);
sheet::ClassFigures FiguresOf(const generator::SavedCharacter& saved);

// Where a lone character's custom rules file comes from: the file --rules gives, or where the
// character names it, with a hint to give --rules only where the command takes it.
struct RulesFileSource {
    std::optional<std::string> Given;
    bool TakesRulesOption = true;
};

// The rules of every character, once each character has been checked against its own; throws
// SavedFileRefused when a rules file is missing or altered or a character does not fit.
RulesInForce CheckedRules(const generator::SavedCharacters& read, const RulesFileSource& source);

}  // namespace qel::cli
