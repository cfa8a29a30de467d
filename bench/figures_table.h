// The console report of the benchmarks, followed by one table of every figure: its time (or rate),
// its floor's, the ratio between them, its goal and whether the goal is met.
#pragma once

#include <benchmark/benchmark.h>

#include <ostream>
#include <vector>

namespace qel::bench {

class FiguresTable : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // False when some goal was missed.
    bool Print(std::ostream& out) const;

  private:
    std::vector<Run> runs_;
};

}  // namespace qel::bench
