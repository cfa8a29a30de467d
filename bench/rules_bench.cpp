// Reading and writing the largest rules file, against splitting its bytes into lines and joining
// them again: the least any reader or writer of a one-value-per-line file must do.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench/against_floor.h"
#include "bench/maximal_rules.h"
#include "rules/editor_reader.h"
#include "rules/file_io.h"
#include "rules/generator_reader.h"
#include "rules/rules_writer.h"

namespace qel::bench {
namespace {

// The readers' rule: a line ends at CR, LF or CRLF. The vector keeps its capacity from one call to
// the next, so the floor is the scan itself and not the allocation of a large vector.
void SplitLines(std::string_view bytes, std::vector<std::string_view>& lines) {
    lines.clear();
    std::size_t start = 0;
    for (std::size_t pos = 0; pos < bytes.size(); ++pos) {
        const char c = bytes[pos];
        if (c != '\r' && c != '\n')
            continue;
        lines.push_back(bytes.substr(start, pos - start));
        if (c == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n')
            ++pos;
        start = pos + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
}

std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    SplitLines(bytes, lines);
    return lines;
}

std::string JoinLines(const std::vector<std::string_view>& lines) {
    std::string bytes;
    for (std::string_view line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

const std::string& FileBytes() {
    static const std::string bytes = MaximalRulesFile();
    return bytes;
}

void SetReaderGoals(benchmark::State& state) {
    state.counters[kMaxRatio] = 3;
    state.counters[kMaxSeconds] = 5e-3;
    state.counters["lines"] = static_cast<double>(SplitLines(FileBytes()).size());
}

void SplitFloor() {
    static std::vector<std::string_view> lines;
    SplitLines(FileBytes(), lines);
    benchmark::DoNotOptimize(lines.data());
    benchmark::ClobberMemory();
}

void GeneratorReader(benchmark::State& state) {
    if (!ParseGeneratorRulesFile(FileBytes()))
        return state.SkipWithError("the generator's reader refuses the file");
    RunAgainstFloor(state, SplitFloor, [] { benchmark::DoNotOptimize(ParseGeneratorRulesFile(FileBytes())); });
    SetReaderGoals(state);
}

void EditorReader(benchmark::State& state) {
    if (!ParseEditorRulesFile(FileBytes()))
        return state.SkipWithError("the editor's reader refuses the file");
    RunAgainstFloor(state, SplitFloor, [] { benchmark::DoNotOptimize(ParseEditorRulesFile(FileBytes())); });
    SetReaderGoals(state);
}

void WriterInMemory(benchmark::State& state) {
    const EditorRules rules = MaximalRules();
    const std::vector<std::string_view> lines = SplitLines(FileBytes());
    RunAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(JoinLines(lines)); },
        [&] { benchmark::DoNotOptimize(BuildRulesFile(rules)); });
}

// Saving includes the atomic write and its flush to disk; the floor writes the finished bytes the
// same way.
void WriterToDisk(benchmark::State& state) {
    const EditorRules rules = MaximalRules();
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::filesystem::path subjectPath = folder / "qel-bench-save.Qel";
    const std::filesystem::path floorPath = folder / "qel-bench-floor.Qel";
    RunAgainstFloor(
        state, [&] { benchmark::DoNotOptimize(WriteFileAtomically(floorPath, FileBytes())); },
        [&] { benchmark::DoNotOptimize(SaveGameSystem(rules, subjectPath)); });
    std::filesystem::remove(subjectPath);
    std::filesystem::remove(floorPath);
}

BENCHMARK(GeneratorReader)->Name("read: generator's reader")->UseManualTime()->MinTime(1.0);
BENCHMARK(EditorReader)->Name("read: editor's reader")->UseManualTime()->MinTime(1.0);
BENCHMARK(WriterInMemory)->Name("write: build the file")->UseManualTime()->MinTime(1.0);
BENCHMARK(WriterToDisk)->Name("write: save to disk")->UseManualTime()->MinTime(1.0);

}  // namespace
}  // namespace qel::bench
