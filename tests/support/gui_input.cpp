/*
 * Puts the window on screen before a click or key reaches it, then drives controls with QTest
 * mouse and key events aimed where each control is drawn, and reads back list rows, box texts and
 * label texts. Find resolves each named control and throws when it is absent. ShowOnScreen and
 * Activate run before the clicks and keys that need a drawn or active window. A menu item is
 * reached by recursively opening each enclosing menu, outermost first. A helper that cannot finish
 * throws std::runtime_error, which fails the test.
 */
#include "gui_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWindow>
#include <string>

namespace qel::gui_input {

void ShowOnScreen(QWidget* control) {
    QWidget* window = control->window();
    if (!window->isVisible())
        window->show();
    // Waiting runs the event loop, which a click on a window already on screen must not do: a
    // person's click does not let pending events run first.
    if (window->windowHandle() != nullptr && window->windowHandle()->isExposed())
        return;
    // Only a window that is not yet exposed gets here, usually one just shown above; a timeout
    // throws rather than letting clicks land on nothing.
    if (!QTest::qWaitForWindowExposed(window))
        throw std::runtime_error("the window never showed");
}

void Activate(QWidget* control) {
    ShowOnScreen(control);
    QApplication::setActiveWindow(control->window());
    // The wait makes sure activation has happened before any keys follow; a window that never
    // becomes active throws instead of letting keys go to another window.
    if (!QTest::qWaitForWindowActive(control->window()))
        throw std::runtime_error("the window " + control->window()->objectName().toStdString() +
                                 " never became active");
}

QPoint ClickPoint(QAbstractButton* button) {
    auto* check = qobject_cast<QCheckBox*>(button);
    if (check == nullptr)
        return button->rect().center();
    // The style's click rectangle covers the indicator and the caption, so its centre hits the
    // check box even when the widget is laid out wider than what it draws.
    QStyleOptionButton option;
    option.initFrom(check);
    option.text = check->text();
    return check->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, check).center();
}

void Click(const QObject& window, const QString& name) {
    auto* button = Find<QAbstractButton>(window, name);
    if (!button->window()->isVisible())
        ShowOnScreen(button);
    // The window is shown first, so a button still invisible here is hidden itself or inside a
    // hidden parent, and clicking it would be meaningless.
    if (!button->isVisible())
        throw std::runtime_error("the button " + name.toStdString() + " is not on the screen");
    QTest::mouseClick(button, Qt::LeftButton, {}, ClickPoint(button));
}

void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

namespace {

QPoint RowCentre(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    if (item == nullptr)
        throw std::runtime_error("no row " + std::to_string(row) + " in " + list->objectName().toStdString());
    // The order matters: the list is shown and scrolled before visualItemRect is read, so the
    // point is where the row is drawn now.
    ShowOnScreen(list);
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

}  // namespace

void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers) {
    // The click goes to the viewport, the widget that receives the mouse events for the rows.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, RowCentre(list, row));
}

void DoubleClickRow(QListWidget* list, int row) {
    const QPoint centre = RowCentre(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

void Select(const QObject& window, const QString& listName, int row) {
    ClickRow(Find<QListWidget>(window, listName), row);
}

QStringList Entries(const QListWidget* list) {
    QStringList entries;
    for (int row = 0; row < list->count(); ++row)
        entries << list->item(row)->text();
    return entries;
}

QStringList Items(const QObject& window, const QString& listName) {
    return Entries(Find<QListWidget>(window, listName));
}

int SelectedRow(const QObject& window, const QString& listName) {
    auto* list = Find<QListWidget>(window, listName);
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // Only the first of selectedItems counts, so with several rows selected this is that item's
    // row; with none it is -1.
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void Type(const QObject& window, const QString& name, const QString& text) {
    auto* box = Find<QLineEdit>(window, name);
    Activate(box);
    // The click gives the box the focus, and Ctrl+A then selects everything so that the typed keys
    // replace the old text.
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    // An empty text is entered as Delete, which erases the selection; typing an empty string would
    // leave the old text in place.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

QString Text(const QObject& window, const QString& name) {
    return Find<QLineEdit>(window, name)->text();
}

QString LabelText(const QObject& window, const QString& name) {
    return Find<QLabel>(window, name)->text();
}

void Choose(const QObject& window, const QString& comboName, int item) {
    auto* combo = Find<QComboBox>(window, comboName);
    ShowOnScreen(combo);
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* popup = combo->view();
    // The popup is its own window, so the wait is on that window; Home then starts from row 0, and
    // item Down presses reach row item (item 2 is Home, Down, Down).
    if (!QTest::qWaitForWindowExposed(popup->window()))
        throw std::runtime_error("the drop-down list " + comboName.toStdString() + " never opened");
    QTest::keyClick(popup, Qt::Key_Home);
    for (int step = 0; step < item; ++step)
        QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    // This catches an item out of range or a choice the combo did not take.
    if (combo->currentIndex() != item)
        throw std::runtime_error("the drop-down list " + comboName.toStdString() + " did not take the choice");
}

void PressKeys(QWidget* control, std::initializer_list<int> keys, Qt::KeyboardModifiers modifiers) {
    for (int key : keys)
        QTest::keyClick(control, Qt::Key(key), modifiers);
}

QStringList TabWalk(QWidget& window, int limit) {
    Activate(&window);
    QStringList visited;
    // The walk starts from whatever has the focus after activation; when nothing has it, the
    // result is empty.
    QWidget* first = QApplication::focusWidget();
    for (QWidget* control = first; control != nullptr && visited.size() < limit;) {
        visited << control->objectName();
        QTest::keyClick(control, Qt::Key_Tab);
        control = QApplication::focusWidget();
        // Only a return to the first control ends the walk early, so a cycle that never comes back
        // to it stops after limit names.
        if (control == first)
            break;
    }
    return visited;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failed open and a short write both throw; WriteOnly empties any existing file first.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test file " + path.toStdString());
}

namespace {

// Opens the menu the user sees the action in, as a mouse does, and returns it.
QMenu* OpenMenuHolding(QAction* action) {
    // Every widget the action was added to is tried, and a menu's own menuAction shows where that
    // menu itself sits.
    for (QObject* holder : action->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(holder);
        if (menu == nullptr)
            continue;
        for (QObject* outer : menu->menuAction()->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(outer)) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
            } else if (auto* parentMenu = qobject_cast<QMenu*>(outer)) {
                // For a submenu, the recursion first opens the chain of menus above it, then the
                // click on the submenu's entry in its parent opens it.
                OpenMenuHolding(menu->menuAction());
                QTest::mouseClick(parentMenu, Qt::LeftButton, {},
                                  parentMenu->actionGeometry(menu->menuAction()).center());
            } else {
                // Holders other than a menu bar or a menu are skipped.
                continue;
            }
            // The first holder that opens is returned; when no holder shows the action, the throw
            // below fails the test.
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
                throw std::runtime_error("the menu holding " + action->objectName().toStdString() + " did not open");
            return menu;
        }
    }
    throw std::runtime_error("no menu shows " + action->objectName().toStdString());
}

}  // namespace

void Trigger(const QObject& window, const QString& name) {
    auto* action = Find<QAction>(window, name);
    QMenu* menu = OpenMenuHolding(action);
    // The click lands on the centre of the action's entry in the menu just opened.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    // A disabled item leaves its menu open; the user would close it with Esc.
    if (menu->isVisible())
        menu->close();
}

}  // namespace qel::gui_input
