// The benchmark program. `korvant_bench --full-pass [N]` makes N full passes
// (one by default) and nothing else, for a profiler to count; `--version`
// prints what `dtmhost --version` prints, in its own name; without either
// the program runs the benchmarks and takes Google Benchmark's options. "--"
// ends the options, Google Benchmark's too, and nothing may follow it: the
// program takes no operands. A module that cannot be loaded, or a filter that
// matches no benchmark, ends the program with one line and status 1; a
// malformed command line, or a value Google Benchmark does not take (on the
// line or in its environment), with one line and status 2 (checkedValues);
// an output that cannot be written whole (a full disk) with one line and
// status 1, as for dtmhost. --help (or -h) says so, then lists Google
// Benchmark's options.
#include "bench/loaded_module.h"
#include "host/program_output.h"
#include "korvant_revision.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

// The program as it was started (program_output::startedAs): the usage and
// the usage errors' hint name it so, so that they can be typed as shown.
std::string program = "korvant_bench";

// The usage after its first line, which names the program.
const char kUsage[] =
    "Times what a host pays for the module, loaded through its exports (docs/performance.md).\n"
    "  --full-pass [N]       N full passes (1 by default) and nothing else, for a profiler to count;\n"
    "                        alone on the line (--full-pass=N alike)\n"
    "  --version             korvant_bench's revision and the module's version, nothing else; alone on\n"
    "                        the line\n"
    "  -h, --help            this text\n"
    "  --                    ends the options, Google Benchmark's too; the program takes no other\n"
    "                        arguments, so nothing may follow it\n"
    "  KORVANT_MODULE=PATH   in the environment: the module file to load (unset: the one the build made;\n"
    "                        empty: none, an error)\n"
    "Google Benchmark's options:\n";

const std::string kFullPass = "--full-pass";
const std::string kVersion = "--version";
// The options that stand alone on the line.
const std::string kAlone[] = {kFullPass, kVersion};

using program_output::shown;

// Whether `arg` is `option`, or `option` with a value after "=".
bool isOption(const std::string& arg, const std::string& option) {
    return arg == option || arg.starts_with(option + "=");
}

// A usage error: one line; status 2. Where it names a word the program
// does not take, it points to --help (seeHelp()).
int usageError(const std::string& what) {
    std::cerr << "korvant_bench: " << what << "\n";
    return 2;
}
std::string seeHelp() { return " (" + program + " --help lists the options)"; }

// Google Benchmark's options whose values it checks (1.7), each with what
// it takes, read as it reads them. A format, a time unit (none, its
// default, too) or a colour (any word but none) that it does not take ends
// it with its usage and status 0, from the line or, where the line does
// not give the option, from its variable in the environment (the option's
// name in capitals: BENCHMARK_FORMAT). A number or a context that it cannot
// read it tells in a line of its own, then leaves on the line. A number is
// what strtol (in base 10, within 32 bits) or strtod reads, all of it: an
// empty one is 0, spaces before it are read over.
bool isFormat(const std::string& value) { return value == "console" || value == "json" || value == "csv"; }
bool isTimeUnit(const std::string& value) {
    return value.empty() || value == "ns" || value == "us" || value == "ms" || value == "s";
}
bool isColour(const std::string& value) { return !value.empty(); }
bool isWhole(const std::string& value) {
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(value.c_str(), &end, 10);
    return *end == '\0' && errno == 0 && number >= INT32_MIN && number <= INT32_MAX;
}
bool isReal(const std::string& value) {
    char* end = nullptr;
    std::strtod(value.c_str(), &end);
    return *end == '\0';
}
// KEY=VALUE pairs separated by commas, each with one "=" (none at all
// where the value is empty).
bool isContext(const std::string& value) {
    for (size_t first = 0; !value.empty() && first <= value.size();) {
        const size_t comma = std::min(value.find(',', first), value.size());
        if (std::count(value.begin() + first, value.begin() + comma, '=') != 1) return false;
        first = comma + 1;
    }
    return true;
}

struct CheckedValue {
    const char* option;
    bool (*takes)(const std::string& value);
    const char* refused;    // what the usage error says of a value it does not take
    bool fromEnvironment;   // Google Benchmark checks its variable's value too
};
const CheckedValue kCheckedValues[] = {
    {"--benchmark_format", isFormat, "not console, json or csv", true},
    {"--benchmark_out_format", isFormat, "not console, json or csv", true},
    {"--benchmark_time_unit", isTimeUnit, "not ns, us, ms or s", true},
    {"--benchmark_color", isColour, "empty (auto, true or false)", true},
    {"--benchmark_repetitions", isWhole, "not a whole number (32 bits)", false},
    {"--benchmark_min_time", isReal, "not a number of seconds", false},
    {"--benchmark_min_warmup_time", isReal, "not a number of seconds", false},
    {"--benchmark_context", isContext, "not KEY=VALUE pairs separated by commas", false},
    {"--v", isWhole, "not a whole number (32 bits)", false},
};

// The first value on the line (`argv` up to `end`) or in the environment
// that Google Benchmark does not take: a usage error, so that it neither
// ends the program with its usage and status 0 nor tells it in a line
// before the program's; 0 where there is none.
int checkedValues(char** argv, char** end) {
    for (char** arg = argv + 1; arg != end; ++arg) {
        const std::string word = *arg;
        for (const CheckedValue& checked : kCheckedValues) {
            const std::string option = checked.option;
            if (!word.starts_with(option + "=")) continue;
            const std::string value = word.substr(option.size() + 1);
            if (!checked.takes(value))
                return usageError(option + " " + shown(value) + ": " + checked.refused + seeHelp());
        }
    }
    for (const CheckedValue& checked : kCheckedValues) {
        const std::string option = checked.option;
        if (!checked.fromEnvironment ||
            std::any_of(argv + 1, end, [&](const char* arg) { return isOption(arg, option); }))
            continue;
        std::string variable = option.substr(2);
        for (char& c : variable) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const char* value = std::getenv(variable.c_str());
        if (value && !checked.takes(value))
            return usageError(option + " " + shown(value) + " (" + variable + " in the environment): " +
                              checked.refused + seeHelp());
    }
    return 0;
}

// The program's help, then Google Benchmark's, which lists its options; the
// program ends.
[[noreturn]] void printHelp(char* argv0) {
    std::cout << "usage: " << program << " [--full-pass [N] | --version | Google Benchmark's options] [--]\n"
              << kUsage << std::flush;
    char help[] = "--help";
    char* arguments[] = {argv0, help, nullptr};
    int count = 2;
    benchmark::Initialize(&count, arguments);  // ends the program
    std::exit(0);
}

// The number of full passes a command line asks for: a whole decimal number
// from 1 on; 0 for none such.
int passCount(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::atoi(text.c_str());
}

// `--full-pass [N]` or `--full-pass=N`, and nothing after: the number of
// passes; 0, with a message, where the line is malformed.
int passesAsked(int argc, char** argv) {
    const std::string option = argv[1];
    const bool joined = option.size() > kFullPass.size();
    if (argc > (joined ? 2 : 3)) {
        std::cerr << "korvant_bench: --full-pass takes one number, not " << shown(argv[joined ? 2 : 3]) << "\n";
        return 0;
    }
    if (!joined && argc < 3) return 1;
    const std::string count = joined ? option.substr(kFullPass.size() + 1) : argv[2];
    const int passes = passCount(count);
    if (passes == 0)
        std::cerr << "korvant_bench: --full-pass " << shown(count) << ": not a number of passes (1 to 999999999)\n";
    return passes;
}

int fullPasses(int passes) {
    long sum = 0;
    for (int i = 0; i < passes; ++i) sum += bench::fullPass();
    // The figure in brackets adds up, over the passes, the objects filled,
    // the validity questions answered true and the host's requests: it
    // depends on all the work, so that none is left out, and is the same
    // for every pass of the same module.
    std::cout << "full passes: " << passes << " (" << sum << ")\n";
    return 0;
}

program_output::CheckedOutput* output = nullptr;

// Run however the program ends (Google Benchmark's --help ends it with
// exit(0)): what is still buffered of the output is written, and where any
// of it could not be, the program says so and exits with status 1.
void endOutput() {
    if (!output->written("korvant_bench")) std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    // Made before endOutput is registered, so that it ends after endOutput
    // has run.
    static program_output::CheckedOutput checked;
    output = &checked;
    std::atexit(endOutput);
    program = program_output::startedAs(argv[0], "korvant_bench");
    // The options end at "--", and the program takes no operands: the line
    // is read up to it.
    char** const end = std::find_if(argv + 1, argv + argc, [](const char* arg) { return std::strcmp(arg, "--") == 0; });
    for (char** arg = argv + 1; arg != end; ++arg) {
        const std::string word = *arg;
        if (word == "--help" || word == "-h") printHelp(argv[0]);
        if (isOption(word, "--help")) return usageError("--help " + shown(word.substr(7)) + ": takes no value");
    }
    if (end != argv + argc && end + 1 != argv + argc)
        return usageError("unexpected argument " + shown(end[1]) + seeHelp());
    argc = static_cast<int>(end - argv);
    argv[argc] = nullptr;
    try {
        if (argc >= 2 && isOption(argv[1], kVersion)) {
            const std::string word = argv[1];
            if (word != kVersion)
                return usageError(kVersion + " " + shown(word.substr(kVersion.size() + 1)) + ": takes no value");
            if (argc > 2) return usageError(kVersion + " stands alone on the line" + seeHelp());
            std::cout << program_output::versions("korvant_bench", KORVANT_REVISION, bench::modulePath());
            return 0;
        }
        if (argc >= 2 && isOption(argv[1], kFullPass)) {
            const int passes = passesAsked(argc, argv);
            return passes == 0 ? 2 : fullPasses(passes);
        }
        if (const int status = checkedValues(argv, argv + argc)) return status;
        benchmark::Initialize(&argc, argv);
        // What Google Benchmark left is none of its options.
        if (argc > 1) {
            const std::string word = argv[1];
            for (const std::string& alone : kAlone)
                if (isOption(word, alone)) return usageError(alone + " stands alone on the line" + seeHelp());
            return usageError((word.starts_with("--benchmark_") ? "Google Benchmark does not take "
                               : word.starts_with("-")          ? "unknown option "
                                                                : "unexpected argument ") +
                              shown(word) + seeHelp());
        }
        // The module is loaded once first, so that one that cannot be is
        // reported, not thrown out of a benchmark.
        bench::LoadedModule probe(false);
    } catch (const std::exception& e) {
        std::cerr << "korvant_bench: " << e.what() << "\n";
        return 1;
    }
    // A filter that matches no benchmark runs nothing, which Google
    // Benchmark has told: not a success.
    const size_t run = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return run == 0 ? 1 : 0;
}
