// Quillorn's Edit menu: Undo and Redo, by keys and by the menu, and Duplicate, driven as a user
// drives them.
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "homebrew.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::quillorn::MainWindow;
using qel::ui::ScriptedDialogService;

class EditMenuTest : public QObject {
    Q_OBJECT

  private slots:
    // Every kind of change, made in the windows, is taken back by Ctrl+Z one by one down to the
    // empty start, and made again by Ctrl+Y up to the saved rules.
    void undoAndRedoWalkTheWholeBuildOfARulesSet() {
        Quillorn app;
        BuildHomebrewInWindows(app.window, app.dialogs, app.folder.path());
        QVERIFY(app.State().Rules == ExpectedHomebrew());
        int undone = 0;
        while (Find<QAction>(app.window, "itmUndo")->isEnabled() && undone < 50) {
            Press(app.window, Qt::Key_Z);
            ++undone;
        }
        QVERIFY(undone >= 6);  // names, tables, two classes, a race, the name at least
        QVERIFY(app.State().Rules == qel::editor::StartEditor().Rules);
        QCOMPARE(Items(app.window, "lstClasses"), QStringList());
        QCOMPARE(Text(app.window, "txtSystemName"), QString());
        QVERIFY(app.window.windowTitle().contains("*"));
        for (int step = 0; step < undone; ++step)
            Press(app.window, step % 2 ? Qt::Key_Y : Qt::Key_Z,
                  step % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!Find<QAction>(app.window, "itmRedo")->isEnabled());
        QVERIFY(app.State().Rules == ExpectedHomebrew());
        QCOMPARE(Items(app.window, "lstRaces"), QStringList({"human"}));
        QVERIFY(!app.window.windowTitle().contains("*"));  // back at what was saved
    }

    void ctrlZInTheNameBoxUndoesTheTypingInTheRulesToo() {
        Quillorn app;
        Type(app.window, "txtSystemName", "First");
        Find<QPushButton>(app.window, "cmdAddRace")->setFocus();  // typing ends where the user leaves the box
        Type(app.window, "txtSystemName", "Second");
        auto* box = Find<QLineEdit>(app.window, "txtSystemName");
        QVERIFY(box->hasFocus());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("First"));
        QCOMPARE(app.State().Rules.SystemName, std::string("First"));
        // The window's Undo took it (the box's own undo would have been recorded as a new change).
        QVERIFY(Find<QAction>(app.window, "itmRedo")->isEnabled());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString());
        QVERIFY(!app.State().Modified());
        QVERIFY(!app.window.windowTitle().contains("*"));
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(app.State().Rules.SystemName, std::string("First"));
    }

    void editMenuByAccessKeysUndoesAndRedoesARemoval() {
        Quillorn app;
        app.Open("small.Qel", SmallRules());
        QVERIFY(!Find<QAction>(app.window, "itmUndo")->isEnabled());  // a load leaves nothing to undo
        Select(app.window, "lstClasses", 0);
        Click(app.window, "cmdRemoveClass");
        QCOMPARE(app.State().Rules.Races[0].Classes, std::vector<std::int16_t>{});
        ChooseByKeys(app.window, "mnuEdit", Qt::Key_E, Qt::Key_U);
        QCOMPARE(Items(app.window, "lstClasses"), QStringList({"A", "B"}));
        QCOMPARE(app.State().Rules.Races[0].Classes, std::vector<std::int16_t>{0});
        QVERIFY(!app.State().Modified());
        ChooseByKeys(app.window, "mnuEdit", Qt::Key_E, Qt::Key_R);
        QCOMPARE(Items(app.window, "lstClasses"), QStringList({"B"}));
        QVERIFY(app.State().Modified());
    }

    void ctrlShiftDDuplicatesTheEntryOfTheListInUse() {
        Quillorn app;
        app.Open("small.Qel", SmallRules());
        Select(app.window, "lstClasses", 0);
        Press(app.window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Items(app.window, "lstClasses"), QStringList({"A", "B", "A (copy)"}));
        QCOMPARE(Find<QListWidget>(app.window, "lstClasses")->currentRow(), 2);
        // A duplicated class is allowed by no race.
        QCOMPARE(app.State().Rules.Races[0].Classes, std::vector<std::int16_t>{0});
        Select(app.window, "lstRaces", 1);
        Press(app.window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Items(app.window, "lstRaces"), QStringList({"r", "s", "s (copy)"}));
        Press(app.window, Qt::Key_Z);
        QCOMPARE(Items(app.window, "lstRaces"), QStringList({"r", "s"}));
    }

    void duplicateAtTheLimitIsRefusedAsAddIs() {
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Full";
        for (int n = 0; n < qel::kEditorListLimit; ++n)
            rules.Classes.push_back(MakeClass("c" + std::to_string(n)));
        rules.Races = {MakeRace("r", {0})};
        Quillorn app;
        app.Open("full.Qel", rules);
        Click(app.window, "cmdAddClass");
        Select(app.window, "lstClasses", 0);
        Press(app.window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(int(app.dialogs.Messages().size()), 2);
        QCOMPARE(app.dialogs.Messages()[1].Text, app.dialogs.Messages()[0].Text);
        QCOMPARE(app.dialogs.Messages()[1].Title, std::string("Too many classes"));
        QCOMPARE(app.State().Rules.ClassCount(), qel::kEditorListLimit);
        QVERIFY(!app.State().Modified());
    }
};

QTEST_MAIN(EditMenuTest)
#include "edit_menu_test.moc"
