// The desktop's documents folder as the window finds it and hands it to the engine.
#include <QTemporaryDir>
#include <QtTest>

#include "generator/ui/documents_folder.h"

namespace qel::tolvenar::test {

class DocumentsFolderTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test and points HOME and XDG_CONFIG_HOME into one temporary folder, so the
    // lookup reads only files the tests write. The folder is a member shared by both tests, so
    // user-dirs.dirs is removed here to keep one test's file from reaching the next.
    void init() {
        QVERIFY(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path() + "/.config"));
        QVERIFY(QDir(home_.path()).mkpath(".config"));
        QFile::remove(home_.path() + "/.config/user-dirs.dirs");
    }

    void aLocalisedNameFromTheDesktopsSettingsIsUsed() {
        QFile dirs(home_.path() + "/.config/user-dirs.dirs");
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // The value is written with $HOME, so the expected result is the temporary home followed
        // by /Dokumente, and the leading comment line must not stop the setting from being read.
        dirs.write("# written by the desktop\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
        dirs.close();
        QCOMPARE(QString::fromStdString(DesktopDocumentsFolder().string()), home_.path() + "/Dokumente");
    }

    void withoutTheDesktopsSettingsItIsDocumentsInHome() {
        // With init having removed user-dirs.dirs, the result falls back to Documents under HOME.
        QCOMPARE(QString::fromStdString(DesktopDocumentsFolder().string()), home_.path() + "/Documents");
    }

  private:
    QTemporaryDir home_;
};

}  // namespace qel::tolvenar::test

QTEST_GUILESS_MAIN(qel::tolvenar::test::DocumentsFolderTest)
#include "documents_folder_test.moc"
