// Tolvenar from the keyboard: where each window puts the cursor and where Tab takes it, Ctrl+R,
// the swatches chosen by keys, the main window taking keys again after a dialog, and F1
// beside a dialog.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "generator/colours_state.h"
#include "generator/ui/colours_dialog.h"
#include "generator/ui/help_topics.h"
#include "tolvenar_gui_support.h"
#include "ui/help_viewer.h"

namespace qel::tolvenar::test {
namespace {

QStringList ModifyTabOrder() {
    QStringList order;
    for (int k = 0; k < kAbilityCount; ++k)
        order << QString("cmdDecAbility_%1").arg(k) << QString("cmdIncAbility_%1").arg(k);
    return order << "lstRaces"
                 << "lstClasses"
                 << "cmdCancel"
                 << "cmdKeep";
}

// Column by column; an assigned list that holds nothing (before any die is placed in Methods II
// to V) is no Tab stop.
QStringList AdvancedRollTabOrder(bool assignedHoldValues) {
    QStringList order{"lstReserve_0"};
    for (int i = 1; i < kAbilityCount; ++i) {
        if (assignedHoldValues)
            order << QString("lstAbility_%1").arg(i);
        order << QString("lstReserve_%1").arg(i);
    }
    if (assignedHoldValues)
        order << "lstAbility_0";
    return order;
}

// Opens the window by the menu item (or the Reroll button for the dice) and walks its Tab order.
QStringList WalkDialog(Tolvenar& app, const QString& opener) {
    QStringList walked;
    app.dialogs.QueueDialog([&walked](QDialog& dialog) { walked = TabWalk(dialog); });
    if (opener == "cmdReroll") {
        Click(app.Window(), opener);
    } else {
        Trigger(app.Window(), opener);
    }
    return walked;
}

// A key as the player presses it: to whichever control of the active window has the focus.
void TypeKey(int key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        throw std::runtime_error("no control has the keyboard focus");
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    // The first name is where the cursor is when the window opens.
    void TabFollowsTheLayout_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("main window") << "" << 0
                                     << QStringList{"txtName", "cmdReroll", "cmdExport", "lstRace", "lstClass"};
        QTest::newRow("modify") << "itmModifyCharacter" << 0 << ModifyTabOrder();
        QTest::newRow("rolling method") << "itmRollingMethod" << 3
                                        << QStringList{"radMethod_3", "chkRevertRoll", "cmdOK", "cmdCancel"};
        QTest::newRow("advanced rolls, III") << "cmdReroll" << 2 << AdvancedRollTabOrder(false);
        QTest::newRow("advanced rolls, VI") << "cmdReroll" << 5 << AdvancedRollTabOrder(true);
        QTest::newRow("colours") << "itmColours" << 0
                                 << QStringList{"shpSwatches", "radColour_0", "chkBold", "cmdDefault",
                                                "cmdApply",    "cmdCancel",   "cmdDone"};
        QTest::newRow("about") << "itmAbout" << 0 << QStringList{"cmdWhatsNew", "Command1"};
    }

    void TabFollowsTheLayout() {
        QFETCH(QString, opener);
        QFETCH(int, method);
        QFETCH(QStringList, order);
        Tolvenar app;
        app.Start();
        app.Session().SetRollingMethod(method);
        QCOMPARE(opener.isEmpty() ? TabWalk(app.Window()) : WalkDialog(app, opener), order);
    }

    void RollForTabOrder() {
        Tolvenar app;
        app.Start();
        app.dialogs.QueueDialog([](QDialog& method) {
            Click(method, "radMethod_6");
            Click(method, "cmdOK");
        });
        QStringList walked;
        app.dialogs.QueueDialog([&walked](QDialog& rollFor) {
            Select(rollFor, "lstForRace", 0);
            Select(rollFor, "lstForClass", 0);
            walked = TabWalk(rollFor);
        });
        Trigger(app.Window(), "itmRollingMethod");
        QCOMPARE(walked, (QStringList{"lstForClass", "cmdCancel", "cmdDone", "lstForRace"}));
    }

    void CtrlRRollsFromAnywhereInTheMainWindow() {
        Tolvenar app;
        app.Start();
        QVERIFY(Find<QPushButton>(app.Window(), "cmdReroll")->toolTip().contains("Ctrl+R"));
        QCOMPARE(Find<QAction>(app.Window(), "itmReroll")->shortcut(), QKeySequence("Ctrl+R"));
        app.Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.Window()));
        // From the name box, where the cursor starts, and from the race list.
        app.random.Scores({13, 13, 13, 13, 13, 13});
        TypeKey(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  13"));
        Find<QListWidget>(app.Window(), "lstRace")->setFocus(Qt::TabFocusReason);
        app.random.Scores({14, 14, 14, 14, 14, 14});
        TypeKey(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  14"));
    }

    // Modify, "Over the limit!", Yes: the dialog closes and the main window takes keys at once.
    void MainWindowTakesKeysAfterADialogClosesOnAnswer() {
        Tolvenar app;
        app.Start();
        app.dialogs.QueueAnswer(MessageAnswer::Yes);
        app.dialogs.QueueDialog([&app](QDialog& modify) {
            modify.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&modify));
            Click(modify, "cmdIncAbility_0");
            Click(modify, "cmdKeep");
            QCOMPARE(LastMessage(app.dialogs).Title, std::string("Over the limit!"));
            QVERIFY(!modify.isVisible());
        });
        Trigger(app.Window(), "itmModifyCharacter");
        QTRY_COMPARE(QApplication::activeWindow(), &app.Window());
        app.random.Scores({9, 9, 9, 9, 9, 9});
        TypeKey(Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  9"));
    }

    // Space (as a click) picks the framed swatch; Enter presses Done, even from the swatches.
    void SwatchesAreChosenWithTheKeyboard() {
        Tolvenar app;
        app.Start();
        const generator::ColourValue scores = app.Session().Colours().ScoreColour;
        app.dialogs.QueueDialog([](QDialog& colours) {
            QWidget* swatches = Find<QWidget>(colours, "shpSwatches");
            QCOMPARE(colours.focusWidget(), swatches);
            // The frame starts on the background's swatch (button face, 1): three down is red.
            for (int step = 0; step < 3; ++step)
                QTest::keyClick(swatches, Qt::Key_Down);
            QTest::keyClick(swatches, Qt::Key_Space);
            Click(colours, "radColour_2");
            swatches->setFocus(Qt::TabFocusReason);
            QTest::keyClick(swatches, Qt::Key_End);  // purple framed for the scores, not picked
            QTest::keyClick(swatches, Qt::Key_Return);
            QVERIFY(!colours.isVisible());
            QCOMPARE(colours.result(), int(QDialog::Accepted));
        });
        Trigger(app.Window(), "itmColours");
        QCOMPARE(app.Session().Colours().BackColour, generator::ColourValue{0x000000FF});
        QCOMPARE(app.Session().Colours().ScoreColour, scores);
        QCOMPARE(Find<QLabel>(app.Window(), "lblStat_0")->palette().color(QPalette::Window), QColor(255, 0, 0));
    }

    // After Default, focus is back on the swatches and Enter there presses Done.
    void EnterAfterDefaultPressesDone() {
        Tolvenar app;
        app.Start();
        app.Session().ApplyColours(generator::DisplaySettings{0x000000FF, 0x00FF0000, 0x0000FF00, true});
        app.dialogs.QueueDialog([](QDialog& colours) {
            colours.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&colours));
            Click(colours, "cmdDefault");
            QWidget* swatches = Find<QWidget>(colours, "shpSwatches");
            QCOMPARE(colours.focusWidget(), swatches);
            QTest::keyClick(colours.focusWidget(), Qt::Key_Enter);
            QVERIFY(!colours.isVisible());
        });
        Trigger(app.Window(), "itmColours");
        QCOMPARE(app.Session().Colours(), app.Session().DefaultColours());
    }

    // A press on a swatch with the mouse lands on the swatch column and is measured from the
    // dialog's corner.
    void SwatchClickedWithTheMouse() {
        Tolvenar app;
        app.Start();
        app.dialogs.QueueDialog([&app](QDialog& colours) {
            auto& dialog = static_cast<ColoursDialog&>(colours);
            const QPoint at = dialog.TwipsToPoint(600, 120 + 480 * 6 + 200);  // green
            QWidget* target = dialog.childAt(at);
            QVERIFY(target != nullptr);
            QCOMPARE(target->objectName(), QString("shpSwatches"));
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&dialog, at));
            Click(dialog, "cmdApply");
            QCOMPARE(app.Session().Colours().BackColour, generator::ColourValue{0x0000FF00});
            Click(dialog, "cmdCancel");
        });
        Trigger(app.Window(), "itmColours");
    }

    // F1 in a modal dialog opens help that can be used while the dialog stays open.
    void HelpIsUsableBesideADialog() {
        ui::HelpViewer viewer(TolvenarHelpBook());
        ui::HelpKey key(viewer);
        Tolvenar app;
        app.Start();
        app.dialogs.QueueDialog([&viewer](QDialog& modify) {
            modify.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&modify));
            TypeKey(Qt::Key_F1);
            QCOMPARE(viewer.CurrentTopic(), int(kHelpModify));
            QCOMPARE(viewer.windowTitle(), QString("Tolvenar Help"));
            QTRY_VERIFY(viewer.isActiveWindow());
            // Sent through the window system, where a window blocked by a modal dialog hears nothing.
            QTest::keyClick(viewer.windowHandle(), Qt::Key_Escape);
            QTRY_VERIFY(!viewer.isVisible());
            QVERIFY(modify.isVisible());
        });
        Trigger(app.Window(), "itmModifyCharacter");
    }

    // Any key closes the details window; F1 closes it too and opens the help about it.
    void DetailsDialogF1ClosesItAndOpensHelp() {
        ui::HelpViewer viewer(TolvenarHelpBook());
        ui::HelpKey key(viewer);
        Tolvenar app;
        app.Start();
        Select(app.Window(), "lstClass", 0);
        bool closed = false;
        app.dialogs.QueueDialog([&closed](QDialog& details) {
            QTest::keyClick(&details, Qt::Key_F1);
            closed = !details.isVisible();
        });
        Trigger(app.Window(), "itmDetails");
        QVERIFY(closed);
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.CurrentTopic(), int(kHelpCharacterSheet));
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::KeyboardTest)

#include "keyboard_gui_test.moc"
