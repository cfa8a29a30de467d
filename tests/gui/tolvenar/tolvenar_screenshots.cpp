// Takes a picture of Tolvenar's main window and of every dialog into the folder named by the first
// argument. Run by tools/screenshots-tolvenar under a virtual display.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QRadioButton>

#include "generator/ui/help_topics.h"
#include "tolvenar_gui_support.h"

using namespace qel::tolvenar;
using namespace qel::tolvenar::test;

namespace {

QString g_out;

void Save(QWidget& window, const QString& name) {
    QApplication::processEvents();
    QTest::qWait(300);  // the file lists fill from a thread
    window.grab().save(QDir(g_out).filePath(name + ".png"));
}

// Pictures the dialog the next command opens, then runs the rest of the script on it.
void Picture(Tolvenar& app, const QString& name, std::function<void(QDialog&)> then = {}) {
    app.dialogs.QueueDialog([name, then](QDialog& dialog) {
        Save(dialog, name);
        if (then)
            then(dialog);
    });
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    g_out = argc > 1 ? QString(argv[1]) : QDir::currentPath();
    Tolvenar app;
    app.Start();
    Select(app.Window(), "lstRace", 1);
    Select(app.Window(), "lstClass", 0);
    Save(app.Window(), "frmGenerate");

    Picture(app, "frmDetails");
    emit Find<QMenu>(app.Window(), "mnuCharacter")->aboutToShow();
    Trigger(app.Window(), "itmDetails");
    Picture(app, "frmModify");
    Trigger(app.Window(), "itmModifyCharacter");
    Picture(app, "dlgRollingMethod", [](QDialog& dialog) {
        Click(dialog, "radMethod_6");
        Save(dialog, "dlgRollingMethod_6");
        Click(dialog, "cmdOK");
    });
    Picture(app, "dlgRollFor_empty", [](QDialog& dialog) {
        Select(dialog, "lstForRace", 1);
        Select(dialog, "lstForClass", 1);
        Save(dialog, "dlgRollFor");
        Click(dialog, "cmdCancel");
    });
    Trigger(app.Window(), "itmRollingMethod");
    app.Session().SetRollingMethod(5);
    Picture(app, "frmAdvRoll");
    Click(app.Window(), "cmdReroll");
    app.Session().SetRollingMethod(3);
    Picture(app, "frmAdvRoll_IV");
    Click(app.Window(), "cmdReroll");
    Picture(app, "dlgColours");
    Trigger(app.Window(), "itmColours");
    Picture(app, "frmSystem");
    Trigger(app.Window(), "itmCustomSys");
    Picture(app, "frmExportFolder");
    Trigger(app.Window(), "itmFolder");
    Picture(app, "AboutBox", [](QDialog& dialog) { Click(dialog, "Command1"); });
    Trigger(app.Window(), "itmAbout");

    qel::ui::HelpViewer help(TolvenarHelpBook());
    help.ShowTopic(kHelpWhatsNew);
    Save(help, "help_whats_new");
    help.ShowTopic(kHelpRollingMethods);
    Save(help, "help_rolling_methods");
    return 0;
}
