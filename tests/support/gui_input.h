// Driving the windows of both programs from QtTest as a person does: by mouse clicks where the
// control is drawn, double-clicks as the window system delivers them, menus opened with the mouse,
// and keys; and reading back what the controls show. A helper that cannot do what it says fails
// the test by throwing.
#pragma once

#include <QAbstractButton>
#include <QListWidget>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <initializer_list>
#include <stdexcept>

namespace qel::gui_input {

// The named control, failing the test when the window has none.
template <class Control>
Control* Find(const QObject& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr)
        throw std::runtime_error("no control named " + name.toStdString());
    return control;
}

// Shows the window holding the control (if it is not shown yet) and waits until it is on screen,
// so that a click lands where the user would see the control.
void ShowOnScreen(QWidget* control);
// Makes the control's window the active one, as the user's click on it would, so that keys go to it.
void Activate(QWidget* control);

// Where the user clicks a button: its middle, or for a check box the middle of its box and caption
// (a check box may be wider than what it draws).
QPoint ClickPoint(QAbstractButton* button);
// A left click on the named button or check box (a disabled one ignores it; a hidden one in a
// shown window cannot be clicked at all).
void Click(const QObject& window, const QString& name);

// A double-click as the window system delivers it: press, release, press, double-click, release.
// (QTest::mouseDClick sends the double-click event alone.)
void DoubleClick(QWidget* widget, QPoint at);

// A click on a list's row, where the row is drawn (scrolled into view first).
void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {});
// A click on the row, then the double-click event alone: the choosers' and Quillorn's list tests
// were written against this pair, without the press and release around the double-click event.
void DoubleClickRow(QListWidget* list, int row);
// A click on the named list's row.
void Select(const QObject& window, const QString& listName, int row);
QStringList Entries(const QListWidget* list);
QStringList Items(const QObject& window, const QString& listName);
// The selected row of the named list, or -1.
int SelectedRow(const QObject& window, const QString& listName);

// Replaces a box's text as the user does: a click into the box, Ctrl+A, then the keys.
void Type(const QObject& window, const QString& name, const QString& text);
QString Text(const QObject& window, const QString& name);
QString LabelText(const QObject& window, const QString& name);

// Chooses an item of a drop-down list: a click opens it, then Home, Down to the item and Enter.
void Choose(const QObject& window, const QString& comboName, int item);

// Chooses a menu item with the mouse: a click on its menu's title in the menu bar (and on the
// submenu's item, for an item of a submenu), then a click on the item itself.
void Trigger(const QObject& window, const QString& name);

// The keys, one after another, each pressed and released on the control.
void PressKeys(QWidget* control, std::initializer_list<int> keys, Qt::KeyboardModifiers modifiers = {});

// The object names of the controls Tab visits, from the one that has the focus until Tab comes
// back to it (at most limit steps). The window is made the active window first.
QStringList TabWalk(QWidget& window, int limit = 60);

// Writes a test file, failing the test when it cannot.
void WriteFile(const QString& path, const QByteArray& bytes);

}  // namespace qel::gui_input
