// When one of Quillorn's dialogs closes, the keyboard is back on the control that opened it, or,
// for a menu item, on the control that had it before the menu opened: a screen reader then reads
// where the user is, rather than the start of the window.
#include <QApplication>
#include <QDialog>
#include <QTest>

#include "gui_test_support.h"

using namespace qel::gui_test;

namespace {

class FocusReturnTest : public QObject {
    Q_OBJECT

  private slots:
    void theOpenerHasTheKeyboardAgain_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("itemKey");  // 0: Space on the control itself, else Rules and this key
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Edit race") << "cmdModifyRace" << 0 << "frmRace";
        QTest::newRow("Terminology") << "cmdTerminology" << 0 << "frmTerminology";
        QTest::newRow("odds from the race list") << "lstRaces" << int(Qt::Key_O) << "dlgOdds";
        QTest::newRow("check from the class list") << "lstClasses" << int(Qt::Key_C) << "dlgCheckRules";
    }

    void theOpenerHasTheKeyboardAgain() {
        QFETCH(QString, control);
        QFETCH(int, itemKey);
        QFETCH(QString, dialog);
        Quillorn app;
        app.Open("focus.Qel", SmallRules());
        ShowOnScreen(&app.window);
        Select(app.window, "lstRaces", 0);
        Activate(&app.window);
        QWidget* opener = Find<QWidget>(app.window, control);
        opener->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), opener);
        QString opened;
        app.dialogs.QueueDialog([&opened](QDialog& shown) {
            opened = shown.objectName();
            QTest::qWait(20);
            QTest::keyClick(shown.focusWidget() != nullptr ? shown.focusWidget() : &shown, Qt::Key_Escape);
        });
        if (itemKey == 0)
            QTest::keyClick(opener, Qt::Key_Space);
        else
            ChooseByKeys(app.window, "mnuRules", Qt::Key_R, itemKey);
        QCOMPARE(opened, dialog);
        QTRY_COMPARE(QApplication::focusWidget(), opener);
        QCOMPARE(QApplication::activeWindow(), &app.window);
    }
};

}  // namespace

QTEST_MAIN(FocusReturnTest)
#include "focus_return_test.moc"
