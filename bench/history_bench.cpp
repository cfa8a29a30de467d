// Saving a full roll history: 1,000 characters under one rules, encoded and written through the
// atomic writer, against writing the same bytes alone (the floor: what any save of that file costs).
#include <filesystem>
#include <string>

#include "bench/against_floor.h"
#include "generator/history_store.h"
#include "rules/builtin_rules.h"
#include "rules/file_io.h"
#include "rules/rules_identity.h"

namespace qel::bench {
namespace {

generator::StoredHistory FullHistory() {
    const GameSystem rules = BuildBuiltInRules();
    Character hero;
    hero.RaceIndex = 1;
    hero.ClassIndex = 0;
    hero.RolledScores = {12, 13, 14, 15, 16, 17};
    hero.AdjustedScores = hero.RolledScores;
    generator::StoredHistory history;
    for (std::size_t i = 0; i < generator::kHistoryCharactersPerRules; ++i) {
        hero.Name = "Hero " + std::to_string(i);
        generator::AddRolledCharacter(
            history, generator::MakeSavedCharacter(rules, hero, 120, 57, 0, BuiltInRulesIdentity(), 1797276223));
    }
    return history;
}

void SaveAFullHistory(benchmark::State& state) {
    const generator::StoredHistory history = FullHistory();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qel-bench-history";
    const std::filesystem::path path = folder / "history.json";
    const std::string text = generator::HistoryFileText(history);
    if (!generator::WriteHistoryFile(path, history) || !generator::ReadHistoryFile(path))
        return state.SkipWithError("the full history cannot be written and read back");
    RunAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(WriteFileAtomically(path, text)); },
        [&] { benchmark::DoNotOptimize(generator::WriteHistoryFile(path, history)); });
    std::filesystem::remove_all(folder);
    state.counters["bytes"] = static_cast<double>(text.size());
    // Writing the file safely (to disk, then renamed) is most of the cost; encoding adds at most as
    // much again, and a save after a roll stays well inside a twentieth of a second.
    state.counters[kMaxRatio] = 3;
    state.counters[kMaxSeconds] = 0.05;
}

}  // namespace

BENCHMARK(SaveAFullHistory)->Name("history: encode and write 1,000 characters")->UseManualTime()->MinTime(1.0);

}  // namespace qel::bench
