// Start-up timing. When QEL_FIRST_PAINT_EXIT is set, the program prints the wall-clock time at
// which its main window finished its first paint (nanoseconds since the epoch) and ends at once,
// saving nothing. bench/run times start-up with it; without the variable nothing is installed.
#pragma once

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace qel::ui {

class FirstPaintProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The window's children paint after it in the same pass; report once that pass is over.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("first-paint %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

inline void WatchFirstPaint(QWidget& window) {
    if (!qEnvironmentVariableIsEmpty("QEL_FIRST_PAINT_EXIT"))
        window.installEventFilter(new FirstPaintProbe(&window));
}

}  // namespace qel::ui
