// frmFiles: what the load-mode label says about a file, and the save-mode name box.
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "editor/ui/files_window.h"
#include "gui_test_support.h"

using namespace qel::gui_test;
using qel::editor::FileDialogMode;
using qel::editor::ui::FilesWindow;

// Each test builds its own temporary folder and a fresh editor state; confirming here makes the
// chosen file the state's current file, and the red label is judged by the style sheet rather than
// the palette.
class FilesWindowTest : public QObject {
    Q_OBJECT

  private:
    // QVERIFY returns only from this helper, so a failed open marks the test failed while the
    // calling test goes on.
    static void WriteFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Clicks the named file in File1 once the list has been read.
    static void ClickFile(FilesWindow& window, const QString& name) {
        auto* list = Find<QListView>(window, "File1");
        QModelIndex found;
        // The list's rows can appear after the window is built, so the search for the exact name
        // under the list's root is retried until a match turns up or the wait runs out.
        QTRY_VERIFY((found = list->model()
                                 ->match(list->rootIndex().model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                         name, 1, Qt::MatchExactly)
                                 .value(0))
                        .isValid());
        // The file is chosen by setting the current index rather than with a mouse event.
        list->setCurrentIndex(found);
    }

    // Clicks a folder in Dir1 by its name (the list indents the way down with blanks).
    static void ClickFolder(FilesWindow& window, const QString& name) {
        auto* list = Find<QListWidget>(window, "Dir1");
        // The folder entries carry leading blanks, so matching on the name's end finds "sub" under
        // its indent.
        QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchEndsWith);
        QVERIFY(!found.isEmpty());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    }

    static QStringList Listed(FilesWindow& window) {
        auto* list = Find<QListView>(window, "File1");
        QStringList names;
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            names << list->model()->index(row, 0, list->rootIndex()).data().toString();
        // Sorting makes the comparison independent of the order the model gives its rows.
        names.sort();
        return names;
    }

  private slots:
    void theLabelTellsWhatTheClickedFileIs_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("red");
        QTest::newRow("good") << "good.Qel"
                              << "Caf\u00e9 & Co" << false;
        QTest::newRow("foreign") << "foreign.qel"
                                 << "Not a valid Qel system file" << true;
        QTest::newRow("empty") << "empty.QEL"
                               << "File format not recognised" << true;
        QTest::newRow("later version") << "future.Qel"
                                       << "Not supported by version 2.00 of Qel" << true;
    }

    void theLabelTellsWhatTheClickedFileIs() {
        QFETCH(QString, file);
        QTemporaryDir folder;
        WriteFile(folder, "good.Qel", "Qel Game System Format 2\r\nCaf\xe9 & Co\r\n");
        WriteFile(folder, "foreign.qel", "Dear diary\r\n");
        WriteFile(folder, "empty.QEL", "");
        WriteFile(folder, "future.Qel", "Qel System Format 3\r\nLater\r\n");
        WriteFile(folder, "notes.txt", "Qel Game System Format 2\r\nNot listed\r\n");
        WriteFile(folder, ".hidden.Qel", "Qel System 1\r\nHidden\r\n");
        qel::editor::EditorState state = qel::editor::StartEditor();
        // This window takes the editor state, which it changes when the player confirms.
        FilesWindow window(state, FileDialogMode::Load, folder.path(), nullptr);
        QCOMPARE(window.windowTitle(), QString("Load game system"));
        QCOMPARE(Find<QLabel>(window, "lblSystemName")->text(), QString("No file selected"));
        QVERIFY(!Find<QWidget>(window, "cmdActivate")->isEnabled());
        ClickFile(window, file);
        auto* label = Find<QLabel>(window, "lblSystemName");
        QTEST(label->text(), "label");
        QFETCH(bool, red);
        // A red label carries #ff0000 in its style sheet; every other label must not.
        QCOMPARE(label->styleSheet().contains("#ff0000"), red);
        QCOMPARE(Find<QWidget>(window, "cmdActivate")->isEnabled(), !red);
        // The listing is polled because it fills in later; this window lists .hidden.Qel but still
        // leaves out notes.txt.
        QTRY_COMPARE(Listed(window),
                     QStringList({".hidden.Qel", "empty.QEL", "foreign.qel", "future.Qel", "good.Qel"}));
    }

    void anotherFolderTakesBackTheChoiceInLoadModeOnly() {
        QTemporaryDir folder;
        WriteFile(folder, "good.Qel", "Qel System 1\r\nOld\r\n");
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        qel::editor::EditorState state = qel::editor::StartEditor();
        FilesWindow load(state, FileDialogMode::Load, folder.path(), nullptr);
        ClickFile(load, "good.Qel");
        // Here a file whose header is "Qel System 1" can be loaded, so the confirm button turns
        // on.
        QVERIFY(Find<QWidget>(load, "cmdActivate")->isEnabled());
        // A single click on the folder moves the window into it, as Folder() then shows.
        ClickFolder(load, "sub");
        QCOMPARE(load.Folder(), folder.filePath("sub"));
        QCOMPARE(Find<QLabel>(load, "lblSystemName")->text(), QString("No file selected"));
        QVERIFY(!Find<QWidget>(load, "cmdActivate")->isEnabled());

        FilesWindow save(state, FileDialogMode::Save, folder.path(), nullptr);
        ClickFile(save, "good.Qel");
        QCOMPARE(Text(save, "txtFileName"), QString("good.Qel"));
        // The folder is changed by calling SetFolder directly; the typed name survives it.
        save.SetFolder(folder.filePath("sub"));
        QCOMPARE(Text(save, "txtFileName"), QString("good.Qel"));
        QVERIFY(Find<QWidget>(save, "cmdActivate")->isEnabled());
    }

    void theSaveButtonNeedsAPlainName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("plain") << "rules" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("colon") << "c:rules" << false;
        QTest::newRow("slash") << "sub/rules" << false;
    }

    void theSaveButtonNeedsAPlainName() {
        QFETCH(QString, name);
        QTemporaryDir folder;
        qel::editor::EditorState state = qel::editor::StartEditor();
        FilesWindow window(state, FileDialogMode::Save, folder.path(), nullptr);
        QCOMPARE(window.windowTitle(), QString("Save as..."));
        Type(window, "txtFileName", "something");
        Type(window, "txtFileName", name);
        // Only "rules" enables the button; an empty box or a name with a slash, a backslash or a
        // colon does not.
        QTEST(Find<QWidget>(window, "cmdActivate")->isEnabled(), "enabled");
    }

    void confirmingMakesTheFileCurrent() {
        QTemporaryDir folder;
        qel::editor::EditorState state = qel::editor::StartEditor();
        FilesWindow window(state, FileDialogMode::Save, folder.path(), nullptr);
        Type(window, "txtFileName", "mine");
        Click(window, "cmdActivate");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // The typed "mine" becomes the current file with ".Qel" added, joined to the folder with a
        // forward slash.
        QCOMPARE(QString::fromStdString(state.CurrentFile()), folder.path() + "/mine.Qel");
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test.
QTEST_MAIN(FilesWindowTest)
#include "files_window_test.moc"
