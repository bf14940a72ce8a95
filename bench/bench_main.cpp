// The benchmark program. `korvant_bench --full-pass [N]` makes N full passes
// (one by default) and nothing else, for a profiler to count; without it the
// program runs the benchmarks and takes Google Benchmark's options. A module
// that cannot be loaded ends the program with one line and status 1; a
// malformed command line with status 2. --help says so, then lists Google
// Benchmark's options.
#include "bench/loaded_module.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

const char kUsage[] =
    "usage: korvant_bench [--full-pass [N]] [Google Benchmark's options]\n"
    "Times what a host pays for the module, loaded through its exports (docs/performance.md).\n"
    "  --full-pass [N]       N full passes (1 by default) and nothing else, for a profiler to count\n"
    "  KORVANT_MODULE=PATH   in the environment: the module file to load (by default the one the build made)\n"
    "Google Benchmark's options:\n";

// The number of full passes a command line asks for: a whole decimal number
// from 1 on; 0 for none such.
int passCount(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoi(text.c_str());
}

int fullPasses(int argc, char** argv) {
    if (argc > 3) {
        std::cerr << "korvant_bench: --full-pass takes one number, not \"" << argv[3] << "\"\n";
        return 2;
    }
    const int passes = argc == 3 ? passCount(argv[2]) : 1;
    if (passes == 0) {
        std::cerr << "korvant_bench: --full-pass \"" << argv[2] << "\": not a number of passes (1 to 999999999)\n";
        return 2;
    }
    long sum = 0;
    for (int i = 0; i < passes; ++i) sum += bench::fullPass();
    // The figure in brackets adds up, over the passes, the objects filled,
    // the validity questions answered true and the host's requests: it
    // depends on all the work, so that none is left out, and is the same
    // for every pass of the same module.
    std::cout << "full passes: " << passes << " (" << sum << ")\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::find_if(argv + 1, argv + argc, [](const char* arg) { return std::strcmp(arg, "--help") == 0; }) !=
        argv + argc) {
        std::cout << kUsage << std::flush;
        benchmark::Initialize(&argc, argv);  // prints its options and ends the program
        return 0;
    }
    try {
        if (argc >= 2 && std::strcmp(argv[1], "--full-pass") == 0) return fullPasses(argc, argv);
        // The module is loaded once first, so that one that cannot be is
        // reported, not thrown out of a benchmark.
        bench::LoadedModule probe(false);
    } catch (const std::exception& e) {
        std::cerr << "korvant_bench: " << e.what() << "\n";
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
