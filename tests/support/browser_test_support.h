// Driving the drive, folder and file lists of the choosers as the player does: by mouse clicks on
// the rows, double-clicks and keys; and reading back what they show.
#pragma once

#include <sys/stat.h>
#include <unistd.h>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTest>
#include <stdexcept>
#include <string>

#include "gui_input.h"

namespace qel::browser_test {

inline QListWidgetItem* Entry(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        throw std::runtime_error("no entry " + text.toStdString() + " in " + list->objectName().toStdString());
    list->scrollToItem(found.first());
    return found.first();
}

inline void ClickEntry(QListWidget* list, const QString& text, Qt::KeyboardModifiers keys = {}) {
    gui_input::ClickRow(list, list->row(Entry(list, text)), keys);
}

inline void DoubleClickEntry(QListWidget* list, const QString& text) {
    gui_input::DoubleClickRow(list, list->row(Entry(list, text)));
}

using gui_input::Entries;
using gui_input::PressKeys;
using gui_input::TabWalk;
using gui_input::WriteFile;

inline QString Chosen(const QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

inline void MakeFolder(const QString& path) {
    if (!QDir().mkpath(path))
        throw std::runtime_error("cannot make the test folder " + path.toStdString());
}

inline void MakePipe(const QString& path) {
    if (mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        throw std::runtime_error("cannot make the named pipe " + path.toStdString());
}

// Kills the test program if it is still inside the guarded lines after some seconds: a window that
// opens a named pipe would otherwise wait for a writer for ever.
class Watchdog {
  public:
    explicit Watchdog(unsigned seconds) { alarm(seconds); }
    ~Watchdog() { alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

}  // namespace qel::browser_test
