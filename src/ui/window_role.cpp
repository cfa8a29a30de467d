/*
 * Keeps a process-wide set of widget class names and installs, once, an accessibility factory that
 * wraps any widget of a registered class as an accessible with the window role. Objects of any
 * other class, or objects that are not widgets, are left for Qt's other factories.
 */
#include "ui/window_role.h"

#include <QAccessibleWidget>
#include <QSet>
#include <QString>
#include <QWidget>

namespace qel::ui {
namespace {

QSet<QString>& WindowClasses() {
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface* ExposeWindow(const QString& className, QObject* object) {
    if (!WindowClasses().contains(className) || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void ExposeAsWindow(const char* className) {
    // The static initializer runs installFactory only on the first call, so repeated registrations
    // add names without installing the factory twice.
    static const bool installed = (QAccessible::installFactory(ExposeWindow), true);
    Q_UNUSED(installed);
    WindowClasses().insert(QString::fromLatin1(className));
}

}  // namespace qel::ui
