// The context menus of Quillorn's race and class lists, opened by a right click as a user opens
// them: what they offer where the user clicked, and what their commands act on.
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "ui/scripted_dialog_service.h"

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

// Classes A and B and races r (allowing A) and s, opened from the command line.
void OpenSmallRules(MainWindow& window, const QString& folder) {
    qel::EditorRules rules = qel::editor::StartEditor().Rules;
    rules.SystemName = "Small";
    rules.Classes = {MakeClass("A"), MakeClass("B")};
    rules.Races = {MakeRace("r", {0}), MakeRace("s", {})};
    WriteRules(folder + "/small.Qel", rules);
    window.OpenCommandLine((folder + "/small.Qel").toStdString());
}

}  // namespace

class ContextMenusTest : public QObject {
    Q_OBJECT

  private slots:
    void contextMenusOfferTheListsCommands() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenSmallRules(window, folder.path());
        ChooseFromListMenu(window, "lstRaces", 0, "itmDuplicateEntry");
        QCOMPARE(Items(window, "lstRaces"), QStringList({"r", "s", "r (copy)"}));
        QCOMPARE(window.State().Rules.Races[2].Classes, std::vector<std::int16_t>{0});
        ChooseFromListMenu(window, "lstClasses", 1, "itmRemove");
        QCOMPARE(Items(window, "lstClasses"), QStringList({"A"}));
        dialogs.QueueDialog([](QDialog& race) {
            QCOMPARE(Text(race, "txtRaceName"), QString("s"));
            Click(race, "cmdCancel");
        });
        ChooseFromListMenu(window, "lstRaces", 1, "itmModify");
        dialogs.QueueDialog([](QDialog& cls) {
            QCOMPARE(Text(cls, "txtClassName"), QString());
            Click(cls, "cmdCancel");
        });
        ChooseFromListMenu(window, "lstClasses", 0, "itmAdd");
        QCOMPARE(dialogs.DialogsRun(), QStringList({"frmRace", "frmClass"}));
        QVERIFY(dialogs.AllUsed());
    }

    // Below the entries there is no entry to act on, whatever entry is selected: only Add applies.
    void belowTheEntriesTheContextMenuOffersOnlyAdd() {
        QTemporaryDir folder;
        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path());
        OpenSmallRules(window, folder.path());
        for (const QString listName : {"lstRaces", "lstClasses"}) {
            Select(window, listName, 0);
            auto* list = Find<QListWidget>(window, listName);
            const QRect last = list->visualRect(list->model()->index(list->count() - 1, 0));
            const QPoint below(last.center().x(), last.bottom() + 3 * last.height());
            QVERIFY(list->viewport()->rect().contains(below));
            QMenu* menu = OpenListMenu(window, listName, below);
            QCOMPARE(EnabledItems(*menu), QStringList{"itmAdd"});
            QPointer<QMenu> shown = menu;
            QTest::keyClick(menu, Qt::Key_R);  // Remove's access key
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(shown.isNull() || !shown->isVisible());
            QCoreApplication::processEvents();
            QCOMPARE(SelectedRow(window, listName), 0);
        }
        QCOMPARE(Items(window, "lstRaces"), QStringList({"r", "s"}));
        QCOMPARE(Items(window, "lstClasses"), QStringList({"A", "B"}));
        QVERIFY(!window.State().Modified);
        // On an entry, the menu's commands act on that entry.
        QCOMPARE(EnabledItems(*OpenListMenu(window, "lstRaces", RowCentre(window, "lstRaces", 1))),
                 QStringList({"itmAdd", "itmModify", "itmDuplicateEntry", "itmRemove"}));
        QCOMPARE(SelectedRow(window, "lstRaces"), 1);
        ChooseFromMenu(Find<QMenu>(window, "mnuRacesContext"), "itmRemove");
        QCOMPARE(Items(window, "lstRaces"), QStringList({"r"}));
    }
};

QTEST_MAIN(ContextMenusTest)
#include "context_menus_test.moc"
