// The dialogs opened from the Character and Options menus: modify, rolling method, advanced rolls,
// roll for outcome, colours.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "generator/colours_state.h"
#include "generator/ui/colours_dialog.h"
#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {
namespace {

// Queues a handler for the rolling method dialog that marks the radio button of the given index
// and presses OK, so it must be called before the command that opens that dialog. The index is the
// one RollingMethod() later reports: 2 gives the frame titled Method III, and 6 goes on to open
// the Roll for dialog.
void ChooseMethod(Tolvenar& app, int method) {
    app.dialogs.QueueDialog([method](QDialog& dialog) {
        Click(dialog, QString("radMethod_%1").arg(method));
        Click(dialog, "cmdOK");
    });
}

// Each slot builds and starts its own Tolvenar. Answers and dialog handlers are queued before the
// command that needs them, and the test then checks what ran through Messages(), DialogsRun() and
// AllUsed().
class DialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Modify is driven through three refusals: over the limit, points left over and no race
    // possible. Cancel must then leave the rolled scores and the main window as they were before.
    void ModifyAsksOnKeepAndCancelRestores() {
        Tolvenar app;
        app.Start();
        // Only dwarves (Con 11 to 18) remain, so lowering Con twice leaves no race at all.
        GameSystem dwarvesOnly = app.Session().ActiveRules();
        // Index 1 is the dwarf, the same row that lstForRace shows as "dwarf" in the Roll for
        // tests.
        dwarvesOnly.Races = {dwarvesOnly.Races[1]};
        app.Session().LoadSystem("dwarves.Qel", dwarvesOnly);
        const Character before = app.Session().CurrentCharacter();

        // Two answers are queued for the three messages expected, and AllUsed() at the end
        // requires both to have been taken.
        app.dialogs.QueueAnswer(MessageAnswer::No);
        app.dialogs.QueueAnswer(MessageAnswer::No);
        app.dialogs.QueueDialog([&app](QDialog& modify) {
            QCOMPARE(LabelText(modify, "lblPoints"), QString("Points left: 0"));
            QVERIFY(WrittenReadablyIn(*Find<QLabel>(modify, "lblPoints"), 120));  // dark green
            // With no points left, Str 12 to 13 drives the count to -1, which turns the label red
            // and makes Keep refuse.
            Click(modify, "cmdIncAbility_0");
            QCOMPARE(LabelText(modify, "lblAbility_0"), QString("Str:  13"));
            QCOMPARE(LabelText(modify, "lblPoints"), QString("Points left: -1"));
            QVERIFY(WrittenReadablyIn(*Find<QLabel>(modify, "lblPoints"), 0));  // red
            Click(modify, "cmdKeep");
            QCOMPARE(LastMessage(app.dialogs).Title, std::string("Over the limit!"));
            QVERIFY(LastMessage(app.dialogs).Beep);
            QVERIFY(modify.isVisible());

            // Str 13 to 11 leaves one point unspent, so Keep is refused again, this time under
            // another title.
            Click(modify, "cmdDecAbility_0");
            Click(modify, "cmdDecAbility_0");
            Click(modify, "cmdKeep");
            QCOMPARE(LastMessage(app.dialogs).Title, std::string("Points left over"));
            QVERIFY(modify.isVisible());

            // Against a dwarves-only rule set, these two steps leave no race, so the class list
            // empties with it.
            Click(modify, "cmdDecAbility_2");
            Click(modify, "cmdDecAbility_2");
            QVERIFY(Items(modify, "lstRaces").isEmpty());
            QVERIFY(Items(modify, "lstClasses").isEmpty());
            Click(modify, "cmdKeep");
            QCOMPARE(LastMessage(app.dialogs).Title, std::string("No races possible"));
            QCOMPARE(LastMessage(app.dialogs).Text,
                     std::string("These ability scores are not valid because they do not allow any races under the "
                                 "current game system."));
            QVERIFY(modify.isVisible());
            // Only Cancel closes the dialog here: each of the three Keep presses above left it
            // visible.
            Click(modify, "cmdCancel");
            QVERIFY(!modify.isVisible());
        });
        Trigger(app.Window(), "itmModifyCharacter");
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{3});
        QVERIFY(app.dialogs.AllUsed());
        QCOMPARE(app.Session().CurrentCharacter().RolledScores, before.RolledScores);
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  12"));
        QCOMPARE(Items(app.Window(), "lstRace"), QStringList{"Dwarf"});
    }

    // One point up and one down balance to zero, so Keep closes at once with no message. Str goes
    // 12 to 13 and Cha drops by one to 11.
    void ModifyKeepWithBalancedChangesAsksNothing() {
        Tolvenar app;
        app.Start();
        app.dialogs.QueueDialog([](QDialog& modify) {
            Click(modify, "cmdIncAbility_0");
            Click(modify, "cmdDecAbility_5");
            Click(modify, "cmdKeep");
            QVERIFY(!modify.isVisible());
        });
        Trigger(app.Window(), "itmModifyCharacter");
        QVERIFY(app.dialogs.Messages().empty());
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  13"));
        QCOMPARE(LabelText(app.Window(), "lblStat_5"), QString("Cha:  11"));
    }

    // Method III puts all six rolls into one shared pool. Return is refused until every ability
    // holds a value.
    void MethodThreeRound() {
        Tolvenar app;
        app.Start();
        ChooseMethod(app, 2);
        Trigger(app.Window(), "itmRollingMethod");
        QCOMPARE(app.Session().RollingMethod(), 2);

        // Queued before Reroll so that the advanced roll draws these six values in this order.
        app.random.Scores({15, 8, 17, 10, 13, 6});
        app.dialogs.QueueDialog([&app](QDialog& roll) {
            QCOMPARE(Find<QGroupBox>(roll, "frmRolls")->title(), QString("Method III"));
            QCOMPARE(Items(roll, "lstReserve_3"), (QStringList{" 15", " 8", " 17", " 10", " 13", " 6"}));
            QTest::keyClick(&roll, Qt::Key_Return);
            QCOMPARE(LastMessage(app.dialogs).Title, std::string("You're not done yet!"));
            QVERIFY(roll.isVisible());
            // Ability i takes the first value left in the pool: 15, 8, 17, 10, 13, 6 in order.
            for (int ability = 0; ability < kAbilityCount; ++ability) {
                Select(roll, QString("lstReserve_%1").arg(ability), 0);
                // Every reserve list shows the same pool, so lstReserve_0 shrinks by one per
                // assignment: 5, 4, 3 and so on down to 0.
                QCOMPARE(Items(roll, QString("lstReserve_0")).size(), 5 - ability);
            }
            QCOMPARE(LabelText(roll, "lblTotal_2"), QString("17"));
            QTest::keyClick(&roll, Qt::Key_Return);
            QVERIFY(!roll.isVisible());
        });
        Click(app.Window(), "cmdReroll");
        QCOMPARE(app.dialogs.DialogsRun(), (QStringList{"dlgRollingMethod", "frmAdvRoll"}));
        QCOMPARE(app.Session().CurrentCharacter().RolledScores, (Scores{15, 8, 17, 10, 13, 6}));
        QCOMPARE(LabelText(app.Window(), "lblStat_2"), QString("Con:  17"));
    }

    // Done stays disabled until a row other than "Any class" is chosen. The choice is stored in
    // the session only when Done is pressed.
    void RollForWithDone() {
        Tolvenar app;
        app.Start();
        ChooseMethod(app, 6);
        app.dialogs.QueueDialog([](QDialog& rollFor) {
            QCOMPARE(rollFor.objectName(), QString("dlgRollFor"));
            QVERIFY(!Find<QPushButton>(rollFor, "cmdDone")->isEnabled());
            QCOMPARE(Items(rollFor, "lstForRace").value(1), QString("dwarf"));
            Select(rollFor, "lstForRace", 1);
            QCOMPARE(Items(rollFor, "lstForClass").value(0), QString("Any class"));
            QVERIFY(!Find<QPushButton>(rollFor, "cmdDone")->isEnabled());
            // Dwarves need Str 8 and Con 11 or more, Dex and Cha 17 or less: 0.415 of Method I rolls.
            QCOMPARE(LabelText(rollFor, "lblOdds"), QString("Chance per Method I roll: 1 in 2.4 rolls (42 %)"));
            Select(rollFor, "lstForClass", 1);
            QVERIFY(Find<QPushButton>(rollFor, "cmdDone")->isEnabled());
            QVERIFY(LabelText(rollFor, "lblOdds").startsWith("Chance per Method I roll: 1 in "));
            Click(rollFor, "cmdDone");
        });
        Trigger(app.Window(), "itmRollingMethod");
        QCOMPARE(app.Session().RollingMethod(), 6);
        // The race is stored as its row, 1, but class row 1 is stored as 0. Row 0 of the class
        // list is "Any class", so class rows sit one past the class index (Fighter is Classes[0]).
        QCOMPARE(app.Session().RollForRace(), 1);
        QCOMPARE(app.Session().RollForClass(), 0);

        // Drawn at once: a dwarf whose scores allow a Fighter, shown selected.
        Click(app.Window(), "cmdReroll");
        QCOMPARE(Find<QListWidget>(app.Window(), "lstRace")->currentItem()->text(), QString("Dwarf"));
        QVERIFY(Items(app.Window(), "lstClass").contains("Fighter"));
        // Every fraction is 0.5, which picks the middle outcome of Str 9 to 18 (outcome 80 of 160: Str 12).
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  12"));
        QVERIFY(app.dialogs.Messages().empty());
        QCOMPARE(app.Session().RollingMethod(), 6);
    }

    // Cancel in Roll for discards the whole choice: the method stays 0 rather than becoming the 6
    // marked in the rolling method dialog.
    void RollForCancel() {
        Tolvenar app;
        app.Start();
        ChooseMethod(app, 6);
        app.dialogs.QueueDialog([](QDialog& rollFor) {
            Select(rollFor, "lstForRace", 1);
            Click(rollFor, "cmdCancel");
        });
        Trigger(app.Window(), "itmRollingMethod");
        QCOMPARE(app.Session().RollingMethod(), 0);
    }

    // A class whose minimum no dwarf can reach is listed (the race allows it) but cannot be chosen.
    void RollForRefusesAPairNoRollCanGive() {
        Tolvenar app;
        app.Start();
        GameSystem rules = app.Session().ActiveRules();
        // Str has no value above 18, so a minimum of 19 can never be met.
        rules.Classes[0].MinScores[0] = 19;  // no Fighter at all, dwarf or not
        app.Session().LoadSystem("no fighters.Qel", rules);
        ChooseMethod(app, 6);
        app.dialogs.QueueDialog([](QDialog& rollFor) {
            Select(rollFor, "lstForRace", 1);
            QCOMPARE(Items(rollFor, "lstForClass").value(1), QString("Fighter"));
            Select(rollFor, "lstForClass", 1);
            QVERIFY(!Find<QPushButton>(rollFor, "cmdDone")->isEnabled());
            QCOMPARE(LabelText(rollFor, "lblOdds"), QString("This race and class can never be rolled."));
            QTest::keyClick(&rollFor, Qt::Key_Return);
            QVERIFY2(rollFor.isVisible(), "Enter does not press the disabled Done");
            // A class the dwarf can reach, which enables Done again.
            Select(rollFor, "lstForClass", 2);
            QVERIFY(Find<QPushButton>(rollFor, "cmdDone")->isEnabled());
            Click(rollFor, "cmdDone");
        });
        Trigger(app.Window(), "itmRollingMethod");
        QCOMPARE(app.Session().RollingMethod(), 6);
    }

    // The pair was possible when chosen; other rules make it impossible, and Reroll says so at once.
    void RerollRefusesAPairTheNewRulesRuleOut() {
        Tolvenar app;
        app.Start();
        ChooseMethod(app, 6);
        app.dialogs.QueueDialog([](QDialog& rollFor) {
            Select(rollFor, "lstForRace", 1);
            Select(rollFor, "lstForClass", 1);
            Click(rollFor, "cmdDone");
        });
        Trigger(app.Window(), "itmRollingMethod");
        GameSystem rules = app.Session().ActiveRules();
        rules.Classes[0].MinScores[0] = 19;
        app.Session().LoadSystem("no fighters.Qel", rules);
        // The baseline is captured after the window has been redrawn under the new rules, so any
        // difference afterwards can only come from Reroll.
        app.Window().Render();
        const Character before = app.Session().CurrentCharacter();
        const QStringList races = Items(app.Window(), "lstRace");
        const QString strength = LabelText(app.Window(), "lblStat_0");

        // The stored pair, dwarf and Fighter, can no longer be rolled. Reroll must beep, show
        // exactly one message and change neither the character nor the window.
        Click(app.Window(), "cmdReroll");
        QCOMPARE(LastMessage(app.dialogs).Title, std::string("Roll for specific outcome"));
        QCOMPARE(LastMessage(app.dialogs).Text,
                 std::string("No character can be rolled with the race \"dwarf\" and the class \"Fighter\" under the "
                             "rules in force. "
                             "To choose another race and class, open \"Rolling method...\" on the Character menu, "
                             "mark \"Roll for outcome\" and press OK."));
        QVERIFY(LastMessage(app.dialogs).Beep);
        QCOMPARE(app.dialogs.Messages().size(), std::size_t{1});
        QCOMPARE(app.Session().CurrentCharacter(), before);
        QCOMPARE(Items(app.Window(), "lstRace"), races);
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), strength);
    }

    void ColoursDefaultThenDone() {
        Tolvenar app;
        app.Start();
        app.Session().ApplyColours(generator::DisplaySettings{0x000000FF, 0x00FF0000, 0x0000FF00, true});
        app.Window().SetColours();
        QCOMPARE(Find<QLabel>(app.Window(), "lblStat_0")->palette().color(QPalette::WindowText), QColor(0, 255, 0));

        app.dialogs.QueueDialog([](QDialog& colours) {
            auto& dialog = static_cast<ColoursDialog&>(colours);
            QVERIFY(Find<QCheckBox>(dialog, "chkBold")->isChecked());
            Click(dialog, "cmdDefault");
            QVERIFY(!Find<QCheckBox>(dialog, "chkBold")->isChecked());
            Click(dialog, "cmdDone");
        });
        Trigger(app.Window(), "itmColours");
        QCOMPARE(app.Session().Colours(), app.Session().DefaultColours());
        // Default colours follow the system palette's button colours rather than fixed values.
        const QPalette system = app.Window().palette();
        QCOMPARE(Find<QLabel>(app.Window(), "lblStat_0")->palette().color(QPalette::WindowText),
                 system.color(QPalette::ButtonText));
        QCOMPARE(Find<QLabel>(app.Window(), "lblRace")->palette().color(QPalette::Window),
                 system.color(QPalette::Button));
        QVERIFY(!Find<QLabel>(app.Window(), "lblRace")->font().bold());
    }

    void SwatchPressesAreMeasuredInTwips() {
        Tolvenar app;
        app.Start();
        app.dialogs.QueueDialog([&app](QDialog& colours) {
            auto& dialog = static_cast<ColoursDialog&>(colours);
            // Swatch 4 (red) for the background, then a press in the gap below it changes nothing.
            QTest::mouseClick(&dialog, Qt::LeftButton, {}, dialog.TwipsToPoint(600, 120 + 480 * 4 + 100));
            // The second press, at 120 + 480 × 5 − 40 = 2480, lands 40 twips above where swatch 5
            // starts.
            QTest::mouseClick(&dialog, Qt::LeftButton, {}, dialog.TwipsToPoint(600, 120 + 480 * 5 - 40));
            Click(dialog, "cmdApply");
            QCOMPARE(app.Session().Colours().BackColour, generator::ColourValue{0x000000FF});
            Click(dialog, "cmdCancel");
        });
        Trigger(app.Window(), "itmColours");
        QCOMPARE(Find<QLabel>(app.Window(), "lblRace")->palette().color(QPalette::Window), QColor(255, 0, 0));
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

// Runs every private slot of DialogTest in declaration order. No state is shared between slots,
// since each creates its own app.
QTEST_MAIN(qel::tolvenar::test::DialogTest)

#include "dialogs_gui_test.moc"
