// The keys a program offers a player who works without a mouse, read from its windows as they are
// built, and the keys its help page lists: a test compares the two so that the page cannot fall
// behind the menus. Shared by both programs' window tests.
//
// A key is written as the help page writes it: "Ctrl+R" for a shortcut, "Alt+E" for a menu or a
// control's access key, "Alt+E, F" for an item reached through its menu's access key.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace qel::accessibility {

// Every access key of the window's menu bar, its menus' items (through their menus) and its own
// controls, and every shortcut of the menus' items and of the window, each once, sorted.
QStringList KeysOfWindow(const QWidget& window);

// What the page lists between <kbd> and </kbd> inside its element of id "keys", each once,
// sorted, with "&amp;" read as "&". Empty when the page has no such element.
QStringList KeysListedOnPage(const QString& html);

// How the keys of the window and those of the page differ, in words ("not on the page: Alt+E, F |
// Ctrl+S; on the page, not in the window: Alt+Q"); empty when they are the same keys.
QString KeyListDifferences(const QStringList& inWindow, const QStringList& listed);

// The text of a page bundled in the program's resources, by its "qrc:" address; empty when there
// is no such page.
QString BundledPageText(const QString& address);

}  // namespace qel::accessibility
