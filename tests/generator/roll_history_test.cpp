/*
 * Exercises RollHistory, a bounded list of characters with a cursor, both on its own and through
 * the session fixture that drives the generator window. The plain tests check three things:
 * stepping stays within the ends, Add appends at the end and moves the cursor there, and only the
 * newest kLimit entries survive. The History fixture gathers everything the window shows into a
 * Seen record and compares whole records. A step back or forward must therefore restore the race
 * and class lists, labels, figures and name box exactly, without drawing from the random source.
 */
#include "generator/roll_history.h"

#include <functional>

#include "generator/advanced_roll_state.h"
#include "generator/modify_state.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

constexpr int kHuman = 0, kDwarf = 1, kGnome = 3;
constexpr int kFighter = 0, kThief = 2;

// Gives each entry a distinct name box text, so the entry the cursor is on can be read back from
// NameBox.
ShownCharacter Numbered(int n) {
    ShownCharacter shown;
    shown.NameBox = std::to_string(n);
    return shown;
}

TEST(RollHistory, StepsWithinItsEndsAndAddsAtTheEndWhereverItStands) {
    RollHistory history;
    EXPECT_FALSE(history.CanStepBack());
    EXPECT_FALSE(history.CanStepForward());
    // UpdateCurrent on an empty history has no entry to replace, so the history stays empty.
    history.UpdateCurrent(Numbered(9));
    EXPECT_TRUE(history.Empty()) << "nothing to update yet";
    for (int n = 0; n < 3; ++n)
        history.Add(Numbered(n));
    EXPECT_EQ(history.Current().NameBox, "2");
    EXPECT_FALSE(history.CanStepForward());
    // After three adds the cursor is on entry 2; each StepBack moves it one place and returns the
    // entry that is now current.
    EXPECT_EQ(history.StepBack().NameBox, "1");
    EXPECT_EQ(history.StepBack().NameBox, "0");
    EXPECT_FALSE(history.CanStepBack());
    // StepBack at the first entry is clamped: it returns entry 0 again rather than moving past it.
    EXPECT_EQ(history.StepBack().NameBox, "0") << "stays at the first";
    // Replaces entry 0 in place, so the history reads 10, 1, 2 before the next Add.
    history.UpdateCurrent(Numbered(10));
    history.Add(Numbered(3));
    EXPECT_EQ(history.Count(), 4u);
    // Position is zero-based, so four entries put the cursor at 3 once the Add moves it to the
    // end.
    EXPECT_EQ(history.Position(), 3u);
    EXPECT_EQ(history.StepBack().NameBox, "2") << "the new one came after the last, not after the one looked at";
    EXPECT_EQ(history.StepBack().NameBox, "1");
    EXPECT_EQ(history.StepBack().NameBox, "10");
}

TEST(RollHistory, KeepsTheNewestThousand) {
    RollHistory history;
    // 1005 adds against the limit drop the five oldest, 0 to 4, which leaves 5 to 1004.
    for (int n = 0; n < 1005; ++n)
        history.Add(Numbered(n));
    EXPECT_EQ(history.Count(), RollHistory::kLimit);
    EXPECT_EQ(history.Current().NameBox, "1004");
    while (history.CanStepBack())
        history.StepBack();
    EXPECT_EQ(history.Current().NameBox, "5");
    // Clear empties the list, so there is nothing left to step back to.
    history.Clear();
    EXPECT_TRUE(history.Empty());
    EXPECT_FALSE(history.CanStepBack());
}

class History : public test::SessionTest {
  protected:
    // Every test in this fixture starts from a character rolled with these six totals, and that
    // character is the first history entry.
    void SetUp() override { StartWith({12, 9, 14, 10, 11, 8}); }

    // Everything the window shows of the character.
    struct Seen {
        Character Hero;
        std::vector<ListEntry> Races, Classes;
        int RaceSelected, ClassSelected;
        std::string Sentence;
        std::array<std::string, kAbilityCount> Labels;
        std::vector<sheet::ClassFigures> Figures;
        std::string Name;
        // The defaulted comparison checks every field, so one differing label or figure makes two
        // Seen values unequal.
        bool operator==(const Seen&) const = default;
    };
    Seen Look() const {
        Seen seen{session.CurrentCharacter(),     session.RaceList().Entries(),
                  session.ClassList().Entries(),  session.RaceList().Selected(),
                  session.ClassList().Selected(), session.ClassSentence(),
                  session.ScoreLabels(),          session.Figures(),
                  session.NameBoxText()};
        return seen;
    }
    // Queues six totals for the stubbed random source and rerolls, which adds one character under
    // the method in force.
    void RollMethodOne(std::initializer_list<int> totals) {
        random.Scores(totals);
        session.Reroll();
    }
};

TEST_F(History, StepsBackAndForthShowingEachCharacterAsLeftWithoutDrawing) {
    session.SelectRace(PositionOf(session.RaceList(), kDwarf));
    session.SelectClass(PositionOf(session.ClassList(), kThief));
    session.EditNameBox("Maren");
    const Seen first = Look();
    // Changes the fallback fraction so that the second character's gold and percentiles differ
    // from the first; the ASSERT_NE below depends on it.
    random.fallback = 0.2;  // other gold and percentiles
    RollMethodOne({15, 13, 12, 11, 10, 9});
    session.SelectClass(PositionOf(session.ClassList(), kFighter));
    session.EditNameBox("Tobin");
    const Seen second = Look();
    // Without differing figures, restoring the first character could not be told apart from
    // leaving the second one shown.
    ASSERT_NE(first.Figures, second.Figures);
    EXPECT_EQ(first.Name, "Maren");

    EXPECT_TRUE(session.CanShowPreviousCharacter());
    EXPECT_FALSE(session.CanShowNextCharacter());
    // Stepping must not redraw gold or percentiles for the restored character, so the draw count
    // is taken first.
    const int drawn = random.drawn;
    session.ShowPreviousCharacter();
    EXPECT_EQ(Look(), first);
    EXPECT_EQ(session.CurrentCharacter().RaceIndex, kDwarf);
    // The dwarf adjustment comes back with the character: a rolled Con of 14 is labelled 15.
    EXPECT_EQ(session.ScoreLabels()[2], "Con:  15");
    EXPECT_TRUE(session.CanShowNextCharacter());
    session.ShowNextCharacter();
    EXPECT_EQ(Look(), second);
    EXPECT_EQ(random.drawn, drawn) << "stepping draws nothing";
    // Stepping forward from the last entry leaves the window as it was.
    session.ShowNextCharacter();
    EXPECT_EQ(Look(), second) << "nothing after the last";
}

TEST_F(History, ACharacterLeftAfterAnotherRaceWasClickedComesBackSo) {
    RollMethodOne({15, 13, 12, 11, 10, 9});
    // Steps back to the first character; the race click and name edit that follow change that
    // entry instead of adding a new one.
    session.ShowPreviousCharacter();
    random.fallback = 0.3;
    session.SelectRace(PositionOf(session.RaceList(), kGnome));  // redraws gold, changes the scores shown
    session.EditNameBox("Pip");
    const Seen changed = Look();
    session.ShowNextCharacter();
    // Leaving and coming back shows that the history stored the gnome race, the redrawn gold and
    // the name Pip, not the character as first rolled.
    session.ShowPreviousCharacter();
    EXPECT_EQ(Look(), changed);
    EXPECT_EQ(session.ClassSentence(), "Should this character be gnome, the following classes are availible:");
}

// Each way of making a new character, and the ways that make none.
TEST_F(History, EveryRollAddsOneCharacterAndAbandonedRollsNone) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool adds;
    };
    // The cases run in order on one session, so each starts from whatever the previous case left;
    // the count before each case is read afresh.
    const Case cases[] = {
        {"Method I",
         [&] {
             RollMethodOne({13, 13, 13, 13, 13, 13});
         },
         true},
        {"advanced roll taken",
         [&] {
             session.SetRollingMethod(2);
             random.Scores({14, 14, 14, 14, 14, 14});
             // Takes the first reserve roll for each ability and accepts with Enter, which counts
             // as a roll.
             host.OnAdvancedRoll = [](AdvancedRollState& roll) {
                 for (int i = 0; i < kAbilityCount; ++i)
                     roll.ClickReserve(i, 0);
                 roll.PressKey(RollKey::Enter);
             };
             session.Reroll();
         },
         true},
        {"advanced roll left by Esc",
         [&] {
             session.SetRollingMethod(2);
             // Esc abandons the advanced roll before any choice is made, so no character is added.
             host.OnAdvancedRoll = [](AdvancedRollState& roll) { roll.PressKey(RollKey::Esc); };
             session.Reroll();
         },
         false},
        {"roll for a race and class",
         [&] {
             session.ChooseRollForTarget(kDwarf, kThief);
             random.Scores({12, 9, 12, 10, 10, 10});
             session.Reroll();
         },
         true},
        {"modify kept",
         [&] {
             // Raises one ability, lowers another and keeps the result, which adds the modified
             // character.
             host.OnModify = [](ModifyState& modify) {
                 modify.Increase(0);
                 modify.Decrease(1);
                 modify.Keep();
             };
             session.Modify();
         },
         true},
        {"modify cancelled",
         [&] {
             host.OnModify = [](ModifyState& modify) {
                 modify.Increase(0);
                 modify.Cancel();
             };
             session.Modify();
         },
         false},
    };
    for (const Case& c : cases) {
        const std::size_t before = session.History().Count();
        const Seen old = Look();
        c.act();
        EXPECT_EQ(session.History().Count(), before + (c.adds ? 1 : 0)) << c.name;
        // Whether or not a character was added, the cursor ends on the last entry.
        EXPECT_EQ(session.History().Position(), session.History().Count() - 1) << c.name;
        if (c.adds) {
            const Seen fresh = Look();
            session.ShowPreviousCharacter();
            // The entry before the new one holds the character that was shown before the action.
            EXPECT_EQ(Look().Hero, old.Hero) << c.name;
            session.ShowNextCharacter();
            EXPECT_EQ(Look(), fresh) << c.name;
        }
        session.SetRollingMethod(kMethodI);
    }
}

TEST_F(History, RollingWhileLookingAtAnEarlierCharacterAddsTheNewOneAtTheEnd) {
    // Together with the starting character, these two rolls give three entries whose Str is 12, 13
    // and 14.
    RollMethodOne({13, 13, 13, 13, 13, 13});
    RollMethodOne({14, 14, 14, 14, 14, 14});
    session.ShowPreviousCharacter();
    session.ShowPreviousCharacter();
    ASSERT_FALSE(session.CanShowPreviousCharacter());
    // Although it is rolled while the first entry is shown, it goes to the end, so stepping back
    // from it meets 14, 13 and 12 in turn.
    RollMethodOne({15, 15, 15, 15, 15, 15});
    EXPECT_EQ(session.History().Count(), 4u);
    EXPECT_FALSE(session.CanShowNextCharacter());
    const std::uint8_t expected[] = {14, 13, 12};
    for (std::uint8_t str : expected) {
        session.ShowPreviousCharacter();
        EXPECT_EQ(session.CurrentCharacter().RolledScores[0], str);
    }
}

TEST_F(History, LoadingRulesBringsBackTheirOwnHistoryWithTheCharacterShownAtTheEnd) {
    RollMethodOne({13, 13, 13, 13, 13, 13});
    ASSERT_TRUE(session.CanShowPreviousCharacter());
    test::TempFolder folder;
    // Loading other rules switches to that rule set's own history, which starts with only the
    // character now shown.
    session.LoadSystem(folder.Write("small.Qel", test::RulesFileBytes(test::SmallRules())).string());
    // No message is shown while loading.
    ASSERT_TRUE(host.Shown.empty());
    EXPECT_EQ(session.History().Count(), 1u);
    EXPECT_FALSE(session.CanShowPreviousCharacter());
    EXPECT_FALSE(session.CanShowNextCharacter());
    EXPECT_EQ(session.History().Current().Hero.RolledScores, session.CurrentCharacter().RolledScores);

    RollMethodOne({14, 14, 14, 14, 14, 14});
    session.LoadDefault();
    // Returning to the default rules brings back their history and appends at its end the
    // character shown under the small rules.
    EXPECT_EQ(session.History().Count(), 3u) << "the first roll, the roll of 13s, and the character shown";
    EXPECT_EQ(session.ActiveRules().ClassCount(), 16);
    RollMethodOne({15, 15, 15, 15, 15, 15});
    session.ShowPreviousCharacter();
    // The appended entry is shown with the default race list, whose first entry is Human.
    EXPECT_EQ(session.RaceList().Entry(0).Text, "Human") << "the character shown after loading, under these rules";
    EXPECT_EQ(session.CurrentCharacter().RolledScores[0], 14);
}

}  // namespace
}  // namespace qel::generator
