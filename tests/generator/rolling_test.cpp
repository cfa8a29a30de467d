/*
 * Drives the session through stubbed helpers. random.Scores queues 3d6 totals, random.queue and
 * random.fallback supply raw fractions, and random.drawn counts draws. host records messages and
 * runs dialog callbacks, and clock counts readings. The tests follow how a reroll under each
 * method refills the race and class lists, keeping the chosen race and class while the new scores
 * allow them. They also follow how Roll for outcome picks each ability's total from the totals the
 * target accepts, or refuses a target no roll can reach without touching the character. A last
 * test checks the menu check marks for export format and rules.
 */
#include <functional>

#include "generator/advanced_roll_state.h"
#include "rules/odds.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

constexpr int kHuman = 0, kDwarf = 1, kGnome = 3;
constexpr int kFighter = 0, kThief = 2;

using Rolling = test::SessionTest;

TEST_F(Rolling, InstallingTheRulesRollsTheFirstCharacterAndShowsIt) {
    // StartWith installs the built-in rules and rolls these totals as the first character; with no
    // race chosen, the first listed race, Human, is selected.
    StartWith({12, 9, 14, 10, 11, 8});
    const Character& c = session.CurrentCharacter();
    EXPECT_EQ(c.RolledScores, (Scores{12, 9, 14, 10, 11, 8}));
    EXPECT_EQ(c.RaceIndex, kHuman);
    EXPECT_EQ(c.ClassIndex, kNone);
    EXPECT_EQ(session.RaceList().Selected(), 0);
    EXPECT_EQ(session.RaceList().Entry(0).Text, "Human");
    EXPECT_EQ(ListedRaces(), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(session.ScoreLabels()[0], "Str:  12");
    EXPECT_EQ(session.ScoreLabels()[1], "Dex:  9");
    EXPECT_EQ(session.ClassSentence(), "Should this character be human, the following classes are availible:");
    EXPECT_EQ(session.Caption(), "Tolvenar v2.10");
    EXPECT_TRUE(session.DefaultRulesChecked());
    // Details needs a class, and none is chosen yet.
    EXPECT_FALSE(session.DetailsEnabled());
}

TEST_F(Rolling, ANewRollKeepsTheChosenRaceWhenTheScoresStillAllowIt) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SelectRace(PositionOf(session.RaceList(), kDwarf));
    ASSERT_EQ(session.CurrentCharacter().RaceIndex, kDwarf);
    EXPECT_EQ(session.ClassSentence(), "Should this character be dwarf, the following classes are availible:");
    EXPECT_EQ(session.ScoreLabels()[2], "Con:  15");

    random.Scores({9, 12, 12, 10, 10, 10});
    session.Reroll();
    // Con 12 still meets the dwarf minimum, so the dwarf stays selected across the reroll.
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kDwarf);
    EXPECT_EQ(session.RaceList().SelectedValue(), kDwarf);

    random.Scores({9, 12, 10, 10, 10, 10});  // Con 10 is below the dwarf minimum
    session.Reroll();
    // With the dwarf ruled out, the character falls back to the first listed race, Human, at
    // position 0.
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kHuman);
    EXPECT_EQ(session.RaceList().Selected(), 0);
}

TEST_F(Rolling, TheChosenClassStaysSelectedWhileAllowedAndIsDroppedOtherwise) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
    EXPECT_TRUE(session.DetailsEnabled());
    session.SelectRace(PositionOf(session.RaceList(), kGnome));
    // Switching to gnome keeps the Fighter, because the gnome still allows it with these scores.
    EXPECT_EQ(session.CurrentCharacter().ClassIndex, kFighter);
    EXPECT_EQ(session.ClassList().SelectedValue(), kFighter);

    random.Scores({8, 12, 12, 10, 10, 10});  // Str 8: no Fighter
    session.Reroll();
    EXPECT_EQ(session.CurrentCharacter().ClassIndex, kNone);
    // The class list selects nothing, and Details is disabled because there is no class.
    EXPECT_EQ(session.ClassList().Selected(), -1);
    EXPECT_FALSE(session.DetailsEnabled());
}

TEST_F(Rolling, FindRacesWithoutThePreviousRaceCountsTheFirstListedRaceButSelectsNothing) {
    StartWith({12, 12, 14, 10, 11, 8});
    session.SelectRace(PositionOf(session.RaceList(), kDwarf));
    // Feeds scores in directly without drawing them; Str 3 removes both dwarf and gnome from the
    // list.
    session.UseRolledScores({3, 12, 14, 10, 11, 8});  // no dwarf, no gnome
    // The previous race is gone, so the list shows no selection even though the character counts
    // as the first listed race.
    EXPECT_EQ(session.RaceList().Selected(), -1);
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kHuman);
    EXPECT_EQ(session.ClassSentence(), "Should this character be human, the following classes are availible:");
}

TEST_F(Rolling, SelectingThePreviousRaceDuringTheRefillRunsNoClickReaction) {
    StartWith({12, 12, 14, 10, 11, 8});
    session.SelectRace(PositionOf(session.RaceList(), kDwarf));
    const int drawn = random.drawn;
    // The same scores keep the dwarf listed, and the refill reselects it without running the click
    // handler.
    session.UseRolledScores({12, 12, 14, 10, 11, 8});
    EXPECT_EQ(session.RaceList().SelectedValue(), kDwarf);
    // A click reaction during the refill would rebuild the class list once more, drawing twice.
    int onceForEachListedClass = 0;
    for (std::int32_t cls : session.ClassList().ItemValues())
        onceForEachListedClass += session.ActiveRules().Classes[static_cast<std::size_t>(cls)].GoldDice[0] + 1;
    EXPECT_EQ(random.drawn - drawn, onceForEachListedClass);
}

TEST_F(Rolling, RebuildingTheClassListDrawsGoldAndPercentileForListedClassesOnly) {
    random.fallback = 0.99;  // every die shows its highest face, every percentile 100
    StartWith({18, 8, 14, 10, 11, 8});
    // With every die on its highest face, the Fighter's starting gold is 200 and its strength
    // percentile is 100.
    EXPECT_EQ(session.FiguresOf(kFighter).StartingGold, 200);
    EXPECT_EQ(session.FiguresOf(kFighter).StrengthPercentile, 100);
    EXPECT_EQ(session.FiguresOf(kThief).StartingGold, 0) << "Dex 8 keeps the Thief out of the list";
    EXPECT_EQ(session.ActiveRules(), session.BuiltInRules()) << "the draws stay beside the rules";
}

TEST_F(Rolling, RerollDispatchesByMethodAndRevertsEvenAfterACancelledAdvancedRoll) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SetRevertRoll(true);
    // Method 4 opens the advanced roll dialog, whose callback here presses Esc at once.
    session.SetRollingMethod(4);
    bool opened = false;
    host.OnAdvancedRoll = [&](AdvancedRollState& roll) {
        opened = true;
        roll.PressKey(RollKey::Esc);
    };
    const Scores before = session.CurrentCharacter().RolledScores;
    session.Reroll();
    EXPECT_TRUE(opened);
    // The cancelled roll keeps the old scores, yet revert still sets the method back to Method I.
    EXPECT_EQ(session.CurrentCharacter().RolledScores, before);
    EXPECT_EQ(session.RollingMethod(), kMethodI);

    random.Scores({15, 15, 15, 15, 15, 15});
    session.Reroll();
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{15, 15, 15, 15, 15, 15}));
}

TEST_F(Rolling, MethodSevenRollsNothingUntilRevertSetsItBack) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SetRollingMethod(7);
    const int drawn = random.drawn;
    // Under method 7 the reroll draws nothing and the method stays as it was.
    session.Reroll();
    EXPECT_EQ(random.drawn, drawn);
    EXPECT_EQ(session.RollingMethod(), 7);
    session.SetRevertRoll(true);
    session.Reroll();
    EXPECT_EQ(random.drawn, drawn);
    EXPECT_EQ(session.RollingMethod(), kMethodI);
}

TEST_F(Rolling, RollForOutcomeDrawsScoresThatTheRaceAndClassAccept) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
    // The target is dwarf and Thief, while the Fighter chosen earlier stays the character's class.
    session.ChooseRollForTarget(kDwarf, kThief);
    // A fraction just below 1 picks each ability's highest accepted total: dwarves reach Dex and Cha 17.
    random.queue.assign(6, 0.999999);
    session.Reroll();
    const Character& c = session.CurrentCharacter();
    EXPECT_EQ(c.RolledScores, (Scores{18, 17, 18, 18, 18, 17}));
    // The adjusted scores differ from the rolled ones by the dwarf's +1 Con and -1 Cha.
    EXPECT_EQ(c.AdjustedScores, (Scores{18, 17, 19, 18, 18, 16}));
    EXPECT_EQ(c.RaceIndex, kDwarf);
    EXPECT_EQ(session.RaceList().SelectedValue(), kDwarf);
    EXPECT_EQ(c.ClassIndex, kFighter) << "the Fighter chosen before stays; the Thief is only listed";
    EXPECT_NE(PositionOf(session.ClassList(), kThief), -1);
    EXPECT_EQ(session.ScoreLabels()[2], "Con:  19");
    // A reachable target shows no message.
    EXPECT_TRUE(host.Shown.empty());
    EXPECT_EQ(session.RollingMethod(), kRollForOutcome);

    // Fraction 0 picks the lowest: Str 8 (the dwarf minimum) drops the Fighter; Dex 9 is the Thief's.
    random.queue.assign(6, 0.0);
    // Rolls directly toward the target and returns true when it has produced a character.
    ASSERT_TRUE(session.RollMethod7());
    // Each total is the lowest that the dwarf and the Thief together accept.
    EXPECT_EQ(c.RolledScores, (Scores{8, 9, 11, 3, 3, 3}));
    EXPECT_EQ(c.ClassIndex, kNone);
    EXPECT_EQ(PositionOf(session.ClassList(), kFighter), -1);
    EXPECT_NE(PositionOf(session.ClassList(), kThief), -1);
    EXPECT_EQ(clock.readings, 0) << "nothing is timed";
}

TEST_F(Rolling, RollForOutcomeWithAnyClassLetsEveryScoreTheRaceAccepts) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.ChooseRollForTarget(kGnome, kNone);
    random.queue.assign(6, 0.0);
    ASSERT_TRUE(session.RollMethod7());
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{6, 3, 8, 6, 3, 3})) << "the gnome minimums";
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kGnome);
}

// A target chosen under other rules that no roll can give now: the character and both lists stay as
// they were, nothing is drawn, and the message comes at once.
struct NeverRolledCase {
    // Labels the case in the failure trace.
    const char* Why;
    int Race;
    int Class;
    // Edits a copy of the built-in rules before they are loaded, so that the target cannot be
    // reached.
    std::function<void(GameSystem&)> Change;
    const char* Pair;  // as the refusal names it
};

// Parameterized over the cases below; each one runs the same checks on its own changed rules.
class NeverRolled : public test::SessionTest, public testing::WithParamInterface<NeverRolledCase> {};

TEST_P(NeverRolled, RerollRefusesAndKeepsTheCharacter) {
    SCOPED_TRACE(GetParam().Why);
    StartWith({12, 9, 14, 10, 11, 8});
    // Copies the rules in force, so the change reaches the session only through LoadSystem.
    GameSystem rules = session.ActiveRules();
    GetParam().Change(rules);
    session.LoadSystem("/rules/changed.Qel", rules);
    session.SetCharacterName("Anna");
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
    // The target is set after the changed rules are loaded, so it is checked only when Reroll
    // runs.
    session.ChooseRollForTarget(GetParam().Race, GetParam().Class);
    const Character before = session.CurrentCharacter();
    const std::vector<ListEntry> races = session.RaceList().Entries();
    const std::vector<ListEntry> classes = session.ClassList().Entries();
    // Records everything the refusal must leave unchanged, including the draw count.
    const int drawn = random.drawn;

    session.Reroll();
    EXPECT_EQ(session.CurrentCharacter(), before);
    EXPECT_EQ(session.RaceList().Entries(), races);
    EXPECT_EQ(session.ClassList().Entries(), classes);
    EXPECT_EQ(session.ClassList().SelectedValue(), kFighter);
    EXPECT_EQ(random.drawn, drawn);
    EXPECT_EQ(clock.readings, 0);
    // Exactly one message, and it comes without any draw.
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Title, "Roll for specific outcome");
    EXPECT_EQ(host.Shown[0].Text, "No character can be rolled with " + std::string(GetParam().Pair) +
                                      " under the rules in force. To choose another race and class, open \"Rolling "
                                      "method...\" on the Character menu, mark \"Roll for outcome\" and press OK.");
    EXPECT_TRUE(host.Shown[0].Beep);
    EXPECT_EQ(session.RollingMethod(), kRollForOutcome) << "the next Reroll aims at the same target";
}

// Race 6 and class 16 lie just past the six races and sixteen classes of the built-in rules, while
// the other cases make a listed pair unreachable. The cases are named Case0 onward because
// GoogleTest names allow only letters, digits and underscores, and the Why texts contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Targets, NeverRolled,
    testing::Values(NeverRolledCase{"a race beyond the list", 6, kNone, [](GameSystem&) {},
                                    "a race that the rules in force do not have and any class"},
                    NeverRolledCase{"a class beyond the list", kDwarf, 16, [](GameSystem&) {},
                                    "the race \"dwarf\" and a class that the rules in force do not have"},
                    NeverRolledCase{"a class the race no longer allows", kDwarf, kThief,
                                    [](GameSystem& r) { r.Races[kDwarf].AllowedClasses[kThief] = false; },
                                    "the race \"dwarf\" and the class \"Thief\""},
                    NeverRolledCase{"a class minimum above any adjusted roll", kDwarf, kThief,
                                    [](GameSystem& r) { r.Classes[kThief].MinScores[2] = 20; },
                                    "the race \"dwarf\" and the class \"Thief\""},
                    NeverRolledCase{"race bounds that cross", kGnome, kNone,
                                    [](GameSystem& r) {
                                        // A minimum above the maximum leaves no accepted total for
                                        // this ability.
                                        r.Races[kGnome].MinScores[4] = 17;
                                        r.Races[kGnome].MaxScores[4] = 16;
                                    },
                                    "the race \"gnome\" and any class"}),
    [](const testing::TestParamInfo<NeverRolledCase>& param) { return "Case" + std::to_string(param.index); });

TEST_F(Rolling, RollForOutcomeReachesAPairOfOneInAMillionMillionRollsAtOnce) {
    StartWith({12, 9, 14, 10, 11, 8});
    GameSystem rules = session.ActiveRules();
    // Str and Dex 18 (1 outcome of 216 each), the other four 17 or 18 (4 each): 4^4 / 216^6.
    rules.Races[kGnome].MinScores = {18, 18, 17, 17, 17, 17};
    session.LoadSystem("/rules/titans.Qel", rules);
    const double odds = MethodOneOdds(session.ActiveRules(), kGnome).Probability();
    // 4^4 / 216^6 comes to about 2.52e-12.
    EXPECT_NEAR(odds, 2.5e-12, 0.1e-12);
    session.ChooseRollForTarget(kGnome, kNone);
    // Str and Dex accept only 18, so their fractions make no difference; for the other four, 0.9
    // picks 18 and 0.1 picks 17.
    random.queue = {0.9, 0.1, 0.1, 0.9, 0.1, 0.9};
    session.Reroll();
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{18, 18, 17, 18, 17, 18}));
    EXPECT_EQ(session.RaceList().SelectedValue(), kGnome);
    EXPECT_TRUE(host.Shown.empty());
}

TEST_F(Rolling, UsingTheDefaultRulesAgainKeepsScoresAndClassAndSelectsHuman) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SelectRace(PositionOf(session.RaceList(), kDwarf));
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
    // Reloading the default rules keeps the rolled scores and the class but resets the race to
    // Human.
    session.LoadDefault();
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{12, 9, 14, 10, 11, 8}));
    EXPECT_EQ(session.RaceList().Selected(), 0);
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kHuman);
    EXPECT_EQ(session.CurrentCharacter().ClassIndex, kFighter);
}

}  // namespace
}  // namespace qel::generator

namespace qel::generator {
namespace {

using Menus = test::SessionTest;

TEST_F(Menus, FormatChecksFollowTheChosenFormatAndTheRulesCheckFollowsThePath) {
    EXPECT_TRUE(session.FormatChecked(sheet::ExportFormat::WordDocument)) << "Word before the settings are read";
    session.ChooseExportFormat(sheet::ExportFormat::Html);
    for (int number = 0; number < sheet::kExportFormatCount; ++number)
        EXPECT_EQ(session.FormatChecked(*sheet::ExportFormatFromNumber(number)), number == 1) << number;
    EXPECT_EQ(sheet::ExportFormatFromNumber(7), std::nullopt) << "no menu item chooses a format beyond Word";
    EXPECT_EQ(session.ExportFormat(), sheet::ExportFormat::Html);
    StartWith({12, 9, 14, 10, 11, 8});
    // Loads the built-in rules from a file path; the default-rules check goes by the path, not by
    // the contents.
    session.LoadSystem("/rules/x.Qel", session.BuiltInRules());
    EXPECT_FALSE(session.DefaultRulesChecked());
    session.LoadDefault();
    EXPECT_TRUE(session.DefaultRulesChecked());
}

}  // namespace
}  // namespace qel::generator
