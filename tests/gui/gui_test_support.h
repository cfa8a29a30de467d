// Helpers for driving Quillorn's windows from QtTest: finding controls by their object names,
// typing into them and pressing them.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>
#include <stdexcept>

#include "editor_test_support.h"
#include "rules/editor_model.h"
#include "rules/file_io.h"
#include "rules/rules_writer.h"

namespace qel::gui_test {

// The named control, failing the test (by throwing) when the window has none.
template <class Control>
Control* Find(const QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (control == nullptr)
        throw std::runtime_error("no control named " + name.toStdString());
    return control;
}

// Shows the window holding the control (if it is not shown yet) and waits until it is on screen,
// so that a click lands where the user would see the control.
inline void ShowOnScreen(QWidget* control) {
    QWidget* window = control->window();
    if (!window->isVisible())
        window->show();
    if (!QTest::qWaitForWindowExposed(window))
        throw std::runtime_error("the window never showed");
}

// Makes the control's window the active one, as the user's click on it would, so that keys go
// to it.
inline void Activate(QWidget* control) {
    ShowOnScreen(control);
    QApplication::setActiveWindow(control->window());
    if (!QTest::qWaitForWindowActive(control->window()))
        throw std::runtime_error("the window never became active");
}

// Where the user clicks a button: its middle, or for a check box the middle of its box and
// caption (a check box may be wider than what it draws).
inline QPoint ClickPoint(QAbstractButton* button) {
    auto* check = qobject_cast<QCheckBox*>(button);
    if (check == nullptr)
        return button->rect().center();
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    return check->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, check).center();
}

// A left click on the named button or check box.
inline void Click(const QWidget& window, const QString& name) {
    auto* button = Find<QAbstractButton>(window, name);
    ShowOnScreen(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, ClickPoint(button));
}

// Replaces a box's text as the user does: a click into the box, Ctrl+A, then the keys.
inline void Type(const QWidget& window, const QString& name, const QString& text) {
    QLineEdit* box = Find<QLineEdit>(window, name);
    Activate(box);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

inline QString Text(const QWidget& window, const QString& name) {
    return Find<QLineEdit>(window, name)->text();
}

// A click on a list's row, where the row is drawn.
inline void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = {}) {
    ShowOnScreen(list);
    QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, place.center());
}

// A double-click as the mouse delivers it: a click, then the second press.
inline void DoubleClickRow(QListWidget* list, int row) {
    ClickRow(list, row);
    QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

inline void Select(const QWidget& window, const QString& listName, int row) {
    ClickRow(Find<QListWidget>(window, listName), row);
}

// Chooses an item of a drop-down list: a click opens it, then Home, Down to the item and Enter.
inline void Choose(const QWidget& window, const QString& comboName, int item) {
    auto* combo = Find<QComboBox>(window, comboName);
    ShowOnScreen(combo);
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* popup = combo->view();
    if (!QTest::qWaitForWindowExposed(popup->window()))
        throw std::runtime_error("the drop-down list " + comboName.toStdString() + " never opened");
    QTest::keyClick(popup, Qt::Key_Home);
    for (int step = 0; step < item; ++step)
        QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    if (combo->currentIndex() != item)
        throw std::runtime_error("the drop-down list " + comboName.toStdString() + " did not take the choice");
}

inline QStringList Items(const QWidget& window, const QString& listName) {
    QStringList items;
    QListWidget* list = Find<QListWidget>(window, listName);
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

}  // namespace qel::gui_test

namespace qel::gui_test {

// A class and a race as a new-class and new-race dialog would leave them.
using editor::testing::MakeClass;
using editor::testing::MakeRace;

// Writes the rules as a rules file; the test fails when they cannot be written.
inline void WriteRules(const QString& path, const EditorRules& rules) {
    Result<std::string> bytes = BuildRulesFile(rules);
    if (!bytes || WriteFileAtomically(path.toStdString(), bytes.Value()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace qel::gui_test
