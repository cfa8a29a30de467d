/*
 * Builds the seed files for the character-file reader, each as a file name and its bytes. The same
 * character is made on the built-in rules, saved once under a custom rules identity and a new
 * name, and put in a party with the built-in copy, where the custom rules' bytes ride along keyed
 * by their digest. The saved text is also copied with its version field raised. A compact
 * hand-written file holds values at the very edges of the reader's checked ranges: scores 3 and
 * 18, percentile 100 and rolling method 6.
 */
#include "character_seeds.h"

#include "generator/eligibility.h"
#include "generator/party_file.h"
#include "rules/builtin_rules.h"
#include "rules/rules_identity.h"

namespace qel::fuzz {
namespace {

constexpr std::int64_t kMadeAt = 1797276223;  // 2026-12-14T19:23:43Z

generator::SavedCharacter Maren(RulesIdentity identity) {
    const GameSystem rules = BuildBuiltInRules();
    Character character;
    character.Name = "Maren";
    character.RaceIndex = 2;
    character.ClassIndex = 3;
    character.RolledScores = {10, 14, 12, 16, 11, 13};
    generator::ApplyRaceAdjustments(rules, character);
    return generator::MakeSavedCharacter(rules, character, 30, 57, 0, std::move(identity), kMadeAt);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> CharacterSeeds() {
    const std::string rulesBytes = "Qel Game System Format 2\r\nNot quite rules\r\n";
    const RulesIdentity custom = CustomRulesIdentity(rulesBytes, "/home/anna/rules/Hedge.Qel", "Hedge \u00e9");
    generator::SavedCharacter tobin = Maren(custom);
    tobin.Name = "Tobin \u20ac";
    generator::SavedParty party;
    party.Members = {Maren(BuiltInRulesIdentity()), tobin};
    party.RulesFiles[custom.Sha256] = rulesBytes;
    const std::string maren = generator::CharacterFileText(Maren(BuiltInRulesIdentity()));
    std::string newer = maren;
    // The 12 characters replaced are exactly the text searched for; if the writer ever spaced the
    // key differently, find gives npos and replace throws std::out_of_range.
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 2");
    return {
        {"maren.tolvenar", maren},
        {"tobin.tolvenar", generator::CharacterFileText(tobin)},
        {"table.tolvenar-party", generator::PartyFileText(party)},
        {"newer.tolvenar", newer},
        {"compact.tolvenar", R"({"format":"qel-character","version":1,"name":"A","race":{"index":0,"name":"human"},)"
                             R"("class":{"index":0,"name":"Fighter"},"rolled_scores":[18,3,3,3,3,3],)"
                             R"("adjusted_scores":[18,3,3,3,3,3],"starting_gold":-32768,"strength_percentile":100,)"
                             R"("rolling_method":6,"made":"2000-02-29T23:59:59Z","rules":{"kind":"built-in",)"
                             R"("program_version":"2.10"}})"},
    };
}

}  // namespace qel::fuzz
