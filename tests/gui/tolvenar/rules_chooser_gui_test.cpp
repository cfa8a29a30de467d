// "Choose Custom Rules" driven by mouse and keyboard: which file the label names and which one
// "&Activate" installs.
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <cstdlib>

#include "browser_test_support.h"
#include "rules/builtin_rules.h"
#include "rules/rules_conversion.h"
#include "rules/rules_writer.h"
#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {
namespace {

using namespace qel::browser_test;

QListWidget* List(const QDialog& dialog, const QString& name) {
    return Find<QListWidget>(dialog, name);
}

void Press(const QDialog& dialog, const QString& button) {
    QTest::mouseClick(Find<QPushButton>(dialog, button), Qt::LeftButton);
}

bool Enabled(const QDialog& dialog, const QString& button) {
    return Find<QPushButton>(dialog, button)->isEnabled();
}

// Red, shaded so that it reads on the dialog.
bool LabelIsRed(const QDialog& dialog) {
    return WrittenReadablyIn(*Find<QLabel>(dialog, "lblSystemName"), 0);
}

// Runs the script in the next "Choose Custom Rules", opened on the test folder.
void InRulesChooser(Tolvenar& app, std::function<void(QDialog&)> script) {
    app.Session().SetRulesFolder(app.Folder().toStdString());
    app.dialogs.QueueDialog([script](QDialog& chooser) {
        QCOMPARE(chooser.objectName(), QString("frmSystem"));
        script(chooser);
    });
    Trigger(app.Window(), "itmCustomSys");
    QVERIFY(app.dialogs.AllUsed());
}

class RulesChooserTest : public QObject {
    Q_OBJECT

  private:
    // The built-in rules under another name, as the editor writes them.
    static void WriteRules(const QString& path, const std::string& systemName) {
        EditorRules rules = EditorRulesFrom(BuildBuiltInRules());
        rules.SystemName = systemName;
        QVERIFY(SaveGameSystem(rules, path.toStdString()).Ok());
    }

    // Two good rules files, three that cannot be used, and a subfolder with one more.
    static void WriteRulesFiles(const Tolvenar& app) {
        WriteRules(app.FilePath("alpha.Qel"), "Alpha & Co");
        WriteRules(app.FilePath("beta.qel"), "Beta");
        app.WriteFile("empty.QEL", "");
        app.WriteFile("later.Qel", "Qel Game System Format 9\r\nLater\r\n");
        app.WriteFile("plain.Qel", "Dear diary\r\n");
        app.WriteFile(".hidden.Qel", "Qel System 1\r\nHidden\r\n");
        MakeFolder(app.FilePath("sub"));
        MakeFolder(app.FilePath(".secret"));
        WriteRules(app.FilePath("sub/gamma.Qel"), "Gamma");
    }

  private slots:
    // However the player moves the choice in the file list, the label names the file chosen and
    // "&Activate" goes with it.
    void theLabelFollowsTheChoice_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("usable");
        const QList<int> none;
        QTest::newRow("click, good") << "alpha.Qel" << none << "Alpha & Co" << true;
        QTest::newRow("click, other good") << "beta.qel" << none << "Beta" << true;
        QTest::newRow("click, empty") << "empty.QEL" << none << "File format not recognised" << false;
        QTest::newRow("click, later") << "later.Qel" << none << "Not supported by version 2.10 of Qel" << false;
        QTest::newRow("click, plain") << "plain.Qel" << none << "Not a valid Qel rules file" << false;
        QTest::newRow("click then Down") << "alpha.Qel" << QList<int>{Qt::Key_Down} << "Beta" << true;
        QTest::newRow("click then Up") << "later.Qel" << QList<int>{Qt::Key_Up} << "File format not recognised"
                                       << false;
        QTest::newRow("Down") << "" << QList<int>{Qt::Key_Down} << "Alpha & Co" << true;
        QTest::newRow("End") << "" << QList<int>{Qt::Key_End} << "Not a valid Qel rules file" << false;
        QTest::newRow("End Home") << "" << QList<int>{Qt::Key_End, Qt::Key_Home} << "Alpha & Co" << true;
        QTest::newRow("typed letter") << "" << QList<int>{Qt::Key_B} << "Beta" << true;
    }

    void theLabelFollowsTheChoice() {
        QFETCH(QString, clicked);
        QFETCH(QList<int>, keys);
        QFETCH(QString, label);
        QFETCH(bool, usable);
        Tolvenar app;
        app.Start();
        WriteRulesFiles(app);
        InRulesChooser(app, [&](QDialog& chooser) {
            QCOMPARE(Entries(List(chooser, "File1")),
                     QStringList({"alpha.Qel", "beta.qel", "empty.QEL", "later.Qel", "plain.Qel"}));
            QCOMPARE(LabelText(chooser, "lblSystemName"), QString("No file selected"));
            QVERIFY(!Enabled(chooser, "cmdActivate"));
            if (!clicked.isEmpty())
                ClickEntry(List(chooser, "File1"), clicked);
            for (int key : keys)
                PressKeys(List(chooser, "File1"), {key});
            QCOMPARE(LabelText(chooser, "lblSystemName"), label);
            QCOMPARE(LabelIsRed(chooser), !usable);
            QCOMPARE(Enabled(chooser, "cmdActivate"), usable);
            // Esc leaves everything as it was.
            PressKeys(List(chooser, "File1"), {Qt::Key_Escape});
            QVERIFY(!chooser.isVisible());
        });
        QCOMPARE(app.Window().windowTitle(), QString("Tolvenar v2.10"));
        QCOMPARE(QString::fromStdString(app.Session().RulesFolder()), app.Folder());
    }

    // What is installed is the file the label names: after the arrows moved the choice, Enter
    // installs the file moved to; a double-click installs the file double-clicked.
    void theFileTheLabelNamesIsInstalled_data() {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("title");
        QTest::newRow("click, Down, Enter")
            << false << QList<int>{Qt::Key_Down, Qt::Key_Return} << "Tolvenar v2.10 - Beta";
        QTest::newRow("click, Enter") << false << QList<int>{Qt::Key_Return} << "Tolvenar v2.10 - Alpha & Co";
        QTest::newRow("double-click") << true << QList<int>{} << "Tolvenar v2.10 - Alpha & Co";
    }

    void theFileTheLabelNamesIsInstalled() {
        QFETCH(bool, byDoubleClick);
        QFETCH(QList<int>, keys);
        Tolvenar app;
        app.Start();
        WriteRulesFiles(app);
        InRulesChooser(app, [&](QDialog& chooser) {
            if (byDoubleClick)
                DoubleClickEntry(List(chooser, "File1"), "alpha.Qel");
            else
                ClickEntry(List(chooser, "File1"), "alpha.Qel");
            for (int key : keys)
                PressKeys(List(chooser, "File1"), {key});
            QCOMPARE(chooser.result(), int(QDialog::Accepted));
        });
        QTEST(app.Window().windowTitle(), "title");
    }

    // Folders open one per action; opening one takes back the choice of a file, and Enter in the
    // folder list installs nothing.
    void foldersOpenOneAtATime() {
        Tolvenar app;
        app.Start();
        WriteRulesFiles(app);
        MakeFolder(app.FilePath("sub/sub"));
        InRulesChooser(app, [&](QDialog& chooser) {
            QListWidget* folders = List(chooser, "Dir1");
            QVERIFY(Entries(folders).contains("sub"));
            QVERIFY(!Entries(folders).contains(".secret"));
            ClickEntry(List(chooser, "File1"), "beta.qel");
            QVERIFY(Enabled(chooser, "cmdActivate"));
            ClickEntry(folders, "sub");
            QVERIFY(Enabled(chooser, "cmdActivate"));
            PressKeys(folders, {Qt::Key_Return});
            QVERIFY(chooser.isVisible());
            QCOMPARE(Entries(List(chooser, "File1")), QStringList({"gamma.Qel"}));
            QCOMPARE(Entries(folders), QStringList({"..", "sub"}));
            QCOMPARE(LabelText(chooser, "lblSystemName"), QString("No file selected"));
            QVERIFY(!Enabled(chooser, "cmdActivate"));
            DoubleClickEntry(folders, "sub");
            QCOMPARE(Entries(List(chooser, "File1")), QStringList());
            DoubleClickEntry(folders, "..");
            QCOMPARE(Entries(List(chooser, "File1")), QStringList({"gamma.Qel"}));
            DoubleClickEntry(List(chooser, "File1"), "gamma.Qel");
        });
        QCOMPARE(app.Window().windowTitle(), QString("Tolvenar v2.10 - Gamma"));
        QCOMPARE(QString::fromStdString(app.Session().RulesFolder()), app.FilePath("sub") + "/");
    }

    void aPipeIsListedNowhere() {
        Tolvenar app;
        app.Start();
        WriteRulesFiles(app);
        MakePipe(app.FilePath("x.Qel"));
        Watchdog watchdog(20);
        InRulesChooser(app, [&](QDialog& chooser) {
            QVERIFY(!Entries(List(chooser, "File1")).contains("x.Qel"));
            QVERIFY(!Entries(List(chooser, "Dir1")).contains("x.Qel"));
            PressKeys(List(chooser, "File1"), {Qt::Key_End});
            QCOMPARE(Chosen(List(chooser, "File1")), QString("plain.Qel"));
        });
    }

    // The cursor starts in the file list; Tab goes round the folders, the drives below them, the
    // files on the right, then the bottom row from left to right.
    void theRulesChooserTabsAsItIsLaidOut() {
        Tolvenar app;
        app.Start();
        WriteRulesFiles(app);
        InRulesChooser(app, [&](QDialog& chooser) {
            QCOMPARE(chooser.focusWidget(), List(chooser, "File1"));
            PressKeys(chooser.focusWidget(), {Qt::Key_Down});
            QCOMPARE(TabWalk(chooser), QStringList({"File1", "cmdActivate", "cmbCancel", "Dir1", "Drive1"}));
        });
    }

    // In a folder without rules files the cursor starts on the highlighted folder, where Enter
    // opens it; with rules files it starts in the file list.
    void theRulesChooserStartsWhereEnterWorks() {
        Tolvenar app;
        app.Start();
        MakeFolder(app.FilePath("house rules"));
        WriteRules(app.FilePath("house rules/house.Qel"), "House");
        InRulesChooser(app, [&](QDialog& chooser) {
            QVERIFY(Entries(List(chooser, "File1")).isEmpty());
            QCOMPARE(chooser.focusWidget(), List(chooser, "Dir1"));
            QCOMPARE(List(chooser, "Dir1")->currentItem()->text(), QString(".."));
            PressKeys(chooser.focusWidget(), {Qt::Key_Return});
            QVERIFY(chooser.isVisible());
            QVERIFY(Entries(List(chooser, "Dir1")).contains(QFileInfo(app.Folder()).fileName()));
            Press(chooser, "cmbCancel");
        });
        app.Session().SetRulesFolder(app.FilePath("house rules").toStdString());
        app.dialogs.QueueDialog([](QDialog& chooser) {
            QCOMPARE(chooser.focusWidget(), List(chooser, "File1"));
            Press(chooser, "cmbCancel");
        });
        Trigger(app.Window(), "itmCustomSys");
        QVERIFY(app.dialogs.AllUsed());
    }

    // The highlighted folder is drawn pale while the file list has the keyboard, and in the full
    // highlight once the folder list has it.
    void theFolderListShowsWhenItHasTheKeyboard() {
        Tolvenar app;
        app.Start();
        WriteRulesFiles(app);
        InRulesChooser(app, [&](QDialog& chooser) {
            chooser.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&chooser));
            QListWidget* folders = List(chooser, "Dir1");
            QCOMPARE(QApplication::focusWidget(), List(chooser, "File1"));
            const QRect row = folders->visualItemRect(folders->currentItem());
            const QPoint beside(row.right() - 10, row.center().y());
            const QColor pale = folders->viewport()->grab().toImage().pixelColor(beside);
            ClickEntry(folders, "..");
            QCOMPARE(QApplication::focusWidget(), folders);
            const QColor full = folders->viewport()->grab().toImage().pixelColor(beside);
            const int difference = std::abs(pale.red() - full.red()) + std::abs(pale.green() - full.green()) +
                                   std::abs(pale.blue() - full.blue());
            QVERIFY2(difference >= 60, qPrintable(pale.name() + " and " + full.name()));
            Press(chooser, "cmbCancel");
        });
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::RulesChooserTest)

#include "rules_chooser_gui_test.moc"
