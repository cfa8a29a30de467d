// Quillorn's menu bar, shortcuts, Undo and Redo and Duplicate, driven by keys and the mouse as a
// user drives them. The lists' context menus: context_menus_test.
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "homebrew.h"
#include "rules/editor_reader.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::quillorn::MainWindow;
using qel::ui::ScriptedDialogService;

namespace {

// A key as the user presses it in the window: it goes to the control with the focus.
void Press(MainWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    Activate(&window);
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

// Alt and the menu's access key open the menu; the item's access key chooses the item.
void ChooseByKeys(MainWindow& window, const char* menuName, int menuKey, int itemKey) {
    Press(window, menuKey, Qt::AltModifier);
    auto* menu = Find<QMenu>(window, menuName);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        throw std::runtime_error(std::string("the menu ") + menuName + " did not open");
    QTest::keyClick(menu, static_cast<Qt::Key>(itemKey));
}

}  // namespace

class MenusTest : public QObject {
    Q_OBJECT

  private slots:
    void theMenuBarSitsAboveTheWindowsControls() {
        Quillorn app;
        ShowOnScreen(&app.window);
        auto* bar = Find<QMenuBar>(app.window, "mnuBar");
        QStringList titles;
        for (QAction* menu : bar->actions())
            titles << menu->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Rules", "&Help"}));
        QVERIFY(bar->geometry().bottom() < Find<QLabel>(app.window, "lblSystemNameCaption")->geometry().top());
        QVERIFY(app.window.RulesMenu() == Find<QMenu>(app.window, "mnuRules"));
        // Every control is below the bar, and the window is just tall enough for both.
        QCOMPARE(app.window.height(), app.window.layout()->totalSizeHint().height());
    }

    void accessKeysAreUniqueInEachMenu() {
        Quillorn app;
        for (QMenu* menu : app.window.findChildren<QMenu*>()) {
            QSet<QChar> keys;
            for (QAction* item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                const qsizetype amp = item->text().indexOf('&');
                QVERIFY2(amp >= 0, qPrintable(item->text()));
                const QChar key = item->text().at(amp + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(menu->objectName() + ": " + item->text()));
                keys.insert(key);
            }
        }
    }

    void shortcutsOpenTheFileWindows_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << int(Qt::ControlModifier) << "Load game system";
        QTest::newRow("Ctrl+S, no file yet") << int(Qt::Key_S) << int(Qt::ControlModifier) << "Save as...";
        QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << int(Qt::ControlModifier | Qt::ShiftModifier) << "Save as...";
    }
    void shortcutsOpenTheFileWindows() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, caption);
        Quillorn app;
        QString seen;
        app.dialogs.QueueDialog([&seen](QDialog& files) { seen = files.windowTitle(); });
        Press(app.window, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(seen, caption);
        QVERIFY(app.dialogs.AllUsed());
    }

    // New asks about unsaved work as Load Rules does, then starts over as at start-up: no file, no
    // name, no races or classes, the standard names and tables, nothing to undo and nothing to save.
    void newStartsEmptyRulesAfterAskingAboutUnsavedWork() {
        Quillorn app;
        app.Open("small.Qel", SmallRules());
        Type(app.window, "txtSystemName", "Changed");
        app.dialogs.QueueAnswer(qel::MessageAnswer::Cancel);
        Press(app.window, Qt::Key_N);
        QCOMPARE(int(app.dialogs.Messages().size()), 1);
        QCOMPARE(app.dialogs.Messages()[0].Buttons, qel::MessageButtons::YesNoCancel);
        QCOMPARE(Text(app.window, "txtSystemName"), QString("Changed"));
        QCOMPARE(Items(app.window, "lstRaces"), QStringList({"r", "s"}));

        app.dialogs.QueueAnswer(qel::MessageAnswer::No);
        ChooseByKeys(app.window, "mnuFile", Qt::Key_F, Qt::Key_N);
        QCOMPARE(int(app.dialogs.Messages().size()), 2);
        QVERIFY(app.window.State().Rules == qel::editor::StartEditor().Rules);
        QCOMPARE(app.window.State().Rules.Names.AbilityNames[0], std::string("Str"));
        QCOMPARE(Text(app.window, "txtSystemName"), QString());
        QCOMPARE(Items(app.window, "lstRaces"), QStringList());
        QCOMPARE(Items(app.window, "lstClasses"), QStringList());
        QCOMPARE(app.window.windowTitle(), QString("Qel Quillorn v2"));
        QVERIFY(!Find<QAction>(app.window, "itmUndo")->isEnabled());
        QVERIFY(!Find<QAction>(app.window, "itmRedo")->isEnabled());
        QCOMPARE(qel::ReadEditorRulesFile(app.Path("small.Qel").toStdString()).Value().Rules.SystemName,
                 std::string("Small"));  // "No" saved nothing

        // Nothing to save: a second New asks nothing, and Save Rules first asks for a name.
        Press(app.window, Qt::Key_N);
        QCOMPARE(int(app.dialogs.Messages().size()), 2);
        QString asked;
        app.dialogs.QueueDialog([&asked](QDialog& files) {
            asked = files.windowTitle();
            Click(files, "cmbCancel");
        });
        Press(app.window, Qt::Key_S);
        QCOMPARE(asked, QString("Save as..."));
        app.window.show();
        QVERIFY(app.window.close());
        QCOMPARE(int(app.dialogs.Messages().size()), 2);
    }

    void ctrlSSavesTheOpenFileAtOnce() {
        Quillorn app;
        app.Open("small.Qel", SmallRules());
        Select(app.window, "lstRaces", 1);
        Click(app.window, "cmdRemoveRace");
        QVERIFY(app.window.State().Modified);
        Press(app.window, Qt::Key_S);
        QVERIFY(!app.window.State().Modified);
        QVERIFY(app.dialogs.DialogsRun().isEmpty());
    }

    // Every kind of change, made in the windows, is taken back by Ctrl+Z one by one down to the
    // empty start, and made again by Ctrl+Y up to the saved rules.
    void undoAndRedoWalkTheWholeBuildOfARulesSet() {
        Quillorn app;
        BuildHomebrewInWindows(app.window, app.dialogs, app.folder.path());
        QVERIFY(app.window.State().Rules == ExpectedHomebrew());
        int undone = 0;
        while (Find<QAction>(app.window, "itmUndo")->isEnabled() && undone < 50) {
            Press(app.window, Qt::Key_Z);
            ++undone;
        }
        QVERIFY(undone >= 6);  // names, tables, two classes, a race, the name at least
        QVERIFY(app.window.State().Rules == qel::editor::StartEditor().Rules);
        QCOMPARE(Items(app.window, "lstClasses"), QStringList());
        QCOMPARE(Text(app.window, "txtSystemName"), QString());
        QVERIFY(app.window.windowTitle().contains("*"));
        for (int step = 0; step < undone; ++step)
            Press(app.window, step % 2 ? Qt::Key_Y : Qt::Key_Z,
                  step % 2 ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!Find<QAction>(app.window, "itmRedo")->isEnabled());
        QVERIFY(app.window.State().Rules == ExpectedHomebrew());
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
        QCOMPARE(app.window.State().Rules.SystemName, std::string("First"));
        // The window's Undo took it (the box's own undo would have been recorded as a new change).
        QVERIFY(Find<QAction>(app.window, "itmRedo")->isEnabled());
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString());
        QVERIFY(!app.window.State().Modified);
        QVERIFY(!app.window.windowTitle().contains("*"));
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(app.window.State().Rules.SystemName, std::string("First"));
    }

    void editMenuByAccessKeysUndoesAndRedoesARemoval() {
        Quillorn app;
        app.Open("small.Qel", SmallRules());
        QVERIFY(!Find<QAction>(app.window, "itmUndo")->isEnabled());  // a load leaves nothing to undo
        Select(app.window, "lstClasses", 0);
        Click(app.window, "cmdRemoveClass");
        QCOMPARE(app.window.State().Rules.Races[0].Classes, std::vector<std::int16_t>{});
        ChooseByKeys(app.window, "mnuEdit", Qt::Key_E, Qt::Key_U);
        QCOMPARE(Items(app.window, "lstClasses"), QStringList({"A", "B"}));
        QCOMPARE(app.window.State().Rules.Races[0].Classes, std::vector<std::int16_t>{0});
        QVERIFY(!app.window.State().Modified);
        ChooseByKeys(app.window, "mnuEdit", Qt::Key_E, Qt::Key_R);
        QCOMPARE(Items(app.window, "lstClasses"), QStringList({"B"}));
        QVERIFY(app.window.State().Modified);
    }

    void ctrlShiftDDuplicatesTheEntryOfTheListInUse() {
        Quillorn app;
        app.Open("small.Qel", SmallRules());
        Select(app.window, "lstClasses", 0);
        Press(app.window, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Items(app.window, "lstClasses"), QStringList({"A", "B", "A (copy)"}));
        QCOMPARE(Find<QListWidget>(app.window, "lstClasses")->currentRow(), 2);
        // A duplicated class is allowed by no race.
        QCOMPARE(app.window.State().Rules.Races[0].Classes, std::vector<std::int16_t>{0});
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
        QCOMPARE(app.window.State().Rules.ClassCount(), qel::kEditorListLimit);
        QVERIFY(!app.window.State().Modified);
    }

    void oddsWindowSortsByChanceAndCopiesText() {
        Quillorn app;
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Odds";
        rules.Classes = {MakeClass("Rare"), MakeClass("Common")};
        rules.Classes[0].MinScores = {17, 0, 0, 0, 0, 0};  // 1 in 54 rolls
        rules.Classes[1].MinScores = {9, 0, 0, 0, 0, 0};   // 1 in 1.4 rolls
        rules.Races = {MakeRace("r", {0, 1})};
        app.Open("odds.Qel", rules);
        QStringList chances;
        QString copied;
        app.dialogs.QueueDialog([&](QDialog& odds) {
            auto* table = Find<QTableView>(odds, "tblOdds");
            ShowOnScreen(table);
            QHeaderView* header = table->horizontalHeader();
            QTest::mouseClick(
                header->viewport(), Qt::LeftButton, {},
                QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
            for (int row = 0; row < table->model()->rowCount(); ++row)
                chances << table->model()->index(row, 2).data().toString();
            Click(odds, "cmdCopy");
            copied = QGuiApplication::clipboard()->text();
            Click(odds, "cmdClose");
        });
        ChooseByKeys(app.window, "mnuRules", Qt::Key_R, Qt::Key_O);
        QCOMPARE(app.dialogs.DialogsRun(), QStringList({"dlgOdds"}));
        // Ascending by the chance itself: "1 in 54" before "1 in 1.4", which a sort by the words
        // would put the other way round.
        QCOMPARE(chances, QStringList({"1 in 54 rolls (1.9 %)", "1 in 1.4 rolls (74 %)", "every roll (100 %)"}));
        QCOMPARE(copied, QString("Race\tClass\tChance per roll\n"
                                 "r\tRare\t1 in 54 rolls (1.9 %)\n"
                                 "r\tCommon\t1 in 1.4 rolls (74 %)\n"
                                 "r\t\tevery roll (100 %)\n"));
    }

    // Names sort without regard to letter case, a second click reverses, and a row clicked in the
    // sorted table is the row Ctrl+C copies; equal names keep their rules order.
    void oddsWindowSortsByNameAndCopiesTheClickedRow() {
        Quillorn app;
        qel::EditorRules rules = qel::editor::StartEditor().Rules;
        rules.SystemName = "Odds";
        rules.Classes = {MakeClass("Mage")};
        rules.Races = {MakeRace("elf", {0}), MakeRace("Dwarf", {}), MakeRace("gnome", {0})};
        rules.Races[2].MaxScores[0] = 10;  // 8 of 16 Str totals: half the rolls
        app.Open("odds.Qel", rules);
        QStringList ascending, descending;
        QString copied;
        app.dialogs.QueueDialog([&](QDialog& odds) {
            auto* table = Find<QTableView>(odds, "tblOdds");
            ShowOnScreen(table);
            QHeaderView* header = table->horizontalHeader();
            const auto clickHeading = [&] {
                QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                                  QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
            };
            const auto shown = [&] {
                QStringList rows;
                for (int row = 0; row < table->model()->rowCount(); ++row)
                    rows << table->model()->index(row, 0).data().toString() + "/" +
                                table->model()->index(row, 1).data().toString();
                return rows;
            };
            clickHeading();
            ascending = shown();
            clickHeading();
            descending = shown();
            const QRect cell = table->visualRect(table->model()->index(1, 2));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            Click(odds, "cmdClose");
        });
        ChooseByKeys(app.window, "mnuRules", Qt::Key_R, Qt::Key_O);
        QCOMPARE(ascending, QStringList({"Dwarf/", "elf/", "elf/Mage", "gnome/", "gnome/Mage"}));
        QCOMPARE(descending, QStringList({"gnome/", "gnome/Mage", "elf/", "elf/Mage", "Dwarf/"}));
        // The gnome's Str of 3 to 10 is 108 of the 216 outcomes of 3d6 (1+3+6+10+15+21+25+27).
        QCOMPARE(copied, QString("Race\tClass\tChance per roll\ngnome\tMage\t1 in 2.0 rolls (50 %)\n"));
    }

    // Check rules leads the Rules menu, by its access key as by Ctrl+K.
    void checkRulesIsTheFirstItemOfTheRulesMenu() {
        Quillorn app;
        ShowOnScreen(&app.window);
        QCOMPARE(Find<QMenu>(app.window, "mnuRules")->actions().value(0)->objectName(), QString("itmCheckRules"));
        app.dialogs.QueueDialog([](QDialog& check) { Click(check, "cmdClose"); });
        ChooseByKeys(app.window, "mnuRules", Qt::Key_R, Qt::Key_C);
        QCOMPARE(app.dialogs.DialogsRun(), QStringList({"dlgCheckRules"}));
    }

    void recentFilesAreKeptInTheSettingsAndOpenedFromTheFileMenu() {
        QTemporaryDir folder;
        QSettings settings(folder.path() + "/settings.ini", QSettings::IniFormat);
        const QString first = folder.path() + "/small.Qel";
        {
            ScriptedDialogService dialogs;
            MainWindow window(dialogs, folder.path(), &settings);
            WriteRules(first, SmallRules());
            window.OpenCommandLine(first.toStdString());
            dialogs.QueueDialog([](QDialog& files) {
                Type(files, "txtFileName", "second");
                Click(files, "cmdActivate");
            });
            Press(window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }
        const QString second = folder.path() + "/second.Qel";
        QCOMPARE(settings.value("RecentFiles").toStringList(), QStringList({second, first}));

        ScriptedDialogService dialogs;
        MainWindow window(dialogs, folder.path(), &settings);
        Type(window, "txtSystemName", "unsaved");
        dialogs.QueueAnswer(qel::MessageAnswer::Cancel);
        ChooseByKeys(window, "mnuFile", Qt::Key_F, Qt::Key_R);
        QTest::keyClick(Find<QMenu>(window, "mnuRecent"), Qt::Key_2);
        QCOMPARE(int(dialogs.Messages().size()), 1);  // the unsaved-changes question, cancelled
        QCOMPARE(window.State().Rules.SystemName, std::string("unsaved"));
        dialogs.QueueAnswer(qel::MessageAnswer::No);
        ChooseByKeys(window, "mnuFile", Qt::Key_F, Qt::Key_R);
        QTest::keyClick(Find<QMenu>(window, "mnuRecent"), Qt::Key_2);
        QCOMPARE(window.State().Rules.SystemName, std::string("Small"));
        QCOMPARE(settings.value("RecentFiles").toStringList(), QStringList({first, second}));
        // A file that has gone is reported and dropped.
        QFile::remove(second);
        ChooseByKeys(window, "mnuFile", Qt::Key_F, Qt::Key_R);
        QTest::keyClick(Find<QMenu>(window, "mnuRecent"), Qt::Key_2);
        QCOMPARE(int(dialogs.Messages().size()), 3);
        QCOMPARE(settings.value("RecentFiles").toStringList(), QStringList({first}));
        QCOMPARE(window.State().Rules.SystemName, std::string("Small"));
    }
};

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
