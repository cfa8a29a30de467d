// The context menus of Quillorn's race and class lists, opened by a right click as a user opens
// them: what they offer where the user clicked, and what their commands act on.
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::gui_input::SelectedRow;
using qel::quillorn::MainWindow;
using qel::ui::ScriptedDialogService;

namespace {

// A right click at a point of the list's viewport; the context menu it opens. The click goes
// through the window, as the mouse's does, so that the window system's context-menu event follows.
QMenu* OpenListMenu(MainWindow& window, const QString& listName, QPoint where) {
    auto* list = Find<QListWidget>(window, listName);
    ShowOnScreen(list);
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, list->viewport()->mapTo(&window, where));
    QMenu* menu = nullptr;
    const QString menuName = listName == "lstRaces" ? "mnuRacesContext" : "mnuClassesContext";
    if (!QTest::qWaitFor([&] {
            menu = window.findChild<QMenu*>(menuName);
            return menu != nullptr && menu->isVisible();
        }))
        throw std::runtime_error("no context menu over " + listName.toStdString());
    return menu;
}

// A left click on the open context menu's item; its command runs once the menu has gone.
void ChooseFromMenu(QMenu* menu, const QString& item) {
    QAction* action = menu->findChild<QAction*>(item);
    if (action == nullptr)
        throw std::runtime_error("no item " + item.toStdString());
    QPointer<QMenu> shown = menu;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    if (!QTest::qWaitFor([&] { return shown.isNull() || !shown->isVisible(); }))
        throw std::runtime_error("the context menu stayed open");
    QCoreApplication::processEvents();
}

// A right click on the list's row, then a left click on the context menu's item.
void ChooseFromListMenu(MainWindow& window, const QString& listName, int row, const QString& item) {
    auto* list = Find<QListWidget>(window, listName);
    ShowOnScreen(list);
    ChooseFromMenu(OpenListMenu(window, listName, list->visualRect(list->model()->index(row, 0)).center()), item);
}

QPoint RowCentre(MainWindow& window, const QString& listName, int row) {
    auto* list = Find<QListWidget>(window, listName);
    return list->visualRect(list->model()->index(row, 0)).center();
}

// The object names of the menu's items that can be chosen.
QStringList EnabledItems(const QMenu& menu) {
    QStringList names;
    for (const QAction* item : menu.actions())
        if (item->isEnabled() && !item->isSeparator())
            names << item->objectName();
    return names;
}

}  // namespace

class ContextMenusTest : public QObject {
    Q_OBJECT

  private slots:
    void contextMenusOfferTheListsCommands() {
        Quillorn app;
        app.Open("small.Qel", SmallRules());
        ChooseFromListMenu(app.window, "lstRaces", 0, "itmDuplicateEntry");
        QCOMPARE(Items(app.window, "lstRaces"), QStringList({"r", "s", "r (copy)"}));
        QCOMPARE(app.State().Rules.Races[2].Classes, std::vector<std::int16_t>{0});
        ChooseFromListMenu(app.window, "lstClasses", 1, "itmRemove");
        QCOMPARE(Items(app.window, "lstClasses"), QStringList({"A"}));
        app.dialogs.QueueDialog([](QDialog& race) {
            QCOMPARE(Text(race, "txtRaceName"), QString("s"));
            Click(race, "cmdCancel");
        });
        ChooseFromListMenu(app.window, "lstRaces", 1, "itmModify");
        app.dialogs.QueueDialog([](QDialog& cls) {
            QCOMPARE(Text(cls, "txtClassName"), QString());
            Click(cls, "cmdCancel");
        });
        ChooseFromListMenu(app.window, "lstClasses", 0, "itmAdd");
        QCOMPARE(app.dialogs.DialogsRun(), QStringList({"frmRace", "frmClass"}));
        QVERIFY(app.dialogs.AllUsed());
    }

    // Below the entries there is no entry to act on, whatever entry is selected: only Add applies.
    void belowTheEntriesTheContextMenuOffersOnlyAdd() {
        Quillorn app;
        app.Open("small.Qel", SmallRules());
        for (const QString listName : {"lstRaces", "lstClasses"}) {
            Select(app.window, listName, 0);
            auto* list = Find<QListWidget>(app.window, listName);
            const QRect last = list->visualRect(list->model()->index(list->count() - 1, 0));
            const QPoint below(last.center().x(), last.bottom() + 3 * last.height());
            QVERIFY(list->viewport()->rect().contains(below));
            QMenu* menu = OpenListMenu(app.window, listName, below);
            QCOMPARE(EnabledItems(*menu), QStringList{"itmAdd"});
            QPointer<QMenu> shown = menu;
            QTest::keyClick(menu, Qt::Key_R);  // Remove's access key
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(shown.isNull() || !shown->isVisible());
            QCoreApplication::processEvents();
            QCOMPARE(SelectedRow(app.window, listName), 0);
        }
        QCOMPARE(Items(app.window, "lstRaces"), QStringList({"r", "s"}));
        QCOMPARE(Items(app.window, "lstClasses"), QStringList({"A", "B"}));
        QVERIFY(!app.State().Modified());
        // On an entry, the menu's commands act on that entry.
        QCOMPARE(EnabledItems(*OpenListMenu(app.window, "lstRaces", RowCentre(app.window, "lstRaces", 1))),
                 QStringList({"itmAdd", "itmModify", "itmDuplicateEntry", "itmRemove"}));
        QCOMPARE(SelectedRow(app.window, "lstRaces"), 1);
        ChooseFromMenu(Find<QMenu>(app.window, "mnuRacesContext"), "itmRemove");
        QCOMPARE(Items(app.window, "lstRaces"), QStringList({"r"}));
    }
};

QTEST_MAIN(ContextMenusTest)
#include "context_menus_test.moc"
