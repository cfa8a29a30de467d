// The Reroll command taken in steps, so that a window can keep drawing and answering the desktop
// while "Roll for outcome" searches. Every other method finishes in Start(); the search then runs a
// batch of attempts per Continue() until it finds the chosen race and class or ten seconds pass,
// exactly as the uninterrupted search does.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/model.h"

namespace qel::generator {

class GeneratorSession;

class RerollSteps {
  public:
    explicit RerollSteps(GeneratorSession& session) : session_(session) {}

    // Starts the roll of the method in force.
    void Start();
    // Tries up to `attempts` rolls of the search; does nothing once finished.
    void Continue(int attempts);
    bool Finished() const { return finished_; }
    // False once a search has given up.
    bool Succeeded() const { return succeeded_; }

    // Ends an unfinished search as if it had never started (the character as it was, lists rebuilt)
    // without a message; for a window that is closing.
    void Abandon();

  private:
    bool TryOnce();
    void GiveUp();
    void Found();
    void Finish();

    GeneratorSession& session_;
    std::optional<Character> saved_;
    std::int64_t start_ = 0;
    bool finished_ = true;
    bool succeeded_ = true;
};

}  // namespace qel::generator
