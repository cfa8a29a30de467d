// "Roll for outcome" against a Method I roll. The draw for a chosen race and class is timed against
// the six 3d6 of one Method I roll from the same random source; the whole Reroll command with each
// method (lists rebuilt, gold drawn) is timed the same way. The target is a dwarf Fighter; the draw
// takes the same time for any pair, however rare.
#include "bench/against_floor.h"
#include "generator/dice.h"
#include "generator/headless_host.h"
#include "generator/roll_for_draw.h"
#include "generator/session.h"
#include "rules/builtin_rules.h"

namespace qel::bench {
namespace {

constexpr int kRollsPerBatch = 100'000;
constexpr int kSessionRollsPerBatch = 10'000;
constexpr int kDwarf = 1;
constexpr int kFighter = 0;

class StoppedClock final : public generator::Clock {
  public:
    std::int64_t NowSeconds() override { return 0; }
    std::uint32_t SecondsSinceMidnight() override { return 0; }
};

// The scores of one Method I roll: 3d6 for each ability in order.
void MethodOneScores(generator::RandomSource& random) {
    for (int n = 0; n < kRollsPerBatch; ++n) {
        Scores scores{};
        for (std::uint8_t& score : scores)
            score = static_cast<std::uint8_t>(generator::RollDice(random, 3, 6));
        benchmark::DoNotOptimize(scores);
    }
}

void SetGoals(benchmark::State& state, int items) {
    state.counters[kItemsPerBatch] = items;
    state.counters[kMaxRatio] = 2;  // at most twice the time of a Method I roll
}

void RollForDraw(benchmark::State& state) {
    const GameSystem rules = BuildBuiltInRules();
    generator::MersenneRandomSource random(12345);
    RunAgainstFloor(
        state, [&] { MethodOneScores(random); },
        [&] {
            for (int n = 0; n < kRollsPerBatch; ++n)
                benchmark::DoNotOptimize(generator::DrawRollForScores(rules, kDwarf, kFighter, random));
        });
    SetGoals(state, kRollsPerBatch);
}

// Reroll with the rolling method given: the whole command as the window runs it.
void RerollBatch(generator::GeneratorSession& session) {
    for (int n = 0; n < kSessionRollsPerBatch; ++n)
        session.Reroll();
    benchmark::DoNotOptimize(session.CurrentCharacter());
}

void RollForReroll(benchmark::State& state) {
    generator::MersenneRandomSource random(12345);
    StoppedClock clock;
    generator::HeadlessHost host;
    generator::GeneratorSession methodOne(random, clock, host);
    generator::GeneratorSession rollFor(random, clock, host);
    methodOne.LoadDefault();
    rollFor.LoadDefault();
    rollFor.ChooseRollForTarget(kDwarf, kFighter);
    RunAgainstFloor(
        state, [&] { RerollBatch(methodOne); }, [&] { RerollBatch(rollFor); });
    if (!host.Shown.empty())
        state.SkipWithError("the roll for outcome was refused");
    SetGoals(state, kSessionRollsPerBatch);
}

BENCHMARK(RollForDraw)->Name("roll for outcome: one draw")->UseManualTime()->MinTime(1.0);
BENCHMARK(RollForReroll)->Name("roll for outcome: Reroll")->UseManualTime()->MinTime(1.0);

}  // namespace
}  // namespace qel::bench
