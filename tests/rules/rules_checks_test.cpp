// The checks of a rules set: the warnings, each on a small rules set, and the refusals the editor
// finds in rules it holds, which must be exactly those the generator's load finds in the file the
// editor writes for them.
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

// Two races (elf allows both classes, dwarf the fighter) and two classes, with nothing to warn of.
EditorRules TwoByTwo() {
    // The set starts from the smallest rules and names its first race elf.
    EditorRules rules = test::SmallestRules();
    rules.Races[0].Name = "elf";
    rules.Races[0].MinScores = {3, 3, 3, 3, 3, 3};
    rules.Races[0].Classes = {0, 1};
    EditorRace dwarf = rules.Races[0];
    dwarf.Name = "dwarf";
    // The dwarf is a copy of the elf, so it shares the elf's minimums and maximums. It adds +1 on
    // Con (index 2) and -1 on Cha (index 5). That Con bonus is why the dwarf reaches Con 19 in the
    // cases below while the elf stops at 18.
    dwarf.AbilityAdj = {0, 0, 1, 0, 0, -1};
    dwarf.Classes = {0};
    rules.Races.push_back(dwarf);
    rules.Classes[0].Name = "Fighter";
    // Fighter needs Str 9 and Mage needs Int 9, both within each race's reach, so the unspoilt set
    // warns of nothing.
    rules.Classes[0].MinScores = {9, 0, 0, 0, 0, 0};
    // The three values are the die count, the die sides and a bonus, the same order as the
    // ClassGold box indices used below.
    rules.Classes[0].GoldDice = {5, 4, 0};
    EditorClass mage = rules.Classes[0];
    mage.Name = "Mage";
    mage.MinScores = {0, 0, 0, 9, 0, 0};
    rules.Classes.push_back(mage);
    return rules;
}

using Kind = RulesPlace::Kind;
using Field = RulesBox::Field;

// One expected warning: the race or class it belongs to, the box it points at, and its exact text.
struct Expected {
    RulesPlace place;
    RulesBox box;
    std::string reason;
};

// Each case spoils one thing in a fresh TwoByTwo and lists, in the order FindWarnings gives them,
// all the warnings it must report.
struct WarningCase {
    const char* what;
    void (*spoil)(EditorRules&);
    std::vector<Expected> warnings;
};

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
             // Repeats give a single warning that states the count, not one warning for each extra
             // copy.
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
             // The dwarf, capped at Str 16, now lists only Mage, which needs Str 17. The elf could
             // reach 17 but lists only Fighter, so the Mage class as a whole is warned of as well.
             r.Races[1].MaxScores[0] = 16;
             r.Races[1].Classes = {1};
             r.Races[0].Classes = {0};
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
             // Here the elf still lists Mage and can reach Str 17, so the class itself raises no
             // warning. Only the dwarf's pair is warned of, after the warning for the repeated
             // Mage.
             r.Races[1].MaxScores[0] = 16;
             r.Races[1].Classes = {0, 1, 1};
             r.Classes[1].MinScores = {17, 0, 0, 0, 0, 0};
         },
         {{{Kind::Race, 1}, {Field::RaceClasses, 0}, "race \"dwarf\": class \"Mage\" stands 2 times in the class list"},
          {{Kind::Race, 1},
           {Field::RaceClasses, 0},
           "race \"dwarf\": class \"Mage\" needs Str 17, but this race reaches at most 16, so no roll gives "
           "this race that class (never, 0 %)"}}},
        {"a race that accepts no roll is not warned of pair by pair",
         [](EditorRules& r) {
             // Fighter now needs Str 18, yet the crossed Str bounds make the dwarf's own warning
             // the only one. Its pairs are not checked against a race that never rolls.
             r.Races[1].MinScores[0] = 12, r.Races[1].MaxScores[0] = 11;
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
             // Mage needs Str 12 and Int 12 at the same time. Each race misses one of them, so the
             // class warning names the first listing race's missing score, the elf's Str.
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
             // With the names cleared, the texts fall back to numbers counted from 1, so index 1
             // appears as race 2 and class 2.
             r.Races[1].Name.clear();
             r.Races[1].Classes.clear();
             r.Classes[1].Name.clear();
             r.Races[0].Classes = {0};
         },
         {{{Kind::Race, 1},
           {Field::RaceClasses, 0},
           "race 2: the class list is empty, so a character of this race can take no class"},
          {{Kind::Class, 1}, {Field::ClassName, 0}, "class 2: no race lists this class, so no character can take it"}}},
    };
    // Every case starts from a fresh TwoByTwo, so spoils never pile up from one case to the next.
    for (const WarningCase& c : cases) {
        EditorRules rules = TwoByTwo();
        c.spoil(rules);
        // Warnings are compared index by index, so their order is checked along with their count,
        // place, box and text.
        std::vector<RulesProblem> found = FindWarnings(rules);
        ASSERT_EQ(found.size(), c.warnings.size()) << c.what;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].Level, ProblemLevel::Warning) << c.what;
            EXPECT_EQ(found[i].Place, c.warnings[i].place) << c.what;
            EXPECT_EQ(found[i].Box, c.warnings[i].box) << c.what;
            EXPECT_EQ(found[i].Reason, c.warnings[i].reason) << c.what;
        }
        EXPECT_TRUE(EditorRulesRefusals(rules).empty()) << c.what << ": warnings are no refusals";
    }
}

TEST(RulesWarnings, TheBuiltInRulesHaveNone) {
    EXPECT_TRUE(FindWarnings(test::BuiltInEditorRules()).empty());
}

// Each case spoils one thing and gives the place and box the editor must point at. A box left
// empty, as for the set-wide refusals, points at no field.
struct RefusalCase {
    const char* what;
    void (*spoil)(EditorRules&);
    RulesPlace place;
    RulesBox box;
};

// The refusals, with the place and box each names; the reasons themselves are the generator's.
const RefusalCase kRefusals[] = {
    {"no race rolls",
     [](EditorRules& r) {
         // A Cha minimum of 19 lies beyond what either race reaches, so no race can roll at all.
         // The refusal then belongs to the race count rather than to one race.
         for (auto& race : r.Races)
             race.MinScores[5] = 19;
     },
     {Kind::RaceCount, 0},
     {}},
    {"adjusted below 0", [](EditorRules& r) { r.Races[1].AbilityAdj[3] = -4; }, {Kind::Race, 1}, {Field::RaceAdj, 3}},
    {"adjusted above 255",
     [](EditorRules& r) { r.Races[0].AbilityAdj[0] = 238; },
     {Kind::Race, 0},
     {Field::RaceAdj, 0}},
    {"gold dice count",
     [](EditorRules& r) {
         // The two adjustment cases before this one push a bound out of range: Int 3 with -4 falls
         // to -1, and Str 18 with 238 reaches 256. Here a count of 256 dice does not fit in a
         // byte.
         r.Classes[1].GoldDice = {256, 4, 0};
     },
     {Kind::Class, 1},
     {Field::ClassGold, 0}},
    {"gold from the dice",
     [](EditorRules& r) {
         // 255 dice of 20 sides each fit their fields, but together they can give up to 5100 gold,
         // which is refused on the count box.
         r.Classes[0].GoldDice = {255, 20, 0};
     },
     {Kind::Class, 0},
     {Field::ClassGold, 0}},
    {"gold from the bonus",
     [](EditorRules& r) {
         // One d4 plus 3300 can give at most 3304 gold; this refusal falls on the bonus box. The
         // case after it sets a languages selector of 6, which lies past the six abilities indexed
         // 0 to 5.
         r.Classes[0].GoldDice = {1, 4, 3300};
     },
     {Kind::Class, 0},
     {Field::ClassGold, 2}},
    {"languages ability",
     [](EditorRules& r) { r.WhichInt = 6; },
     {Kind::LanguagesAbility, 0},
     {Field::LanguagesAbility, 0}},
    {"too unlikely",
     [](EditorRules& r) {
         // Every race needing 18 in all six scores leaves one chance in 216^6, and the set is
         // refused as too unlikely on the race count.
         for (auto& race : r.Races)
             race.MinScores.fill(18);
     },
     {Kind::RaceCount, 0},
     {}},
};

// The rules as the generator holds them after reading the file the editor writes.
GameSystem AsTheGeneratorReadsThem(const EditorRules& rules) {
    // Writes the rules as the editor saves them and parses them as the generator does. A failed
    // read records a failure and returns empty rules, so the comparison that follows fails
    // visibly.
    auto read = ParseRulesForGenerator(test::WrittenBytes(rules));
    EXPECT_TRUE(read.Ok()) << read.Error().Message();
    return read.Ok() ? read.Value().Rules : GameSystem{};
}

TEST(RulesRefusals, TheEditorFindsWhatTheGeneratorsLoadRefuses) {
    for (const RefusalCase& c : kRefusals) {
        EditorRules rules = TwoByTwo();
        c.spoil(rules);
        // Each spoil must give exactly one refusal, equal to what FindRefusals finds in the
        // generator's reading of the saved file. The installing parser must then refuse with the
        // same reason, on the line the editor maps that place to.
        std::vector<RulesProblem> editor = EditorRulesRefusals(rules);
        ASSERT_EQ(editor.size(), 1u) << c.what;
        EXPECT_EQ(editor, FindRefusals(AsTheGeneratorReadsThem(rules))) << c.what;
        EXPECT_EQ(editor[0].Place, c.place) << c.what;
        EXPECT_EQ(editor[0].Box, c.box) << c.what;
        auto installed = ParseRulesForInstalling(test::WrittenBytes(rules));
        ASSERT_FALSE(installed.Ok()) << c.what;
        EXPECT_EQ(installed.Error().Reason, editor[0].Reason) << c.what;
        EXPECT_EQ(installed.Error().Line, LineOfPlace(rules, editor[0].Place)) << c.what;
    }
}

TEST(RulesRefusals, EveryProblemIsListedAndTheGeneratorReportsTheFirst) {
    EditorRules rules = TwoByTwo();
    rules.Races[1].AbilityAdj[3] = -4;
    rules.Classes[1].GoldDice = {-1, 4, 0};
    rules.Races[0].Classes = {0, 1, 0};  // a warning, listed after the refusals
    // Refusals come first, the race's before the class's, and then warnings. The generator stops
    // at the first refusal, which must be the first one listed here.
    std::vector<RulesProblem> all = CheckEditorRules(rules);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Place, (RulesPlace{Kind::Race, 1}));
    EXPECT_EQ(all[1].Place, (RulesPlace{Kind::Class, 1}));
    EXPECT_EQ(all[2].Level, ProblemLevel::Warning);
    EXPECT_EQ(FindGeneratorRefusal(GameSystemFrom(rules)), all[0]);
}

TEST(RulesRefusals, AClassLineNamingNoClassIsRefusedAsTheGeneratorsReaderRefusesIt) {
    EditorRules rules = TwoByTwo();
    // Index 7 is not below the two classes. The editor refuses it in the same words the
    // generator's reader uses when it meets that line of the file.
    rules.Races[1].Classes = {0, 7};
    std::vector<RulesProblem> found = EditorRulesRefusals(rules);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Place, (RulesPlace{Kind::Race, 1}));
    EXPECT_EQ(found[0].Box, (RulesBox{Field::RaceClasses, 0}));
    EXPECT_EQ(found[0].Reason, "race \"dwarf\": class index 7 is not below the class count 2");
    auto read = ParseRulesForGenerator(test::WrittenBytes(rules));
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Error().Reason.find("class index 7 is not below the class count 2"), std::string::npos);
}

TEST(RulesRefusals, ASelectorOutsideAByteIsRefusedToo) {
    EditorRules rules = TwoByTwo();
    // -1 does not fit in a byte, so the Dex selector is refused on the thief-skill ability box.
    rules.WhichDex = -1;
    std::vector<RulesProblem> found = EditorRulesRefusals(rules);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Box, (RulesBox{Field::ThiefSkillAbility, 0}));
}

TEST(RulesRefusals, RefusalsOfOneRaceOrClassLeaveOutTheWholeSetAndTheOthers) {
    EditorRules rules = TwoByTwo();
    for (auto& race : rules.Races)
        race.MinScores.fill(18);  // the whole set: too unlikely
    // 300 does not fit in a byte, both as the dwarf's Int adjustment and as the Fighter's die
    // count. With the set-wide too-unlikely refusal, that makes three refusals.
    rules.Races[1].AbilityAdj[3] = 300;
    rules.Classes[0].GoldDice = {300, 4, 0};
    ASSERT_EQ(EditorRulesRefusals(rules).size(), 3u);
    for (RulesPlace place : {RulesPlace{Kind::Race, 1}, RulesPlace{Kind::Class, 0}}) {
        // RefusalsOf keeps only the refusals placed on that race or class. It drops the set-wide
        // one as well as those of the other race or class.
        std::vector<RulesProblem> own = RefusalsOf(rules, place);
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0].Place, place);
    }
    EXPECT_TRUE(RefusalsOf(rules, {Kind::Race, 0}).empty());
    EXPECT_TRUE(RefusalsOf(rules, {Kind::Class, 1}).empty());
}

TEST(RulesPlaces, TheEditorsLinesAreThoseOfTheFileItWrites) {
    EditorRules rules = TwoByTwo();
    rules.Races[0].Classes = {0, 1, 1};
    const std::string bytes = test::WrittenBytes(rules);
    const std::vector<std::string> lines = test::SplitCrlf(bytes);
    // Each race and class name must stand on the 1-based line that LineOfPlace gives, whether that
    // line is worked out from the rules or found in the written bytes. The elf's repeated class
    // index makes the written file differ from the plain case.
    for (int r = 0; r < rules.RaceCount(); ++r) {
        int line = LineOfPlace(rules, {Kind::Race, r});
        EXPECT_EQ(line, LineOfPlace(bytes, {Kind::Race, r}));
        EXPECT_EQ(lines.at(static_cast<std::size_t>(line - 1)), rules.Races[r].Name);
    }
    for (int c = 0; c < rules.ClassCount(); ++c) {
        int line = LineOfPlace(rules, {Kind::Class, c});
        EXPECT_EQ(line, LineOfPlace(bytes, {Kind::Class, c}));
        EXPECT_EQ(lines.at(static_cast<std::size_t>(line - 1)), rules.Classes[c].Name);
    }
    // Places that belong to no race or class sit at fixed lines of this set's file.
    EXPECT_EQ(LineOfPlace(rules, {Kind::RaceCount, 0}), 167);
    EXPECT_EQ(LineOfPlace(rules, {Kind::ThiefSkillAbility, 0}), 3);
}

TEST(RulesProblems, BoxesAreNamedAsTheWindowsLabelThem) {
    Terminology names = test::SmallestRules().Names;
    // With the second ability's name cleared, its box falls back to a number counted from 1:
    // ability 2.
    names.AbilityNames[1].clear();
    const std::pair<RulesBox, const char*> cases[] = {
        {{Field::RaceAdj, 4}, "Adj of Wis"},
        {{Field::RaceMin, 1}, "Min of ability 2"},
        {{Field::RaceMax, 0}, "Max of Str"},
        {{Field::ClassMin, 5}, "Min Scores of Cha"},
        {{Field::ClassGold, 1}, "starting-gold die sides"},
        {{Field::RaceClasses, 0}, "class list"},
    };
    for (const auto& [box, text] : cases)
        EXPECT_EQ(DescribeBox(names, box), text);
}

}  // namespace
}  // namespace qel
