/*
 * Sends accessibility events for controls and copies each one to a single file-wide listener. Name
 * and description announcements send nothing when the value is unchanged. An alert is always sent,
 * and it also goes to QAccessible after the listener hears it.
 */
#include "ui/announcements.h"

#include <QWidget>

namespace qel::ui {
namespace {

// Only one listener is held at a time; each ListenToAnnouncements call replaces it.
AnnouncementListener listener = nullptr;

void Tell(QAccessibleEvent& event) {
    if (listener != nullptr)
        listener(&event);
}

}  // namespace

void AnnounceName(QWidget& control, const QString& spoken) {
    if (control.accessibleName() == spoken)
        return;
    // QWidget sends its own event to an active bridge; this one reaches a listener too.
    control.setAccessibleName(spoken);
    QAccessibleEvent event(&control, QAccessible::NameChanged);
    Tell(event);
}

void AnnounceDescription(QWidget& control, const QString& description) {
    if (control.accessibleDescription() == description)
        return;
    control.setAccessibleDescription(description);
    QAccessibleEvent event(&control, QAccessible::DescriptionChanged);
    Tell(event);
}

void AnnounceAlert(QWidget& control) {
    QAccessibleEvent event(&control, QAccessible::Alert);
    Tell(event);
    QAccessible::updateAccessibility(&event);
}

void ListenToAnnouncements(AnnouncementListener newListener) {
    listener = newListener;
}

}  // namespace qel::ui
