// The character and party file reader: any bytes. A refusal is a sentence about the file, never a
// line of it; what is read keeps every range the file format promises, is written back to text that
// reads as the same record, and can be judged against the built-in rules (and a party's embedded
// rules) without harm.
#include "fuzz_check.h"
#include "generator/party_file.h"
#include "rules/builtin_rules.h"

using qel::fuzz::Require;

namespace {

void RequireInRange(const qel::generator::SavedCharacter& member) {
    Require(!member.Name.empty() && member.Name.size() <= 4 * qel::kLongestName, "a name is present and short");
    for (std::uint8_t score : member.RolledScores)
        Require(score >= 3 && score <= 18, "rolled scores lie in 3..18");
    Require(member.RaceIndex >= 0 && member.ClassIndex >= 0, "a race and a class are named");
    Require(member.StrengthPercentile >= 1 && member.StrengthPercentile <= 100, "the percentile lies in 1..100");
    Require(member.RollingMethod >= 0 && member.RollingMethod <= 6, "the rolling method is one of seven");
    Require(member.Made.size() == 20 && member.Made.back() == 'Z', "the time is UTC to the second");
    Require(member.Rules.BuiltIn || member.Rules.Sha256.size() == 64, "custom rules carry a digest");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = qel::fuzz::AsText(data, size);
    static const qel::GameSystem builtIn = qel::BuildBuiltInRules();

    const auto read = qel::generator::ParseCharacterOrPartyFile(bytes);
    const auto alone = qel::generator::ParseCharacterFile(bytes);
    if (!read) {
        Require(read.Error().Line == 0 && !read.Error().Reason.empty(), "a refusal says why and names no line");
        Require(!alone, "what the general reader refuses, the character reader refuses too");
        return 0;
    }
    const qel::generator::SavedParty& party = read.Value().Party;
    for (const auto& member : party.Members)
        RequireInRange(member);
    if (read.Value().IsParty) {
        Require(!alone, "a party file is no character file");
        const auto again = qel::generator::ParsePartyFile(qel::generator::PartyFileText(party));
        Require(again && again.Value() == party, "a party read is written and read back the same");
        (void)qel::generator::CheckPartyAgainstRules(party, builtIn);
        return 0;
    }
    Require(alone && alone.Value() == party.Members.at(0), "both readers read a character file alike");
    const auto again = qel::generator::ParseCharacterFile(qel::generator::CharacterFileText(alone.Value()));
    Require(again && again.Value() == alone.Value(), "a character read is written and read back the same");
    (void)qel::generator::CheckAgainstRules(alone.Value(), builtIn);
    return 0;
}
