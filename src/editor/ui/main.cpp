// Quillorn: the rules-file editor. Its only argument is the path of a rules file to open.
#include <QApplication>
#include <QDir>
#include <QSettings>

#include "editor/ui/help_topics.h"
#include "editor/ui/main_window.h"
#include "ui/dialog_service.h"
#include "ui/help_viewer.h"
#include "ui/stop_signals.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The recent files live in the desktop's configuration folder under these names.
    QApplication::setOrganizationName("Qel");
    QApplication::setApplicationName("Quillorn");
    // Wayland desktops match the window to its desktop entry by this id.
    QApplication::setDesktopFileName("io.github.qel.Quillorn");
    QSettings settings;
    qel::ui::QtDialogService dialogs;
    qel::ui::HelpViewer help(qel::quillorn::QuillornHelpBook());
    qel::ui::HelpKey f1(help);
    qel::editor::EditorState state = qel::editor::StartEditor();
    qel::quillorn::MainWindow window(state, dialogs, QDir::currentPath(), &settings);
    window.SetHelpViewer(&help);
    window.show();
    // A stop from outside (kill, Ctrl+C, a logout without a session manager) ends the program
    // without a question; nothing is written, so the file on disk stays as last saved.
    qel::ui::StopSignals stopSignals([] { QCoreApplication::quit(); });
    // Qt has taken its own options out of the arguments by now.
    window.OpenCommandLine(QApplication::arguments().value(1).toStdString());
    return QApplication::exec();
}
