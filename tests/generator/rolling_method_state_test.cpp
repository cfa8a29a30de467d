#include "generator/rolling_method_state.h"
#include "generator/roll_for_state.h"
#include "rules/odds.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

constexpr int kDwarf = 1, kGnome = 3;

class RollingMethodStateTest : public test::SessionTest {
  protected:
    void SetUp() override { StartWith({12, 9, 14, 10, 11, 8}); }
};

TEST_F(RollingMethodStateTest, OpeningShowsTheMethodInForceAndOkTakesTheMarkedOne) {
    session.SetRollingMethod(3);
    session.SetRevertRoll(true);
    // Runs inside ChooseRollingMethod, so its checks see the dialog while it is still open.
    host.OnRollingMethod = [&](RollingMethodState& choice) {
        EXPECT_EQ(choice.Marked(), 3);
        EXPECT_EQ(choice.Description(),
                  "Roll 3d6 twelve times, choose any six of these rolls, and assign these to your character's "
                  "abilities in any order.");
        EXPECT_TRUE(choice.RevertTicked());
        choice.ClickOption(2);
        EXPECT_EQ(choice.Description(), "Roll 3d6 6 times, and asssign these to abilities in whatever order you wish.");
        choice.SetRevert(false);
        choice.Ok();
        // Ok only marks the choice; the session takes method 2 and the cleared revert box once the
        // callback has returned.
        EXPECT_EQ(session.RollingMethod(), 3) << "nothing changes before the dialog has closed";
        EXPECT_FALSE(choice.OpensRollFor());
    };
    session.ChooseRollingMethod();
    EXPECT_EQ(session.RollingMethod(), 2);
    EXPECT_FALSE(session.Options().RevertRoll);
    // Only one dialog ran, because option 2 does not open the roll-for dialog.
    EXPECT_EQ(host.DialogsRun, 1);
    EXPECT_EQ(std::string(MethodCaption(6)), "Roll for outcome");
}

TEST_F(RollingMethodStateTest, CancelChangesNothingAndNeverOpensTheRollForDialog) {
    host.OnRollingMethod = [](RollingMethodState& choice) {
        choice.ClickOption(6);
        choice.SetRevert(true);
        // Cancel throws away both the marked option 6 and the ticked revert box.
        choice.Cancel();
    };
    session.ChooseRollingMethod();
    EXPECT_EQ(session.RollingMethod(), kMethodI);
    EXPECT_FALSE(session.Options().RevertRoll);
    EXPECT_EQ(host.DialogsRun, 1);
}

TEST_F(RollingMethodStateTest, RollForOutcomeOpensTheRollForDialogAtOnce) {
    host.OnRollingMethod = [](RollingMethodState& choice) {
        choice.ClickOption(6);
        choice.Ok();
    };
    bool rollForOpened = false;
    host.OnRollFor = [&](RollForState& rollFor) {
        rollForOpened = true;
        EXPECT_EQ(rollFor.Races().Entry(2).Text, "elf") << "names as stored";
        // The roll-for dialog opens with no race selected and an empty class list.
        EXPECT_EQ(rollFor.Races().Selected(), -1);
        EXPECT_TRUE(rollFor.Classes().Empty());
        EXPECT_FALSE(rollFor.DoneEnabled());
        rollFor.Done();
        EXPECT_FALSE(rollFor.Closed()) << "Done is disabled until a class is clicked";
        rollFor.ClickRace(kGnome);
        // Item values are class indices, with -1 for the Any class entry at the top.
        EXPECT_EQ(rollFor.Classes().ItemValues(), (std::vector<std::int32_t>{-1, 0, 1, 2, 8}));
        EXPECT_EQ(rollFor.Classes().Entry(0).Text, "Any class");
        // Clicks go by list position: position 4 holds class 8.
        rollFor.ClickClass(4);
        EXPECT_TRUE(rollFor.DoneEnabled());
        rollFor.Done();
    };
    session.ChooseRollingMethod();
    EXPECT_TRUE(rollForOpened);
    EXPECT_EQ(session.RollingMethod(), kRollForOutcome);
    EXPECT_EQ(session.RollForRace(), kGnome);
    EXPECT_EQ(session.RollForClass(), 8);
}

TEST_F(RollingMethodStateTest, ClickingAnotherRaceClearsTheClassesAndCancelFallsBackToMethodOne) {
    host.OnRollingMethod = [](RollingMethodState& choice) {
        choice.ClickOption(kRollForOutcome);
        choice.Ok();
    };
    host.OnRollFor = [](RollForState& rollFor) {
        rollFor.ClickRace(kGnome);
        rollFor.ClickClass(0);
        // Position 0 is Any class, which sets the class to kNone.
        EXPECT_EQ(rollFor.Class(), kNone);
        // Clicking another race rebuilds the class list and clears the chosen class, so Done is
        // disabled again.
        rollFor.ClickRace(kDwarf);
        EXPECT_FALSE(rollFor.DoneEnabled());
        EXPECT_EQ(rollFor.Classes().ItemValues(), (std::vector<std::int32_t>{-1, 0, 1, 2}));
        rollFor.Cancel();
    };
    session.ChooseRollingMethod();
    EXPECT_EQ(session.RollingMethod(), kMethodI);
    EXPECT_EQ(session.RollForClass(), kNone);
    EXPECT_EQ(session.RollForRace(), kDwarf) << "the clicks stay";
}

TEST(MethodOneOdds, MultipliesTheChancesOfTheSixAbilities) {
    const GameSystem rules = BuildBuiltInRules();
    // Each ability is rolled on 3d6, which has 216 equally likely outcomes.
    const std::uint64_t all = 101559956668416ull;  // 216^6
    Odds human = MethodOneOdds(rules, 0);
    EXPECT_EQ(human.Favourable, all);
    EXPECT_EQ(FormatProbability(human), "1.000000");
    // Fighter: Str 9 or more, 160 of 216 outcomes; the other abilities are free.
    Odds fighter = MethodOneOdds(rules, 0, 0);
    EXPECT_EQ(fighter.Favourable, 160ull * 216 * 216 * 216 * 216 * 216);
    EXPECT_EQ(FormatProbability(fighter), "0.740741");
    EXPECT_EQ(RollsPerSuccess(fighter), 1u);
    // A gnome Illusionist: Int 8 counts once the gnome's +1 is added.
    Odds illusionist = MethodOneOdds(rules, 3, 8);
    std::uint64_t strength = 216 - 10, dex = 10, con = 216 - 35, intel = 216 - 35;
    // The expected count multiplies the favourable outcomes of each ability, with the two
    // unrestricted abilities counting all 216.
    EXPECT_EQ(illusionist.Favourable, strength * dex * con * intel * 216 * 216);
    EXPECT_TRUE(MethodOneOdds(rules, 1, 3).Never()) << "no dwarf Mage";
    EXPECT_EQ(FormatProbability(MethodOneOdds(rules, 1, 3)), "0");
    // Race 6 lies beyond the race list, and such a target also reports Never.
    EXPECT_TRUE(MethodOneOdds(rules, 6).Never());
}

TEST(MethodOneOdds, SmallChancesKeepSixSignificantDigits) {
    const GameSystem rules = BuildBuiltInRules();
    Odds paladin = MethodOneOdds(rules, 0, 7);  // Str 12, Con 9, Wis 13, Cha 17
    const std::string text = FormatProbability(paladin);
    // Skips the leading zeros and the decimal point, so the characters that remain are the
    // significant digits.
    std::size_t firstDigit = text.find_first_not_of("0.");
    ASSERT_NE(firstDigit, std::string::npos);
    EXPECT_GE(text.size() - firstDigit, 6u) << text;
    // The printed value must match the exact probability to within a relative error of 1e-5.
    EXPECT_NEAR(std::stod(text), paladin.Probability(), paladin.Probability() * 1e-5);
}

}  // namespace
}  // namespace qel::generator
