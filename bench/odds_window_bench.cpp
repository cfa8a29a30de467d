// Quillorn's Odds window on the worst legal rules file (255 races, each listing all 255 classes:
// 65,281 rows): the time from building the window to the end of its first paint, and the memory
// it holds while open, each the median of several openings. The floor is the same window over rules with one
// race and one class, opened first so that the style and the font system are already running.
// Goals: at most 0.2 s and 20 MB above the floor. Prints one table row; exits 1 when a goal is
// missed. Run it with QT_QPA_PLATFORM=offscreen or under an X server (bench/run does).
#include <malloc.h>
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/maximal_rules.h"
#include "editor/ui/odds_dialog.h"

namespace {

constexpr double kGoalMilliseconds = 200.0;
constexpr double kGoalMegabytes = 20.0;
constexpr int kRuns = 5;

// The heap memory in use now, in megabytes. Not the resident size: freed memory the allocator
// keeps would hide what a second opening takes.
double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

struct Opening {
    double Milliseconds;
    double Megabytes;
};

// Builds the window, shows it and paints it once, synchronously.
Opening Open(const qel::EditorRules& rules) {
    const double before = HeapMegabytes();
    QElapsedTimer timer;
    timer.start();
    qel::quillorn::OddsDialog dialog(rules, nullptr);
    dialog.show();
    dialog.repaint();
    QApplication::processEvents();
    const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return {milliseconds, HeapMegabytes() - before};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const qel::EditorRules maximal = qel::bench::MaximalRules();
    qel::EditorRules smallest = maximal;
    smallest.Races.resize(1);
    smallest.Races[0].Classes = {0};
    smallest.Classes.resize(1);
    Open(smallest);  // starts the style and the fonts, the price of any window
    std::vector<double> times, memory, floorTimes;
    for (int run = 0; run < kRuns; ++run) {
        floorTimes.push_back(Open(smallest).Milliseconds);
        Opening opening = Open(maximal);
        times.push_back(opening.Milliseconds);
        memory.push_back(opening.Megabytes);
    }
    const double time = Median(times);
    const double added = Median(memory);
    const bool met = time <= kGoalMilliseconds && added <= kGoalMegabytes;
    std::printf("%-42s %9.1f ms %9.1f ms  +%.1f MB  %-18s %s\n", "Odds window, 255 races x 255 classes", time,
                Median(floorTimes), added, "<= 200 ms, 20 MB", met ? "yes" : "NO");
    return met ? 0 : 1;
}
