/*
 * Adds menus and items to a menu bar, giving each object a name so that lookups by object name
 * find it.
 */
#include "ui/menu_items.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace qel::ui {

QMenu* AddMenu(QMenuBar* bar, const QString& caption, const char* name) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* AddItem(QMenu* menu, const QString& caption, const QString& name, const QKeySequence& shortcut) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    return item;
}

QAction* AddCheckItem(QMenu* menu, const QString& caption, const QString& name) {
    // A check item gets no shortcut: AddItem's default empty sequence leaves none set.
    QAction* item = AddItem(menu, caption, name);
    item->setCheckable(true);
    return item;
}

}  // namespace qel::ui
