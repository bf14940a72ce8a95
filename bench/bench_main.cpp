// The benchmark program. `korvant_bench --full-pass [N]` makes N full passes
// (one by default) and nothing else, for a profiler to count; without it the
// program runs the benchmarks and takes Google Benchmark's options.
#include "bench/loaded_module.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--full-pass") == 0) {
        const int passes = argc >= 3 ? std::atoi(argv[2]) : 1;
        try {
            long sum = 0;
            for (int i = 0; i < passes; ++i) sum += bench::fullPass();
            std::cout << "full passes: " << passes << " (" << sum << ")\n";
            return 0;
        } catch (const std::exception& e) {
            std::cerr << "korvant_bench: " << e.what() << "\n";
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
