#include "tolvenar_gui_support.h"

#include <unistd.h>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

namespace qel::tolvenar::test {

void QueuedRandom::QueueScores(std::initializer_list<int> totals) {
    for (int total : totals)
        for (int face : {total / 3, (total + 1) / 3, (total + 2) / 3})
            queue.push_back((face - 0.5) / 6);
}

Tolvenar::Tolvenar() : previousFolder_(QDir::currentPath()) {
    QDir::setCurrent(folder_.path());
    window_ = std::make_unique<MainWindow>(random, clock, dialogs);
}

Tolvenar::~Tolvenar() {
    window_.reset();
    QDir::setCurrent(previousFolder_);
}

void Tolvenar::Start() {
    window_->StartUp();
    window_->show();
}

void Tolvenar::WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(FilePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test file " + name.toStdString());
}

void ClickItem(const QObject& window, const QString& listName, int row) {
    QListWidget* list = Find<QListWidget>(window, listName);
    QListWidgetItem* item = list->item(row);
    if (item == nullptr)
        throw std::runtime_error("no row " + std::to_string(row) + " in " + listName.toStdString());
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

void Click(const QObject& window, const QString& name) {
    QAbstractButton* button = Find<QAbstractButton>(window, name);
    if (!button->isVisible())
        throw std::runtime_error("the button " + name.toStdString() + " is not on the screen");
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void PressKey(const QObject& window, const QString& name, int key, Qt::KeyboardModifiers modifiers) {
    QWidget* control = Find<QWidget>(window, name);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, static_cast<Qt::Key>(key), modifiers);
}

QStringList TabWalk(QWidget& window) {
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        throw std::runtime_error("the window " + window.objectName().toStdString() + " did not become active");
    QStringList visited;
    QWidget* first = QApplication::focusWidget();
    for (QWidget* control = first; control != nullptr && visited.size() < 60;) {
        visited << control->objectName();
        QTest::keyClick(control, Qt::Key_Tab);
        control = QApplication::focusWidget();
        if (control == first)
            break;
    }
    return visited;
}

long long ResidentBytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

QStringList Items(const QObject& window, const QString& listName) {
    QStringList items;
    QListWidget* list = Find<QListWidget>(window, listName);
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

int SelectedRow(const QObject& window, const QString& listName) {
    QList<QListWidgetItem*> selected = Find<QListWidget>(window, listName)->selectedItems();
    return selected.isEmpty() ? -1 : Find<QListWidget>(window, listName)->row(selected.first());
}

int RowOf(const QObject& window, const QString& listName, const QString& text) {
    return static_cast<int>(Items(window, listName).indexOf(text));
}

Message LastMessage(const ui::ScriptedDialogService& dialogs) {
    return dialogs.Messages().empty() ? Message{} : dialogs.Messages().back();
}

}  // namespace qel::tolvenar::test

namespace qel::tolvenar::test {
namespace {

// Opens the menu the player sees the action in, as a mouse does, and returns it.
QMenu* OpenMenuHolding(QAction* action) {
    for (QObject* holder : action->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(holder);
        if (menu == nullptr)
            continue;
        for (QObject* outer : menu->menuAction()->associatedObjects()) {
            if (auto* bar = qobject_cast<QMenuBar*>(outer)) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
            } else if (auto* parentMenu = qobject_cast<QMenu*>(outer)) {
                OpenMenuHolding(menu->menuAction());
                QTest::mouseClick(parentMenu, Qt::LeftButton, {},
                                  parentMenu->actionGeometry(menu->menuAction()).center());
            } else {
                continue;
            }
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
                throw std::runtime_error("the menu holding " + action->objectName().toStdString() + " did not open");
            return menu;
        }
    }
    throw std::runtime_error("no menu shows " + action->objectName().toStdString());
}

}  // namespace

void Trigger(const QObject& window, const QString& name) {
    QAction* action = Find<QAction>(window, name);
    QMenu* menu = OpenMenuHolding(action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    // A disabled item leaves its menu open; the player would close it with Esc.
    if (menu->isVisible())
        menu->close();
}

}  // namespace qel::tolvenar::test
