// When a dialog closes, the keyboard is back on the control that opened it, or, for a menu item,
// on the control that had it before the menu opened: a screen reader then reads where the player
// is, rather than the start of the window.
#include <QApplication>
#include <QDialog>
#include <QMenu>

#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {
namespace {

// A key to whichever control of the active window has the keyboard.
void TypeKey(int key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus != nullptr, "no control has the keyboard");
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

// Closes the dialog the next command opens by Esc, as a player leaves it.
void LeaveNextByEsc(Tolvenar& app, QString& opened) {
    app.dialogs.QueueDialog([&opened](QDialog& dialog) {
        opened = dialog.objectName();
        QTest::qWait(20);
        QTest::keyClick(dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
    });
}

// Tabs from the name box until the control has the keyboard.
void TabTo(Tolvenar& app, const QString& name) {
    gui_input::Activate(&app.Window());
    Find<QWidget>(app.Window(), "txtName")->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 6 && QApplication::focusWidget()->objectName() != name; ++step)
        TypeKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), name);
}

class FocusReturnTest : public QObject {
    Q_OBJECT

  private slots:
    void theOpenerHasTheKeyboardAgain_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("menuKey");  // 0: Space on the control itself
        QTest::addColumn<int>("itemKey");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Reroll, advanced rolls") << "cmdReroll" << 0 << 0 << "frmAdvRoll";
        QTest::newRow("Modify from the race list") << "lstRace" << int(Qt::Key_C) << int(Qt::Key_M) << "frmModify";
        QTest::newRow("Colours from the name box") << "txtName" << int(Qt::Key_O) << int(Qt::Key_C) << "dlgColours";
        QTest::newRow("rolling method from Export")
            << "cmdExport" << int(Qt::Key_C) << int(Qt::Key_R) << "dlgRollingMethod";
        QTest::newRow("About from the class list") << "lstClass" << int(Qt::Key_H) << int(Qt::Key_A) << "AboutBox";
    }

    void theOpenerHasTheKeyboardAgain() {
        QFETCH(QString, control);
        QFETCH(int, menuKey);
        QFETCH(int, itemKey);
        QFETCH(QString, dialog);
        Tolvenar app;
        app.Start();
        app.Session().SetRollingMethod(2);
        TabTo(app, control);
        QString opened;
        LeaveNextByEsc(app, opened);
        if (menuKey == 0) {
            TypeKey(Qt::Key_Space);
        } else {
            TypeKey(menuKey, Qt::AltModifier);
            QMenu* menu = nullptr;
            QVERIFY(QTest::qWaitFor([&menu] {
                menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                return menu != nullptr;
            }));
            QTest::keyClick(menu, static_cast<Qt::Key>(itemKey));
        }
        QCOMPARE(opened, dialog);
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), control);
        QCOMPARE(QApplication::activeWindow(), &app.Window());
    }
};

}  // namespace
}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::FocusReturnTest)
#include "focus_return_gui_test.moc"
