// The floor of Tolvenar's start-up time and memory: a Qt Widgets program that shows an empty main
// window and does nothing else.
#include <QApplication>
#include <QMainWindow>

#include "ui/first_paint_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare window");
    qel::ui::WatchFirstPaint(window);
    window.show();
    return QApplication::exec();
}
