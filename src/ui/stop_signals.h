// A polite stop from outside (SIGTERM from `kill` or a logout without a session manager, SIGHUP
// when the terminal goes, SIGINT from Ctrl+C) handled as the program's own close, not as a death.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace qel::ui {

// While it lives, SIGTERM, SIGHUP and SIGINT run onStop on the event loop's thread, once, and the
// default action is back for the next such signal, so a program that does not end can still be
// stopped. The handler itself only writes the signal's number into a socket pair, which is all a
// signal handler may safely do; the notifier on the other end calls onStop. One per program.
class StopSignals : public QObject {
    Q_OBJECT
  public:
    explicit StopSignals(std::function<void()> onStop, QObject* parent = nullptr);
    ~StopSignals() override;
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    void Receive();

    std::function<void()> onStop_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace qel::ui
