// Times a piece of work against its floor: the least work that produces the same thing. The two
// alternate in every iteration, in turn first, so that a change of load on a shared machine falls on
// both alike and neither always finds the caches warmed by the other. The benchmark's time is the
// subject's; the counters carry the medians, which ignore the odd iteration a neighbour disturbed.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace qel::bench {

// Counter names the figures table reads.
inline constexpr const char* kSubjectSeconds = "subject_s";
inline constexpr const char* kFloorSeconds = "floor_s";
inline constexpr const char* kRatio = "ratio";              // subject time / floor time
inline constexpr const char* kMaxRatio = "goal_max_ratio";  // goal: ratio at most this
inline constexpr const char* kMaxSeconds = "goal_max_s";    // goal: subject time at most this
inline constexpr const char* kItemsPerBatch = "items";      // for figures given as a rate
inline constexpr const char* kCallsPerBatch = "calls";      // figures shown per call, not per batch

double Median(std::vector<double> values);

template <class Work>
double SecondsOf(Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each call of floor or subject does one batch of work. Register the benchmark with UseManualTime().
template <class Floor, class Subject>
void RunAgainstFloor(benchmark::State& state, Floor floor, Subject subject) {
    std::vector<double> floorTimes;
    std::vector<double> subjectTimes;
    std::vector<double> ratios;
    bool floorFirst = true;
    for (auto _ : state) {
        double f = 0;
        double s = 0;
        if (floorFirst) {
            f = SecondsOf(floor);
            s = SecondsOf(subject);
        } else {
            s = SecondsOf(subject);
            f = SecondsOf(floor);
        }
        floorFirst = !floorFirst;
        state.SetIterationTime(s);
        floorTimes.push_back(f);
        subjectTimes.push_back(s);
        ratios.push_back(s / f);
    }
    state.counters[kFloorSeconds] = Median(floorTimes);
    state.counters[kSubjectSeconds] = Median(subjectTimes);
    state.counters[kRatio] = Median(ratios);
}

}  // namespace qel::bench
