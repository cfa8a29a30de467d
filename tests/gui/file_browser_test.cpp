// The drive, folder and file lists both programs' choosers are built from, driven by mouse and
// keyboard inside a dialog with a default button.
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "browser_test_support.h"
#include "ui/browser_lists.h"
#include "ui/drive_list.h"
#include "ui/file_browser.h"

using namespace qel::browser_test;
using qel::ui::FileBrowser;

namespace {

// A chooser as the programs lay one out: the lists and a default OK button that Enter would press.
class Chooser : public QDialog {
  public:
    explicit Chooser(const QString& folder) : browser(this, "*.Qel", FileBrowser::DriveFailure::ShowDriveOfFolder) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(browser.Drives());
        layout->addWidget(browser.Path());
        layout->addWidget(browser.Folders());
        layout->addWidget(browser.Files());
        auto* ok = new QPushButton("&OK", this);
        ok->setDefault(true);
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        browser.Start(folder);
        show();
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }

    QListWidget* Folders() const { return browser.Folders(); }
    QListWidget* Files() const { return browser.Files(); }

    FileBrowser browser;
};

}  // namespace

class FileBrowserTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        top_ = std::make_unique<QTemporaryDir>();
        QVERIFY(top_->isValid());
        MakeFolder(Path("a/a/inner"));
        MakeFolder(Path("a/b"));
        MakeFolder(Path("a/.secret"));
        WriteFile(Path("a/outer.Qel"), "Qel System 1\r\nOuter\r\n");
        WriteFile(Path("a/a/inner.Qel"), "Qel System 1\r\nInner\r\n");
    }

    // One action opens one folder: a double-click on ".." goes up one level, and on a folder that
    // holds a folder of the same name goes down one; Enter does the same and confirms nothing.
    void oneFolderPerAction_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("opened");
        QTest::newRow("double-click ..") << false << ".."
                                         << "";
        QTest::newRow("double-click same name") << false << "a"
                                                << "a/a";
        QTest::newRow("Enter on ..") << true << ".."
                                     << "";
        QTest::newRow("Enter on same name") << true << "a"
                                            << "a/a";
    }

    void oneFolderPerAction() {
        QFETCH(bool, byKeyboard);
        QFETCH(QString, entry);
        QFETCH(QString, opened);
        Chooser chooser(Path("a"));
        QCOMPARE(Entries(chooser.Folders()), QStringList({"..", "a", "b"}));
        if (byKeyboard) {
            chooser.Folders()->setFocus();
            // The highlight starts on the first entry; Down moves it to the second.
            if (entry != "..")
                PressKeys(chooser.Folders(), {Qt::Key_Down});
            QCOMPARE(Chosen(chooser.Folders()), entry);
            PressKeys(chooser.Folders(), {Qt::Key_Return});
        } else {
            DoubleClickEntry(chooser.Folders(), entry);
        }
        QCOMPARE(chooser.browser.Folder(), QDir::cleanPath(Path(opened)));
        QCOMPARE(chooser.result(), int(QDialog::Rejected));
        QVERIFY(chooser.isVisible());
    }

    void goingUpHighlightsTheFolderLeft() {
        Chooser chooser(Path("a/b"));
        DoubleClickEntry(chooser.Folders(), "..");
        QCOMPARE(chooser.browser.Folder(), Path("a"));
        QCOMPARE(Chosen(chooser.Folders()), QString("b"));
        QCOMPARE(chooser.browser.Path()->toolTip(), QDir::toNativeSeparators(Path("a")));
    }

    // A click or an arrow key only highlights a folder; the open folder stays.
    void highlightingOpensNothing() {
        Chooser chooser(Path("a"));
        ClickEntry(chooser.Folders(), "b");
        PressKeys(chooser.Folders(), {Qt::Key_Up, Qt::Key_End, Qt::Key_Home});
        QCOMPARE(chooser.browser.Folder(), Path("a"));
        QCOMPARE(Entries(chooser.Files()), QStringList({"outer.Qel"}));
    }

    // Only the open folder's own rules files are listed: never a folder, a pipe, a hidden file, nor
    // anything of a folder passed through on the way.
    void theFileListHoldsRegularFilesOfTheOpenFolderOnly() {
        const QString folder = Path("mixed");
        MakeFolder(folder + "/folder.Qel");
        MakeFolder(folder + "/.hidden");
        MakePipe(folder + "/x.Qel");
        WriteFile(folder + "/.dot.Qel", "Qel System 1\r\nHidden\r\n");
        WriteFile(folder + "/Upper.QEL", "");
        WriteFile(folder + "/lower.qel", "");
        WriteFile(folder + "/notes.txt", "");
        QVERIFY(QFile::link(folder + "/x.Qel", folder + "/to-pipe.Qel"));
        QVERIFY(QFile::link(folder + "/lower.qel", folder + "/to-lower.Qel"));
        Watchdog watchdog(20);
        Chooser chooser(Path("a/a"));
        DoubleClickEntry(chooser.Folders(), "..");
        DoubleClickEntry(chooser.Folders(), "..");
        DoubleClickEntry(chooser.Folders(), "mixed");
        DoubleClickEntry(chooser.Folders(), "folder.Qel");
        DoubleClickEntry(chooser.Folders(), "..");
        QCOMPARE(chooser.browser.Folder(), folder);
        QCOMPARE(Entries(chooser.Files()), QStringList({"lower.qel", "to-lower.Qel", "Upper.QEL"}));
        QCOMPARE(Entries(chooser.Folders()), QStringList({"..", "folder.Qel"}));
        QVERIFY(Chosen(chooser.Files()).isEmpty());
    }

    // However the player moves the choice, the file list announces the chosen file once.
    void everyWayOfChoosingAnnouncesTheFile_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << "alpha.Qel";
        QTest::newRow("Down Down") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "beta.Qel";
        QTest::newRow("End") << QList<int>{Qt::Key_End} << "gamma.Qel";
        QTest::newRow("End Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << "alpha.Qel";
        QTest::newRow("typed letter") << QList<int>{Qt::Key_G} << "gamma.Qel";
        QTest::newRow("Up") << QList<int>{Qt::Key_Up} << "alpha.Qel";
        QTest::newRow("Page Down") << QList<int>{Qt::Key_PageDown} << "gamma.Qel";
        QTest::newRow("Space") << QList<int>{Qt::Key_Space} << "alpha.Qel";
    }

    void everyWayOfChoosingAnnouncesTheFile() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        MakeFolder(Path("three"));
        for (const char* name : {"alpha.Qel", "beta.Qel", "gamma.Qel"})
            WriteFile(Path("three") + "/" + name, "");
        Chooser chooser(Path("three"));
        QSignalSpy announced(chooser.browser.Files(), &qel::ui::FileList::FileChosen);
        // Tabbing in chooses nothing: the first key does.
        chooser.Files()->setFocus(Qt::TabFocusReason);
        QVERIFY(announced.isEmpty());
        for (int key : keys)
            PressKeys(chooser.Files(), {key});
        QCOMPARE(Chosen(chooser.Files()), chosen);
        QVERIFY(!announced.isEmpty());
        QCOMPARE(announced.constLast().at(0).toString(), chosen);
        QCOMPARE(announced.size(), keys.size());
    }

    void aClickOnTheChosenFileChoosesItAgain() {
        Chooser chooser(Path("a"));
        QSignalSpy announced(chooser.browser.Files(), &qel::ui::FileList::FileChosen);
        ClickEntry(chooser.Files(), "outer.Qel");
        QCOMPARE(announced.size(), 1);
        ClickEntry(chooser.Files(), "outer.Qel");
        QCOMPARE(announced.size(), 2);
        QSignalSpy doubled(chooser.browser.Files(), &qel::ui::FileList::FileDoubleClicked);
        DoubleClickEntry(chooser.Files(), "outer.Qel");
        QCOMPARE(doubled.size(), 1);
        QCOMPARE(doubled.constFirst().at(0).toString(), QString("outer.Qel"));
    }

    // A list of one choice cannot be emptied by the player.
    void theChoiceStays_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("how");
        for (const char* list : {"File1", "Dir1"})
            for (const char* how : {"Ctrl+click", "Ctrl+Space", "click below the entries"})
                QTest::addRow("%s, %s", list, how) << list << how;
    }

    void theChoiceStays() {
        QFETCH(QString, list);
        QFETCH(QString, how);
        Chooser chooser(Path("a"));
        auto* view = chooser.findChild<QListWidget*>(list);
        const QString entry = list == "File1" ? "outer.Qel" : "b";
        ClickEntry(view, entry);
        QCOMPARE(Chosen(view), entry);
        if (how == "Ctrl+click")
            ClickEntry(view, entry, Qt::ControlModifier);
        else if (how == "Ctrl+Space")
            PressKeys(view, {Qt::Key_Space}, Qt::ControlModifier);
        else
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, {10, view->viewport()->height() - 5});
        QCOMPARE(Chosen(view), entry);
    }

    // The drive list answers the keyboard as it does the mouse: the drive chosen is opened.
    void aDriveChosenByKeyboardIsOpened() {
        Chooser chooser(Path("a"));
        auto* drives = chooser.browser.Drives();
        const QStringList roots = qel::ui::DriveRoots();
        if (roots.size() < 2)
            QSKIP("the home folder is the root folder here: there is only one drive to choose");
        QCOMPARE(drives->Drive(), roots.at(qel::ui::DriveOfFolder(roots, Path("a"))));
        drives->setFocus();
        // Home opens the first drive unless it is shown already; End then opens the last.
        PressKeys(drives, {Qt::Key_Home, Qt::Key_End});
        QCOMPARE(chooser.browser.Folder(), roots.last());
        QCOMPARE(drives->Drive(), roots.last());
        PressKeys(drives, {Qt::Key_Home});
        QCOMPARE(chooser.browser.Folder(), roots.first());
        QCOMPARE(drives->Drive(), roots.first());
    }

    // A drive that cannot be entered puts the drive list back, silently; the open folder stays.
    void aDriveThatCannotBeEnteredIsNotKept() {
        const QByteArray home = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(Path("gone-home")));
        Chooser chooser(Path("a"));
        qputenv("HOME", home);
        auto* drives = chooser.browser.Drives();
        QCOMPARE(drives->itemText(drives->count() - 1), Path("gone-home"));
        const QString shown = drives->Drive();
        drives->setFocus();
        PressKeys(drives, {Qt::Key_End});
        QCOMPARE(drives->Drive(), shown);
        QCOMPARE(chooser.browser.Folder(), Path("a"));
    }

    void aFolderThatHasGoneOpensTheHomeFolder() {
        Chooser chooser(Path("no/such/folder"));
        QCOMPARE(chooser.browser.Folder(), QDir::cleanPath(QDir::homePath()));
    }

  private:
    QString Path(const QString& relative) const { return QDir::cleanPath(top_->path() + "/" + relative); }

    std::unique_ptr<QTemporaryDir> top_;
};

QTEST_MAIN(FileBrowserTest)
#include "file_browser_test.moc"
