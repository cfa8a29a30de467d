// Every list of Quillorn, driven as people drive it: a click, the arrow keys, Home and End, a typed
// letter, Space, and Ctrl with a click or Space. Whatever way picks an entry, the buttons beside
// the list act on that entry; nothing the user does empties a list's selection.
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::ui::ScriptedDialogService;

namespace {

// Four classes and four races; the first race allows all four classes in order. The third entry
// of each list is the only one starting with its letter.
void OpenFourOfEach(Quillorn& app) {
    qel::EditorRules rules = qel::editor::StartEditor().Rules;
    rules.SystemName = "Four of each";
    for (const char* name : {"Alpha", "Bravo", "Charlie", "Delta"})
        rules.Classes.push_back(MakeClass(name));
    rules.Races = {MakeRace("dwarf", {0, 1, 2, 3}), MakeRace("elf", {}), MakeRace("gnome", {}), MakeRace("human", {})};
    app.Open("four.Qel", rules);
}

// Presses Tab until the list has the keyboard focus, as a keyboard user reaches it.
void TabInto(QListWidget* list) {
    Activate(list);
    for (int presses = 0; presses < 60 && !list->hasFocus(); ++presses)
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : list->window(),
                        Qt::Key_Tab);
    if (!list->hasFocus())
        throw std::runtime_error("Tab never reached the list");
}

// The input of each way of picking an entry, on a list with nothing selected.
void PickBy(QListWidget* list, const QString& way) {
    if (way == "click") {
        ClickRow(list, 2);
    } else if (way == "arrow down") {
        ClickRow(list, 0);
        QTest::keyClick(list, Qt::Key_Down);
    } else if (way == "arrow up") {
        ClickRow(list, 3);
        QTest::keyClick(list, Qt::Key_Up);
    } else if (way == "end") {
        ClickRow(list, 0);
        QTest::keyClick(list, Qt::Key_End);
    } else if (way == "home") {
        ClickRow(list, 3);
        QTest::keyClick(list, Qt::Key_Home);
    } else if (way == "typed letter") {
        ClickRow(list, 0);
        QTest::keyClicks(list, list->item(2)->text().left(1));
    } else if (way == "up on the first after tab") {
        TabInto(list);
        QTest::keyClick(list, Qt::Key_Up);
    } else if (way == "down after tab") {
        TabInto(list);
        QTest::keyClick(list, Qt::Key_Down);
    } else if (way == "down twice after tab") {
        TabInto(list);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
    } else if (way == "right after tab") {
        TabInto(list);
        QTest::keyClick(list, Qt::Key_Right);
    } else if (way == "space after tab") {
        TabInto(list);
        QTest::keyClick(list, Qt::Key_Space);
    } else if (way == "ctrl+click on the selection") {
        ClickRow(list, 1);
        ClickRow(list, 1, Qt::ControlModifier);
    } else if (way == "click below the entries") {
        ClickRow(list, 1);
        QRect last = list->visualRect(list->model()->index(list->count() - 1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, last.center() + QPoint(0, 3 * last.height()));
    } else if (way == "ctrl+space on the selection") {
        ClickRow(list, 2);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
    } else {
        throw std::runtime_error("no such way: " + way.toStdString());
    }
}

void AddWays() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("row");
    const std::pair<const char*, int> ways[] = {
        {"click", 2},
        {"arrow down", 1},
        {"arrow up", 2},
        {"end", 3},
        {"home", 0},
        {"typed letter", 2},
        {"space after tab", 0},
        // The first arrow picks the entry Tab highlighted, as Space does; the next one moves.
        {"down after tab", 0},
        {"down twice after tab", 1},
        {"right after tab", 0},
        {"up on the first after tab", 0},
        {"ctrl+click on the selection", 1},
        {"click below the entries", 1},
        {"ctrl+space on the selection", 2},
    };
    for (const auto& [way, row] : ways)
        QTest::newRow(way) << QString(way) << row;
}

int SelectedCount(const QListWidget* list) {
    return static_cast<int>(list->selectedItems().size());
}

}  // namespace

class ListsTest : public QObject {
    Q_OBJECT

  private:
    // Picks an entry of the main window's list, then presses the list's Modify and reads the name
    // the race or class window opens with.
    static QString OpenedByModify(const QString& listName, const QString& way) {
        Quillorn app;
        OpenFourOfEach(app);
        bool classes = listName == "lstClasses";
        QListWidget* list = Find<QListWidget>(app.window, listName);
        PickBy(list, way);
        if (SelectedCount(list) != 1)
            return "selection lost";
        QString opened;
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
        races.removeAt(row);
        QCOMPARE(Items(app.window, "lstRaces"), races);
        QCOMPARE(app.window.State().Rules.RaceCount(), 3);
        QVERIFY(app.window.State().Modified);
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
        QCOMPARE(app.dialogs.DialogsRun().size(), opened.isEmpty() ? 0 : 1);
    }

    void aRacesClassListRemovesThePickedEntry_data() { AddWays(); }

    void aRacesClassListRemovesThePickedEntry() {
        QFETCH(QString, way);
        QFETCH(int, row);
        Quillorn app;
        OpenFourOfEach(app);
        QStringList shown;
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
        expected[row] = expected.last();
        expected.removeLast();
        QCOMPARE(shown, expected);
        std::vector<std::int16_t> classes = {0, 1, 2, 3};
        classes[row] = 3;
        classes.pop_back();
        QVERIFY(app.window.State().Rules.Races[0].Classes == classes);
    }

    void theClassPickerPicksThePickedEntry_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("row");
        AddWays();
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
                QVERIFY(!picker.isVisible());
            });
            Click(race, "cmdRaceAddClass");
            shown = Items(race, "lstRaceClasses");
        });
        Select(app.window, "lstRaces", 1);
        Click(app.window, "cmdModifyRace");
        const QStringList classes = {"Alpha", "Bravo", "Charlie", "Delta"};
        QCOMPARE(shown, QStringList{classes[row]});
    }

    // Reached with Tab, a list shows that it has the focus before anything is picked, and stops
    // showing it when Tab leaves.
    void aFocusedListShowsAFocusMark_data() {
        QTest::addColumn<QString>("listName");
        QTest::newRow("classes") << "lstClasses";
        QTest::newRow("races") << "lstRaces";
    }

    void aFocusedListShowsAFocusMark() {
        QFETCH(QString, listName);
        Quillorn app;
        OpenFourOfEach(app);
        QListWidget* list = Find<QListWidget>(app.window, listName);
        const QColor mark = list->palette().color(QPalette::Active, QPalette::Highlight);
        // A point on the list's left edge below the highlighted first entry.
        const QPoint edge(0, list->visualItemRect(list->item(0)).bottom() + 4);
        QVERIFY(edge.y() < list->viewport()->height());
        TabInto(list);
        QCOMPARE(SelectedCount(list), 0);
        QCOMPARE(list->viewport()->grab().toImage().pixelColor(edge), mark);
        QTest::keyClick(list, Qt::Key_Tab);
        QVERIFY(!list->hasFocus());
        QVERIFY(list->viewport()->grab().toImage().pixelColor(edge) != mark);
    }

    void thePickersButtonWithNothingPickedKeepsItOpen() {
        Quillorn app;
        OpenFourOfEach(app);
        bool stayedOpen = false;
        app.dialogs.QueueDialog([&](QDialog& race) {
            app.dialogs.QueueDialog([&](QDialog& picker) {
                TabInto(Find<QListWidget>(picker, "lstClasses"));  // highlighted, not picked
                Click(picker, "cmdAdd");
                stayedOpen = picker.isVisible();
            });
            Click(race, "cmdRaceAddClass");
        });
        Select(app.window, "lstRaces", 1);
        Click(app.window, "cmdModifyRace");
        QVERIFY(stayedOpen);
        QVERIFY(app.window.State().Rules.Races[1].Classes.empty());
    }
};

QTEST_MAIN(ListsTest)
#include "lists_test.moc"
