// "Choose export folder" driven by mouse and keyboard: which folder OK takes, and what Escape and
// an unreadable drive leave.
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <cstdlib>

#include "browser_test_support.h"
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

// Queues the script for the next dialog and triggers itmFolder, so the script runs while the modal
// chooser is open. AllUsed afterwards checks that the queued script was taken by a dialog.
void InExportFolderChooser(Tolvenar& app, std::function<void(QDialog&)> script) {
    app.dialogs.QueueDialog([script](QDialog& chooser) {
        // A failed QCOMPARE returns only from this lambda, so the script is skipped when another
        // dialog opened.
        QCOMPARE(chooser.objectName(), QString("frmExportFolder"));
        script(chooser);
    });
    Trigger(app.Window(), "itmFolder");
    QVERIFY(app.dialogs.AllUsed());
}

class ExportFolderChooserTest : public QObject {
    Q_OBJECT

  private slots:
    // OK takes the folder that is open, never the one merely highlighted; Enter on a folder opens
    // it and leaves the dialog open.
    void okTakesTheOpenFolder_data() {
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("taken");
        // Each row holds space-separated actions and the folder OK should take, relative to the
        // folder the chooser opens on. An empty path means that folder itself.
        QTest::newRow("click only") << "click"
                                    << "";
        QTest::newRow("double-click") << "double"
                                      << "sheets";
        QTest::newRow("Enter") << "enter"
                               << "sheets";
        // Each "enter" clicks sheets and presses Return, which opens it, so the second one
        // descends into the inner sheets made by the test.
        QTest::newRow("Enter twice") << "enter enter"
                                     << "sheets/sheets";
        // Opening sheets and then ".." returns to the opening folder, so OK takes that folder.
        QTest::newRow("down, then ..") << "double up"
                                       << "";
    }

    void okTakesTheOpenFolder() {
        QFETCH(QString, actions);
        QFETCH(QString, taken);
        Tolvenar app;
        app.Start();
        MakeFolder(app.FilePath("sheets/sheets"));
        // A dot folder is made only so the list can be shown to leave it out.
        MakeFolder(app.FilePath(".cache"));
        // The chooser opens on the session's export folder, which is the start of every path in
        // the table.
        app.Session().SetExportFolder(app.Folder().toStdString());
        InExportFolderChooser(app, [&](QDialog& chooser) {
            QListWidget* folders = List(chooser, "Dir1");
            // The folder list has the keyboard as soon as the dialog opens.
            QCOMPARE(chooser.focusWidget(), folders);
            QVERIFY(!Entries(folders).contains(".cache"));
            for (const QString& action : actions.split(' ')) {
                if (action == "click")
                    ClickEntry(folders, "sheets");
                if (action == "double")
                    DoubleClickEntry(folders, "sheets");
                if (action == "up")
                    DoubleClickEntry(folders, "..");
                if (action == "enter") {
                    ClickEntry(folders, "sheets");
                    PressKeys(folders, {Qt::Key_Return});
                    // Return on an entry opens that folder instead of pressing OK, so the dialog
                    // must still be showing.
                    QVERIFY(chooser.isVisible());
                }
            }
            Press(chooser, "cmdOK");
        });
        const QString expected = taken.isEmpty() ? app.Folder() : app.FilePath(taken);
        // The session stores the folder with native separators, so the expected path is converted
        // the same way.
        QCOMPARE(QString::fromStdString(app.Session().ExportFolder()), QDir::toNativeSeparators(expected));
    }

    void escapeKeepsTheExportFolder() {
        Tolvenar app;
        app.Start();
        MakeFolder(app.FilePath("sheets"));
        app.Session().SetExportFolder(app.Folder().toStdString());
        InExportFolderChooser(app, [&](QDialog& chooser) {
            DoubleClickEntry(List(chooser, "Dir1"), "sheets");
            // Escape comes after a folder was opened, so the check shows that the opened folder is
            // discarded.
            PressKeys(List(chooser, "Dir1"), {Qt::Key_Escape});
        });
        QCOMPARE(QString::fromStdString(app.Session().ExportFolder()), app.Folder());
    }

    // A drive that cannot be entered returns the drive list to the drive the dialog opened on,
    // silently, and the open folder stays.
    void anUnreadableDriveGoesBackToTheOpeningDrive() {
        Tolvenar app;
        app.Start();
        app.Session().SetExportFolder(app.Folder().toStdString());
        // HOME is saved, then pointed at a folder that is never created, so the drive list gains
        // an entry that cannot be entered.
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(app.FilePath("gone-home")));
        InExportFolderChooser(app, [&](QDialog& chooser) {
            auto* drives = Find<QComboBox>(chooser, "Drive1");
            const QString opening = drives->currentText();
            QCOMPARE(drives->itemText(drives->count() - 1), app.FilePath("gone-home"));
            // End moves the drive list to its last entry, the unreadable home. The chooser must go
            // back to the opening drive.
            PressKeys(drives, {Qt::Key_End});
            QCOMPARE(drives->currentText(), opening);
            Press(chooser, "cmdOK");
        });
        // Runs after the modal dialog has returned. A failed check inside the script leaves only
        // the lambda, so HOME is restored either way.
        qputenv("HOME", home);
        // No message box was shown for the unreadable drive.
        QVERIFY(app.dialogs.Messages().empty());
        QCOMPARE(QString::fromStdString(app.Session().ExportFolder()), app.Folder());
    }

    void theExportFolderChooserTabsAsItIsLaidOut() {
        Tolvenar app;
        app.Start();
        app.Session().SetExportFolder(app.Folder().toStdString());
        InExportFolderChooser(app, [&](QDialog& chooser) {
            // The Tab walk starts from the folder list, which has the keyboard when the dialog
            // opens.
            QCOMPARE(TabWalk(chooser), QStringList({"Dir1", "cmdOK", "Command1", "Drive1"}));
        });
    }
};

}  // namespace

}  // namespace qel::tolvenar::test

QTEST_MAIN(qel::tolvenar::test::ExportFolderChooserTest)

#include "export_folder_chooser_gui_test.moc"
