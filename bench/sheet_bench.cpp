// The character sheet and the three export writers for one character, each against the least
// work that yields its result: copying a finished sheet, and joining the finished document's lines.
#include <string>
#include <string_view>
#include <vector>

#include "bench/against_floor.h"
#include "rules/builtin_rules.h"
#include "sheet/character_sheet.h"
#include "sheet/export_documents.h"

namespace qel::bench {
namespace {

// Batches keep each timed stretch far above the clock's resolution.
constexpr int kRepeats = 1000;

const GameSystem& Rules() {
    static const GameSystem rules = BuildBuiltInRules();
    return rules;
}

// A bard: thief skills, languages, every part of the sheet in use.
Character Bard() {
    Character character;
    character.Name = "\xC3\x86lfwine the Bold";
    character.RaceIndex = 0;
    character.ClassIndex = 4;
    character.RolledScores = {13, 16, 12, 14, 10, 16};
    character.AdjustedScores = character.RolledScores;
    return character;
}

// The bard's gold and percentile, as a class-list rebuild would draw them.
constexpr sheet::ClassFigures kDrawn{120, 37};

template <class Work>
void Repeat(Work work) {
    for (int n = 0; n < kRepeats; ++n)
        work();
}

std::vector<std::string> LinesOf(const std::string& document) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < document.size()) {
        std::size_t end = document.find("\r\n", pos);
        if (end == std::string::npos)
            end = document.size();
        lines.push_back(document.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

void BuildSheet(benchmark::State& state) {
    const Character character = Bard();
    const Result<sheet::CharacterSheet> finished = sheet::BuildCharacterSheet(Rules(), character, kDrawn);
    if (!finished)
        return state.SkipWithError(finished.Error().Reason.c_str());
    RunAgainstFloor(
        state, [&] { Repeat([&] { benchmark::DoNotOptimize(sheet::CharacterSheet(finished.Value())); }); },
        [&] { Repeat([&] { benchmark::DoNotOptimize(sheet::BuildCharacterSheet(Rules(), character, kDrawn)); }); });
    state.counters[kCallsPerBatch] = kRepeats;
}

using ExportWriter = Result<std::string> (*)(const GameSystem&, const Character&, const sheet::ClassFigures&,
                                             const sheet::ExportOptions&);

void Export(benchmark::State& state, ExportWriter writer) {
    const Character character = Bard();
    const sheet::ExportOptions options;
    const Result<std::string> document = writer(Rules(), character, kDrawn, options);
    if (!document)
        return state.SkipWithError(document.Error().Reason.c_str());
    const std::vector<std::string> lines = LinesOf(document.Value());
    RunAgainstFloor(
        state, [&] { Repeat([&] { benchmark::DoNotOptimize(Joined(lines)); }); },
        [&] { Repeat([&] { benchmark::DoNotOptimize(writer(Rules(), character, kDrawn, options)); }); });
    state.counters[kCallsPerBatch] = kRepeats;
}

BENCHMARK(BuildSheet)->Name("sheet: build")->UseManualTime()->MinTime(0.5);
BENCHMARK_CAPTURE(Export, text, &sheet::ExportASCII)->Name("export: plain text")->UseManualTime()->MinTime(0.5);
BENCHMARK_CAPTURE(Export, html, &sheet::ExportHTML)->Name("export: HTML")->UseManualTime()->MinTime(0.5);
BENCHMARK_CAPTURE(Export, rtf, &sheet::ExportRTF)->Name("export: rich text")->UseManualTime()->MinTime(0.5);

}  // namespace
}  // namespace qel::bench
