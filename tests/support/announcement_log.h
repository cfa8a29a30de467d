// Hears what the windows tell a screen reader while it lives (ui/announcements.h), as a bridge
// would: each change with what the control is then called and described as. Both programs'
// window tests use it; QAccessible itself stays silent on the offscreen platform.
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QString>
#include <QWidget>
#include <vector>

#include "ui/announcements.h"

namespace qel::accessibility {

struct Announcement {
    QAccessible::Event Kind;
    QString Control;  // object name
    QString Name;     // the accessible name when it was announced
    QString Description;
};

class AnnouncementLog {
  public:
    AnnouncementLog() {
        Heard().clear();
        ui::ListenToAnnouncements(&Record);
    }
    ~AnnouncementLog() { ui::ListenToAnnouncements(nullptr); }
    AnnouncementLog(const AnnouncementLog&) = delete;
    AnnouncementLog& operator=(const AnnouncementLog&) = delete;

    const std::vector<Announcement>& All() const { return Heard(); }
    void Clear() { Heard().clear(); }

    // The announcements of one control, of one kind.
    std::vector<Announcement> Of(const QString& control, QAccessible::Event kind) const {
        std::vector<Announcement> found;
        for (const Announcement& heard : Heard())
            if (heard.Control == control && heard.Kind == kind)
                found.push_back(heard);
        return found;
    }

  private:
    static std::vector<Announcement>& Heard() {
        static std::vector<Announcement> heard;
        return heard;
    }
    static void Record(QAccessibleEvent* event) {
        QAccessibleInterface* node = event->accessibleInterface();
        Heard().push_back({event->type(), event->object() != nullptr ? event->object()->objectName() : QString(),
                           node != nullptr ? node->text(QAccessible::Name) : QString(),
                           node != nullptr ? node->text(QAccessible::Description) : QString()});
    }
};

}  // namespace qel::accessibility
