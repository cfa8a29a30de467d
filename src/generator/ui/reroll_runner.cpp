#include "generator/ui/reroll_runner.h"

namespace qel::tolvenar {
namespace {

// Enough rolls to find most targets in one go, few enough to keep a batch well under a frame.
constexpr int kAttemptsPerBatch = 2000;

}  // namespace

RerollRunner::RerollRunner(generator::GeneratorSession& session, QObject* parent) : QObject(parent), steps_(session) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &RerollRunner::RunBatch);
}

void RerollRunner::Start() {
    if (!Idle())
        return;
    steps_.Start();
    if (Idle()) {
        emit Rolled();
        return;
    }
    emit RollingChanged(true);
    timer_.start();
}

void RerollRunner::RunBatch() {
    if (inBatch_)
        return;  // the timeout message runs its own event loop
    inBatch_ = true;
    timer_.stop();
    steps_.Continue(kAttemptsPerBatch);
    if (Idle()) {
        Stop();
    } else {
        timer_.start();
    }
    inBatch_ = false;
}

void RerollRunner::Stop() {
    timer_.stop();
    emit RollingChanged(false);
    emit Rolled();
}

void RerollRunner::Abandon() {
    if (Idle())
        return;
    steps_.Abandon();
    Stop();
}

}  // namespace qel::tolvenar
