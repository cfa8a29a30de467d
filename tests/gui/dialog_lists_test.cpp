// The lists of Quillorn's dialogs (a race's classes, the class picker) driven as people drive them, and
// the focus mark every list shows. The main window's lists: lists_test.
#include <QApplication>
#include <QDialog>
#include <QTest>

#include "accessibility_checks.h"
#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "list_picking.h"
#include "scripted_dialog_service.h"
#include "test_palettes.h"

using namespace qel::gui_test;
using qel::ui::ScriptedDialogService;
namespace a11y = qel::accessibility;

class DialogListsTest : public QObject {
    Q_OBJECT

  private slots:
    // Takes its rows from AddWays, which gives the test below its way and row columns: the way an
    // entry is picked and the row it lands on.
    void aRacesClassListRemovesThePickedEntry_data() { AddWays(); }

    void aRacesClassListRemovesThePickedEntry() {
        QFETCH(QString, way);
        QFETCH(int, row);
        Quillorn app;
        OpenFourOfEach(app);
        QStringList shown;
        // The handler is queued before the race window opens and runs once it shows. The entry is
        // picked the way the data row names, removed, and the list is read before Accept writes it
        // back to the rules.
        app.dialogs.QueueDialog([&](QDialog& race) {
            PickBy(Find<QListWidget>(race, "lstRaceClasses"), way);
            Click(race, "cmdRaceRemoveClass");
            shown = Items(race, "lstRaceClasses");
            Click(race, "cmdAccept");
        });
        Select(app.window, "lstRaces", 0);
        Click(app.window, "cmdModifyRace");
        // The last entry moves into the removed entry's place.
        QStringList expected = {"Alpha", "Bravo", "Charlie", "Delta"};
        // The rules expect the last entry to fill the removed place, not the rows below to move
        // up. For row 1, {Alpha, Bravo, Charlie, Delta} becomes {Alpha, Delta, Charlie}.
        expected[row] = expected.last();
        expected.removeLast();
        QCOMPARE(shown, expected);
        // The same swap on the class numbers held by the first race. Row 1 turns {0, 1, 2, 3} into
        // {0, 3, 2}, so the rules must match what the window showed.
        std::vector<std::int16_t> classes = {0, 1, 2, 3};
        classes[row] = 3;
        classes.pop_back();
        QVERIFY(app.State().Rules.Races[0].Classes == classes);
    }

    void theClassPickerPicksThePickedEntry_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("row");
        AddWays();
        // Beside the ways from AddWays, two ways pick without the Add button. Each is paired with
        // the row it lands on.
        QTest::newRow("double-click") << "double-click" << 1;
        QTest::newRow("enter") << "enter" << 2;
    }

    void theClassPickerPicksThePickedEntry() {
        QFETCH(QString, way);
        QFETCH(int, row);
        Quillorn app;
        OpenFourOfEach(app);
        QStringList shown;
        app.dialogs.QueueDialog([&](QDialog& race) {
            // The picker's handler is queued inside the race handler so that it is waiting before
            // cmdRaceAddClass opens the picker.
            app.dialogs.QueueDialog([&](QDialog& picker) {
                QListWidget* list = Find<QListWidget>(picker, "lstClasses");
                if (way == "double-click") {
                    DoubleClickRow(list, 1);
                } else if (way == "enter") {
                    ClickRow(list, 2);
                    QTest::keyClick(list, Qt::Key_Return);
                } else {
                    PickBy(list, way);
                    Click(picker, "cmdAdd");
                }
                // A pick in any of the three ways must close the picker before control returns to
                // the race handler.
                QVERIFY(!picker.isVisible());
            });
            Click(race, "cmdRaceAddClass");
            shown = Items(race, "lstRaceClasses");
        });
        Select(app.window, "lstRaces", 1);
        Click(app.window, "cmdModifyRace");
        const QStringList classes = {"Alpha", "Bravo", "Charlie", "Delta"};
        // The second race is expected to start with no classes, so the list holds only the class
        // at the picked row.
        QCOMPARE(shown, QStringList{classes[row]});
    }

    // Reached with Tab, a list shows that it has the focus before anything is picked, in a mark that
    // stands out from the list (3:1) in every scheme, and stops showing it when Tab leaves.
    void aFocusedListShowsAFocusMark_data() {
        QTest::addColumn<QString>("listName");
        QTest::newRow("classes") << "lstClasses";
        QTest::newRow("races") << "lstRaces";
    }

    void aFocusedListShowsAFocusMark() {
        QFETCH(QString, listName);
        // The lambda builds its own window on each run and returns the faults it finds. An empty
        // joined list is the pass, and the joined text is the failure report.
        const QStringList faults = a11y::FaultsInEveryScheme([&listName] {
            Quillorn app;
            OpenFourOfEach(app);
            QListWidget* list = Find<QListWidget>(app.window, listName);
            // The Active Base colour is the list's background that the mark is measured against.
            const QColor base = QApplication::palette().color(QPalette::Active, QPalette::Base);
            // A point on the list's left edge below the highlighted first entry.
            const QPoint edge =
                list->viewport()->mapTo(list, QPoint(0, list->visualItemRect(list->item(0)).bottom() + 4));
            QStringList found;
            TabInto(list);
            // Tab must give the focus without selecting, or the mark could be confused with a
            // selection.
            if (SelectedCount(list) != 0)
                found << "Tab picked an entry";
            // The grabbed pixel at the edge is taken as the focus mark. It must reach
            // kMarkContrast against the background.
            const QColor mark = list->grab().toImage().pixelColor(edge);
            if (a11y::ContrastRatio(mark, base) < a11y::kMarkContrast)
                found << "mark " + mark.name() + " on " + base.name();
            QTest::keyClick(list, Qt::Key_Tab);
            // After Tab, either the focus still on the list or any colour other than the
            // background at the edge counts as a mark left behind.
            if (list->hasFocus() || list->grab().toImage().pixelColor(edge) != base)
                found << "the mark stays after Tab left";
            return found;
        });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void thePickersButtonWithNothingPickedKeepsItOpen() {
        Quillorn app;
        OpenFourOfEach(app);
        bool stayedOpen = false;
        app.dialogs.QueueDialog([&](QDialog& race) {
            app.dialogs.QueueDialog([&](QDialog& picker) {
                // TabInto highlights the first entry without selecting it. Add then has nothing to
                // take and must leave the picker open.
                TabInto(Find<QListWidget>(picker, "lstClasses"));  // highlighted, not picked
                Click(picker, "cmdAdd");
                stayedOpen = picker.isVisible();
            });
            Click(race, "cmdRaceAddClass");
        });
        Select(app.window, "lstRaces", 1);
        Click(app.window, "cmdModifyRace");
        QVERIFY(stayedOpen);
        // Nothing was added, so the second race still has no classes.
        QVERIFY(app.State().Rules.Races[1].Classes.empty());
    }
};

QTEST_MAIN(DialogListsTest)
#include "dialog_lists_test.moc"
