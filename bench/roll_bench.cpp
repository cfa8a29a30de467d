// The "Roll for outcome" search against a bare loop that draws the same 18 dice from the same
// random source and does nothing else. The rules hold one race that takes any roll and one class
// that no roll reaches, so every attempt walks the whole test (race, adjustments, class) and the
// search never ends by success: a batch is always the same number of attempts.
#include <cmath>

#include "bench/against_floor.h"
#include "generator/headless_host.h"
#include "generator/reroll_steps.h"
#include "generator/session.h"
#include "rules/builtin_rules.h"

namespace qel::bench {
namespace {

constexpr int kAttemptsPerBatch = 100'000;

// Stands still: a search never runs out of time.
class StoppedClock final : public generator::Clock {
  public:
    std::int64_t NowSeconds() override { return 0; }
    std::uint32_t SecondsSinceMidnight() override { return 0; }
};

// Stands still for a number of readings, then jumps an hour on, past any search's time limit.
class CountdownClock final : public generator::Clock {
  public:
    void Allow(std::int64_t readings) { readingsLeft_ = readings; }
    std::int64_t NowSeconds() override { return readingsLeft_-- > 0 ? 0 : 3600; }
    std::uint32_t SecondsSinceMidnight() override { return 0; }

  private:
    std::int64_t readingsLeft_ = 0;
};

GameSystem UnreachableClassRules() {
    GameSystem rules = BuildDefaultTerminologyAndTables();
    rules.ResizeClasses(1);
    rules.ResizeRaces(1);
    Race& race = rules.Races[0];
    race.Name = "anyone";
    race.MinScores.fill(3);
    race.MaxScores.fill(18);
    race.AllowedClasses = {true};
    CharacterClass& cls = rules.Classes[0];
    cls.Name = "demigod";
    cls.MinScores.fill(19);  // beyond three six-sided dice
    return rules;
}

void SetUpSearch(generator::GeneratorSession& session) {
    session.ActiveRules = UnreachableClassRules();
    session.RollingMethod = generator::kRollForOutcome;
    session.RollForRace = 0;
    session.RollForClass = 0;
}

// The bare loop: six scores of three dice each, nothing tested.
void DrawBareScores(generator::RandomSource& random, Scores& scores) {
    for (std::uint8_t& score : scores) {
        int sum = 0;
        for (int die = 0; die < 3; ++die)
            sum += static_cast<int>(std::floor(random.NextFraction() * 6)) + 1;
        score = static_cast<std::uint8_t>(sum);
    }
}

void BareFloor(generator::RandomSource& random) {
    Scores scores{};
    for (int n = 0; n < kAttemptsPerBatch; ++n) {
        DrawBareScores(random, scores);
        benchmark::DoNotOptimize(scores);
    }
}

void SetSearchGoals(benchmark::State& state) {
    state.counters[kItemsPerBatch] = kAttemptsPerBatch;
    state.counters[kMaxRatio] = 2;  // at least half the bare loop's rate
}

// The uninterrupted search: the clock runs out after one batch of attempts.
void WholeSearch(benchmark::State& state) {
    generator::MersenneRandomSource random(12345);
    CountdownClock clock;
    generator::HeadlessHost host;
    generator::GeneratorSession session(random, clock, host);
    SetUpSearch(session);
    RunAgainstFloor(
        state, [&] { BareFloor(random); },
        [&] {
            clock.Allow(kAttemptsPerBatch + 1);  // the start and one reading per attempt
            benchmark::DoNotOptimize(session.RollMethod7());
            host.Shown.clear();
        });
    SetSearchGoals(state);
}

// The search in steps, as the window runs it between repaints.
void SteppedSearch(benchmark::State& state) {
    generator::MersenneRandomSource random(12345);
    StoppedClock clock;
    generator::HeadlessHost host;
    generator::GeneratorSession session(random, clock, host);
    SetUpSearch(session);
    generator::RerollSteps steps(session);
    steps.Start();
    RunAgainstFloor(
        state, [&] { BareFloor(random); },
        [&] {
            steps.Continue(kAttemptsPerBatch);
            benchmark::DoNotOptimize(session.CurrentCharacter);
        });
    if (steps.Finished())
        state.SkipWithError("the search ended although no roll can succeed");
    SetSearchGoals(state);
}

BENCHMARK(WholeSearch)->Name("search: RollMethod7")->UseManualTime()->MinTime(1.0);
BENCHMARK(SteppedSearch)->Name("search: in steps (window)")->UseManualTime()->MinTime(1.0);

}  // namespace
}  // namespace qel::bench
