// Quillorn's menu bar, its File and Rules menus and their shortcuts, driven by keys and the mouse as
// a user drives them. The Edit menu: edit_menu_test; Odds: odds_window_test; the lists' context
// menus: context_menus_test.
#include <QDialog>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/main_window.h"
#include "gui_test_support.h"
#include "rules/editor_reader.h"
#include "scripted_dialog_service.h"

using namespace qel::gui_test;
using qel::quillorn::MainWindow;
using qel::ui::ScriptedDialogService;

// Qt Test runs each private slot below as its own test. Each slot builds a fresh Quillorn, so no
// state carries between them, except that the recent-files test shares one QSettings file across
// two Quillorn instances.
class MenusTest : public QObject {
    Q_OBJECT

  private slots:
    void theMenuBarSitsAboveTheWindowsControls() {
        Quillorn app;
        ShowOnScreen(&app.window);
        // The titles keep their '&' markers, so this one comparison fixes both the order File,
        // Edit, Rules, Help and the access keys F, E, R and H.
        auto* bar = Find<QMenuBar>(app.window, "mnuBar");
        QStringList titles;
        for (QAction* menu : bar->actions())
            titles << menu->text();
        QCOMPARE(titles, QStringList({"&File", "&Edit", "&Rules", "&Help"}));
        // The window is shown first so the layout has placed its widgets. The check then needs the
        // bar's bottom edge to lie above the top of the first caption label.
        QVERIFY(bar->geometry().bottom() < Find<QLabel>(app.window, "lblSystemNameCaption")->geometry().top());
        // Every control is below the bar, and the window is just tall enough for both.
        QCOMPARE(app.window.height(), app.window.layout()->totalSizeHint().height());
    }

    void accessKeysAreUniqueInEachMenu() {
        Quillorn app;
        // findChildren returns every QMenu below the window, submenus included, and each is
        // checked against its own set of keys.
        for (QMenu* menu : app.window.findChildren<QMenu*>()) {
            QSet<QChar> keys;
            for (QAction* item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                // Only the first '&' counts. An item without one fails the check on the next line,
                // and the failure message names that item.
                const qsizetype amp = item->text().indexOf('&');
                QVERIFY2(amp >= 0, qPrintable(item->text()));
                // The key is lowercased before the duplicate check. For example, "&Save" and "Save
                // &as" give 's' and 'a' and pass, while "&Save" and "&Show" both give 's' and fail
                // on the next line.
                const QChar key = item->text().at(amp + 1).toLower();
                QVERIFY2(!keys.contains(key), qPrintable(menu->objectName() + ": " + item->text()));
                keys.insert(key);
            }
        }
    }

    // Key and modifiers are stored as plain ints so QFETCH can read them back. With no file open,
    // Ctrl+S falls back to the same "Save as..." window as Ctrl+Shift+S.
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
        // The queued script runs in place of the modal window the shortcut opens, and only records
        // its title. AllUsed then shows that the shortcut consumed the queued script.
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
        // Cancel is queued before the key press, so it answers the unsaved-changes question. The
        // edited name and small.Qel's races r and s must then survive.
        app.dialogs.QueueAnswer(qel::MessageAnswer::Cancel);
        Press(app.window, Qt::Key_N);
        QCOMPARE(int(app.dialogs.Messages().size()), 1);
        QCOMPARE(app.dialogs.Messages()[0].Buttons, qel::MessageButtons::YesNoCancel);
        QCOMPARE(Text(app.window, "txtSystemName"), QString("Changed"));
        QCOMPARE(Items(app.window, "lstRaces"), QStringList({"r", "s"}));

        app.dialogs.QueueAnswer(qel::MessageAnswer::No);
        // The second New goes through the File menu by its access keys F then N. It is answered
        // No, which drops the changes without saving them.
        ChooseByKeys(app.window, "mnuFile", Qt::Key_F, Qt::Key_N);
        QCOMPARE(int(app.dialogs.Messages().size()), 2);
        QVERIFY(app.State().Rules == qel::editor::StartEditor().Rules);
        QCOMPARE(app.State().Rules.Names.AbilityNames[0], std::string("Str"));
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
        // The count stays at 2 because the fresh rules hold nothing to save, so New asks no
        // question.
        QCOMPARE(int(app.dialogs.Messages().size()), 2);
        QString asked;
        // The file window is cancelled, so this Save Rules writes nothing and leaves the rules
        // unsaved but unmodified.
        app.dialogs.QueueDialog([&asked](QDialog& files) {
            asked = files.windowTitle();
            Click(files, "cmbCancel");
        });
        Press(app.window, Qt::Key_S);
        QCOMPARE(asked, QString("Save as..."));
        app.window.show();
        // close() must return true without a third message: an untouched new set closes without
        // asking.
        QVERIFY(app.window.close());
        QCOMPARE(int(app.dialogs.Messages().size()), 2);
    }

    void ctrlSSavesTheOpenFileAtOnce() {
        Quillorn app;
        app.Open("small.Qel", SmallRules());
        // Removing the second race marks the rules modified. With a file already open, the save
        // that follows writes straight to it, so Modified clears and no dialog runs.
        Select(app.window, "lstRaces", 1);
        Click(app.window, "cmdRemoveRace");
        QVERIFY(app.State().Modified());
        Press(app.window, Qt::Key_S);
        QVERIFY(!app.State().Modified());
        QVERIFY(app.dialogs.DialogsRun().isEmpty());
    }
    // Check rules leads the Rules menu, by its access key as by Ctrl+K.
    void checkRulesIsTheFirstItemOfTheRulesMenu() {
        Quillorn app;
        ShowOnScreen(&app.window);
        QCOMPARE(Find<QMenu>(app.window, "mnuRules")->actions().value(0)->objectName(), QString("itmCheckRules"));
        // The check window is closed through its own button so the modal returns. DialogsRun then
        // lists it by object name.
        app.dialogs.QueueDialog([](QDialog& check) { Click(check, "cmdClose"); });
        ChooseByKeys(app.window, "mnuRules", Qt::Key_R, Qt::Key_C);
        QCOMPARE(app.dialogs.DialogsRun(), QStringList({"dlgCheckRules"}));
    }

    void recentFilesAreKeptInTheSettingsAndOpenedFromTheFileMenu() {
        QTemporaryDir folder;
        // The recent-files list lives in an INI file inside the temporary folder, so the test
        // reads and writes only that file.
        QSettings settings(folder.path() + "/settings.ini", QSettings::IniFormat);
        const QString first = folder.path() + "/small.Qel";
        {
            Quillorn app(folder.path(), &settings);
            WriteRules(first, SmallRules());
            // Opening small.Qel and then saving it as "second" leaves the list newest first:
            // second.Qel, then small.Qel.
            app.window.OpenCommandLine(first.toStdString());
            app.dialogs.QueueDialog([](QDialog& files) {
                Type(files, "txtFileName", "second");
                Click(files, "cmdActivate");
            });
            Press(app.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }
        const QString second = folder.path() + "/second.Qel";
        QCOMPARE(settings.value("RecentFiles").toStringList(), QStringList({second, first}));

        Quillorn app(folder.path(), &settings);
        ScriptedDialogService& dialogs = app.dialogs;
        MainWindow& window = app.window;
        Type(window, "txtSystemName", "unsaved");
        dialogs.QueueAnswer(qel::MessageAnswer::Cancel);
        // F then R opens the File menu and its Recent submenu, and the 2 key picks the second
        // entry, here small.Qel. A Cancel answer keeps the unsaved name.
        ChooseByKeys(window, "mnuFile", Qt::Key_F, Qt::Key_R);
        QTest::keyClick(Find<QMenu>(window, "mnuRecent"), Qt::Key_2);
        QCOMPARE(int(dialogs.Messages().size()), 1);  // the unsaved-changes question, cancelled
        QCOMPARE(app.State().Rules.SystemName, std::string("unsaved"));
        dialogs.QueueAnswer(qel::MessageAnswer::No);
        ChooseByKeys(window, "mnuFile", Qt::Key_F, Qt::Key_R);
        QTest::keyClick(Find<QMenu>(window, "mnuRecent"), Qt::Key_2);
        QCOMPARE(app.State().Rules.SystemName, std::string("Small"));
        // Opening small.Qel moves it to the front of the list, so entry 2 now names second.Qel.
        QCOMPARE(settings.value("RecentFiles").toStringList(), QStringList({first, second}));
        // A file that has gone is reported and dropped.
        QFile::remove(second);
        ChooseByKeys(window, "mnuFile", Qt::Key_F, Qt::Key_R);
        QTest::keyClick(Find<QMenu>(window, "mnuRecent"), Qt::Key_2);
        // The third message reports the missing file. No unsaved-changes question is asked because
        // small.Qel was just loaded unmodified.
        QCOMPARE(int(dialogs.Messages().size()), 3);
        QCOMPARE(settings.value("RecentFiles").toStringList(), QStringList({first}));
        QCOMPARE(app.State().Rules.SystemName, std::string("Small"));
    }
};

// QTEST_MAIN supplies main() and runs every slot. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(MenusTest)
#include "menus_test.moc"
