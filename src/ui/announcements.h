// What a screen reader is told about a change the player did not move the keyboard to: a score
// that a roll rewrote, the points a step left, a refusal that appeared, the odds of a choice.
// Each function sends the matching accessibility event through QAccessible, which passes it on to
// the platform's bridge when one listens.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace qel::ui {

// Names the control as it is spoken ("Str 18") and, when that differs from the name it had, tells
// assistive technology the name changed.
void AnnounceName(QWidget& control, const QString& spoken);

// Describes the control (a state its text alone does not say, "over the limit") and announces a
// changed description.
void AnnounceDescription(QWidget& control, const QString& description);

// A refusal or warning that has just appeared in the control.
void AnnounceAlert(QWidget& control);

// Receives every event the functions above send, whether or not QAccessible is active; QAccessible
// drops its events while no bridge listens (on the offscreen platform, or a desktop without an
// assistive technology), so this is where an in-process check hears the windows. Nullptr stops it.
using AnnouncementListener = void (*)(QAccessibleEvent* event);
void ListenToAnnouncements(AnnouncementListener listener);

}  // namespace qel::ui
