// Tolvenar: the character generator.
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QSessionManager>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "generator/character_file_place.h"
#include "generator/random_source.h"
#include "generator/state_folder.h"
#include "generator/ui/help_topics.h"
#include "generator/ui/main_window.h"
#include "qel/version.h"
#include "ui/dialog_service.h"
#include "ui/first_paint_probe.h"
#include "ui/help_viewer.h"
#include "ui/stop_signals.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tolvenar");
    QApplication::setApplicationVersion(QEL_VERSION);
    // Wayland desktops match the window to its desktop entry by this id.
    QApplication::setDesktopFileName("io.github.qel.Tolvenar");
    // Every window and dialog of the program shows the die.
    QApplication::setWindowIcon(QIcon(":/icons/tolvenar.png"));

    qel::generator::MersenneRandomSource random;
    qel::generator::SystemClock clock;
    qel::ui::QtDialogService dialogs;
    qel::ui::HelpViewer help(qel::tolvenar::TolvenarHelpBook());
    qel::ui::HelpKey helpKey(help);

    qel::tolvenar::MainWindow window(random, clock, dialogs);
    // Without a state folder (no absolute HOME) the history lasts for this run only.
    const auto variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const qel::Result<std::filesystem::path> state =
        qel::generator::StateFolder(variable("XDG_STATE_HOME"), variable("HOME"));
    window.StartUp(state ? state.Value() : std::filesystem::path());
    // The settings are written when the window closes, and also when the desktop session ends
    // without closing it.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window](QSessionManager&) { window.SaveSettings(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] { window.SaveSettings(); });
    // A stop from outside (kill, Ctrl+C, a logout without a session manager) is a close.
    qel::ui::StopSignals stopSignals([&window] { window.close(); });
    // The help window runs beside the program; closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(&window, &qel::tolvenar::MainWindow::Closed, &app, &QCoreApplication::quit);
    qel::ui::WatchFirstPaint(window);
    window.show();
    // A character file handed over (a file manager's double-click passes its path) opens once the
    // window is up, after the start-up roll, so that a question about its rules comes over the
    // window. Anything else on the command line, a rules file among them, is ignored as it always was.
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const std::filesystem::path path(QFile::encodeName(arguments[i]).toStdString());
        if (!qel::generator::HasCharacterExtension(path))
            continue;
        QTimer::singleShot(0, &window, [&window, path] { window.OpenCharacterFile(path); });
        break;
    }
    return QApplication::exec();
}
