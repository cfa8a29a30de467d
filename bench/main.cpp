// The engine benchmarks: Google Benchmark's report, then the table of figures against their floors.
#include <iostream>

#include "bench/figures_table.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    qel::bench::FiguresTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    bool allMet = table.Print(std::cout);
    benchmark::Shutdown();
    return allMet ? 0 : 1;
}
