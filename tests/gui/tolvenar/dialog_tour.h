// The walk both the accessibility and the large-text tests take through Tolvenar: from the main
// window with a race and a class chosen, every dialog its menus and buttons open, in the order a
// player meets them. Each window is handed to a visitor once its lists and layouts have settled.
#pragma once

#include <QDialog>
#include <functional>
#include <initializer_list>

#include "tolvenar_gui_support.h"

namespace qel::tolvenar::test {

using WindowVisitor = std::function<void(QWidget& window)>;

// Visits the dialog the next command opens, then runs the rest of the script on it.
inline void VisitNext(Tolvenar& app, const WindowVisitor& visit, std::function<void(QDialog&)> then = {}) {
    app.dialogs.QueueDialog([visit, then](QDialog& dialog) {
        QTest::qWait(20);
        visit(dialog);
        if (then)
            then(dialog);
    });
}

// The main window, Details, Why not?, Modify, the rolling method (choosing Roll for, whose dialog
// leaveRollFor closes), the advanced roll of Method VI, then the dialog of each of the last items.
inline void TourDialogsFromMainWindow(Tolvenar& app, const WindowVisitor& visit,
                                      const std::function<void(QDialog&)>& leaveRollFor,
                                      std::initializer_list<const char*> lastItems) {
    QTest::qWait(20);
    visit(app.Window());
    VisitNext(app, visit);
    Trigger(app.Window(), "itmDetails");
    VisitNext(app, visit);
    Trigger(app.Window(), "itmWhyNot");
    VisitNext(app, visit);
    Trigger(app.Window(), "itmModifyCharacter");
    VisitNext(app, visit, [](QDialog& dialog) {
        Click(dialog, "radMethod_6");
        Click(dialog, "cmdOK");
    });
    VisitNext(app, visit, leaveRollFor);
    Trigger(app.Window(), "itmRollingMethod");
    app.Session().SetRollingMethod(5);
    VisitNext(app, visit);
    Click(app.Window(), "cmdReroll");
    for (const char* item : lastItems) {
        VisitNext(app, visit);
        Trigger(app.Window(), item);
    }
}

}  // namespace qel::tolvenar::test
