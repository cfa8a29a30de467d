// The warnings of likely mistakes, each on a small rules set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/generator_reader.h"
#include "rules/rules_checks.h"
#include "rules/rules_conversion.h"
#include "rules/rules_refusals.h"
#include "rules/rules_warnings.h"
#include "rules_fixtures.h"

namespace qel {
namespace {

using test::TwoByTwo;
using Kind = RulesPlace::Kind;
using Field = RulesBox::Field;

// One warning as a case expects it: the race or class it is filed under, the editor box to point
// at, and the full reason, which is compared character for character.
struct Expected {
    RulesPlace place;
    RulesBox box;
    std::string reason;
};

// A case is a label shown on failure, a function that changes the TwoByTwo rules in place, and the
// warnings in the exact order FindWarnings must return them; an empty list means the rules must
// draw no warning at all.
struct WarningCase {
    const char* what;
    void (*spoil)(EditorRules&);
    std::vector<Expected> warnings;
};

// The cases show the TwoByTwo fixture: race 0 is the elf and race 1 the dwarf; class 0 is Fighter
// and class 1 Mage. Score 0 is Str, 2 Con, 3 Int and 4 Wis. By default both races list Fighter,
// only the elf lists Mage, and the best Con is 18 for the elf and 19 for the dwarf. In every case
// with several warnings, all race warnings come before any class warning.
TEST(RulesWarnings, EachMistakeIsNamedWithItsRaceOrClassAndBox) {
    const WarningCase cases[] = {
        {"nothing wrong", [](EditorRules&) {}, {}},
        {"a minimum above its maximum",
         [](EditorRules& r) { r.Races[1].MinScores[4] = 15, r.Races[1].MaxScores[4] = 12; },
         {{{Kind::Race, 1},
           {Field::RaceMin, 4},
           "race \"dwarf\": the Min of Wis (15) is above its Max (12), so this race accepts no roll"}}},
        {"an equal minimum and maximum is no mistake",
         [](EditorRules& r) { r.Races[1].MinScores[4] = 12, r.Races[1].MaxScores[4] = 12; },
         {}},
        {"a race without classes",
         [](EditorRules& r) { r.Races[1].Classes.clear(); },
         {{{Kind::Race, 1},
           {Field::RaceClasses, 0},
           "race \"dwarf\": the class list is empty, so a character of this race can take no class"}}},
        {"a class no race allows",
         [](EditorRules& r) { r.Races[0].Classes = {0}; },
         {{{Kind::Class, 1},
           {Field::ClassName, 0},
           "class \"Mage\": no race lists this class, so no character can take it"}}},
        {"a class listed twice (three times counts once)",
         [](EditorRules& r) {
             // Mage stands at positions 0, 2 and 3. It gets a single warning carrying the count 3,
             // not one per repeat, and the box is the class list's index 0 rather than the place
             // of any repeat.
             r.Races[0].Classes = {1, 0, 1, 1};
         },
         {{{Kind::Race, 0}, {Field::RaceClasses, 0}, "race \"elf\": class \"Mage\" stands 3 times in the class list"}}},
        {"a minimum beyond every race's best",
         [](EditorRules& r) { r.Classes[0].MinScores[2] = 20; },
         {{{Kind::Race, 0},
           {Field::RaceClasses, 0},
           "race \"elf\": class \"Fighter\" needs Con 20, but this race reaches at most 18, so no roll gives "
           "this race that class (never, 0 %)"},
          {{Kind::Race, 1},
           {Field::RaceClasses, 0},
           "race \"dwarf\": class \"Fighter\" needs Con 20, but this race reaches at most 19, so no roll gives "
           "this race that class (never, 0 %)"},
          {{Kind::Class, 0},
           {Field::ClassMin, 2},
           "class \"Fighter\": no race can reach its Min Scores: the Min of Con (20) is above the best any race "
           "listing it reaches (19)"}}},
        // The dwarf's adjustment just reaches it, so only the elf's pair is never rolled.
        {"a minimum only the dwarf's adjustment reaches",
         [](EditorRules& r) { r.Classes[0].MinScores[2] = 19; },
         {{{Kind::Race, 0},
           {Field::RaceClasses, 0},
           "race \"elf\": class \"Fighter\" needs Con 19, but this race reaches at most 18, so no roll gives "
           "this race that class (never, 0 %)"}}},
        // A race that does not list the class cannot make up for one that does.
        {"a minimum only a race that does not list the class reaches",
         [](EditorRules& r) {
             r.Races[1].MaxScores[0] = 16;
             r.Races[1].Classes = {1};
             r.Races[0].Classes = {0};
             // The elf no longer lists Mage, so its Str cannot count. The best Str among the races
             // listing Mage is the dwarf's 16, and that is the figure the class warning quotes.
             r.Classes[1].MinScores = {17, 0, 0, 0, 0, 0};
         },
         {{{Kind::Race, 1},
           {Field::RaceClasses, 0},
           "race \"dwarf\": class \"Mage\" needs Str 17, but this race reaches at most 16, so no roll gives "
           "this race that class (never, 0 %)"},
          {{Kind::Class, 1},
           {Field::ClassMin, 0},
           "class \"Mage\": no race can reach its Min Scores: the Min of Str (17) is above the best any race "
           "listing it reaches (16)"}}},
        {"one listing race reaches the class, the other never",
         [](EditorRules& r) {
             r.Races[1].MaxScores[0] = 16;
             r.Races[1].Classes = {0, 1, 1};
             // The elf still lists Mage and reaches Str 17, so Mage draws no class warning. The
             // dwarf gets two warnings. The warning about the repeat comes before the warning that
             // the pair is never rolled, and that second warning is given once, although Mage
             // stands twice.
             r.Classes[1].MinScores = {17, 0, 0, 0, 0, 0};
         },
         {{{Kind::Race, 1}, {Field::RaceClasses, 0}, "race \"dwarf\": class \"Mage\" stands 2 times in the class list"},
          {{Kind::Race, 1},
           {Field::RaceClasses, 0},
           "race \"dwarf\": class \"Mage\" needs Str 17, but this race reaches at most 16, so no roll gives "
           "this race that class (never, 0 %)"}}},
        {"a race that accepts no roll is not warned of pair by pair",
         [](EditorRules& r) {
             r.Races[1].MinScores[0] = 12, r.Races[1].MaxScores[0] = 11;
             // Fighter now needs Str 18, which the dwarf's Max of 11 cannot give. Only the
             // Min-above-Max warning appears, so the pair check skips a race that accepts no roll.
             // The elf draws nothing, so it reaches Str 18.
             r.Classes[0].MinScores[0] = 18;
         },
         {{{Kind::Race, 1},
           {Field::RaceMin, 0},
           "race \"dwarf\": the Min of Str (12) is above its Max (11), so this race accepts no roll"}}},
        {"minimums that each race reaches alone but none together",
         [](EditorRules& r) {
             r.Races[0].MaxScores[0] = 10;  // the elf misses Str 12
             r.Races[1].MaxScores[3] = 10;  // the dwarf misses Int 12
             r.Races[1].Classes = {0, 1};
             // Each minimum alone is reached by some race that lists Mage: the elf reaches Int and
             // the dwarf reaches Str. So the class warning cannot quote a single best below the
             // Min. It takes the all-at-once form and names the score missed by the first listing
             // race in race order.
             r.Classes[1].MinScores = {12, 0, 0, 12, 0, 0};
         },
         {{{Kind::Race, 0},
           {Field::RaceClasses, 0},
           "race \"elf\": class \"Mage\" needs Str 12, but this race reaches at most 10, so no roll gives "
           "this race that class (never, 0 %)"},
          {{Kind::Race, 1},
           {Field::RaceClasses, 0},
           "race \"dwarf\": class \"Mage\" needs Int 12, but this race reaches at most 10, so no roll gives "
           "this race that class (never, 0 %)"},
          {{Kind::Class, 1},
           {Field::ClassMin, 0},
           "class \"Mage\": no race can reach all its Min Scores at once; each race listing it misses at least "
           "one, the first such race that rolls misses Str"}}},
        {"unnamed race and class are counted from 1",
         [](EditorRules& r) {
             r.Races[1].Name.clear();
             r.Races[1].Classes.clear();
             r.Classes[1].Name.clear();
             // The elf is left with Fighter alone, so Mage is unlisted. With both names cleared,
             // the messages name each by its position counted from 1, as "race 2" and "class 2".
             r.Races[0].Classes = {0};
         },
         {{{Kind::Race, 1},
           {Field::RaceClasses, 0},
           "race 2: the class list is empty, so a character of this race can take no class"},
          {{Kind::Class, 1}, {Field::ClassName, 0}, "class 2: no race lists this class, so no character can take it"}}},
    };
    // Each case starts from a fresh TwoByTwo, so no change carries over into the next case.
    for (const WarningCase& c : cases) {
        EditorRules rules = TwoByTwo();
        c.spoil(rules);
        std::vector<RulesProblem> found = FindWarnings(rules);
        // ASSERT stops the whole test at the first case whose count differs, so the loop below
        // never indexes past the expected list.
        ASSERT_EQ(found.size(), c.warnings.size()) << c.what;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].Level, ProblemLevel::Warning) << c.what;
            EXPECT_EQ(found[i].Place, c.warnings[i].place) << c.what;
            EXPECT_EQ(found[i].Box, c.warnings[i].box) << c.what;
            EXPECT_EQ(found[i].Reason, c.warnings[i].reason) << c.what;
        }
        // The changed rules must still draw no refusal: a warning flags a likely mistake but never
        // stops the rules from being used.
        EXPECT_TRUE(EditorRulesRefusals(rules).empty()) << c.what << ": warnings are no refusals";
    }
}

// The built-in rules are the reference set, and every check above must stay quiet on them.
TEST(RulesWarnings, TheBuiltInRulesHaveNone) {
    EXPECT_TRUE(FindWarnings(test::BuiltInEditorRules()).empty());
}

}  // namespace
}  // namespace qel
