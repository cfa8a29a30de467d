// Menus and their items as both programs build them: each carries an object name, so tests and
// style sheets find it as they find a control.
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace qel::ui {

// A menu of the bar; the menu and the bar's item that opens it share the name.
QMenu* AddMenu(QMenuBar* bar, const QString& caption, const char* name);

QAction* AddItem(QMenu* menu, const QString& caption, const QString& name, const QKeySequence& shortcut = {});

// An item whose check mark is its state.
QAction* AddCheckItem(QMenu* menu, const QString& caption, const QString& name);

}  // namespace qel::ui
