// The dice lists of the advanced rolls, where a click acts on a value rather than selecting it: by
// the mouse each click moves a die; from the keyboard the arrows move the highlight and Space acts.
#include <QDialog>

#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {
namespace {

enum class Gesture { Click, DoubleClick, CtrlClick };

void Perform(QListWidget& list, int row, Gesture gesture) {
    const QPoint at = list.visualItemRect(list.item(row)).center();
    if (gesture == Gesture::DoubleClick) {
        DoubleClick(list.viewport(), at);
    } else {
        QTest::mouseClick(list.viewport(), Qt::LeftButton,
                          gesture == Gesture::CtrlClick ? Qt::ControlModifier : Qt::KeyboardModifiers{}, at);
    }
}

class DiceTest : public QObject {
    Q_OBJECT

  private slots:
    void ClicksMoveDice_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("gesture");
        QTest::addColumn<QStringList>("assigned");
        QTest::addColumn<int>("reserveLeft");
        // The dice come out as 15, 8, 17, 10, 13, 6, then 4s (12 for each later 3d6).
        QTest::newRow("III, click") << 2 << "lstReserve_0" << int(Gesture::Click) << QStringList{" 15"} << 5;
        QTest::newRow("III, Ctrl+click acts as a click")
            << 2 << "lstReserve_0" << int(Gesture::CtrlClick) << QStringList{" 15"} << 5;
        // The second click of the pair is refused: the ability already holds a value.
        QTest::newRow("III, double-click")
            << 2 << "lstReserve_0" << int(Gesture::DoubleClick) << QStringList{" 15"} << 5;
        QTest::newRow("II, click") << 1 << "lstReserve_0" << int(Gesture::Click) << QStringList{" 15"} << 1;
        // A click on the assigned value puts it back, after a first click placed it.
        QTest::newRow("III, click back") << 2 << "lstAbility_0" << int(Gesture::Click) << QStringList{} << 6;
        QTest::newRow("VI, click on the base 8") << 5 << "lstAbility_0" << int(Gesture::Click) << QStringList{"8"} << 7;
    }

    void ClicksMoveDice() {
        QFETCH(int, method);
        QFETCH(QString, list);
        QFETCH(int, gesture);
        QFETCH(QStringList, assigned);
        QFETCH(int, reserveLeft);
        Tolvenar app;
        app.Start();
        app.Session().SetRollingMethod(method);
        app.random.Scores({15, 8, 17, 10, 13, 6});
        app.dialogs.QueueDialog([&](QDialog& roll) {
            if (list == "lstAbility_0" && method != 5)
                Select(roll, "lstReserve_0", 0);
            Perform(*Find<QListWidget>(roll, list), 0, static_cast<Gesture>(gesture));
            QCOMPARE(Items(roll, "lstAbility_0"), assigned);
            QCOMPARE(Items(roll, "lstReserve_0").size(), reserveLeft);
            int total = 0;
            for (const QString& value : assigned)
                total += value.trimmed().toInt();
            QCOMPARE(LabelText(roll, "lblTotal_0"), QString::number(total));
            QTest::keyClick(&roll, Qt::Key_Escape);
        });
        Click(app.Window(), "cmdReroll");
        QCOMPARE(app.dialogs.DialogsRun(), QStringList{"frmAdvRoll"});
    }

    // Method VI: an ability can hold the base and several dice; its three-row list shows whole
    // rows, the die placed last in sight, and no value under the scroll bar.
    void MethodSixListShowsItsValuesWhole() {
        Tolvenar app;
        app.Start();
        app.Session().SetRollingMethod(5);
        app.random.Dice({1, 1, 1, 1, 2, 3, 4});
        app.dialogs.QueueDialog([](QDialog& roll) {
            auto* reserve = Find<QListWidget>(roll, "lstReserve_0");
            for (int die = 0; die < 4; ++die)
                gui_input::ClickRow(reserve, 0);
            auto* assigned = Find<QListWidget>(roll, "lstAbility_0");
            QCOMPARE(Items(roll, "lstAbility_0"), (QStringList{"8", " 1", " 1", " 1", " 1"}));
            QCOMPARE(LabelText(roll, "lblTotal_0"), QString("12"));
            const QRect view = assigned->viewport()->rect();
            QVERIFY(view.width() >= assigned->fontMetrics().horizontalAdvance(" 18"));
            QVERIFY(view.contains(assigned->visualItemRect(assigned->item(4))));
            int shown = 0;
            for (int row = 0; row < assigned->count(); ++row) {
                const QRect drawn = assigned->visualItemRect(assigned->item(row));
                if (!view.intersects(drawn))
                    continue;
                QVERIFY2(view.contains(drawn), qPrintable(QString("row %1 is cut").arg(row)));
                ++shown;
            }
            QCOMPARE(shown, 3);
            QTest::keyClick(&roll, Qt::Key_Escape);
        });
        Click(app.Window(), "cmdReroll");
        QCOMPARE(app.dialogs.DialogsRun(), QStringList{"frmAdvRoll"});
    }

    // The dice of Method III from the keyboard: arrows move the highlight, Space moves the die.
    void DiceAreAssignedWithSpace() {
        Tolvenar app;
        app.Start();
        app.Session().SetRollingMethod(2);
        app.random.Scores({15, 8, 17, 10, 13, 6});
        app.dialogs.QueueDialog([](QDialog& roll) {
            roll.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&roll));
            auto* reserve = Find<QListWidget>(roll, "lstReserve_0");
            QCOMPARE(roll.focusWidget(), reserve);
            // The first arrow picks out the highlighted die, as in every list; the next ones move.
            QTest::keyClick(reserve, Qt::Key_Down);
            QCOMPARE(reserve->currentRow(), 0);
            QTest::keyClick(reserve, Qt::Key_Down);
            QTest::keyClick(reserve, Qt::Key_Down);
            QCOMPARE(Items(roll, "lstReserve_0").size(), 6);  // the arrows assign nothing
            QTest::keyClick(reserve, Qt::Key_Space);
            QCOMPARE(Items(roll, "lstAbility_0"), QStringList{" 17"});
            QCOMPARE(LabelText(roll, "lblTotal_0"), QString("17"));
            QCOMPARE(Items(roll, "lstReserve_5"), (QStringList{" 15", " 8", " 10", " 13", " 6"}));
            // The highlight stays in place, so Space again is refused as a click would be.
            QCOMPARE(reserve->currentRow(), 2);
            QTest::keyClick(reserve, Qt::Key_Space);
            QCOMPARE(Items(roll, "lstAbility_0"), QStringList{" 17"});
            // Back again from the assigned list.
            auto* assigned = Find<QListWidget>(roll, "lstAbility_0");
            assigned->setFocus(Qt::TabFocusReason);
            QTest::keyClick(assigned, Qt::Key_Space);
            QVERIFY(Items(roll, "lstAbility_0").isEmpty());
            QCOMPARE(roll.focusWidget(), reserve);  // the emptied list gives the keyboard away
            QCOMPARE(Items(roll, "lstReserve_2").last(), QString(" 17"));
            QTest::keyClick(&roll, Qt::Key_Escape);
        });
        Click(app.Window(), "cmdReroll");
        QCOMPARE(app.dialogs.DialogsRun(), QStringList{"frmAdvRoll"});
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::DiceTest)

#include "dice_gui_test.moc"
