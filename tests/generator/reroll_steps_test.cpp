// The Reroll command in steps must roll exactly what the uninterrupted command rolls.
#include "generator/reroll_steps.h"

#include "rules/odds.h"

#include "session_fixture.h"

namespace qel::generator::test {
namespace {

// Each test aims a session's Reroll at a race and class and runs the search through RerollSteps.
class RerollInSteps : public SessionTest {
  protected:
    // Makes the next Reroll search for this race and class.
    void AimAt(GeneratorSession& target, int race, int cls) {
        target.SetRollingMethod(kRollForOutcome);
        target.SetRollForRace(race);
        target.SetRollForClass(cls);
    }
};

TEST_F(RerollInSteps, SearchInBatchesEndsLikeTheUninterruptedSearch) {
    // A second session with its own scripted random, clock and host runs the plain Reroll, so the
    // two results can be compared.
    ScriptedRandom otherRandom;
    ScriptedClock otherClock;
    ScriptedHost otherHost;
    GeneratorSession other{otherRandom, otherClock, otherHost};
    // Both sessions get the same scores for the roll that LoadDefault makes.
    for (auto* r : {&random, &otherRandom})
        r->Scores({12, 12, 12, 12, 12, 12});
    session.LoadDefault();
    other.LoadDefault();
    // Two rolls that no dwarf takes (Con 9, then Str 6), then one that a dwarf fighter takes.
    for (auto* r : {&random, &otherRandom}) {
        r->Scores({12, 12, 9, 12, 12, 12});
        r->Scores({6, 12, 12, 12, 12, 12});
        r->Scores({14, 10, 13, 11, 9, 8});
    }
    // Race 1 with class 0 is the dwarf fighter the three queued rolls are aimed at.
    AimAt(session, 1, 0);
    AimAt(other, 1, 0);

    RerollSteps steps(session);
    steps.Start();
    ASSERT_FALSE(steps.Finished());
    // Two small Continue calls cover only the two rejected rolls, so the search is still running;
    // the larger one reaches the accepted third roll.
    steps.Continue(1);
    steps.Continue(1);
    EXPECT_FALSE(steps.Finished());
    steps.Continue(5);
    EXPECT_TRUE(steps.Finished());
    EXPECT_TRUE(steps.Succeeded());

    other.Reroll();
    // The stepped search must leave the character and both lists exactly as the plain Reroll does.
    EXPECT_EQ(session.CurrentCharacter(), other.CurrentCharacter());
    EXPECT_EQ(session.RaceList().Entries(), other.RaceList().Entries());
    EXPECT_EQ(session.RaceList().Selected(), other.RaceList().Selected());
    EXPECT_EQ(session.ClassList().Entries(), other.ClassList().Entries());
    // The accepted scores are the third roll.
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{14, 10, 13, 11, 9, 8}));
    // The rolling method is still for-outcome after a search that succeeded.
    EXPECT_EQ(session.RollingMethod(), kRollForOutcome);
}

TEST_F(RerollInSteps, GivingUpRestoresTheCharacterShowsTheTimeoutAndHonoursRevert) {
    StartWith({12, 12, 12, 12, 12, 12});
    const Character before = session.CurrentCharacter();
    // Race 99 is not among the rules' races, so the search can end only by running out of time.
    AimAt(session, 99, kAnyClass);
    session.SetRevertRoll(true);
    clock.Step = 1;

    RerollSteps steps(session);
    steps.Start();
    steps.Continue(5);
    EXPECT_FALSE(steps.Finished());  // 5 seconds in
    // Continuing far past the limit ends the search unsuccessfully.
    steps.Continue(100);
    ASSERT_TRUE(steps.Finished());
    EXPECT_FALSE(steps.Succeeded());
    // A search that gives up puts the character back as it was before.
    EXPECT_EQ(session.CurrentCharacter(), before);
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Title, "Timeout");
    EXPECT_TRUE(host.Shown[0].Beep);
    EXPECT_EQ(session.RollingMethod(), kMethodI);
}

TEST_F(RerollInSteps, AbandonPutsTheCharacterBackWithoutAMessage) {
    StartWith({12, 12, 12, 12, 12, 12});
    const Character before = session.CurrentCharacter();
    AimAt(session, 99, kAnyClass);
    RerollSteps steps(session);
    steps.Start();
    steps.Continue(3);
    // Abandon ends the search at once.
    steps.Abandon();
    EXPECT_TRUE(steps.Finished());
    EXPECT_EQ(session.CurrentCharacter(), before);
    // Unlike a timeout, abandoning shows no message.
    EXPECT_TRUE(host.Shown.empty());
}

TEST_F(RerollInSteps, OtherMethodsFinishAtOnce) {
    StartWith({12, 12, 12, 12, 12, 12});
    // With no aim set, Start rolls these scores once and finishes at once.
    random.Scores({9, 9, 9, 9, 9, 9});
    RerollSteps steps(session);
    steps.Start();
    EXPECT_TRUE(steps.Finished());
    EXPECT_EQ(session.CurrentCharacter().RolledScores, (Scores{9, 9, 9, 9, 9, 9}));
}

}  // namespace
}  // namespace qel::generator::test
