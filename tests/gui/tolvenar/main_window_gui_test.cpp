// The main window: start-up, rolling, the two lists, the Character menu, the settings on close.
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

#include "generator/ui/details_dialog.h"
#include "generator/ui/help_topics.h"

#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {
namespace {

// Opens the Character menu from the keyboard (Alt+C), reads the details item, and closes the menu.
bool DetailsItemEnabledWhenMenuOpens(Tolvenar& app) {
    // The menu is looked up first because the wait below polls its visibility.
    QMenu* menu = Find<QMenu>(app.Window(), "mnuCharacter");
    // Alt+C is sent as a key event, so it has to reach an active main window for the menu bar to
    // handle it.
    app.Window().activateWindow();
    if (!QTest::qWaitForWindowActive(&app.Window()))
        throw std::runtime_error("the main window did not become active");
    QTest::keyClick(&app.Window(), Qt::Key_C, Qt::AltModifier);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        throw std::runtime_error("Alt+C did not open the Character menu");
    // The item's state is read while the menu is shown, which is when
    // DetailsItemFollowsTheClassSelection expects it to reflect the class selection.
    const bool enabled = Find<QAction>(app.Window(), "itmDetails")->isEnabled();
    QTest::keyClick(menu, Qt::Key_Escape);
    // This is a second Escape after the menu closes, so that the next Alt+C in a later call starts
    // from an unfocused menu bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // and the menu bar lets go
    return enabled;
}

// Alt+C, then D: "Character &details...", as the player chooses it without the mouse.
void ChooseDetailsFromTheKeyboard(Tolvenar& app) {
    // Nothing here activates the window. The caller must already have done that, as
    // DetailsItemEnabledWhenMenuOpens does just before the only call.
    QMenu* menu = Find<QMenu>(app.Window(), "mnuCharacter");
    QTest::keyClick(&app.Window(), Qt::Key_C, Qt::AltModifier);
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        throw std::runtime_error("Alt+C did not open the Character menu");
    // D only picks the item. The details dialog itself is handled by whatever the test queued on
    // app.dialogs, so this returns without waiting.
    QTest::keyClick(menu, Qt::Key_D);
}

// Each slot builds its own Tolvenar, so no window, session or settings file carries over from one
// test to the next.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // No settings file is written before Start, unlike SettingsAreReadAtStartUp, so every value
    // below is a built-in default.
    void StartsWithDefaultsWithoutSettingsFile() {
        Tolvenar app;
        app.Start();
        MainWindow& window = app.Window();
        QCOMPARE(window.windowTitle(), QString("Tolvenar v2.10"));
        // The four format items behave as a group: with itmFormat_3 checked, the loop below
        // requires formats 0 to 2 to be unchecked.
        QVERIFY(Find<QAction>(window, "itmFormat_3")->isChecked());
        for (int format : {0, 1, 2})
            QVERIFY(!Find<QAction>(window, QString("itmFormat_%1").arg(format))->isChecked());
        QVERIFY(Find<QAction>(window, "itmDefaultSys")->isChecked());
        for (const char* option : {"itmRevertRoll", "itmAddLang", "itmMonospace"})
            QVERIFY(!Find<QAction>(window, option)->isChecked());
        // Every die shows 4, so the first character has 12 in every ability; a human is listed first.
        QCOMPARE(LabelText(window, "lblStat_0"), QString("Str:  12"));
        QCOMPARE(LabelText(window, "lblStat_5"), QString("Cha:  12"));
        QCOMPARE(Items(window, "lstRace").value(0), QString("Human"));
        QCOMPARE(SelectedRow(window, "lstRace"), 0);
        QCOMPARE(LabelText(window, "lblClass"),
                 QString("Should this character be human, the following classes are availible:"));
        QVERIFY(!Items(window, "lstClass").isEmpty());
        // Start-up raised no message box through the dialog service.
        QVERIFY(app.dialogs.Messages().empty());
        // The score labels use the system fixed font even with itmMonospace off. Only fixedPitch
        // is compared, so the check holds whatever that platform font reports.
        QCOMPARE(Find<QLabel>(window, "lblStat_0")->font().fixedPitch(),
                 QFontDatabase::systemFont(QFontDatabase::FixedFont).fixedPitch());
    }

    void RerollKeepsTheRaceWhileTheScoresAllowIt() {
        Tolvenar app;
        app.Start();
        // RowOf gives -1 for a race that is not listed, which the check after the second roll
        // relies on.
        const int dwarf = RowOf(app.Window(), "lstRace", "Dwarf");
        // A row above 0 proves that Dwarf is listed and is not already the selected first row.
        QVERIFY(dwarf > 0);
        Select(app.Window(), "lstRace", dwarf);
        // RaceIndex is the session's own index, where Dwarf is 1, and is kept apart from the list
        // row.
        QCOMPARE(app.Session().CurrentCharacter().RaceIndex, 1);

        // These six scores are queued for the next roll: Con 14 plus the dwarf's one gives the 15
        // checked below.
        app.random.Scores({13, 12, 14, 12, 12, 12});
        Click(app.Window(), "cmdReroll");
        QCOMPARE(Find<QListWidget>(app.Window(), "lstRace")->currentItem()->text(), QString("Dwarf"));
        // Dwarves add one to Con: the score label shows the adjusted 15.
        QCOMPARE(LabelText(app.Window(), "lblStat_2"), QString("Con:  15"));

        // Con 10 is below the dwarf minimum of 11: the first listed race takes over.
        app.random.Scores({12, 12, 10, 12, 12, 12});
        // The menu item rolls just as the button does.
        Trigger(app.Window(), "itmReroll");
        // With Con 10, Dwarf drops out of the race list entirely, not merely out of the selection.
        QCOMPARE(RowOf(app.Window(), "lstRace", "Dwarf"), -1);
        QCOMPARE(SelectedRow(app.Window(), "lstRace"), 0);
        QCOMPARE(app.Session().CurrentCharacter().RaceIndex, 0);
    }

    void RaceClickRebuildsTheClassList() {
        Tolvenar app;
        app.Start();
        // Taken while the first row, Human, is still selected from start-up.
        const QStringList humanClasses = Items(app.Window(), "lstClass");
        Select(app.Window(), "lstRace", RowOf(app.Window(), "lstRace", "Dwarf"));
        QCOMPARE(LabelText(app.Window(), "lblClass"),
                 QString("Should this character be dwarf, the following classes are availible:"));
        const QStringList dwarfClasses = Items(app.Window(), "lstClass");
        QVERIFY(dwarfClasses.size() < humanClasses.size());
        // The class list must mirror the session's ClassList entries, in the same order.
        QStringList expected;
        for (const generator::ListEntry& entry : app.Session().ClassList().Entries())
            expected << QString::fromStdString(entry.Text);
        QCOMPARE(dwarfClasses, expected);
        // A race change leaves no class selected.
        QCOMPARE(SelectedRow(app.Window(), "lstClass"), -1);
    }

    void DetailsItemFollowsTheClassSelection() {
        Tolvenar app;
        app.Start();
        // At start-up no class is selected, so the item is disabled.
        QVERIFY(!DetailsItemEnabledWhenMenuOpens(app));

        Select(app.Window(), "lstClass", 0);
        QVERIFY(DetailsItemEnabledWhenMenuOpens(app));

        QString shown;
        // The handler runs when the next dialog opens. It fills shown by reference, and shown is
        // read only after the dialog has closed.
        app.dialogs.QueueDialog([&shown](QDialog& dialog) {
            shown = Find<QPlainTextEdit>(dialog, "txtDetails")->toPlainText();
            QTest::keyClick(&dialog, Qt::Key_Space);  // any key closes it
            QVERIFY(!dialog.isVisible());
        });
        ChooseDetailsFromTheKeyboard(app);
        // DialogsRun lists the object names of the dialogs that ran, so this proves that exactly
        // one details dialog opened.
        QCOMPARE(app.dialogs.DialogsRun(), QStringList{"frmDetails"});
        // The sheet opens with the race and the chosen class name.
        QVERIFY(shown.startsWith("Human " + Items(app.Window(), "lstClass").value(0)));
        QVERIFY(shown.contains("Saving Throws"));

        // A roll that drops the class disables the item again when the menu next opens.
        Select(app.Window(), "lstRace", 0);
        // No scores are queued for this roll, so the class may survive it; the item is checked
        // only when the class was dropped.
        Click(app.Window(), "cmdReroll");
        if (SelectedRow(app.Window(), "lstClass") < 0)
            QVERIFY(!DetailsItemEnabledWhenMenuOpens(app));
    }

    // The box is disabled, so its scroll bar cannot be used: a long sheet must show whole.
    void DetailsDialogShowsEveryLineOfALongSheet() {
        // Forty long lines joined with CR LF. Both scroll bars having a maximum of 0 means the box
        // grew to fit them.
        QStringList lines;
        for (int i = 1; i <= 40; ++i)
            lines << QString("Line %1 of a thief's long sheet, with its skills and saving throws").arg(i);
        // The dialog is built directly, without a Tolvenar or a parent window.
        DetailsDialog window(lines.join("\r\n").toStdString(), nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* text = Find<QPlainTextEdit>(window, "txtDetails");
        QCOMPARE(text->verticalScrollBar()->maximum(), 0);
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    }

    void AbilityNameWithAmpersandShowsLiterally() {
        Tolvenar app;
        app.Start();
        // A copy of the active rules is changed and loaded under its own name, and Render then
        // redraws the main window from it.
        GameSystem rules = app.Session().ActiveRules();
        rules.Names.AbilityNames[0] = "S&t";
        app.Session().LoadSystem("ampersand.Qel", rules);
        app.Window().Render();
        QLabel* label = Find<QLabel>(app.Window(), "lblStat_0");
        QCOMPARE(label->text(), QString("S&t:  12"));
        // Plain text with no buddy means the & is drawn as written and never turned into an access
        // key.
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(label->buddy() == nullptr);
    }

    void SettingsAreWrittenOnClose() {
        Tolvenar app;
        app.Start();
        Trigger(app.Window(), "itmAddLang");
        Trigger(app.Window(), "itmFormat_1");
        QVERIFY(Find<QAction>(app.Window(), "itmFormat_1")->isChecked());
        QVERIFY(!Find<QAction>(app.Window(), "itmFormat_3")->isChecked());
        // Nothing is written before close.
        QVERIFY(!QFile::exists(app.FilePath("Tolvenar.cfg")));
        app.Window().close();
        QFile settings(app.FilePath("Tolvenar.cfg"));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        // Splitting on LF leaves each CR at the end of its line, and eight terminated lines give
        // nine pieces, the last of them empty.
        const QList<QByteArray> lines = settings.readAll().split('\n');
        // HTML (1) + Method I + add languages (32); eight CR LF lines.
        QCOMPARE(lines.value(0), QByteArray("33\r"));
        QCOMPARE(lines.size(), 9);
        QCOMPARE(lines.value(3), QByteArray("\r"));  // the built-in rules
        // Written FALSE here, while the file that SettingsAreReadAtStartUp writes, with monospace
        // on, has TRUE in this place.
        QCOMPARE(lines.value(7), QByteArray("FALSE\r"));
    }

    void SettingsAreReadAtStartUp() {
        Tolvenar app;
        // Rich text, Method V, revert on, monospace on; bold labels.
        app.WriteFile("Tolvenar.cfg", "210\r\n\r\n\r\n\r\n-2147483633\r\n255\r\n-2147483630\r\nTRUE\r\n");
        // The file has to exist before Start for it to be read.
        app.Start();
        QVERIFY(Find<QAction>(app.Window(), "itmFormat_2")->isChecked());
        QVERIFY(!Find<QAction>(app.Window(), "itmFormat_3")->isChecked());
        QVERIFY(Find<QAction>(app.Window(), "itmRevertRoll")->isChecked());
        QVERIFY(Find<QAction>(app.Window(), "itmMonospace")->isChecked());
        QVERIFY(!Find<QAction>(app.Window(), "itmAddLang")->isChecked());
        // The session counts methods from zero, so Method V is 4.
        QCOMPARE(app.Session().RollingMethod(), 4);
        QLabel* name = Find<QLabel>(app.Window(), "lblName");
        QVERIFY(name->font().bold());
        QCOMPARE(name->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }

    void HelpOpensAtTheWindowsTopic() {
        // The viewer is built before the app, so it already exists when itmHelp is triggered.
        ui::HelpViewer viewer(TolvenarHelpBook());
        ui::HelpKey key(viewer);
        Tolvenar app;
        app.Start();
        Trigger(app.Window(), "itmHelp");
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.CurrentTopic(), int(kHelpMainWindow));
        QVERIFY(viewer.CurrentPage().endsWith("main_window.html"));

        // "What's New" shows topic 8 each time, and F1 in the box afterwards the contents.
        app.dialogs.QueueDialog([&viewer](QDialog& about) {
            QPushButton* whatsNew = Find<QPushButton>(about, "cmdWhatsNew");
            QVERIFY(whatsNew->isDefault());
            // Two presses: the second must leave the viewer on What's New, not move it on or away.
            for (int press = 0; press < 2; ++press) {
                QTest::mouseClick(whatsNew, Qt::LeftButton);
                QCOMPARE(viewer.CurrentTopic(), int(kHelpWhatsNew));
            }
            // The page names what this version added, Quillorn's part included.
            const QString page = Find<QTextBrowser>(viewer, "HelpText")->toPlainText();
            for (const char* added : {"Why not?", "Previous character", "Next character", "Print...", "Save as PDF...",
                                      "Odds...", "Check rules", "undo and redo"})
                QVERIFY2(page.contains(added), added);
            QTest::keyClick(&about, Qt::Key_F1);
            QCOMPARE(viewer.CurrentTopic(), int(kHelpContents));
            QTest::keyClick(&about, Qt::Key_Escape);
            // Escape leaves the box open; Command1 is the Done button clicked next.
            QVERIFY(about.isVisible());  // only Done closes it
            Click(about, "Command1");
        });
        Trigger(app.Window(), "itmAbout");
        QCOMPARE(app.dialogs.DialogsRun(), QStringList{"AboutBox"});
        // Every queued dialog handler was used up.
        QCOMPARE(app.dialogs.Unanswered(), 0);
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

// QTEST_MAIN supplies main, which creates the QApplication and runs each private slot in turn.
QTEST_MAIN(qel::tolvenar::test::MainWindowTest)

#include "main_window_gui_test.moc"
