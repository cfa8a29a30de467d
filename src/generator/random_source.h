// The two things the generator takes from the outside world to roll dice: a source of random
// fractions and a clock. Both are injected so that every roll can be replayed in a test.
#pragma once

#include <cstdint>
#include <random>

namespace qel::generator {

// Uniform fractions in [0, 1), one shared stream for the whole program.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual double NextFraction() = 0;
    // Starts the stream afresh; the generator passes the seconds since midnight.
    virtual void Seed(std::uint32_t seed) = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // Date and time in whole seconds on one continuous scale, so that differences across midnight
    // come out right.
    virtual std::int64_t NowSeconds() = 0;
    // 0..86399, used to seed the random source.
    virtual std::uint32_t SecondsSinceMidnight() = 0;
};

// The program's random source: a Mersenne twister whose 32-bit outputs are scaled by 2^-32, so a
// fraction can never reach 1.
class MersenneRandomSource final : public RandomSource {
  public:
    explicit MersenneRandomSource(std::uint32_t seed = 0) : engine_(seed) {}
    double NextFraction() override;
    void Seed(std::uint32_t seed) override { engine_.seed(seed); }

  private:
    std::mt19937 engine_;
};

// Local wall-clock time.
class SystemClock final : public Clock {
  public:
    std::int64_t NowSeconds() override;
    std::uint32_t SecondsSinceMidnight() override;
};

}  // namespace qel::generator
