/*
 * Checks the "Why not?" explanation of races and classes against the rules themselves. Hand-picked
 * cases fix the wording, the ability order and the headings. Random scores and rules, counted
 * condition by condition, must agree with RaceQualifies and ClassAllowed. A session rolled many
 * times must list each race and class either in its main lists or in the explanation, never in
 * both and never in neither.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "generator/eligibility.h"
#include "generator/headless_host.h"
#include "generator/session.h"
#include "generator/why_not.h"
#include "rules/builtin_rules.h"

namespace qel::generator {
namespace {

// Indices into the built-in races, as named by the rules these tests load.
constexpr int kHuman = 0, kDwarf = 1, kGnome = 3, kHalfling = 5;

// Rolled scores judged for a race, with that race's adjustments applied as the lists apply them.
Character Judged(const GameSystem& rules, Scores rolled, int race) {
    Character character;
    character.RolledScores = rolled;
    character.RaceIndex = static_cast<std::int16_t>(race);
    for (int i = 0; i < kAbilityCount; ++i)
        character.AdjustedScores[i] = static_cast<std::uint8_t>(rolled[i] + rules.Races[race].AbilityAdj[i]);
    return character;
}

// Every "Name: reason" line of the explanation, without the headings.
std::vector<std::string> ReasonLines(const GameSystem& rules, const Character& character) {
    std::vector<std::string> reasons;
    for (const std::string& line : WhyNotLines(rules, ExplainWhyNot(rules, character)))
        if (line.rfind("  ", 0) == 0)
            reasons.push_back(line.substr(2));
    return reasons;
}

TEST(WhyNot, EveryReasonInThePlayersWords) {
    const GameSystem rules = BuildBuiltInRules();
    struct Case {
        Scores rolled;
        int race;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // Race minimum and maximum, judged on the rolled scores.
        {{10, 10, 9, 10, 10, 10}, kHuman, {"Dwarf: Con 9, needs at least 11", "Halfling: Con 9, needs at least 10"}},
        {{10, 10, 12, 10, 18, 10}, kHuman, {"Halfling: Wis 18, allows at most 17"}},
        // A dwarf's Cha 13 is 12 after its adjustment; the Paladin is not open to dwarves either.
        {{12, 10, 12, 10, 13, 13},
         kDwarf,
         {"Mage: not open to Dwarf", "Paladin: not open to Dwarf", "Paladin: Cha 12 after adjustment, needs 17"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> reasons = ReasonLines(rules, Judged(rules, c.rolled, c.race));
        for (const std::string& wanted : c.expected)
            EXPECT_NE(std::find(reasons.begin(), reasons.end(), wanted), reasons.end()) << wanted;
    }
}

TEST(WhyNot, ARaceOrClassListsEveryUnmetConditionInAbilityOrder) {
    GameSystem rules = BuildBuiltInRules();
    // A minimum above the maximum means Wis 11 fails both bounds, so one ability gives two
    // reasons, the minimum first.
    rules.Races[kGnome].MinScores[4] = 12;  // over its maximum of 10 below: no Wis can do
    rules.Races[kGnome].MaxScores[4] = 10;
    const Character character = Judged(rules, {5, 18, 7, 5, 11, 3}, kHuman);
    const WhyNot why = ExplainWhyNot(rules, character);
    const auto gnome =
        std::find_if(why.Races.begin(), why.Races.end(), [](const Refusal& r) { return r.Index == kGnome; });
    ASSERT_NE(gnome, why.Races.end());
    EXPECT_EQ(gnome->Name, "Gnome");
    EXPECT_EQ(gnome->Reasons,
              (std::vector<std::string>{"Str 5, needs at least 6", "Con 7, needs at least 8", "Int 5, needs at least 6",
                                        "Wis 11, needs at least 12", "Wis 11, allows at most 10"}));
    const auto ranger =
        std::find_if(why.Classes.begin(), why.Classes.end(), [](const Refusal& r) { return r.Index == 6; });
    // Class 6 is the built-in Ranger. Human has no adjustments, so the adjusted scores match the
    // rolled ones.
    ASSERT_NE(ranger, why.Classes.end());
    EXPECT_EQ(ranger->Reasons,
              (std::vector<std::string>{"Str 5 after adjustment, needs 13", "Con 7 after adjustment, needs 14",
                                        "Wis 11 after adjustment, needs 14"}));
}

TEST(WhyNot, HeadingsSayWhenNothingIsMissingOrNoRaceIsChosen) {
    const GameSystem rules = BuildBuiltInRules();
    struct Case {
        Scores rolled;
        int race;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{18, 17, 18, 18, 17, 17},
         kHuman,
         {"These scores allow every race.", "", "Human offers every class to these scores."}},
        {{12, 12, 12, 12, 12, 18},
         kHalfling,
         {"Races these scores do not allow:", "  Dwarf: Cha 18, allows at most 17", "",
          "Classes Halfling does not offer with these scores:"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines =
            WhyNotLines(rules, ExplainWhyNot(rules, Judged(rules, c.rolled, c.race)));
        ASSERT_GE(lines.size(), c.lines.size());
        EXPECT_TRUE(std::equal(c.lines.begin(), c.lines.end(), lines.begin())) << lines[0];
    }
    // A character with no race still has its races judged, but no class is.
    Character none;
    none.RolledScores = {2, 2, 2, 2, 2, 2};
    none.RaceIndex = kNone;
    const WhyNot why = ExplainWhyNot(rules, none);
    // With every score at 2, each of the six built-in races refuses, which gives a different
    // closing line from a character whose race is simply not chosen.
    EXPECT_EQ(why.Races.size(), 6u);
    EXPECT_TRUE(why.Classes.empty());
    EXPECT_EQ(WhyNotLines(rules, why).back(), "No race allows these scores, so no class can be judged.");
    none.RolledScores = {12, 12, 12, 12, 12, 12};
    EXPECT_EQ(WhyNotLines(rules, ExplainWhyNot(rules, none)).back(), "No race is chosen, so no class can be judged.");
}

// A rules set drawn at random: bounds that may cross, adjustments either way, gaps in the lists.
GameSystem RandomRules(std::mt19937& engine) {
    GameSystem rules = BuildBuiltInRules();
    // Race minimums come out between 1 and 11 and maximums between 9 and 19, so the two bounds can
    // cross. Class minimums run from 1 to 20.
    std::uniform_int_distribution<int> bound(1, 20), adjustment(-3, 3), coin(0, 1);
    for (Race& race : rules.Races) {
        for (int i = 0; i < kAbilityCount; ++i) {
            race.MinScores[i] = static_cast<std::uint8_t>(bound(engine) / 2 + 1);
            race.MaxScores[i] = static_cast<std::uint8_t>(bound(engine) / 2 + 9);
            race.AbilityAdj[i] = static_cast<std::int16_t>(adjustment(engine));
        }
        for (std::size_t c = 0; c < race.AllowedClasses.size(); ++c)
            race.AllowedClasses[c] = coin(engine) == 1;
    }
    for (CharacterClass& cls : rules.Classes)
        for (std::uint8_t& minimum : cls.MinScores)
            minimum = static_cast<std::uint8_t>(bound(engine));
    return rules;
}

// The rules as written, counted straight from them: how many conditions each entry misses.
int MissedRaceBounds(const GameSystem& rules, const Scores& rolled, int race) {
    int missed = 0;
    for (int i = 0; i < kAbilityCount; ++i)
        missed += (rolled[i] < rules.Races[race].MinScores[i]) + (rolled[i] > rules.Races[race].MaxScores[i]);
    return missed;
}
int MissedClassConditions(const GameSystem& rules, const Character& character, int cls) {
    // A class that is closed to the race counts as one miss, on top of any minimum that is not
    // met.
    int missed = rules.Races[character.RaceIndex].AllowedClasses[cls] ? 0 : 1;
    for (int i = 0; i < kAbilityCount; ++i)
        missed += character.AdjustedScores[i] < rules.Classes[cls].MinScores[i];
    return missed;
}

template <class Entries>
const Refusal* Find(const Entries& refusals, int index) {
    auto found = std::find_if(refusals.begin(), refusals.end(), [index](const Refusal& r) { return r.Index == index; });
    return found == refusals.end() ? nullptr : &*found;
}

TEST(WhyNot, AgreesWithTheEligibilityRulesOverRandomScoresAndRules) {
    // A fixed seed makes every round the same from run to run.
    std::mt19937 engine(20261214);
    // Scores from 0 to 21 reach past both ends of every bound that RandomRules draws.
    std::uniform_int_distribution<int> score(0, 21);
    for (int round = 0; round < 400; ++round) {
        // Odd rounds use random rules and even rounds use the built-in ones.
        const GameSystem rules = round % 2 ? RandomRules(engine) : BuildBuiltInRules();
        Scores rolled{};
        for (std::uint8_t& s : rolled)
            s = static_cast<std::uint8_t>(score(engine));
        const int race = static_cast<int>(engine() % rules.Races.size());
        const Character character = Judged(rules, rolled, race);
        const WhyNot why = ExplainWhyNot(rules, character);
        // The explanation records the character's race, which the class judgements depend on.
        ASSERT_EQ(why.Race, race);
        for (int r = 0; r < rules.RaceCount(); ++r) {
            const Refusal* refusal = Find(why.Races, r);
            const int missed = MissedRaceBounds(rules, rolled, r);
            ASSERT_EQ(RaceQualifies(rules, character, r), missed == 0) << "round " << round << " race " << r;
            // A race is refused exactly when at least one bound is missed, with one reason for
            // each miss.
            ASSERT_EQ(refusal == nullptr, missed == 0) << "round " << round << " race " << r;
            if (refusal) {
                ASSERT_EQ(static_cast<int>(refusal->Reasons.size()), missed);
            }
        }
        for (int c = 0; c < rules.ClassCount(); ++c) {
            const Refusal* refusal = Find(why.Classes, c);
            const int missed = MissedClassConditions(rules, character, c);
            ASSERT_EQ(ClassAllowed(rules, character, c), missed == 0) << "round " << round << " class " << c;
            ASSERT_EQ(refusal == nullptr, missed == 0) << "round " << round << " class " << c;
            if (refusal) {
                // The number of class reasons must equal the misses counted straight from the
                // rules, including the one for a closed class.
                ASSERT_EQ(static_cast<int>(refusal->Reasons.size()), missed);
            }
        }
    }
}

// What the main window lists and what "Why not?" explains split the rules between them, roll after roll.
TEST(WhyNot, TheMainListsAndTheExplanationNeverOverlapAndMissNothing) {
    MersenneRandomSource random;
    random.Seed(7);
    SystemClock clock;
    HeadlessHost host;
    GeneratorSession session(random, clock, host);
    session.LoadDefault();
    for (int roll = 0; roll < 300; ++roll) {
        // Rerolls most of the time, and picks a race every third roll so that lists built from a
        // chosen race are covered too.
        session.Reroll();
        if (roll % 3 == 0)
            session.SelectRace(roll % session.RaceList().Count());
        const WhyNot why = ExplainWhyNot(session.ActiveRules(), session.CurrentCharacter());
        // The main lists and the explanation must judge the same character.
        ASSERT_EQ(why.Race, session.CurrentCharacter().RaceIndex);
        for (int r = 0; r < session.ActiveRules().RaceCount(); ++r) {
            const std::vector<std::int32_t> listed = session.RaceList().ItemValues();
            const bool inList = std::find(listed.begin(), listed.end(), r) != listed.end();
            // The lists must be complementary: inList and refused must differ for every race.
            ASSERT_NE(inList, Find(why.Races, r) != nullptr) << "roll " << roll << " race " << r;
        }
        for (int c = 0; c < session.ActiveRules().ClassCount(); ++c) {
            const std::vector<std::int32_t> listed = session.ClassList().ItemValues();
            const bool inList = std::find(listed.begin(), listed.end(), c) != listed.end();
            ASSERT_NE(inList, Find(why.Classes, c) != nullptr) << "roll " << roll << " class " << c;
        }
    }
}

TEST(Shortfalls, NamesWithoutARaceOrClassAreShortfallsToo) {
    const GameSystem rules = BuildBuiltInRules();
    Character character = Judged(rules, {12, 12, 12, 12, 12, 12}, kHuman);
    // -1 and 6 fall outside the six built-in races, and 16 falls outside the built-in classes, so
    // the first shortfall names the index itself.
    EXPECT_EQ(RaceShortfalls(rules, character, -1)[0].Kind, ShortfallKind::NotARace);
    EXPECT_EQ(RaceShortfalls(rules, character, 6)[0].Kind, ShortfallKind::NotARace);
    EXPECT_EQ(ClassShortfalls(rules, character, 16)[0].Kind, ShortfallKind::NotAClass);
    character.RaceIndex = kNone;
    // With no race chosen, the class's own minimums are not judged, so that one shortfall is the
    // only one.
    const Shortfalls noRace = ClassShortfalls(rules, character, 0);
    ASSERT_EQ(noRace.Count(), 1);
    EXPECT_EQ(DescribeShortfall(rules, character, noRace[0]), "no race is chosen");
    EXPECT_FALSE(ClassAllowed(rules, character, 0));
}

}  // namespace
}  // namespace qel::generator
