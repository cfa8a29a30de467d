/*
 * These tests cover ColoursState, the working state behind the colour dialog. SwatchAt maps a
 * press position to a swatch index, and the state keeps one working copy of the colours, a current
 * target and a marker placed by that target's swatch. Presses change only the working copy; Apply
 * and Done hand it to a callback that here calls the session's ApplyColours, while Cancel drops
 * anything since the last Apply. JudgeContrast turns two contrast ratios into the sentence the
 * dialog shows.
 */
#include "generator/colours_state.h"
#include "session_fixture.h"

namespace qel::generator {
namespace {

// The cases outline the layout. Swatches start at 120 across and down and repeat every 480 down.
// Each swatch covers x from 120 to 1334 inclusive and y from its top to top + 376 exclusive, which
// is why 495.4 is inside and 496 is not. The thirteenth swatch, index 12, starts at 120 + 480 * 12
// = 5880.
TEST(SwatchAt, PressesCountOnlyInsideASwatch) {
    struct Case {
        double x, y;
        std::optional<int> swatch;
    };
    for (const Case& c :
         {Case{120, 120, 0}, Case{600, 495, 0}, Case{600, 495.4, 0}, Case{600, 496, std::nullopt},
          Case{600, 599, std::nullopt}, Case{600, 600, 1}, Case{1334, 600, 1}, Case{1335, 600, std::nullopt},
          Case{119, 600, std::nullopt}, Case{600, 119, std::nullopt}, Case{600, 6254, 12},
          Case{600, 6255, std::nullopt}, Case{600, 5880, 12}, Case{600, 5879, std::nullopt}}) {
        EXPECT_EQ(SwatchAt(c.x, c.y), c.swatch) << c.x << ", " << c.y;
    }
}

class Colours : public test::SessionTest {
  protected:
    // The working state as ChooseColours opens it: Apply and Done reach the session.
    ColoursState Open() {
        return ColoursState(session.Colours(), session.DefaultColours(),
                            [this](const DisplaySettings& colours) { session.ApplyColours(colours); });
    }
};

TEST_F(Colours, OpeningFindsEachColourInThePaletteAndTheMarkerFollowsTheTarget) {
    // The four values are the background, text and score colours and the bold flag. Each colour is
    // found in the palette, here at swatches 8, 2 and 3.
    session.ApplyColours({0x00FF0000, 0x00808080, kButtonTextColour, true});
    ColoursState choice = Open();
    EXPECT_EQ(choice.SwatchIndex(kBackgroundTarget), 8);
    EXPECT_EQ(choice.SwatchIndex(kTextTarget), 2);
    EXPECT_EQ(choice.SwatchIndex(kScoreTarget), 3);
    // The marker sits at the top of the current target's swatch, and the background is the target
    // on opening.
    EXPECT_EQ(choice.MarkerTop(), 120 + 480 * 8);
    choice.ChooseTarget(kTextTarget);
    EXPECT_EQ(choice.MarkerTop(), 120 + 480 * 2);
    EXPECT_EQ(choice.Working(), session.Colours()) << "switching the target changes no colour";
}

TEST_F(Colours, APressSetsTheTargetsColourAndApplyReachesTheMainWindow) {
    ColoursState choice = Open();
    choice.ChooseTarget(kScoreTarget);
    // The 10-unit offset lands inside swatch 4, which holds 0x000000FF.
    choice.Press(600, 120 + 480 * 4 + 10);
    EXPECT_EQ(choice.Working().ScoreColour, 0x000000FFu);
    EXPECT_EQ(session.Colours(), session.DefaultColours()) << "nothing reaches the window before Apply";
    choice.SetBold(true);
    choice.Apply();
    EXPECT_EQ(session.Colours().ScoreColour, 0x000000FFu);
    EXPECT_TRUE(session.Colours().BoldLabels);
    // A single Apply causes exactly one repaint.
    EXPECT_EQ(host.ColourRepaints, 1);
    // This press after Apply is dropped by Cancel.
    choice.Press(600, 130);
    choice.Cancel();
    EXPECT_EQ(session.Colours().ScoreColour, 0x000000FFu) << "Cancel keeps what the last Apply gave";
}

TEST_F(Colours, DefaultThenDoneRestoresTheDefaultsWithTheMarkerOnSwatchOne) {
    session.ApplyColours({0x00FFFFFF, 0x00800000, 0x00800080, true});
    // OnColours runs inside ChooseColours with the dialog's own state. Default puts the background
    // on swatch 1, whose top is 120 + 480 = 600.
    host.OnColours = [](ColoursState& choice) {
        choice.Default();
        EXPECT_EQ(choice.SwatchIndex(kBackgroundTarget), 1);
        EXPECT_EQ(choice.MarkerTop(), 600);
        EXPECT_FALSE(choice.Working().BoldLabels);
        choice.Done();
    };
    session.ChooseColours();
    EXPECT_EQ(session.Colours(), session.DefaultColours());
    // The default background keeps its 0x8000000F value instead of being turned into an RGB
    // colour.
    EXPECT_EQ(session.Colours().BackColour, 0x8000000Fu) << "a system colour stays a reference";
}

TEST_F(Colours, AColourInNoSwatchLastsOnlyUntilTheFirstPressForAnotherTarget) {
    // 0x00123456 matches no swatch, so SwatchIndex reports 0. The first press for the text target
    // then replaces the unmatched background with swatch 0's white.
    session.ApplyColours({0x00123456, kButtonTextColour, kButtonTextColour, false});
    ColoursState choice = Open();
    EXPECT_EQ(choice.SwatchIndex(kBackgroundTarget), 0);
    EXPECT_EQ(choice.Working().BackColour, 0x00123456u);
    choice.ChooseTarget(kTextTarget);
    choice.Press(600, 120 + 480 * 5);
    EXPECT_EQ(choice.Working().TextColour, 0x0000FFFFu);
    EXPECT_EQ(choice.Working().BackColour, 0x00FFFFFFu) << "swatch 0 replaces it";
}

// Shown to a tenth, rounded down so that a ratio shown as 4.5:1 never falls short of it; the warning
// comes at anything below 4.5:1, for either text.
TEST(JudgeContrast, SaysBothRatiosAndWarnsBelowTheReadableRatio) {
    // The ratios are floored to a tenth, so 4.49 shows as 4.4 and 1.07 as 1.0. Either ratio below
    // 4.5 brings the warning.
    const struct {
        double Text, Scores;
        const char* Said;
        bool Warning;
    } cases[] = {
        {21.0, 4.5, "Contrast with the background: text 21.0:1, ability scores 4.5:1.", false},
        {4.49, 7.0,
         "Contrast with the background: text 4.4:1, ability scores 7.0:1. Warning: below 4.5:1 may be hard to read.",
         true},
        {12.0, 1.07,
         "Contrast with the background: text 12.0:1, ability scores 1.0:1. Warning: below 4.5:1 may be hard to read.",
         true},
    };
    for (const auto& c : cases) {
        const ContrastVerdict verdict = JudgeContrast(c.Text, c.Scores);
        EXPECT_EQ(verdict.Text, c.Said);
        EXPECT_EQ(verdict.Warning, c.Warning) << c.Said;
    }
}

}  // namespace
}  // namespace qel::generator
