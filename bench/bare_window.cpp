// The floors of Tolvenar's start-up time and memory: a Qt Widgets program that shows an empty main
// window and does nothing else, or with --text one line of text in it. An empty window never starts
// the font system, which any window showing text must; the second floor includes that price.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

#include "ui/first_paint_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Bare window");
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        window.setCentralWidget(new QLabel("One line of text", &window));
    qel::ui::WatchFirstPaint(window);
    window.show();
    return QApplication::exec();
}
