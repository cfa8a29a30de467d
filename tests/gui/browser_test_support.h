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

namespace qel::browser_test {

inline QListWidgetItem* Entry(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        throw std::runtime_error("no entry " + text.toStdString() + " in " + list->objectName().toStdString());
    list->scrollToItem(found.first());
    return found.first();
}

inline QPoint Centre(QListWidget* list, const QString& text) {
    return list->visualItemRect(Entry(list, text)).center();
}

inline void ClickEntry(QListWidget* list, const QString& text, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, Centre(list, text));
}

// A double-click reaches a window as a click and then the double-click event; QTest's mouseDClick
// on a widget sends only the latter.
inline void DoubleClickEntry(QListWidget* list, const QString& text) {
    const QPoint centre = Centre(list, text);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

// The keys, one after another, each pressed and released on the control.
inline void PressKeys(QWidget* control, std::initializer_list<int> keys, Qt::KeyboardModifiers modifiers = {}) {
    for (int key : keys)
        QTest::keyClick(control, Qt::Key(key), modifiers);
}

inline QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries;
}

inline QString Chosen(const QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

// The object names of the controls the focus visits from the one that has it, Tab by Tab, until it
// comes back (at most limit steps).
inline QStringList TabWalk(QWidget& window, int limit = 12) {
    QStringList visited;
    QWidget* start = window.focusWidget();
    if (start == nullptr)
        return visited;
    visited << start->objectName();
    for (int step = 0; step < limit; ++step) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        if (window.focusWidget() == start)
            break;
        visited << window.focusWidget()->objectName();
    }
    return visited;
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test file " + path.toStdString());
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
