// Success, or the problem that stopped a step that hands back no value: Result's shape without one.
#pragma once

#include <utility>

#include "rules/result.h"

namespace qel {

class Status {
  public:
    // Success.
    Status() = default;
    Status(Problem problem) : problem_(std::move(problem)), failed_(true) {}

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    // Why the step failed; empty after success.
    const Problem& Error() const { return problem_; }

  private:
    Problem problem_;
    bool failed_ = false;
};

}  // namespace qel
