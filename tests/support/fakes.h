// Stand-ins for the random source and the clock that every test of the generator and of Tolvenar's
// windows uses, so that each roll and each reading of the time is known in advance.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "generator/random_source.h"

namespace qel::fakes {

// Hands out the fractions queued, then a fallback fraction forever (0.99 gives 6 on a d6, 0.5 the
// middle face, so that 3d6 gives 12).
class ScriptedRandom final : public generator::RandomSource {
  public:
    double NextFraction() override {
        ++drawn;
        if (queue.empty())
            return fallback;
        double next = queue.front();
        queue.pop_front();
        return next;
    }
    void Seed(std::uint32_t seed) override { seeds.push_back(seed); }

    // Queues dice of the given sides showing these faces.
    void Dice(std::initializer_list<int> faces, int sides = 6) {
        for (int face : faces)
            queue.push_back((face - 0.5) / sides);
    }
    // One 3d6 roll per total, the total split into three faces as evenly as it goes.
    void Scores(std::initializer_list<int> totals) {
        for (int total : totals)
            Dice({total / 3, (total + 1) / 3, (total + 2) / 3});
    }

    std::deque<double> queue;
    double fallback = 0.99;
    int drawn = 0;
    std::vector<std::uint32_t> seeds;
};

// Each reading of the date and time advances it by Step seconds.
class ScriptedClock final : public generator::Clock {
  public:
    std::int64_t NowSeconds() override {
        std::int64_t now = Now;
        Now += Step;
        ++readings;
        return now;
    }
    std::uint32_t SecondsSinceMidnight() override { return Midnight; }

    std::int64_t Now = 1'000'000;
    std::int64_t Step = 0;
    std::uint32_t Midnight = 4242;
    int readings = 0;
};

}  // namespace qel::fakes
