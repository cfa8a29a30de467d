#include "ui/stop_signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <utility>

namespace qel::ui {
namespace {

constexpr std::array kStopSignals = {SIGTERM, SIGHUP, SIGINT};

// The two ends of the socket pair: the handler writes into [0], the notifier reads [1].
int stopSocket[2] = {-1, -1};

// Runs inside the signal: write(2) is safe there, and errno is kept for the code interrupted.
void OnStopSignal(int number) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] ssize_t written = ::write(stopSocket[0], &byte, 1);
    errno = savedErrno;
}

void SetHandlers(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // reads and writes in progress go on; the stop waits for the loop
    for (int number : kStopSignals)
        ::sigaction(number, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals(std::function<void()> onStop, QObject* parent) : QObject(parent), onStop_(std::move(onStop)) {
    // Non-blocking, so that a handler can never wait on a full socket.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, stopSocket) != 0)
        return;  // no stop by signal then: the system's default action stays
    notifier_ = new QSocketNotifier(stopSocket[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::Receive);
    SetHandlers(OnStopSignal);
}

StopSignals::~StopSignals() {
    if (!notifier_)
        return;
    SetHandlers(SIG_DFL);
    delete notifier_;
    for (int& end : stopSocket)
        ::close(std::exchange(end, -1));
}

void StopSignals::Receive() {
    char bytes[16];
    while (::read(stopSocket[1], bytes, sizeof bytes) > 0) {
    }
    notifier_->setEnabled(false);
    SetHandlers(SIG_DFL);  // a second signal ends a program that does not close
    if (onStop_)
        onStop_();
}

}  // namespace qel::ui
