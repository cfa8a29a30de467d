// Runs the Reroll command for the main window. "Roll for outcome" searches in batches from a timer,
// so the window keeps drawing and the desktop keeps hearing from it while the search runs.
#pragma once

#include <QObject>
#include <QTimer>

#include "generator/reroll_steps.h"

namespace qel::generator {
class GeneratorSession;
}

namespace qel::tolvenar {

class RerollRunner : public QObject {
    Q_OBJECT

  public:
    RerollRunner(generator::GeneratorSession& session, QObject* parent);

    // Starts a Reroll; returns at once when a search is already running.
    void Start();
    bool Idle() const { return steps_.Finished(); }
    // Ends a running search with the character as it was (the window is closing).
    void Abandon();

  signals:
    void RollingChanged(bool rolling);
    void Rolled();

  private:
    void RunBatch();
    void Stop();

    generator::RerollSteps steps_;
    QTimer timer_;
    bool inBatch_ = false;
};

}  // namespace qel::tolvenar
