// The standard save and print dialogs complete a typed folder from the file system. Completing it
// must never open the files in it: a file without an extension in a folder such as /proc can block
// the reader for ever. An inotify watch on a folder of our own sees every file that is opened.
#include <sys/inotify.h>
#include <unistd.h>

#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "gui_test_support.h"
#include "ui/dialog_service.h"
#include "ui/plain_file_icons.h"

using namespace qel::gui_test;

namespace {

constexpr const char* kBlockingName = "kmsg";

// The names of the files opened in the folder since the watch began (the folder itself excluded).
class OpenWatch {
  public:
    explicit OpenWatch(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0 || inotify_add_watch(fd_, folder.toLocal8Bit().constData(), IN_OPEN) < 0)
            throw std::runtime_error("no inotify watch");
    }
    ~OpenWatch() { close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    QStringList OpenedFiles() {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got = read(fd_, buffer, sizeof buffer); got > 0; got = read(fd_, buffer, sizeof buffer)) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && (event->mask & IN_ISDIR) == 0)
                    names << QString::fromLocal8Bit(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

  private:
    int fd_;
};

// Every file-system model the dialog holds, its completers' included, and whether each tells
// icons and types without reading files.
QList<bool> ModelsArePlain(const QWidget& dialog) {
    QList<QFileSystemModel*> models = dialog.findChildren<QFileSystemModel*>();
    for (QCompleter* completer : dialog.findChildren<QCompleter*>())
        if (auto* model = qobject_cast<QFileSystemModel*>(completer->model());
            model != nullptr && !models.contains(model))
            models << model;
    QList<bool> plain;
    for (QFileSystemModel* model : models)
        plain << (dynamic_cast<const qel::ui::PlainFileIcons*>(model->iconProvider()) != nullptr);
    return plain;
}

// Types the folder into the dialog's name box once the dialog runs, gives the completion time to
// list it, then closes the dialog with Esc.
void TypeIntoBoxThenCancel(const QString& boxName, const QString& typed, bool& typedIt, QList<bool>& plain) {
    QTimer::singleShot(0, [boxName, typed, &typedIt, &plain] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr)
            return;
        auto* box = dialog->findChild<QLineEdit*>(boxName);
        if (box != nullptr && box->isEnabled()) {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, typed);
            QTest::qWait(750);
            // One letter more: the completion lists the folder's entries beginning with it.
            QTest::keyClicks(box, QString(kBlockingName).left(1));
            typedIt = box->text() == typed + QString(kBlockingName).left(1);
            QTest::qWait(750);
        }
        plain = ModelsArePlain(*dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

}  // namespace

class FileIconsTest : public QObject {
    Q_OBJECT

  private slots:
    void typingAFolderOpensNoFileInIt_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("boxName");
        QTest::newRow("save") << "save"
                              << "fileNameEdit";
        QTest::newRow("print to file") << "print"
                                       << "filename";
    }

    void typingAFolderOpensNoFileInIt() {
        QFETCH(QString, dialog);
        QFETCH(QString, boxName);
        QTemporaryDir folder;
        qel::gui_input::WriteFile(folder.filePath(kBlockingName),
                                  "no extension, so only its bytes could tell its type\n");
        qel::gui_input::WriteFile(folder.filePath("other"), "a second one\n");
        OpenWatch watch(folder.path());
        qel::ui::QtDialogService service;
        bool typed = false;
        QList<bool> plain;
        TypeIntoBoxThenCancel(boxName, folder.path() + "/", typed, plain);
        if (dialog == "save") {
            QCOMPARE(service.ChooseSaveFile(nullptr, "Save as PDF", QDir::tempPath(), "PDF files (*.pdf)"), QString());
        } else {
            QPrinter printer;
            printer.setOutputFileName(QDir(QDir::tempPath()).filePath("sheet.pdf"));
            QVERIFY(!service.ChoosePrinter(nullptr, printer));
        }
        QVERIFY2(typed, "the folder was typed into the name box");
        QCOMPARE(watch.OpenedFiles(), QStringList());
        // The completion of the print dialog lists nothing on this platform, so the watch alone
        // cannot see its provider at work there.
        QVERIFY(!plain.isEmpty());
        QCOMPARE(plain, QList<bool>(plain.size(), true));
    }
};

QTEST_MAIN(FileIconsTest)
#include "file_icons_test.moc"
