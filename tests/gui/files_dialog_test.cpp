// frmFiles driven by mouse and keyboard: what the load-mode label says about the file chosen, what
// loads and what is saved, and where the cursor goes.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "browser_test_support.h"
#include "editor/ui/files_dialog.h"
#include "gui_test_support.h"

using namespace qel::gui_test;
using namespace qel::browser_test;
using qel::editor::FileDialogMode;
using qel::quillorn::FilesDialog;

namespace {

// How the player moves to the file "good.Qel", the second of the folder's files.
enum class Choice { Click, DoubleClick, Keys, TypedLetter };

}  // namespace

// Each test opens its own FilesDialog on one shared folder through Open, acts on it with real
// mouse and key events, and reads the outcome from the controls, result() and ChosenPath().
class FilesDialogTest : public QObject {
    Q_OBJECT

  private:
    // Shared by every test in the class; init empties and refills it before each test, so a file
    // one test adds, such as the pipe, never reaches the next.
    QTemporaryDir folder_;

    // Tests compare what the window hands back, and its Folder(), against paths built here.
    QString Path(const QString& name) const { return folder_.filePath(name); }

    // A window on the test folder, shown and active as the program shows it.
    std::unique_ptr<FilesDialog> Open(FileDialogMode mode, const QString& folder = {}) {
        // An empty folder argument means the test folder, so most tests pass only the mode.
        auto window = std::make_unique<FilesDialog>(mode, folder.isEmpty() ? folder_.path() : folder, nullptr);
        window->show();
        window->activateWindow();
        // Key presses go to the active window, so the test waits for activation first; it throws
        // because QVERIFY returns without a value and cannot be used in a function that returns
        // the window.
        if (!QTest::qWaitForWindowActive(window.get()))
            throw std::runtime_error("the file window never became active");
        return window;
    }

    // The path the window hands back; empty while none is confirmed.
    static QString HandedBack(const FilesDialog& window) {
        // A missing choice becomes an empty string, so the rows that expect nothing loaded can
        // compare against an empty QString.
        return QString::fromStdString(window.ChosenPath().value_or(std::string()));
    }
    static QListWidget* Files(const FilesDialog& window) { return Find<QListWidget>(window, "File1"); }
    static QListWidget* Folders(const FilesDialog& window) { return Find<QListWidget>(window, "Dir1"); }
    static QLabel* Label(const FilesDialog& window) { return Find<QLabel>(window, "lblSystemName"); }
    // Tests treat the confirm button's enabled state as whether the dialog would accept what is
    // chosen or typed.
    static bool ConfirmEnabled(const FilesDialog& window) {
        return Find<QPushButton>(window, "cmdActivate")->isEnabled();
    }
    static void PressButton(const FilesDialog& window, const QString& name) {
        // A real click, so the button reacts exactly as it does for the player.
        QTest::mouseClick(Find<QPushButton>(window, name), Qt::LeftButton);
    }

  private slots:
    void init() {
        // Removing and rebuilding the folder gives every test the same listing in the same order:
        // empty.QEL, foreign.qel, future.Qel, good.Qel.
        QDir(folder_.path()).removeRecursively();
        MakeFolder(folder_.path());
        WriteFile(Path("empty.QEL"), "");
        WriteFile(Path("foreign.qel"), "Dear diary\r\n");
        WriteFile(Path("future.Qel"), "Qel System Format 3\r\nLater\r\n");
        // Only this header is accepted, so good.Qel is the one loadable file; the test expects the
        // single byte in its second line to show as the accented letter in the label.
        WriteFile(Path("good.Qel"), "Qel Game System Format 2\r\nCaf\xe9 & Co\r\n");
        // The right header under another extension: it must stay out of the list.
        WriteFile(Path("notes.txt"), "Qel Game System Format 2\r\nNot listed\r\n");
        // A name starting with a dot: the list at the test below leaves it out.
        WriteFile(Path(".hidden.Qel"), "Qel System 1\r\nHidden\r\n");
        MakeFolder(Path("sub"));
        WriteFile(Path("sub/deeper.Qel"), "Qel System 1\r\nDeeper\r\n");
    }

    // An empty key list means the file is clicked; otherwise only the keys move the cursor.
    void theLabelTellsWhatTheChosenFileIs_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("red");
        const QList<int> none;
        QTest::newRow("click, good") << none << "good.Qel"
                                     << "Caf\u00e9 & Co" << false;
        QTest::newRow("click, foreign") << none << "foreign.qel"
                                        << "Not a valid Qel system file" << true;
        QTest::newRow("click, empty") << none << "empty.QEL"
                                      << "File format not recognised" << true;
        QTest::newRow("click, later version") << none << "future.Qel"
                                              << "Not supported by version 2.00 of Qel" << true;
        // With no file chosen yet, Down lands on the first file, End on the last, and End then Up
        // on the one before it.
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << "empty.QEL"
                              << "File format not recognised" << true;
        QTest::newRow("End") << QList<int>{Qt::Key_End} << "good.Qel"
                             << "Caf\u00e9 & Co" << false;
        QTest::newRow("End Up") << QList<int>{Qt::Key_End, Qt::Key_Up} << "future.Qel"
                                << "Not supported by version 2.00 of Qel" << true;
        // A typed letter jumps to the first file starting with it, so F finds foreign.qel ahead of
        // future.Qel.
        QTest::newRow("typed letter") << QList<int>{Qt::Key_F} << "foreign.qel"
                                      << "Not a valid Qel system file" << true;
    }

    void theLabelTellsWhatTheChosenFileIs() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, file);
        QFETCH(bool, red);
        auto window = Open(FileDialogMode::Load);
        QCOMPARE(window->windowTitle(), QString("Load game system"));
        QCOMPARE(Label(*window)->text(), QString("No file selected"));
        QVERIFY(!ConfirmEnabled(*window));
        // Only files with the extension in any letter case are listed, without hidden ones,
        // notes.txt or the folder sub.
        QCOMPARE(Entries(Files(*window)), QStringList({"empty.QEL", "foreign.qel", "future.Qel", "good.Qel"}));
        if (keys.isEmpty())
            ClickEntry(Files(*window), file);
        for (int key : keys)
            PressKeys(Files(*window), {key});
        QCOMPARE(Chosen(Files(*window)), file);
        QTEST(Label(*window)->text(), "label");
        const QColor written = Label(*window)->palette().color(QPalette::WindowText);
        // QColor gives a hue of -1 for black and grey, so only a coloured text with hue 0, a red,
        // counts as red here.
        QCOMPARE(written.hue() == 0 && written.saturation() > 0, red);
        // A file marked red cannot be loaded, so the confirm button stays off exactly when the
        // label is red.
        QCOMPARE(ConfirmEnabled(*window), !red);
    }

    // A double-click loads a good file and does nothing to a bad one; Enter loads the file the
    // label names.
    void aGoodFileIsLoadedByDoubleClickOrEnter_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("loads");
        QTest::newRow("double-click, good") << "good.Qel" << false << true;
        QTest::newRow("double-click, foreign") << "foreign.qel" << false << false;
        QTest::newRow("Enter, good") << "good.Qel" << true << true;
        // The label names empty.QEL as unrecognised, so Enter there must not accept.
        QTest::newRow("Enter, empty") << "empty.QEL" << true << false;
    }

    void aGoodFileIsLoadedByDoubleClickOrEnter() {
        QFETCH(QString, file);
        QFETCH(bool, byEnter);
        QFETCH(bool, loads);
        auto window = Open(FileDialogMode::Load);
        if (byEnter) {
            ClickEntry(Files(*window), file);
            PressKeys(Files(*window), {Qt::Key_Return});
        } else {
            DoubleClickEntry(Files(*window), file);
        }
        // The dialog counts as having loaded only when it ended as Accepted, and then it hands
        // back the full path of the file.
        QCOMPARE(window->result() == QDialog::Accepted, loads);
        QCOMPARE(HandedBack(*window), loads ? Path(file) : QString());
    }

    // In load mode, entering another folder drops the choice; in save mode the typed name stays,
    // and with it the confirm button.
    void anotherFolderTakesBackTheChoiceInLoadModeOnly() {
        auto load = Open(FileDialogMode::Load);
        ClickEntry(Files(*load), "good.Qel");
        QVERIFY(ConfirmEnabled(*load));
        DoubleClickEntry(Folders(*load), "sub");
        QCOMPARE(load->Folder(), Path("sub"));
        QCOMPARE(Entries(Files(*load)), QStringList({"deeper.Qel"}));
        QCOMPARE(Label(*load)->text(), QString("No file selected"));
        QVERIFY(!ConfirmEnabled(*load));

        auto save = Open(FileDialogMode::Save);
        ClickEntry(Files(*save), "good.Qel");
        // In save mode, choosing a file copies its name into the name box.
        QCOMPARE(Text(*save, "txtFileName"), QString("good.Qel"));
        DoubleClickEntry(Folders(*save), "sub");
        QCOMPARE(Text(*save, "txtFileName"), QString("good.Qel"));
        QVERIFY(ConfirmEnabled(*save));
    }

    // Only the player's choosing a file replaces a typed name: moving through folders does not,
    // a click on the file already chosen does.
    void aTypedNameStaysUntilAFileIsChosen() {
        auto window = Open(FileDialogMode::Save);
        QTest::keyClicks(Find<QLineEdit>(*window, "txtFileName"), "mine");
        DoubleClickEntry(Folders(*window), "sub");
        // The ".." entry goes back up, so the window ends in the folder it opened on.
        DoubleClickEntry(Folders(*window), "..");
        QCOMPARE(Text(*window, "txtFileName"), QString("mine"));
        ClickEntry(Files(*window), "future.Qel");
        QCOMPARE(Text(*window, "txtFileName"), QString("future.Qel"));
        // The box now reads "future.Qel2"; clicking the same file again puts back its plain name.
        QTest::keyClicks(Find<QLineEdit>(*window, "txtFileName"), "2");
        ClickEntry(Files(*window), "future.Qel");
        QCOMPARE(Text(*window, "txtFileName"), QString("future.Qel"));
        // Up moves from future.Qel to foreign.qel, the file before it in the list, and the box
        // follows.
        PressKeys(Files(*window), {Qt::Key_Up});
        QCOMPARE(Text(*window, "txtFileName"), QString("foreign.qel"));
        // Enter in the list saves under the name in the box.
        PressKeys(Files(*window), {Qt::Key_Return});
        QCOMPARE(window->result(), int(QDialog::Accepted));
        // The name already ends in the extension, so nothing is added, unlike "mine" in
        // confirmingHandsBackThePath.
        QCOMPARE(HandedBack(*window), Path("foreign.qel"));
    }

    // Enter in the folder list opens the folder and never presses the confirm button.
    void enterInTheFolderListOpensWithoutConfirming_data() {
        // The mode is stored as an int, so the data column needs no registered type for the enum.
        QTest::addColumn<int>("mode");
        QTest::newRow("load") << int(FileDialogMode::Load);
        QTest::newRow("save") << int(FileDialogMode::Save);
    }

    void enterInTheFolderListOpensWithoutConfirming() {
        QFETCH(int, mode);
        auto window = Open(FileDialogMode(mode));
        ClickEntry(Files(*window), "good.Qel");
        QVERIFY(ConfirmEnabled(*window));
        // A click puts the cursor on sub, so Enter acts on that folder.
        ClickEntry(Folders(*window), "sub");
        PressKeys(Folders(*window), {Qt::Key_Return});
        QCOMPARE(window->Folder(), Path("sub"));
        QVERIFY(window->isVisible());
        // Nothing ever closed the dialog, so result() still holds Rejected, and the earlier choice
        // of good.Qel is not handed back.
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(!window->ChosenPath());
    }

    // A named pipe is neither a file nor a folder to choose, and never blocks the window.
    void aPipeIsListedNowhere() {
        // The pipe carries the extension, so only its kind keeps it out of the list; opening a
        // pipe to read can block until a writer comes, hence the watchdog before the window opens.
        MakePipe(Path("x.Qel"));
        Watchdog watchdog(20);
        auto window = Open(FileDialogMode::Load);
        QVERIFY(!Entries(Files(*window)).contains("x.Qel"));
        QVERIFY(!Entries(Folders(*window)).contains("x.Qel"));
        PressKeys(Files(*window), {Qt::Key_End});
        // x.Qel would sort after good.Qel, so End landing on good.Qel shows the pipe is not
        // listed.
        QCOMPARE(Chosen(Files(*window)), QString("good.Qel"));
    }

    void theCursorStartsWhereThePlayerActsFirst_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("walk");
        // The walk starts at the control that has the focus when the window opens and lists each
        // control Tab reaches.
        QTest::newRow("load") << int(FileDialogMode::Load) << "File1"
                              << QStringList({"File1", "cmdActivate", "cmbCancel", "Dir1", "Drive1"});
        QTest::newRow("save") << int(FileDialogMode::Save) << "txtFileName"
                              << QStringList({"txtFileName", "cmbCancel", "Dir1", "Drive1", "File1", "cmdActivate"});
    }

    // Tab goes round as the controls are laid out: the folders, the drives below them, the files
    // on the right, then the bottom row from left to right.
    void theCursorStartsWhereThePlayerActsFirst() {
        QFETCH(int, mode);
        auto window = Open(FileDialogMode(mode));
        QTEST(window->focusWidget()->objectName(), "first");
        // A typed name goes where the player expects it.
        if (FileDialogMode(mode) == FileDialogMode::Save) {
            QTest::keyClicks(window->focusWidget(), "typed");
            QCOMPARE(Text(*window, "txtFileName"), QString("typed"));
        } else {
            // Choosing a file turns the confirm button on; Tab skips disabled controls, so
            // cmdActivate would otherwise be missing from the walk, as it would in save mode
            // without the typed name.
            PressKeys(window->focusWidget(), {Qt::Key_End});
        }
        QTEST(TabWalk(*window), "walk");
    }

    // A name that cannot be used leaves Save unavailable; the line under the name says why,
    // except for an empty box.
    void theSaveButtonNeedsAPlainName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain") << "rules" << true << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("backslash") << "a\\b" << false << "A file name cannot contain a slash, a backslash or a colon.";
        QTest::newRow("colon") << "c:rules" << false << "A file name cannot contain a slash, a backslash or a colon.";
        QTest::newRow("slash") << "sub/rules" << false << "A file name cannot contain a slash, a backslash or a colon.";
        // The extension is ignored when judging blanks, so " .Qel" gets the same refusal as a box
        // of blanks.
        QTest::newRow("blanks") << "   " << false << "A file name needs more than blanks.";
        QTest::newRow("a blank and the extension") << " .Qel" << false << "A file name needs more than blanks.";
        // The extension alone leaves a name that starts with a dot, and that is refused for its
        // own reason.
        QTest::newRow("the extension alone") << ".Qel" << false << "A name that begins with a dot makes a hidden file.";
    }

    void theSaveButtonNeedsAPlainName() {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QFETCH(QString, reason);
        auto window = Open(FileDialogMode::Save);
        QCOMPARE(window->windowTitle(), QString("Save as..."));
        // The window's size is recorded so that showing or hiding the refusal line can be checked
        // not to resize it.
        const QSize size = window->size();
        // Filling the box first means the empty row really clears a box that held a name.
        Type(*window, "txtFileName", "something");
        Type(*window, "txtFileName", name);
        QCOMPARE(ConfirmEnabled(*window), enabled);
        auto* refusal = Find<QLabel>(*window, "lblFileNameRefusal");
        // A hidden refusal line counts as no reason, which is what the plain and the empty rows
        // expect.
        QCOMPARE(refusal->isVisible() ? refusal->text() : QString(), reason);
        QCOMPARE(window->size(), size);
        // Enter, which presses the default button, does not save under such a name either.
        QTest::keyClick(Find<QLineEdit>(*window, "txtFileName"), Qt::Key_Return);
        // The window closes and hands back a path only for a name the confirm button accepts.
        QCOMPARE(window->isVisible(), !enabled);
        QCOMPARE(window->ChosenPath().has_value(), enabled);
    }

    void confirmingHandsBackThePath() {
        auto window = Open(FileDialogMode::Save);
        QTest::keyClicks(Find<QLineEdit>(*window, "txtFileName"), "mine");
        PressButton(*window, "cmdActivate");
        QCOMPARE(window->result(), int(QDialog::Accepted));
        // A name typed without the extension is handed back with ".Qel" added.
        QCOMPARE(HandedBack(*window), Path("mine.Qel"));
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test, with init before each
// one.
QTEST_MAIN(FilesDialogTest)
#include "files_dialog_test.moc"
