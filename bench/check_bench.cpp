// The worst files the readers take, 255 races and 255 classes with every name at 255 characters:
// `qel check` on one with a warning for nearly every block, against reading that file as the
// generator does; and rolling a party under one whose every race lists every class, against the
// same party under the built-in rules.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "bench/against_floor.h"
#include "bench/maximal_rules.h"
#include "cli/commands.h"
#include "generator/headless_host.h"
#include "generator/party.h"
#include "generator/random_source.h"
#include "generator/session.h"
#include "rules/file_io.h"
#include "rules/generator_reader.h"
#include "rules/rules_conversion.h"

namespace qel::bench {
namespace {

// What `qel check FILE` prints, run in-process as the command line runs it.
std::size_t CheckOutput(const std::string& path) {
    std::ostringstream out, err;
    cli::RunQel({"check", path}, {out, err});
    return out.str().size() + err.str().size();
}

void CheckTheWorstFile(benchmark::State& state) {
    const std::string bytes = WorstLegalRulesFile();
    const std::string path = (std::filesystem::temp_directory_path() / "qel-bench-worst.Qel").string();
    if (!WriteFileAtomically(path, bytes))
        return state.SkipWithError("the worst legal file cannot be written");
    if (!ParseGeneratorRulesFile(bytes) || CheckOutput(path) < 300 * kLongestName)
        return state.SkipWithError("qel check does not warn of nearly every block of the worst legal file");
    RunAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(ParseGeneratorRulesFile(ReadWholeFile(path).Value())); },
        [&] { benchmark::DoNotOptimize(CheckOutput(path)); });
    std::filesystem::remove(path);
    // Every warning finds its line at once, so checking costs a small multiple of reading.
    state.counters[kMaxRatio] = 10;
    state.counters[kMaxSeconds] = 0.1;
}

// A session with the rules installed as loading installs them, rolling from a fixed seed.
struct PartySession {
    explicit PartySession(const GameSystem* rules) : random(7), session(random, clock, host) {
        session.LoadDefault();
        if (rules != nullptr)
            session.LoadSystem("worst.Qel", *rules);
    }
    generator::MersenneRandomSource random;
    generator::SystemClock clock;
    generator::HeadlessHost host;
    generator::GeneratorSession session;
};

constexpr int kMembersPerBatch = 10;

void PartyUnderTheWorstRules(benchmark::State& state) {
    EditorRules rules = MaximalRules();
    for (EditorRace& race : rules.Races)
        race.Name.resize(static_cast<std::size_t>(kLongestName), 'r');
    for (EditorClass& cls : rules.Classes)
        cls.Name.resize(static_cast<std::size_t>(kLongestName), 'c');
    const GameSystem worst = GameSystemFrom(rules);
    auto subject = std::make_unique<PartySession>(&worst);
    auto floor = std::make_unique<PartySession>(nullptr);
    if (!subject->host.Shown.empty() || !generator::RollParty(subject->session, subject->random, 1, {}))
        return state.SkipWithError("no party can be rolled under the worst rules");
    RunAgainstFloor(
        state,
        [&] { benchmark::DoNotOptimize(generator::RollParty(floor->session, floor->random, kMembersPerBatch, {})); },
        [&] {
            benchmark::DoNotOptimize(generator::RollParty(subject->session, subject->random, kMembersPerBatch, {}));
        });
    state.counters[kItemsPerBatch] = kMembersPerBatch;
    // A roll judges only the classes each race lists, found once per party; what is left grows with
    // the races a roll lists (255 against 6) and the classes it offers (255 against 16).
    state.counters[kMaxRatio] = 100;
}

BENCHMARK(CheckTheWorstFile)->Name("check: the worst legal file")->UseManualTime()->MinTime(1.0);
BENCHMARK(PartyUnderTheWorstRules)->Name("party: a member under the worst legal rules")->UseManualTime()->MinTime(1.0);

}  // namespace
}  // namespace qel::bench
