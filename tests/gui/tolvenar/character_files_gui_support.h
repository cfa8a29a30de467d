// What the tests of Tolvenar's character files share: a home of their own and the shortcuts, beside
// what the main window shows of a character (shown_character.h).
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "shown_character.h"
#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {

// A home of the test's own for the file windows, with its documents folder. (The window tests start
// Tolvenar without a state folder: what it remembers lasts for the test alone.)
class TestHome {
  public:
    TestHome() {
        if (!home_.isValid())
            throw std::runtime_error("no temporary folder for the home");
        qputenv("HOME", QFile::encodeName(home_.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.path() + "/.config"));
        QDir(home_.path()).mkpath("Documents");
    }
    QString Path() const { return home_.path(); }
    // The folder Save character... proposes: Tolvenar inside the documents folder.
    QString CharacterFolder() const { return home_.path() + "/Documents/Tolvenar"; }
    // Each test starts without the folder.
    void Clear() const { QDir(CharacterFolder()).removeRecursively(); }

  private:
    QTemporaryDir home_;
};

// A shortcut pressed while the main window has the keyboard.
inline void PressShortcut(Tolvenar& app, Qt::Key key) {
    Activate(app.Window());
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
}

inline QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// A race and class other than the first of each list, and a name typed into the box.
inline void MakeCharacter(Tolvenar& app, const QString& name, const QString& race, const QString& klass) {
    Select(app.Window(), "lstRace", RowOf(app.Window(), "lstRace", race));
    Select(app.Window(), "lstClass", RowOf(app.Window(), "lstClass", klass));
    Type(app.Window(), "txtName", name);
}

// Opens the Character menu by Alt+C and closes it again by Esc, as a player who only looks.
inline void LookIntoCharacterMenu(Tolvenar& app) {
    ChooseFromCharacterMenu(app, Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // and the menu bar lets go
}

inline QStringList RecentItems(Tolvenar& app) {
    QStringList captions;
    for (QAction* item : Find<QMenu>(app.Window(), "mnuRecentCharacter")->actions())
        captions << item->text();
    return captions;
}

}  // namespace qel::tolvenar::test
