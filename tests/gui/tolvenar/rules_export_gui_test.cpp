// Loading custom rules through "Choose Custom Rules", and exporting the character.
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "browser_test_support.h"
#include "rules/builtin_rules.h"
#include "rules/rules_conversion.h"
#include "rules/rules_writer.h"
#include "rules_fixtures.h"
#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {
namespace {

// The built-in rules under another name, as the editor writes them.
void WriteRulesFile(const Tolvenar& app, const QString& name, const std::string& systemName) {
    // Starts from the built-in rules and changes only the system name. The caller's file name sets
    // the extension's letter case.
    EditorRules rules = EditorRulesFrom(BuildBuiltInRules());
    rules.SystemName = systemName;
    QVERIFY(SaveGameSystem(rules, app.FilePath(name).toStdString()).Ok());
}

// Opens "Choose Custom Rules" on the test folder, clicks the file and runs the rest of the script.
void ChooseRulesFile(Tolvenar& app, const QString& fileName, std::function<void(QDialog&)> then) {
    // The rules folder is set to the test folder so that the chooser lists the files just written
    // there.
    app.Session().SetRulesFolder(app.Folder().toStdString());
    // The script is queued before the menu item is triggered, so that it is ready when the chooser
    // opens. It first checks that no file is selected and Activate is disabled, then clicks the
    // file and runs the caller's steps.
    app.dialogs.QueueDialog([fileName, then](QDialog& chooser) {
        QCOMPARE(LabelText(chooser, "lblSystemName"), QString("No file selected"));
        QVERIFY(!Find<QPushButton>(chooser, "cmdActivate")->isEnabled());
        browser_test::ClickEntry(Find<QListWidget>(chooser, "File1"), fileName);
        then(chooser);
    });
    Trigger(app.Window(), "itmCustomSys");
}

class RulesAndExportTest : public QObject {
    Q_OBJECT

  private slots:
    void LoadsAGoodRulesFile() {
        Tolvenar app;
        app.Start();
        WriteRulesFile(app, "house.qel", "House & Home");
        ChooseRulesFile(app, "house.qel", [](QDialog& chooser) {
            QCOMPARE(LabelText(chooser, "lblSystemName"), QString("House & Home"));
            QVERIFY(Find<QPushButton>(chooser, "cmdActivate")->isEnabled());
            Click(chooser, "cmdActivate");
        });
        QCOMPARE(app.Window().windowTitle(), QString("Tolvenar v2.10 - House & Home"));
        // Once custom rules are active, the default-system item is unchecked and no message is
        // shown.
        QVERIFY(!Find<QAction>(app.Window(), "itmDefaultSys")->isChecked());
        QVERIFY(app.dialogs.Messages().empty());
        // startsWith is used rather than equality, since the stored folder can differ from the
        // test folder by a trailing separator.
        QVERIFY(QString::fromStdString(app.Session().RulesFolder()).startsWith(app.Folder()));
        // The scores survive the change of rules.
        QCOMPARE(LabelText(app.Window(), "lblStat_0"), QString("Str:  12"));

        // Choosing the default system restores the plain title and checks the item again.
        Trigger(app.Window(), "itmDefaultSys");
        QCOMPARE(app.Window().windowTitle(), QString("Tolvenar v2.10"));
        QVERIFY(Find<QAction>(app.Window(), "itmDefaultSys")->isChecked());
    }

    void BrokenRulesFileRevertsToTheDefaults() {
        Tolvenar app;
        app.Start();
        // The file has a header line and a system name but a non-numeric third line. The chooser
        // can therefore name it "Broken Rules", yet loading fails once Activate is pressed.
        app.WriteFile("broken.Qel", "Qel Game System Format 2\r\nBroken Rules\r\nnot a number\r\n");
        // The upper-case .QEL ending gets this file listed, but its contents are not a rules file,
        // so the label reports it and Activate stays disabled.
        app.WriteFile("notes.txt.QEL", "shopping list\r\n");
        ChooseRulesFile(app, "notes.txt.QEL", [](QDialog& chooser) {
            QCOMPARE(LabelText(chooser, "lblSystemName"), QString("Not a valid Qel rules file"));
            QVERIFY(WrittenReadablyIn(*Find<QLabel>(chooser, "lblSystemName"), 0));
            QVERIFY(!Find<QPushButton>(chooser, "cmdActivate")->isEnabled());
            browser_test::ClickEntry(Find<QListWidget>(chooser, "File1"), "broken.Qel");
            QCOMPARE(LabelText(chooser, "lblSystemName"), QString("Broken Rules"));
            Click(chooser, "cmdActivate");
        });
        const Message problem = LastMessage(app.dialogs);
        QCOMPARE(problem.Title, std::string("Problem loading file"));
        // The message names the path with the platform's native separators.
        const std::string path = QDir::toNativeSeparators(app.FilePath("broken.Qel")).toStdString();
        QCOMPARE(problem.Text, "There was a problem loading " + path + ". Reverting to the default system.");
        QVERIFY(!problem.Detail.empty());
        QCOMPARE(app.Window().windowTitle(), QString("Tolvenar v2.10"));
        QVERIFY(Find<QAction>(app.Window(), "itmDefaultSys")->isChecked());
        // After the revert, no custom rules path remains active.
        QVERIFY(app.Session().ActiveRulesPath().empty());
    }

    void ExportNeedsANameAndAClass() {
        Tolvenar app;
        app.Start();
        app.Session().SetExportFolder(app.Folder().toStdString());
        // The first export format is chosen, and the written file is expected as Brom.txt.
        Trigger(app.Window(), "itmFormat_0");

        // Both the button and the menu item are used. Each refusal names only what is missing:
        // both, then the class, then the name.
        Click(app.Window(), "cmdExport");
        QCOMPARE(LastMessage(app.dialogs).Text, std::string("Choose a name and a class."));
        QCOMPARE(LastMessage(app.dialogs).Title, std::string("Not enough information"));
        Type(app.Window(), "txtName", "Brom");
        Trigger(app.Window(), "itmExport");
        QCOMPARE(LastMessage(app.dialogs).Text, std::string("Choose a class."));
        Type(app.Window(), "txtName", "");
        Select(app.Window(), "lstClass", 0);
        Click(app.Window(), "cmdExport");
        QCOMPARE(LastMessage(app.dialogs).Text, std::string("Choose a name."));
        // None of the refusals writes a file.
        QVERIFY(QDir(app.Folder()).entryList({"*.txt"}).isEmpty());

        Type(app.Window(), "txtName", "Brom");
        Click(app.Window(), "cmdExport");
        const QString written = app.FilePath("Brom.txt");
        QCOMPARE(LastMessage(app.dialogs).Title, std::string("Export successful"));
        QCOMPARE(LastMessage(app.dialogs).Text,
                 "Character saved as " + QDir::toNativeSeparators(written).toStdString());
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("Brom"));
        QVERIFY(text.contains("Human " + Items(app.Window(), "lstClass").value(0).toLatin1()));
        // A successful export also stores the typed name in the current character.
        QCOMPARE(app.Session().CurrentCharacter().Name, std::string("Brom"));
    }

    void ExportFailureBeepsAndNamesThePath() {
        Tolvenar app;
        app.Start();
        app.Session().SetExportFolder(app.Folder().toStdString());
        Select(app.Window(), "lstClass", 0);
        // The slash puts the target inside a folder named "a" that does not exist, so writing
        // fails.
        Type(app.Window(), "txtName", "a/b");
        Click(app.Window(), "cmdExport");
        QCOMPARE(LastMessage(app.dialogs).Title, std::string("Export unsuccessful"));
        QVERIFY(LastMessage(app.dialogs).Beep);
        QVERIFY(QString::fromStdString(LastMessage(app.dialogs).Text).startsWith("Could not write to "));
    }

    void ExportFolderDialogTakesTheOpenFolder() {
        Tolvenar app;
        app.Start();
        // The subfolder is made before the dialog opens so that it appears in the folder list.
        QDir(app.Folder()).mkdir("sheets");
        app.Session().SetExportFolder(app.Folder().toStdString());
        // Double-clicking opens "sheets", and OK takes the folder that is open.
        app.dialogs.QueueDialog([&app](QDialog& chooser) {
            browser_test::DoubleClickEntry(Find<QListWidget>(chooser, "Dir1"), "sheets");
            Click(chooser, "cmdOK");
        });
        Trigger(app.Window(), "itmFolder");
        // The stored export folder is compared in native separators, with no trailing separator.
        QCOMPARE(QString::fromStdString(app.Session().ExportFolder()),
                 QDir::toNativeSeparators(app.FilePath("sheets")));
    }

    // The name box takes 255 characters, the longest name a sheet shows; the rest of what is typed
    // is not taken.
    void TheNameBoxTakes255Characters() {
        Tolvenar app;
        app.Start();
        // 300 characters are typed, and only the first 255 are kept.
        Type(app.Window(), "txtName", QString(300, 'x'));
        QCOMPARE(Find<QLineEdit>(app.Window(), "txtName")->text(), QString(255, 'x'));
    }

    // The largest rules a file holds, every name at 255 characters: they load, every race and
    // class is listed, and the details and "Why not?" windows open on them.
    void TheLargestLegalRulesLoadAndEveryWindowOpensOnThem() {
        Tolvenar app;
        app.Start();
        // WorstLegalRules is saved as a file and loaded through the chooser, like any other rules
        // file.
        const EditorRules worst = qel::test::WorstLegalRules();
        QVERIFY(SaveGameSystem(worst, app.FilePath("worst.Qel").toStdString()).Ok());
        ChooseRulesFile(app, "worst.Qel", [&](QDialog& chooser) {
            // A name this long is cut to the label's three lines; its tooltip holds it whole.
            QCOMPARE(Find<QLabel>(chooser, "lblSystemName")->toolTip().toStdString(), worst.SystemName);
            Click(chooser, "cmdActivate");
        });
        QVERIFY(app.dialogs.Messages().empty());
        // 255 races and 255 classes are listed. Selecting index 254, the last of each, makes the
        // details window describe the last race and class.
        QCOMPARE(Items(app.Window(), "lstRace").size(), 255);
        Select(app.Window(), "lstRace", 254);
        QCOMPARE(Items(app.Window(), "lstClass").size(), 255);
        Select(app.Window(), "lstClass", 254);
        QString details;
        // The details script copies the window's text and closes the window with Esc.
        app.dialogs.QueueDialog([&](QDialog& window) {
            details = Find<QPlainTextEdit>(window, "txtDetails")->toPlainText();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        Trigger(app.Window(), "itmDetails");
        // The failure output is cut to 300 characters, since the details text is long.
        QVERIFY2(details.contains(QString::fromStdString(worst.Races[254].Name)), qPrintable(details.left(300)));
        QVERIFY(details.contains(QString::fromStdString(worst.Classes[254].Name)));
        bool whyNotShown = false;
        // The Why Not script records whether its text box is visible, then presses OK.
        app.dialogs.QueueDialog([&](QDialog& window) {
            whyNotShown = Find<QWidget>(window, "txtWhyNot")->isVisible();
            Click(window, "cmdOK");
        });
        Trigger(app.Window(), "itmWhyNot");
        QVERIFY(whyNotShown);
        // No queued dialog script is left unanswered.
        QCOMPARE(app.dialogs.Unanswered(), 0);
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

// QTEST_MAIN builds main and runs each private slot of RulesAndExportTest in turn.
QTEST_MAIN(qel::tolvenar::test::RulesAndExportTest)

#include "rules_export_gui_test.moc"
