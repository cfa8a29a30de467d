// The dialogs opened from the Character and Options menus: modify, rolling method, advanced rolls,
// roll for outcome, colours.
#include <QRadioButton>

#include "generator/colours_state.h"
#include "tolvenar_gui_support.h"
#include "tolvenar_gui_tests.h"

namespace qel::tolvenar::test {
namespace {

void ChooseMethod(Tolvenar& app, int method) {
    app.dialogs.QueueDialog([method](QDialog& dialog) {
        Click(dialog, QString("radMethod_%1").arg(method));
        Click(dialog, "cmdOK");
    });
}

class DialogTest : public QObject {
    Q_OBJECT

  private slots:
    void ModifyAsksOnKeepAndCancelRestores() {
        Tolvenar app;
        app.Start();
        // Only dwarves (Con 11 to 18) remain, so lowering Con twice leaves no race at all.
        GameSystem dwarvesOnly = app.Session().ActiveRules();
        dwarvesOnly.Races = {dwarvesOnly.Races[1]};
        app.Session().LoadSystem("dwarves.Qel", dwarvesOnly);
        const Character before = app.Session().CurrentCharacter();

        app.dialogs.QueueAnswer(MessageAnswer::No);
        app.dialogs.QueueAnswer(MessageAnswer::No);
        app.dialogs.QueueDialog([&app](QDialog& modify) {
            QCOMPARE(LabelText(modify, "lblPoints"), QString("Points left: 0"));
            QCOMPARE(Find<QLabel>(modify, "lblPoints")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
            Click(modify, "cmdIncAbility_0");
            QCOMPARE(LabelText(modify, "lblAbility_0"), QString("Str:  13"));
            QCOMPARE(LabelText(modify, "lblPoints"), QString("Points left: -1"));
            QCOMPARE(Find<QLabel>(modify, "lblPoints")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            Click(modify, "cmdKeep");
            QCOMPARE(LastMessage(app.dialogs).Title, std::string("Over the limit!"));
            QVERIFY(LastMessage(app.dialogs).Beep);
            QVERIFY(modify.isVisible());

            Click(modify, "cmdDecAbility_0");
            Click(modify, "cmdDecAbility_0");
            Click(modify, "cmdKeep");
            QCOMPARE(LastMessage(app.dialogs).Title, std::string("Points left over"));
            QVERIFY(modify.isVisible());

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

    void MethodThreeRound() {
        Tolvenar app;
        app.Start();
        ChooseMethod(app, 2);
        Trigger(app.Window(), "itmRollingMethod");
        QCOMPARE(app.Session().RollingMethod(), 2);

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
            QVERIFY(LabelText(rollFor, "lblOdds").contains("about 1 in"));
            Select(rollFor, "lstForClass", 1);
            QVERIFY(Find<QPushButton>(rollFor, "cmdDone")->isEnabled());
            QVERIFY(LabelText(rollFor, "lblOdds").startsWith("Chance per roll: "));
            Click(rollFor, "cmdDone");
        });
        Trigger(app.Window(), "itmRollingMethod");
        QCOMPARE(app.Session().RollingMethod(), 6);
        QCOMPARE(app.Session().RollForRace(), 1);

        // The first roll already gives a dwarf; the window shows it selected.
        Click(app.Window(), "cmdReroll");
        QVERIFY(app.Window().Rolling());
        QVERIFY(Find<QLabel>(app.Window(), "lblRolling")->isVisibleTo(&app.Window()));
        QTRY_VERIFY(!app.Window().Rolling());
        QVERIFY(!Find<QLabel>(app.Window(), "lblRolling")->isVisibleTo(&app.Window()));
        QCOMPARE(Find<QListWidget>(app.Window(), "lstRace")->currentItem()->text(), QString("Dwarf"));
        QCOMPARE(app.Session().RollingMethod(), 6);
    }

    void RollForCancelAndTimeout() {
        Tolvenar app;
        app.Start();
        ChooseMethod(app, 6);
        app.dialogs.QueueDialog([](QDialog& rollFor) {
            Select(rollFor, "lstForRace", 1);
            Click(rollFor, "cmdCancel");
        });
        Trigger(app.Window(), "itmRollingMethod");
        QCOMPARE(app.Session().RollingMethod(), 0);

        // A target that no roll reaches gives up once more than ten seconds have passed.
        app.Session().SetRollingMethod(6);
        app.Session().SetRollForRace(99);
        app.clock.Step = 1;
        const Scores before = app.Session().CurrentCharacter().RolledScores;
        Click(app.Window(), "cmdReroll");
        QTRY_VERIFY(!app.Window().Rolling());
        QCOMPARE(LastMessage(app.dialogs).Title, std::string("Timeout"));
        QVERIFY(LastMessage(app.dialogs).Beep);
        QCOMPARE(app.Session().CurrentCharacter().RolledScores, before);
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

int RunDialogTests(int argc, char** argv) {
    DialogTest test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace qel::tolvenar::test

#include "dialogs_gui_test.moc"
