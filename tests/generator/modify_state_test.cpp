/*
 * Tests ModifyState, the working state behind the modify dialog. It is opened over the session's
 * current character with the active rules and the host. It raises and lowers rolled scores,
 * rebuilds the race and class lists after each step, and reports the points left as text, colour
 * and spoken words. Keep may ask the host a Yes/No question before it closes, depending on the net
 * change. The fixture starts every test with a dwarf Fighter rolled 12, 9, 11, 10, 11, 8. The host
 * records each message in Shown and replies from the queue in Answers. Through session.Modify, the
 * session takes the working character only after the dialog has closed.
 */
#include "generator/modify_state.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

// Race indices of the rules in force, not positions in a list; PositionOf turns an index into the
// position where the list shows it.
constexpr int kHuman = 0, kDwarf = 1, kElf = 2;
constexpr int kFighter = 0;

class Modify : public test::SessionTest {
  protected:
    void SetUp() override {
        // These rolled scores sum to 61, and each net change in the tests is counted from this
        // roll.
        StartWith({12, 9, 11, 10, 11, 8});
        // Selection goes by list position, so the rule index is first looked up in the race list
        // that the session built for this roll.
        session.SelectRace(PositionOf(session.RaceList(), kDwarf));
        session.SelectClass(PositionOf(session.ClassList(), kFighter));
    }
    // The working state as Modify opens it over the session's character.
    ModifyState Open() { return ModifyState(session.ActiveRules(), session.CurrentCharacter(), host); }
};

// With the net change still 0, Keep closes at once, shows no message and leaves both the working
// copy and the session's character equal to the starting one.
TEST_F(Modify, KeepAtOnceAsksNothingAndChangesNothing) {
    const Character before = session.CurrentCharacter();
    ModifyState modify = Open();
    // The label pads the score after the colon, while the spoken form drops the colon and the
    // padding.
    EXPECT_EQ(modify.AbilityLabel(0), "Str:  12");
    EXPECT_EQ(modify.SpokenAbility(0), "Str 12");
    EXPECT_EQ(modify.SpokenAbility(5), "Cha 8");
    // The second argument picks raising (true) or lowering (false) for the named ability row.
    EXPECT_EQ(modify.StepDescription(0, true), "Raise Str");
    EXPECT_EQ(modify.StepDescription(3, false), "Lower Int");
    // With no change, the points left are 0, and 0 is shown in dark green.
    EXPECT_EQ(modify.PointsText(), "Points left: 0");
    EXPECT_EQ(modify.PointsTextColour(), PointsColour::DarkGreen);
    // The race list keeps the rules' own spelling, here lower case.
    EXPECT_EQ(modify.Races().Entry(modify.Races().Selected()).Text, "dwarf") << "names as stored";
    modify.Keep();
    EXPECT_TRUE(modify.Closed());
    EXPECT_TRUE(modify.Kept());
    EXPECT_TRUE(host.Shown.empty());
    EXPECT_EQ(modify.Working(), before);
    EXPECT_EQ(session.CurrentCharacter(), before);
}

// Points left is the negative of the net change. Raising Wis once gives -1, in red, with the
// question "Over the limit!". Lowering Cha once gives +1, in button-text colour, with "Points left
// over". Doing both nets 0, so Keep asks nothing.
TEST_F(Modify, KeepQuestionsFollowTheNetChange) {
    struct Case {
        int raised, lowered;
        const char* points;
        PointsColour colour;
        const char* spoken;
        const char* title;  // nullptr: no question
    };
    for (const Case& c :
         {Case{1, 0, "Points left: -1", PointsColour::Red, "Points left -1, over the limit", "Over the limit!"},
          Case{0, 1, "Points left: 1", PointsColour::ButtonText, "Points left 1, still to spend", "Points left over"},
          Case{1, 1, "Points left: 0", PointsColour::DarkGreen, "Points left 0, all spent", nullptr}}) {
        // Each case runs once for each answer, because only Yes lets Keep close the dialog.
        for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            host.Shown.clear();
            // Exactly one answer is queued, which covers the one question Keep may ask.
            host.Answers = {answer};
            // Each pass opens a fresh state, because the session's character is never changed by
            // these passes.
            ModifyState modify = Open();
            for (int n = 0; n < c.raised; ++n)
                modify.Increase(4);
            for (int n = 0; n < c.lowered; ++n)
                modify.Decrease(5);
            EXPECT_EQ(modify.PointsText(), c.points);
            EXPECT_EQ(modify.PointsTextColour(), c.colour);
            // The colour's meaning is also in words.
            EXPECT_EQ(modify.SpokenPoints(), c.spoken);
            modify.Keep();
            if (!c.title) {
                EXPECT_TRUE(host.Shown.empty());
                EXPECT_TRUE(modify.Closed());
            } else {
                ASSERT_EQ(host.Shown.size(), 1u);
                EXPECT_EQ(host.Shown[0].Title, c.title);
                EXPECT_EQ(host.Shown[0].Buttons, MessageButtons::YesNo);
                EXPECT_TRUE(host.Shown[0].Beep);
                // Yes keeps the change and closes. No leaves the dialog open with the change in
                // place.
                EXPECT_EQ(modify.Closed(), answer == MessageAnswer::Yes) << c.title;
            }
            // Cancel ends a pass that No left open. It also shows that a closed state does nothing
            // to the session.
            modify.Cancel();
        }
    }
    // Keep and Cancel on a ModifyState alone never reach the session, so the roll is the same
    // after all six passes.
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{12, 9, 11, 10, 11, 8}));
}

TEST_F(Modify, TheOverTheLimitQuestionIsWordForWord) {
    ModifyState modify = Open();
    // Raising Str from 12 to 13 sets the net change to +1, which is over the limit.
    modify.Increase(0);
    host.Answers = {MessageAnswer::No};
    modify.Keep();
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Text,
              "You have increased the total of your ability scores beyond what was originally rolled. To be fair, "
              "you should lower some of your scores. However, for the sake of versatility, you are allowed to keep "
              "your adjustments as they are, regardless of the original roll. Are you sure that you want to keep "
              "your adjustments?");
    EXPECT_EQ(modify.AbilityLabel(0), "Str:  13") << "No keeps the raised score";
}

// A score at 18 cannot rise and a score at 3 cannot fall. Those clicks are ignored, so the net
// change stays 0.
TEST_F(Modify, ScoresStopAt3And18WithoutMovingTheNetChange) {
    Character extremes = session.CurrentCharacter();
    extremes.RolledScores = {18, 3, 11, 10, 11, 8};
    // The state is opened over a changed copy, so the session's own character never holds these
    // extremes.
    ModifyState modify(session.ActiveRules(), extremes, host);
    modify.Increase(0);
    modify.Decrease(1);
    EXPECT_EQ(modify.NetChange(), 0);
    EXPECT_EQ(modify.Working().RolledScores[0], 18);
    EXPECT_EQ(modify.Working().RolledScores[1], 3);
}

TEST_F(Modify, ExceedingTheRaceMaximumMovesToTheFirstRaceStillPossible) {
    Scores charming = session.CurrentCharacter().RolledScores;
    charming[5] = 17;
    // Cha 17 is still a possible dwarf score, so the dwarf stays selected.
    session.UseRolledScores(charming);
    ASSERT_EQ(session.CurrentCharacter().RaceIndex, kDwarf);
    ModifyState modify = Open();
    modify.Increase(5);  // Cha 18: above the dwarf maximum of 17
    // Once the dwarf is ruled out, the race moves to the first race in the list that still allows
    // these scores, which here is human at position 0.
    EXPECT_EQ(modify.Working().RaceIndex, kHuman);
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kDwarf) << "the session waits for the dialog to close";
    EXPECT_EQ(modify.Races().Selected(), 0);
    EXPECT_EQ(modify.Classes().Entry(0).Text, "Fighter");
    // The class list is rebuilt for the new race and starts with no class selected (-1).
    EXPECT_EQ(modify.Classes().Selected(), -1);
}

TEST_F(Modify, ChoosingARaceRecomputesAdjustedScoresAndClasses) {
    ModifyState modify = Open();
    modify.ClickRace(PositionOf(modify.Races(), kElf));
    EXPECT_EQ(modify.Working().RaceIndex, kElf);
    // The elf adjustment takes rolled Dex 9 to an adjusted 10.
    EXPECT_EQ(modify.Working().AdjustedScores[1], 10);
    EXPECT_EQ(modify.AbilityLabel(1), "Dex:  9") << "the rows keep the rolled scores";
    EXPECT_NE(PositionOf(modify.Classes(), 3), -1) << "elves may be Mages";
    modify.ClickClass(PositionOf(modify.Classes(), 3));
    EXPECT_EQ(modify.Working().ClassIndex, 3);
}

// Every race is capped at Con 11. The rolled Con 11 still fits, but one raise to 12 leaves no race
// at all.
TEST_F(Modify, NoRacePossibleEmptiesTheListsRefusesKeepAndCancelRestoresEverything) {
    GameSystem capped = session.ActiveRules();
    for (Race& race : capped.Races)
        race.MaxScores[2] = 11;
    // Loading a system resets the selections, so race and class are picked again afterwards.
    session.LoadSystem("capped.Qel", capped);  // Con 11 still fits
    session.SelectRace(PositionOf(session.RaceList(), kDwarf));
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
    const Character before = session.CurrentCharacter();
    ModifyState modify = Open();
    modify.Increase(2);
    EXPECT_TRUE(modify.Races().Empty());
    EXPECT_TRUE(modify.Classes().Empty());
    modify.Keep();
    // With no race possible, Keep shows the "No races possible" message and stays open.
    EXPECT_FALSE(modify.Closed());
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Text,
              "These ability scores are not valid because they do not allow any races under the current game "
              "system.");
    EXPECT_EQ(host.Shown[0].Title, "No races possible");
    // Cancel throws away the working copy, so the session still holds the starting character.
    modify.Cancel();
    EXPECT_FALSE(modify.Kept());
    EXPECT_EQ(session.CurrentCharacter(), before);
}

// Session.Modify hands the state to host.OnModify. Here the host cancels at once, yet the main
// window still draws the class figures again and restores its selections.
TEST_F(Modify, TheMainWindowRebuildsItsListsAfterTheDialogEvenOnCancel) {
    const std::int16_t goldBefore = session.FiguresOf(kFighter).StartingGold;
    // A queued 0.0 makes the next gold draw the lowest possible, so the new gold differs from the
    // earlier draw.
    random.queue = {0.0};  // the next Fighter gold draw is all ones
    host.OnModify = [](ModifyState& modify) { modify.Cancel(); };
    session.Modify();
    EXPECT_NE(session.FiguresOf(kFighter).StartingGold, goldBefore);
    EXPECT_EQ(session.ClassList().SelectedValue(), kFighter);
    EXPECT_EQ(session.RaceList().SelectedValue(), kDwarf);
}

TEST_F(Modify, KeepHandsTheWorkingCharacterToTheSessionOnlyOnceTheDialogHasClosed) {
    const Character before = session.CurrentCharacter();
    const std::size_t shown = session.History().Count();
    // Raising Wis and lowering Cha nets 0, so Keep closes without a question. Only then does the
    // session take the character.
    host.OnModify = [&](ModifyState& modify) {
        modify.Increase(4);
        modify.Decrease(5);
        EXPECT_EQ(session.CurrentCharacter(), before) << "nothing reaches the session while the dialog is open";
        modify.Keep();
    };
    session.Modify();
    // The session's roll becomes 12, 9, 11, 10, 12, 7: Wis 11+1 and Cha 8-1.
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{12, 9, 11, 10, 12, 7}));
    EXPECT_EQ(session.ScoreLabels()[4], "Wis:  12");
    // The kept character is added to the history as a new entry.
    EXPECT_EQ(session.History().Count(), shown + 1) << "a changed character is a new one";
}

}  // namespace
}  // namespace qel::generator
