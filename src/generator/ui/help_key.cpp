/*
 * Sends a synthetic F1 key press to the window and waits for it to be handled, so the window's
 * usual F1 handling opens the help.
 */
#include "generator/ui/help_key.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace qel::tolvenar {

void PressHelpKey(QWidget* window) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
}

}  // namespace qel::tolvenar
