/*
 * Collects every benchmark run as it is reported and, once all have run, prints one aligned row
 * per run with its time or rate, its floor's, their ratio and its goal. ReportRuns first passes
 * the runs to the console reporter and then keeps copies. Print must be called after the runs
 * finish. RowOf turns each run's counters into text, with absent counters read as 0.
 */
#include "bench/figures_table.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "bench/against_floor.h"

namespace qel::bench {
namespace {

// A counter the benchmark never set reads as 0, so a figure with no ratio goal shows no goal, and
// one with no time goal skips that test.
double CounterOf(const benchmark::BenchmarkReporter::Run& run, const char* name) {
    auto found = run.counters.find(name);
    return found == run.counters.end() ? 0.0 : found->second.value;
}

std::string Printf(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Picks the largest unit that keeps the number at least 1: 0.0025 s gives "2.500 ms", 3.2e-7 s
// gives "320 ns".
std::string Duration(double seconds) {
    if (seconds >= 1e-3)
        return Printf("%.3f ms", seconds * 1e3);
    if (seconds >= 1e-6)
        return Printf("%.2f us", seconds * 1e6);
    return Printf("%.0f ns", seconds * 1e9);
}

std::string Rate(double perSecond) {
    return Printf("%.2f M/s", perSecond / 1e6);
}

struct Row {
    std::string Figure, Time, Floor, Ratio, Goal, Met;
};

// A figure with items per batch is shown as a rate, so its ratio is the floor's time over its own
// and its goal is the least share of the floor's rate.
Row RowOf(const benchmark::BenchmarkReporter::Run& run) {
    // An absent or zero call count becomes 1, so the times stay per batch.
    const double calls = std::max(1.0, CounterOf(run, kCallsPerBatch));
    const double subject = CounterOf(run, kSubjectSeconds) / calls;
    const double floor = CounterOf(run, kFloorSeconds) / calls;
    const double ratio = CounterOf(run, kRatio);
    const double maxRatio = CounterOf(run, kMaxRatio);
    const double maxSeconds = CounterOf(run, kMaxSeconds);
    const double items = CounterOf(run, kItemsPerBatch);
    Row row{run.run_name.function_name, "", "", "", "-", "-"};
    // A zero kMaxSeconds means no time goal.
    bool met = ratio <= maxRatio && (maxSeconds == 0 || subject <= maxSeconds);
    if (items > 0) {
        row.Time = Rate(items / subject);
        row.Floor = Rate(items / floor);
        // The ratio is inverted into a share of the floor's rate: a subject taking twice the
        // floor's time shows 0.50, and a goal of kMaxRatio 2 shows ">= 0.50".
        row.Ratio = Printf("%.2f", 1 / ratio);
        if (maxRatio > 0)
            row.Goal = Printf(">= %.2f", 1 / maxRatio);
    } else {
        row.Time = Duration(subject);
        row.Floor = Duration(floor);
        row.Ratio = Printf("%.2f", ratio);
        if (maxRatio > 0)
            row.Goal = Printf("<= %.1f", maxRatio);
        if (maxSeconds > 0)
            row.Goal += ", " + Duration(maxSeconds);
    }
    // Without a ratio goal Met stays "-", which Print counts as met.
    if (maxRatio > 0)
        row.Met = met ? "yes" : "NO";
    return row;
}

void PrintRow(std::ostream& out, const Row& row) {
    char line[256];
    // Fixed widths keep the columns aligned; a field longer than its width pushes the rest of the
    // row right, and snprintf cuts a line longer than 255 characters.
    std::snprintf(line, sizeof line, "%-42s %12s %12s %7s  %-18s %s\n", row.Figure.c_str(), row.Time.c_str(),
                  row.Floor.c_str(), row.Ratio.c_str(), row.Goal.c_str(), row.Met.c_str());
    out << line;
}

}  // namespace

void FiguresTable::ReportRuns(const std::vector<Run>& runs) {
    // Forwarding first keeps Google Benchmark's usual console report.
    ConsoleReporter::ReportRuns(runs);
    runs_.insert(runs_.end(), runs.begin(), runs.end());
}

bool FiguresTable::Print(std::ostream& out) const {
    out << '\n';
    PrintRow(out, {"Figure", "Time/rate", "Floor", "Ratio", "Goal", "Met"});
    bool allMet = true;
    for (const Run& run : runs_) {
        // A run that skipped with an error adds no row and cannot fail the table.
        if (run.error_occurred)
            continue;
        Row row = RowOf(run);
        allMet = allMet && row.Met != "NO";
        PrintRow(out, row);
    }
    return allMet;
}

}  // namespace qel::bench
