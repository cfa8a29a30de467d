// A roll with the history kept against the same roll without it: Reroll by Method I in a session
// that keeps its history in a state folder (each roll recorded under the rules in force and handed
// to the background writer, the history already full at 1,000), against Reroll by Method I in a
// session that keeps nothing, as qel's is.
#include <filesystem>

#include "bench/against_floor.h"
#include "generator/headless_host.h"
#include "generator/session.h"

namespace qel::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRollsPerBatch = 1'000;

class StoppedClock final : public generator::Clock {
  public:
    std::int64_t NowSeconds() override { return 1'797'276'223; }
    std::uint32_t SecondsSinceMidnight() override { return 0; }
};

void Rerolls(generator::GeneratorSession& session) {
    for (int n = 0; n < kRollsPerBatch; ++n)
        session.Reroll();
    benchmark::DoNotOptimize(session.CurrentCharacter());
}

void RollPlusHistory(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "qel-bench-roll-history";
    fs::remove_all(folder);
    fs::create_directories(folder);
    generator::MersenneRandomSource random(12345);
    StoppedClock clock;
    generator::HeadlessHost host;
    generator::GeneratorSession plain(random, clock, host);
    plain.StartUp({folder, folder, folder, {}});
    generator::GeneratorSession kept(random, clock, host);
    kept.StartUp({folder, folder, folder, folder / "state"});
    Rerolls(kept);
    RunAgainstFloor(
        state, [&] { Rerolls(plain); }, [&] { Rerolls(kept); });
    if (!kept.ShutDown() || !fs::exists(folder / "state" / generator::kHistoryFileName))
        state.SkipWithError("the history was not written");
    fs::remove_all(folder);
    state.counters[kCallsPerBatch] = kRollsPerBatch;
    state.counters[kMaxRatio] = 1.5;
    state.counters[kMaxSeconds] = 0.0005;  // a roll stays under half a millisecond
}

}  // namespace

BENCHMARK(RollPlusHistory)->Name("Reroll with the history kept")->UseManualTime()->MinTime(1.0);

}  // namespace qel::bench
