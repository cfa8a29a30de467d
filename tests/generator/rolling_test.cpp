#include "generator/advanced_roll_state.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

constexpr int kHuman = 0, kDwarf = 1, kGnome = 3;
constexpr int kFighter = 0, kThief = 2;

using Rolling = test::SessionTest;

TEST_F(Rolling, InstallingTheRulesRollsTheFirstCharacterAndShowsIt) {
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
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kDwarf);
    EXPECT_EQ(session.RaceList().SelectedValue(), kDwarf);

    random.Scores({9, 12, 10, 10, 10, 10});  // Con 10 is below the dwarf minimum
    session.Reroll();
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kHuman);
    EXPECT_EQ(session.RaceList().Selected(), 0);
}

TEST_F(Rolling, TheChosenClassStaysSelectedWhileAllowedAndIsDroppedOtherwise) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
    EXPECT_TRUE(session.DetailsEnabled());
    session.SelectRace(PositionOf(session.RaceList(), kGnome));
    EXPECT_EQ(session.CurrentCharacter().ClassIndex, kFighter);
    EXPECT_EQ(session.ClassList().SelectedValue(), kFighter);

    random.Scores({8, 12, 12, 10, 10, 10});  // Str 8: no Fighter
    session.Reroll();
    EXPECT_EQ(session.CurrentCharacter().ClassIndex, kNone);
    EXPECT_EQ(session.ClassList().Selected(), -1);
    EXPECT_FALSE(session.DetailsEnabled());
}

TEST_F(Rolling, FindRacesWithoutThePreviousRaceCountsTheFirstListedRaceButSelectsNothing) {
    StartWith({12, 12, 14, 10, 11, 8});
    session.SelectRace(PositionOf(session.RaceList(), kDwarf));
    session.SetRolledScores({3, 12, 14, 10, 11, 8});  // no dwarf, no gnome
    session.FindRaces();
    EXPECT_EQ(session.RaceList().Selected(), -1);
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kHuman);
    EXPECT_FALSE(session.FillingRaces());
    EXPECT_EQ(session.ClassSentence(), "Should this character be dwarf, the following classes are availible:")
        << "selecting from code during the refill runs no click reaction";
}

TEST_F(Rolling, RebuildingTheClassListDrawsGoldAndPercentileForListedClassesOnly) {
    random.fallback = 0.99;  // every die shows its highest face, every percentile 100
    StartWith({18, 8, 14, 10, 11, 8});
    const auto& classes = session.ActiveRules().Classes;
    EXPECT_EQ(classes[kFighter].StartingGold, 200);
    EXPECT_EQ(classes[kFighter].StrengthPercentile, 100);
    EXPECT_EQ(classes[kThief].StartingGold, 0) << "Dex 8 keeps the Thief out of the list";
}

TEST_F(Rolling, RerollDispatchesByMethodAndRevertsEvenAfterACancelledAdvancedRoll) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SetRevertRoll(true);
    session.SetRollingMethod(4);
    bool opened = false;
    host.OnAdvancedRoll = [&](AdvancedRollState& roll) {
        opened = true;
        roll.PressKey(RollKey::Esc);
    };
    const Scores before = session.CurrentCharacter().RolledScores;
    session.Reroll();
    EXPECT_TRUE(opened);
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
    session.Reroll();
    EXPECT_EQ(random.drawn, drawn);
    EXPECT_EQ(session.RollingMethod(), 7);
    session.SetRevertRoll(true);
    session.Reroll();
    EXPECT_EQ(random.drawn, drawn);
    EXPECT_EQ(session.RollingMethod(), kMethodI);
}

TEST_F(Rolling, RollForOutcomeSearchesUntilRaceAndClassAreBothPossible) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
    session.SetRollingMethod(kRollForOutcome);
    session.SetRollForRace(kDwarf);
    session.SetRollForClass(kThief);
    random.Scores({12, 9, 9, 10, 10, 10});   // Con 9: no dwarf
    random.Scores({12, 8, 12, 10, 10, 10});  // a dwarf, but Dex 8: no Thief
    random.Scores({12, 9, 12, 10, 10, 10});
    ASSERT_TRUE(session.RollMethod7());
    const Character& c = session.CurrentCharacter();
    EXPECT_EQ(c.RolledScores, (Scores{12, 9, 12, 10, 10, 10}));
    EXPECT_EQ(c.RaceIndex, kDwarf);
    EXPECT_EQ(session.RaceList().SelectedValue(), kDwarf);
    EXPECT_EQ(c.ClassIndex, kFighter) << "the Fighter chosen before stays; the Thief is only listed";
    EXPECT_NE(PositionOf(session.ClassList(), kThief), -1);
    EXPECT_TRUE(host.Shown.empty());
}

TEST_F(Rolling, RollForOutcomeGivesUpAfterMoreThanTenSecondsAndRestoresTheCharacter) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SetCharacterName("Anna");
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
    const Character before = session.CurrentCharacter();
    session.SetRollForRace(6);  // names no race: never qualifies
    session.SetRollForClass(kNone);
    clock.Step = 1;
    EXPECT_FALSE(session.RollMethod7());
    EXPECT_EQ(clock.readings, 12) << "start, then 10 checks within the limit and the 11th beyond it";
    EXPECT_EQ(session.CurrentCharacter(), before);
    EXPECT_EQ(session.ClassList().SelectedValue(), kFighter);
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Title, "Timeout");
    EXPECT_TRUE(host.Shown[0].Beep);
    EXPECT_EQ(host.Shown[0].Text,
              "Tolvenar gave itself 10 seconds to roll your desired character. 10 seconds has passed without this "
              "happening, and so no more attempts will be made. Feel free to try again.");
}

TEST_F(Rolling, RollForOutcomeWithAnyClassStopsAtTheFirstScoresTheRaceAccepts) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SetRollForRace(kGnome);
    session.SetRollForClass(kNone);
    random.Scores({6, 3, 8, 6, 3, 3});
    ASSERT_TRUE(session.RollMethod7());
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{6, 3, 8, 6, 3, 3}));
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kGnome);
}

TEST_F(Rolling, UsingTheDefaultRulesAgainKeepsScoresAndClassAndSelectsHuman) {
    StartWith({12, 9, 14, 10, 11, 8});
    session.SelectRace(PositionOf(session.RaceList(), kDwarf));
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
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
    session.LoadSystem("/rules/x.Qel", session.BuiltInRules());
    EXPECT_FALSE(session.DefaultRulesChecked());
    session.LoadDefault();
    EXPECT_TRUE(session.DefaultRulesChecked());
}

}  // namespace
}  // namespace qel::generator
