/*
 * Turns twister outputs into fractions and reads the system clock for the generator.
 */
#include "generator/random_source.h"

#include <chrono>
#include <ctime>

namespace qel::generator {

double MersenneRandomSource::NextFraction() {
    // Dividing by 2^32 keeps the largest output, 4294967295, just below 1.
    return static_cast<double>(engine_()) / 4294967296.0;
}

std::int64_t SystemClock::NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::uint32_t SystemClock::SecondsSinceMidnight() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // At 13:05:09 this gives 47109.
    return static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace qel::generator
