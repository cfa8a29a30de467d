/*
 * Drives the advanced ability-score roll dialog through a session fixture whose random source,
 * clock and host are scripted. Reroll reseeds from the clock, rolls for the chosen method and
 * hands an AdvancedRollState to host.OnAdvancedRoll. The tests click reserve and assigned entries,
 * press Enter or Esc, and check labels, host messages and the session's character. Scores reach
 * the character only when the dialog closes on an accepted Enter, or when KeepAdvancedRoll is
 * given the totals.
 */
#include "generator/advanced_roll_state.h"

#include <optional>

#include "session_fixture.h"

namespace qel::generator {
namespace {

class AdvancedRolls : public test::SessionTest {
  protected:
    // Every test starts from a character with these rolled scores, so "nothing changed" means
    // these scores remain.
    void SetUp() override { StartWith({12, 9, 14, 10, 11, 8}); }

    // The working state as Reroll opens it (reseeded from the clock, the dice rolled), kept for the
    // test to drive after the session has had its dialog closed by Esc.
    AdvancedRollState Open(int method) {
        session.SetRollingMethod(method);
        std::optional<AdvancedRollState> opened;
        // The hook copies the state as the session built it, then presses Esc so Reroll applies
        // nothing. The copy stays open for the test to drive, and returning *opened relies on
        // Reroll having called the hook.
        host.OnAdvancedRoll = [&](AdvancedRollState& roll) {
            opened.emplace(roll);
            roll.PressKey(RollKey::Esc);
        };
        session.Reroll();
        return *opened;
    }
    static std::vector<std::string> Texts(std::initializer_list<const char*> texts) {
        return {texts.begin(), texts.end()};
    }
};

TEST_F(AdvancedRolls, OpeningReseedsFromTheClockAndRollsThePoolsOfEachMethod) {
    clock.Midnight = 3600;
    random.Scores({10, 11});
    // Method item 1 is captioned Method II, so captions number the items from one.
    AdvancedRollState two = Open(1);
    EXPECT_EQ(random.seeds.back(), 3600u);
    EXPECT_EQ(two.FrameCaption(), "Method II");
    EXPECT_EQ(two.Reserve(0), Texts({" 10", " 11"}));
    EXPECT_EQ(two.Reserve(1), Texts({" 18", " 18"}));
    EXPECT_EQ(two.TotalLabel(0), "0");
    EXPECT_EQ(two.AbilityLabel(3), "Int");

    random.Dice({1, 2, 3, 4});
    AdvancedRollState five = Open(4);
    EXPECT_EQ(five.FrameCaption(), "Method V");
    EXPECT_EQ(five.Reserve(2).front(), " 9");
    EXPECT_EQ(five.Reserve(2).size(), 6u);

    random.Dice({2, 5});
    AdvancedRollState six = Open(5);
    EXPECT_EQ(six.FrameCaption(), "Method VI");
    // Method VI starts each ability at a base of 8, shown unpadded, while the dice wait in a
    // shared reserve.
    EXPECT_EQ(six.Assigned(4), Texts({"8"}));
    EXPECT_EQ(six.TotalLabel(4), "8");
    EXPECT_EQ(six.Reserve(5), Texts({" 2", " 5", " 6", " 6", " 6", " 6", " 6"}));

    EXPECT_EQ(Open(2).Reserve(0).size(), 6u);
    EXPECT_EQ(Open(3).Reserve(0).size(), 12u);
}

TEST_F(AdvancedRolls, MethodTwoPicksOneOfTheTwoRollsAndCanTakeItBack) {
    random.Scores({10, 11});
    AdvancedRollState roll = Open(1);
    roll.ClickReserve(0, 1);
    EXPECT_EQ(roll.Assigned(0), Texts({" 11"}));
    EXPECT_EQ(roll.AbTotal(0), 11);
    // Under Method II an ability holds only one value, so this click is ignored and 10 stays in
    // reserve.
    roll.ClickReserve(0, 0);  // the other roll is already assigned
    EXPECT_EQ(roll.Reserve(0), Texts({" 10"}));
    // Taking the value back appends it to the reserve, behind 10, and the total label returns to
    // 0.
    roll.ClickAssigned(0, 0);
    EXPECT_EQ(roll.Reserve(0), Texts({" 10", " 11"}));
    EXPECT_TRUE(roll.Assigned(0).empty());
    EXPECT_EQ(roll.TotalLabel(0), "0");
}

TEST_F(AdvancedRolls, PoolMethodsKeepSixIdenticalReservesAndReturnValuesToTheEnd) {
    random.Scores({3, 4, 5, 6, 7, 8});
    AdvancedRollState roll = Open(2);
    // Pool reserves are shared: taking 4 for ability 2 removes it from all six, and returning it
    // appends it after 8.
    roll.ClickReserve(2, 1);
    roll.ClickReserve(2, 0);  // ability 2 already holds a value
    EXPECT_EQ(roll.Assigned(2), Texts({" 4"}));
    roll.ClickAssigned(2, 0);
    for (int i = 0; i < kAbilityCount; ++i)
        EXPECT_EQ(roll.Reserve(i), Texts({" 3", " 5", " 6", " 7", " 8", " 4"}));
}

TEST_F(AdvancedRolls, MethodFourAcceptsWithSixValuesLeftInEveryReserve) {
    random.Scores({13, 13, 13, 13, 13, 13, 14, 14, 14, 14, 14, 14});
    session.SetRollingMethod(3);
    host.OnAdvancedRoll = [&](AdvancedRollState& roll) {
        for (int i = 0; i < kAbilityCount; ++i) {
            EXPECT_TRUE(roll.IsIncomplete());
            // Item 6 is the first 14 each time. After six takes, every reserve holds the six 13s,
            // which Method IV allows.
            roll.ClickReserve(i, 6);
        }
        EXPECT_FALSE(roll.IsIncomplete());
        EXPECT_EQ(roll.Reserve(0).size(), 6u);
        roll.PressKey(RollKey::Enter);
        EXPECT_TRUE(roll.Closed());
        // Inside the hook, the character still has its set-up scores. The totals are applied only
        // after the dialog closes.
        EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{12, 9, 14, 10, 11, 8}))
            << "nothing before it closes";
    };
    session.Reroll();
    EXPECT_TRUE(host.Shown.empty());
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{14, 14, 14, 14, 14, 14}));
    EXPECT_EQ(session.ScoreLabels()[5], "Cha:  14");
}

TEST_F(AdvancedRolls, MethodSixRefusesTotalsAbove18TheBaseAndAnUnplacedDie) {
    random.Dice({6, 4, 5, 1, 2, 3, 3});
    AdvancedRollState roll = Open(5);
    // The base of 8 plus the 6 gives 14, and the 4 then brings it to 18.
    roll.ClickReserve(0, 0);  // 14
    roll.ClickReserve(0, 0);  // 18
    EXPECT_EQ(roll.AbTotal(0), 18);
    roll.ClickReserve(0, 0);  // 5 more would give 23
    EXPECT_EQ(roll.Assigned(0), Texts({"8", " 6", " 4"}));
    EXPECT_EQ(roll.TotalLabel(0), "18");
    // The base entry cannot be taken back. Because the reserve is shared, five dice remain after
    // ability 0 took two.
    roll.ClickAssigned(0, 0);
    EXPECT_EQ(roll.Assigned(0).front(), "8");
    EXPECT_EQ(roll.Reserve(3).size(), 5u);

    // Abilities 1 to 4 take 5, 1, 2 and 3 in turn, reaching 13, 9, 10 and 11 and leaving one 3
    // unplaced.
    for (int i = 1; i <= 4; ++i)
        roll.ClickReserve(i, 0);
    ASSERT_EQ(roll.Reserve(0).size(), 1u);
    roll.PressKey(RollKey::Enter);
    EXPECT_FALSE(roll.Closed());
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Text, "You need to assign some more die rolls to ability scores.");
    EXPECT_EQ(host.Shown[0].Title, "You're not done yet!");
    EXPECT_TRUE(host.Shown[0].Beep);

    // Ability 5 takes the last 3, reaching 11, so Enter now closes and accepts.
    roll.ClickReserve(5, 0);
    roll.PressKey(RollKey::Enter);
    EXPECT_TRUE(roll.Closed());
    EXPECT_TRUE(roll.Accepted());
    EXPECT_EQ(roll.Totals(), (Scores{18, 13, 9, 10, 11, 11}));
    // Open already closed the session's own dialog with Esc, so the test applies the totals
    // itself.
    ASSERT_TRUE(session.KeepAdvancedRoll(roll.Totals()));
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{18, 13, 9, 10, 11, 11}));
}

TEST_F(AdvancedRolls, ScoresThatAllowNoRaceAreRefusedAndLeaveEverythingAsItWas) {
    GameSystem capped = session.ActiveRules();
    // Capping score 0 at 12 for every race means a 13 there matches no race.
    for (Race& race : capped.Races)
        race.MaxScores[0] = 12;
    session.LoadSystem("capped.Qel", capped);  // the scores rolled at set-up still fit
    random.Scores({13, 13, 13, 13, 13, 13});
    AdvancedRollState roll = Open(2);
    for (int i = 0; i < kAbilityCount; ++i)
        roll.ClickReserve(i, 0);
    const Character before = session.CurrentCharacter();
    const auto races = ListedRaces();
    roll.PressKey(RollKey::Enter);
    EXPECT_FALSE(roll.Closed());
    // KeepAdvancedRoll applies the same race check: it returns false and changes nothing.
    EXPECT_FALSE(session.KeepAdvancedRoll(Scores{13, 13, 13, 13, 13, 13})) << "the session refuses them too";
    EXPECT_EQ(session.CurrentCharacter(), before);
    EXPECT_EQ(ListedRaces(), races);
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Title, "No races possible");
    EXPECT_EQ(host.Shown[0].Text,
              "These scores will yield no possible races. Change some scores and press <Enter> again for another "
              "try, or press <Esc> to cancel the advanced ability score rolls.");
    // The refused Enter keeps every assignment, so the scores can be changed and Enter tried
    // again.
    EXPECT_EQ(roll.Assigned(5), Texts({" 13"}));
}

TEST_F(AdvancedRolls, EscClosesWithoutChangingTheCharacter) {
    AdvancedRollState roll = Open(2);
    for (int i = 0; i < kAbilityCount; ++i)
        roll.ClickReserve(i, 0);
    const Character before = session.CurrentCharacter();
    roll.PressKey(RollKey::Esc);
    EXPECT_TRUE(roll.Closed());
    EXPECT_EQ(session.CurrentCharacter(), before);
}

}  // namespace
}  // namespace qel::generator
