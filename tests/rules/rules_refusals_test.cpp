// The refusals the editor finds in rules it holds, which must be exactly those the generator's load
// finds in the file the editor writes for them, and the lines and boxes the problems name.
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

// One spoiled rules set: how to spoil TwoByTwo, plus the place and box its single refusal must
// name.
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
         // 19 is above any roll of 3 to 18, so no race can be rolled. The refusal is about the
         // whole set and names no box.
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
         r.Classes[1].GoldDice = {256, 4, 0};
     },
     {Kind::Class, 1},
     {Field::ClassGold, 0}},
    {"gold from the dice",
     [](EditorRules& r) {
         r.Classes[0].GoldDice = {255, 20, 0};
     },
     {Kind::Class, 0},
     {Field::ClassGold, 0}},
    {"gold from the bonus",
     [](EditorRules& r) {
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
         // Unlike the 19 above, scores of 18 can be rolled, yet the whole set is still refused.
         for (auto& race : r.Races)
             race.MinScores.fill(18);
     },
     {Kind::RaceCount, 0},
     {}},
};

// The rules as the generator holds them after reading the file the editor writes.
GameSystem AsTheGeneratorReadsThem(const EditorRules& rules) {
    auto read = ParseGeneratorRulesFile(test::WrittenBytes(rules));
    EXPECT_TRUE(read.Ok()) << read.Error().Message();
    return read.Ok() ? read.Value().Rules : GameSystem{};
}

TEST(RulesRefusals, TheEditorFindsWhatTheGeneratorsLoadRefuses) {
    for (const RefusalCase& c : kRefusals) {
        EditorRules rules = TwoByTwo();
        c.spoil(rules);
        // Each spoiling must give exactly one refusal, the same one FindRefusals finds in what the
        // generator reads. ParseInstallableRules must then refuse the file with that reason, at
        // the line LineOfPlace gives.
        std::vector<RulesProblem> editor = EditorRulesRefusals(rules);
        ASSERT_EQ(editor.size(), 1u) << c.what;
        EXPECT_EQ(editor, FindRefusals(AsTheGeneratorReadsThem(rules))) << c.what;
        EXPECT_EQ(editor[0].Place, c.place) << c.what;
        EXPECT_EQ(editor[0].Box, c.box) << c.what;
        auto installed = ParseInstallableRules(test::WrittenBytes(rules));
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
    // Refusals come first, race before class, and the warning for the repeated class comes last.
    std::vector<RulesProblem> all = CheckEditorRules(rules);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Place, (RulesPlace{Kind::Race, 1}));
    EXPECT_EQ(all[1].Place, (RulesPlace{Kind::Class, 1}));
    EXPECT_EQ(all[2].Level, ProblemLevel::Warning);
    // The generator reports only the first refusal, which must be the editor's first entry.
    EXPECT_EQ(FindFirstRefusal(GameSystemFrom(rules)), all[0]);
}

TEST(RulesRefusals, AClassLineNamingNoClassIsRefusedAsTheGeneratorsReaderRefusesIt) {
    EditorRules rules = TwoByTwo();
    rules.Races[1].Classes = {0, 7};
    std::vector<RulesProblem> found = EditorRulesRefusals(rules);
    ASSERT_EQ(found.size(), 1u);
    // The box names the class list as a whole (index 0), not the second entry, which holds 7.
    EXPECT_EQ(found[0].Place, (RulesPlace{Kind::Race, 1}));
    EXPECT_EQ(found[0].Box, (RulesBox{Field::RaceClasses, 0}));
    EXPECT_EQ(found[0].Reason, "race \"dwarf\": class index 7 is not below the class count 2");
    auto read = ParseGeneratorRulesFile(test::WrittenBytes(rules));
    ASSERT_FALSE(read.Ok());
    // The generator's reason has its own prefix, so only the shared words are searched for.
    EXPECT_NE(read.Error().Reason.find("class index 7 is not below the class count 2"), std::string::npos);
}

TEST(RulesRefusals, ASelectorOutsideAByteIsRefusedToo) {
    EditorRules rules = TwoByTwo();
    // -1 is outside 0 to 255, and WhichDex is reported in the thief-skill ability box.
    rules.WhichDex = -1;
    std::vector<RulesProblem> found = EditorRulesRefusals(rules);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Box, (RulesBox{Field::ThiefSkillAbility, 0}));
}

TEST(RulesRefusals, RefusalsOfOneRaceOrClassLeaveOutTheWholeSetAndTheOthers) {
    EditorRules rules = TwoByTwo();
    for (auto& race : rules.Races)
        race.MinScores.fill(18);  // the whole set: too unlikely
    rules.Races[1].AbilityAdj[3] = 300;
    rules.Classes[0].GoldDice = {300, 4, 0};
    // Three refusals: one for the whole set, one for race 1 and one for class 0.
    ASSERT_EQ(EditorRulesRefusals(rules).size(), 3u);
    for (RulesPlace place : {RulesPlace{Kind::Race, 1}, RulesPlace{Kind::Class, 0}}) {
        std::vector<RulesProblem> own = RefusalsOf(rules, place);
        ASSERT_EQ(own.size(), 1u);
        EXPECT_EQ(own[0].Place, place);
    }
    // The set-wide refusal belongs to no race or class, so a place without its own refusal gets
    // none.
    EXPECT_TRUE(RefusalsOf(rules, {Kind::Race, 0}).empty());
    EXPECT_TRUE(RefusalsOf(rules, {Kind::Class, 1}).empty());
}

TEST(RulesPlaces, TheEditorsLinesAreThoseOfTheFileItWrites) {
    EditorRules rules = TwoByTwo();
    // The repeated class adds an index line, which moves every later line down by one. Both forms
    // of LineOfPlace must agree on the new lines.
    rules.Races[0].Classes = {0, 1, 1};
    const std::string bytes = test::WrittenBytes(rules);
    const std::vector<std::string> lines = test::SplitCrlf(bytes);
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
    EXPECT_EQ(LineOfPlace(rules, {Kind::RaceCount, 0}), 167);
    EXPECT_EQ(LineOfPlace(rules, {Kind::ThiefSkillAbility, 0}), 3);
}

TEST(RulesProblems, BoxesAreNamedAsTheWindowsLabelThem) {
    Terminology names = test::SmallestRules().Names;
    // An empty ability name is described by its number, counted from 1.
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
