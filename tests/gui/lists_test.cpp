// Every list of Quillorn, driven as people drive it: a click, the arrow keys, Home and End, a typed
// letter, Space, and Ctrl with a click or Space. Whatever way picks an entry, the buttons beside
// the list act on that entry; nothing the user does empties a list's selection.
#include <QDialog>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "list_picking.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::ui::ScriptedDialogService;

// Each test opens the four-of-each rules; AddWays pairs every way of picking with the row that way
// must leave selected, and the same rows hold for the class list and the race list.
class ListsTest : public QObject {
    Q_OBJECT

  private:
    // Picks an entry of the main window's list, then presses the list's Modify and reads the name
    // the race or class window opens with.
    static QString OpenedByModify(const QString& listName, const QString& way) {
        // A fresh application for each call keeps the class run and the race run from sharing a
        // selection or state.
        Quillorn app;
        OpenFourOfEach(app);
        bool classes = listName == "lstClasses";
        QListWidget* list = Find<QListWidget>(app.window, listName);
        PickBy(list, way);
        // The returned text matches no entry name, so the QCOMPARE that follows fails and prints
        // the reason.
        if (SelectedCount(list) != 1)
            return "selection lost";
        QString opened;
        // If no dialog opens, opened stays empty and the comparison fails.
        app.dialogs.QueueDialog([&](QDialog& edit) { opened = Text(edit, classes ? "txtClassName" : "txtRaceName"); });
        Click(app.window, classes ? "cmdModifyClass" : "cmdModifyRace");
        return opened;
    }

  private slots:
    void mainWindowListsModifyThePickedEntry_data() { AddWays(); }

    void mainWindowListsModifyThePickedEntry() {
        QFETCH(QString, way);
        QFETCH(int, row);
        const QStringList classes = {"Alpha", "Bravo", "Charlie", "Delta"};
        const QStringList races = {"dwarf", "elf", "gnome", "human"};
        QCOMPARE(OpenedByModify("lstClasses", way), classes[row]);
        // The same row indexes both name lists because both lists hold four entries with the third
        // one the only one under its letter.
        QCOMPARE(OpenedByModify("lstRaces", way), races[row]);
    }

    void mainWindowListsRemoveThePickedEntry_data() { AddWays(); }

    void mainWindowListsRemoveThePickedEntry() {
        QFETCH(QString, way);
        QFETCH(int, row);
        Quillorn app;
        OpenFourOfEach(app);
        QStringList races = Items(app.window, "lstRaces");
        PickBy(Find<QListWidget>(app.window, "lstRaces"), way);
        Click(app.window, "cmdRemoveRace");
        // The expected list is the snapshot with the picked row taken out, so it shows which entry
        // the way actually removed.
        races.removeAt(row);
        QCOMPARE(Items(app.window, "lstRaces"), races);
        QCOMPARE(app.State().Rules.RaceCount(), 3);
        QVERIFY(app.State().Modified());
        // The star after the file name marks the unsaved change in the title.
        QVERIFY(app.window.windowTitle().startsWith("four.Qel* - "));
    }

    void doubleClickAndEnterOpenTheEntry_data() {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("opened");
        QTest::newRow("double-click a class") << "lstClasses"
                                              << "double-click"
                                              << "Bravo";
        QTest::newRow("double-click a race") << "lstRaces"
                                             << "double-click"
                                             << "elf";
        QTest::newRow("enter on a class") << "lstClasses"
                                          << "enter"
                                          << "Bravo";
        QTest::newRow("enter on a race") << "lstRaces"
                                         << "enter"
                                         << "elf";
        // Tab alone gives the list focus without selecting anything, so Enter must open no dialog.
        QTest::newRow("enter with nothing selected") << "lstRaces"
                                                     << "enter after tab"
                                                     << "";
    }

    void doubleClickAndEnterOpenTheEntry() {
        QFETCH(QString, listName);
        QFETCH(QString, how);
        Quillorn app;
        OpenFourOfEach(app);
        QListWidget* list = Find<QListWidget>(app.window, listName);
        QString opened;
        app.dialogs.QueueDialog([&](QDialog& edit) {
            // One handler serves both lists, so it tells the class dialog from the race dialog by
            // its object name.
            opened = Text(edit, edit.objectName() == "frmClass" ? "txtClassName" : "txtRaceName");
        });
        if (how == "double-click") {
            DoubleClickRow(list, 1);
        } else if (how == "enter") {
            ClickRow(list, 1);
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            TabInto(list);
            QTest::keyClick(list, Qt::Key_Return);
        }
        QTEST(opened, "opened");
        // Counting the dialogs that ran tells apart a dialog that never opened from one that
        // opened with an empty name.
        QCOMPARE(app.dialogs.DialogsRun().size(), opened.isEmpty() ? 0 : 1);
    }
};

QTEST_MAIN(ListsTest)
#include "lists_test.moc"
