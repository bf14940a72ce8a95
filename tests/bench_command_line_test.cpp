// The benchmark program's command line: a module that cannot be loaded (or
// an empty KORVANT_MODULE), a malformed number of passes, an unknown option,
// a value Google Benchmark does not take, anything after "--" and an output that cannot be written end it with one
// line, not with an exception or a failure taken for success; --help (or
// -h) says what it takes, --version prints what dtmhost --version prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#if defined(KORVANT_BENCH_PATH) && !defined(_WIN32)
#include "tests/support/shell.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_files.h"

namespace {

using testsupport::quoted;

// The benchmark program, started under its name, as from PATH, so that the
// hints of its usage errors read `korvant_bench`.
const std::string kBench = testsupport::startedUnder("korvant_bench", KORVANT_BENCH_PATH);

using Result = testsupport::ShellRun;

// korvant_bench with `arguments` after `environment`.
Result bench(const std::string& arguments, const std::string& environment = "") {
    return testsupport::shellRun(environment + kBench + " " + arguments, testsupport::tempFile("bench.err"));
}

TEST(BenchCommandLine, AModuleThatCannotBeLoadedEndsItWithOneLine) {
    // Set but empty, the variable names no file: loaded as it stands, the
    // name would give the program itself, which exports no module.
    const std::pair<const char*, const char*> cases[] = {
        {"KORVANT_MODULE=/nonexistent ", "korvant_bench: cannot load /nonexistent"},
        {"KORVANT_MODULE= ",
         "korvant_bench: KORVANT_MODULE is empty: an empty path names no file (unset it to load the module the build "
         "made)\n"},
    };
    for (const auto& [environment, error] : cases) {
        for (const std::string arguments : {"", "--full-pass", "--benchmark_filter=BM_ValidityPass"}) {
            SCOPED_TRACE(environment + arguments);
            const Result result = bench(arguments, environment);
            EXPECT_EQ(1, result.status);
            EXPECT_TRUE(result.err.starts_with(error)) << result.err;
            EXPECT_EQ(1u, std::count(result.err.begin(), result.err.end(), '\n')) << result.err;
        }
    }
}

// A module path that names anything but a regular file is refused at once:
// a FIFO would hold the system's loader until a writer came (a time bound
// fails the test instead), a folder and a device would be read as files.
TEST(BenchCommandLine, AModuleThatIsNoRegularFileIsRefusedAtOnce) {
    const testsupport::SpecialFiles special("bench_module");
    ASSERT_EQ(3u, special.paths().size());
    for (const std::string& path : special.paths()) {
        for (const std::string arguments : {"", "--full-pass", "--version"}) {
            SCOPED_TRACE(path + " " + arguments);
            const Result result = bench(arguments, "KORVANT_MODULE=" + quoted(path) + " timeout 20 ");
            EXPECT_EQ(1, result.status);
            EXPECT_EQ("korvant_bench: cannot load " + path + ": " + path + ": not a regular file\n", result.err);
        }
    }
}

TEST(BenchCommandLine, ANumberOfPassesIsAWholeNumberFromOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"--full-pass abc", "korvant_bench: --full-pass \"abc\": not a number of passes (1 to 999999999)\n"},
        {"--full-pass -3", "korvant_bench: --full-pass \"-3\": not a number of passes (1 to 999999999)\n"},
        {"--full-pass 0", "korvant_bench: --full-pass \"0\": not a number of passes (1 to 999999999)\n"},
        {"--full-pass 2x", "korvant_bench: --full-pass \"2x\": not a number of passes (1 to 999999999)\n"},
        {"--full-pass 1 2", "korvant_bench: --full-pass takes one number, not \"2\"\n"},
        {"--full-pass=", "korvant_bench: --full-pass \"\": not a number of passes (1 to 999999999)\n"},
        {"--full-pass=x", "korvant_bench: --full-pass \"x\": not a number of passes (1 to 999999999)\n"},
        {"--full-pass=1 2", "korvant_bench: --full-pass takes one number, not \"2\"\n"},
        {"--full-pass --full-pass", "korvant_bench: --full-pass \"--full-pass\": not a number of passes (1 to 999999999)\n"},
        {"--full-pass '1\n'", "korvant_bench: --full-pass \"1\\x0A\": not a number of passes (1 to 999999999)\n"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments);
        const Result result = bench(arguments);
        EXPECT_EQ(2, result.status);
        EXPECT_EQ(error, result.err);
    }
    for (const char* arguments : {"--full-pass 2", "--full-pass=2"}) {
        const Result two = bench(arguments);
        EXPECT_EQ(0, two.status) << two.err;
    }
}

// Anything Google Benchmark does not take is a usage error, told before a
// module is loaded.
TEST(BenchCommandLine, AnUnknownOptionIsAUsageError) {
    const std::pair<const char*, const char*> cases[] = {
        {"--frobnicate", "korvant_bench: unknown option \"--frobnicate\" (korvant_bench --help lists the options)\n"},
        {"-help", "korvant_bench: unknown option \"-help\" (korvant_bench --help lists the options)\n"},
        {"--benchmark_filter=Fill --full-pass",
         "korvant_bench: --full-pass stands alone on the line (korvant_bench --help lists the options)\n"},
        {"passes", "korvant_bench: unexpected argument \"passes\" (korvant_bench --help lists the options)\n"},
        {"''", "korvant_bench: unexpected argument \"\" (korvant_bench --help lists the options)\n"},
        {"--benchmark_frobnicate=1",
         "korvant_bench: Google Benchmark does not take \"--benchmark_frobnicate=1\" (korvant_bench --help lists the "
         "options)\n"},
        // --version stands alone, and takes no value.
        {"--version x", "korvant_bench: --version stands alone on the line (korvant_bench --help lists the options)\n"},
        {"--version --benchmark_filter=Fill",
         "korvant_bench: --version stands alone on the line (korvant_bench --help lists the options)\n"},
        {"--benchmark_filter=Fill --version",
         "korvant_bench: --version stands alone on the line (korvant_bench --help lists the options)\n"},
        {"--version --version",
         "korvant_bench: --version stands alone on the line (korvant_bench --help lists the options)\n"},
        {"--version=1", "korvant_bench: --version \"1\": takes no value\n"},
        {"--help=", "korvant_bench: --help \"\": takes no value\n"},
        // "--" ends the options, Google Benchmark's too; the program takes
        // no operands.
        {"-- x", "korvant_bench: unexpected argument \"x\" (korvant_bench --help lists the options)\n"},
        {"-- --help", "korvant_bench: unexpected argument \"--help\" (korvant_bench --help lists the options)\n"},
        {"-- -h", "korvant_bench: unexpected argument \"-h\" (korvant_bench --help lists the options)\n"},
        {"-- --version", "korvant_bench: unexpected argument \"--version\" (korvant_bench --help lists the options)\n"},
        {"-- --full-pass",
         "korvant_bench: unexpected argument \"--full-pass\" (korvant_bench --help lists the options)\n"},
        {"--full-pass -- 2", "korvant_bench: unexpected argument \"2\" (korvant_bench --help lists the options)\n"},
        {"--benchmark_filter=Fill -- --benchmark_filter=Load",
         "korvant_bench: unexpected argument \"--benchmark_filter=Load\" (korvant_bench --help lists the options)\n"},
        {"-- --", "korvant_bench: unexpected argument \"--\" (korvant_bench --help lists the options)\n"},
        // A value Google Benchmark does not take, which it would end the
        // program on with its usage and status 0, or tell in a line of its
        // own; even one a later value of the option replaces.
        {"--benchmark_format=xml",
         "korvant_bench: --benchmark_format \"xml\": not console, json or csv (korvant_bench --help lists the "
         "options)\n"},
        {"--benchmark_format=xml --benchmark_format=json",
         "korvant_bench: --benchmark_format \"xml\": not console, json or csv (korvant_bench --help lists the "
         "options)\n"},
        {"--benchmark_format=",
         "korvant_bench: --benchmark_format \"\": not console, json or csv (korvant_bench --help lists the options)\n"},
        {"--benchmark_out_format=xml",
         "korvant_bench: --benchmark_out_format \"xml\": not console, json or csv (korvant_bench --help lists the "
         "options)\n"},
        {"--benchmark_filter=Fill --benchmark_time_unit=h",
         "korvant_bench: --benchmark_time_unit \"h\": not ns, us, ms or s (korvant_bench --help lists the options)\n"},
        {"--benchmark_color=",
         "korvant_bench: --benchmark_color \"\": empty (auto, true or false) (korvant_bench --help lists the "
         "options)\n"},
        {"--benchmark_repetitions=x",
         "korvant_bench: --benchmark_repetitions \"x\": not a whole number (32 bits) (korvant_bench --help lists the "
         "options)\n"},
        {"--benchmark_repetitions=2147483648",
         "korvant_bench: --benchmark_repetitions \"2147483648\": not a whole number (32 bits) (korvant_bench --help "
         "lists the options)\n"},
        {"--v=1x", "korvant_bench: --v \"1x\": not a whole number (32 bits) (korvant_bench --help lists the options)\n"},
        {"--benchmark_min_time=1s",
         "korvant_bench: --benchmark_min_time \"1s\": not a number of seconds (korvant_bench --help lists the "
         "options)\n"},
        {"--benchmark_min_warmup_time=x",
         "korvant_bench: --benchmark_min_warmup_time \"x\": not a number of seconds (korvant_bench --help lists the "
         "options)\n"},
        {"--benchmark_context=a=b,c",
         "korvant_bench: --benchmark_context \"a=b,c\": not KEY=VALUE pairs separated by commas (korvant_bench --help "
         "lists the options)\n"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments);
        const Result result = bench(arguments, "KORVANT_MODULE=/nonexistent ");
        EXPECT_EQ(2, result.status);
        EXPECT_EQ(error, result.err);
        EXPECT_EQ("", result.out);
    }
    // Google Benchmark reads a format, the time unit and the colour from
    // its environment too, where the line gives none.
    const std::pair<const char*, const char*> environments[] = {
        {"BENCHMARK_FORMAT=xml ",
         "korvant_bench: --benchmark_format \"xml\" (BENCHMARK_FORMAT in the environment): not console, json or csv "
         "(korvant_bench --help lists the options)\n"},
        {"BENCHMARK_OUT_FORMAT= ",
         "korvant_bench: --benchmark_out_format \"\" (BENCHMARK_OUT_FORMAT in the environment): not console, json or "
         "csv (korvant_bench --help lists the options)\n"},
        {"BENCHMARK_TIME_UNIT=h ",
         "korvant_bench: --benchmark_time_unit \"h\" (BENCHMARK_TIME_UNIT in the environment): not ns, us, ms or s "
         "(korvant_bench --help lists the options)\n"},
        {"BENCHMARK_COLOR= ",
         "korvant_bench: --benchmark_color \"\" (BENCHMARK_COLOR in the environment): empty (auto, true or false) "
         "(korvant_bench --help lists the options)\n"},
    };
    for (const auto& [environment, error] : environments) {
        SCOPED_TRACE(environment);
        const Result result = bench("--benchmark_filter=Fill", std::string("KORVANT_MODULE=/nonexistent ") + environment);
        EXPECT_EQ(2, result.status);
        EXPECT_EQ(error, result.err);
        EXPECT_EQ("", result.out);
    }
}

// Every value Google Benchmark takes, the program takes: a number is what
// strtol or strtod reads (an empty one is 0), any colour but none, and the
// line's value before its variable's in the environment.
TEST(BenchCommandLine, TheValuesGoogleBenchmarkTakesAreTaken) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "--benchmark_format=json --benchmark_format=csv --benchmark_format=console"},
        {"", "--benchmark_out_format=json --benchmark_out_format=csv --benchmark_out_format=console"},
        {"", "--benchmark_time_unit=ns --benchmark_time_unit=us --benchmark_time_unit=ms --benchmark_time_unit=s"},
        {"", "--benchmark_time_unit="},
        {"", "--benchmark_color=auto --benchmark_color=false --benchmark_color=sometimes"},
        {"", "--benchmark_repetitions= --benchmark_repetitions=+3 --benchmark_repetitions=-2147483648 --v=2"},
        {"", "--benchmark_min_time=0.5 --benchmark_min_time=1e999 --benchmark_min_time=0x1p-3 --benchmark_min_time="},
        {"", "--benchmark_min_warmup_time=0 --benchmark_context= --benchmark_context=a=b,c=,=d"},
        {"", "--benchmark_list_tests=maybe"},
        {"BENCHMARK_FORMAT=xml ", "--benchmark_format=json"},
        {"BENCHMARK_COLOR=auto BENCHMARK_TIME_UNIT= BENCHMARK_OUT_FORMAT=csv ", ""},
    };
    for (const auto& [environment, arguments] : cases) {
        SCOPED_TRACE(environment + std::string(arguments));
        const Result result = bench("--benchmark_list_tests=true " + std::string(arguments), environment);
        EXPECT_EQ(0, result.status);
        EXPECT_EQ("", result.err);
        EXPECT_TRUE(result.out.find("BM_ValidityPass\n") != std::string::npos) << result.out;
    }
}

// A filter that matches no benchmark has run none: Google Benchmark says so,
// and the program fails.
TEST(BenchCommandLine, AFilterThatMatchesNoBenchmarkIsAFailure) {
    for (const std::string listed : {"", " --benchmark_list_tests=true"}) {
        const Result result = bench("--benchmark_filter=BM_NoSuchBenchmark" + listed);
        EXPECT_EQ(1, result.status);
        EXPECT_EQ("Failed to match any benchmarks against regex: BM_NoSuchBenchmark\n", result.err);
    }
}

// The output of the full pass, of --help, of a benchmark list and of a
// benchmark run, to a full disk or into a pipe closed while SIGPIPE is
// ignored: one line that says so, and status 1, as for dtmhost. With
// SIGPIPE's default action, as from a terminal, the program ends quietly.
TEST(BenchCommandLine, AnOutputThatCannotBeWrittenIsAFailure) {
    const char* const commands[] = {
        "--full-pass", "--help", "-h", "--version", "--benchmark_list_tests=true",
        "--benchmark_filter=BM_ValidityPass --benchmark_min_time=0.001 --benchmark_repetitions=1"};
    for (const std::string command : commands) {
        SCOPED_TRACE(command);
        int status = -1;
        testsupport::shellOutput(kBench + " " + command + " >/dev/null 2>&1", status);
        EXPECT_EQ(0, status);
        // A benchmark run tells what it runs on, before, on the standard error.
        const std::string full = testsupport::shellOutput(kBench + " " + command + " 2>&1 >/dev/full", status);
        EXPECT_EQ(1, status);
        EXPECT_TRUE(full.ends_with("korvant_bench: cannot write the output: No space left on device\n")) << full;
        const testsupport::ShellRun closed = testsupport::intoAClosedPipe(kBench + " " + command, true);
        EXPECT_EQ(1, closed.status);
        EXPECT_TRUE(closed.err.ends_with("korvant_bench: cannot write the output: Broken pipe\n")) << closed.err;
        if (command.starts_with("--benchmark_filter")) continue;
        EXPECT_EQ("", testsupport::intoAClosedPipe(kBench + " " + command).err);
    }
}

// --help (or -h, wherever it stands before "--") names what the program
// takes besides Google Benchmark's options, and lists those after.
TEST(BenchCommandLine, TheHelpNamesWhatTheProgramTakes) {
    int status = -1;
    const std::string out = testsupport::shellOutput(kBench + " --help 2>&1", status);
    EXPECT_EQ(0, status);
    EXPECT_TRUE(out.starts_with("usage: korvant_bench [--full-pass [N] | --version | Google Benchmark's options] [--]\n"))
        << out;
    for (const char* row : {"--full-pass [N] ", "--version ", "-h, --help ", "-- ", "KORVANT_MODULE=PATH "})
        EXPECT_NE(std::string::npos, out.find(std::string("\n  ") + row)) << row;
    EXPECT_NE(std::string::npos, out.find("--benchmark_filter")) << out;
    for (const char* line : {"-h", "--benchmark_filter=Fill --help", "--full-pass -h", "--help -- x",
                             "--frobnicate --help"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(out, testsupport::shellOutput(kBench + " " + std::string(line) + " 2>&1", status));
        EXPECT_EQ(0, status);
    }
}

// --version prints what dtmhost --version prints, in its own name: the
// revision the program was built from, and the version of the module it
// loads, with the module's file.
TEST(BenchCommandLine, TheVersionIsTheInspectorsInTheProgramsName) {
    int status = -1;
    const std::string inspector = testsupport::shellOutput(
        quoted(KORVANT_DTMHOST_PATH) + " --module " + quoted(KORVANT_MODULE_PATH) + " --version 2>&1", status);
    ASSERT_EQ(0, status) << inspector;
    ASSERT_TRUE(inspector.starts_with("dtmhost revision ")) << inspector;
    const std::string expected = "korvant_bench" + inspector.substr(std::string("dtmhost").size());
    for (const char* line : {"--version", "--version --"}) {
        SCOPED_TRACE(line);
        const std::string out = testsupport::shellOutput(
            "KORVANT_MODULE=" + quoted(KORVANT_MODULE_PATH) + " " + kBench + " " + line + " 2>&1", status);
        EXPECT_EQ(0, status);
        EXPECT_EQ(expected, out);
    }
}

// A "--" with nothing after it ends the options and changes nothing.
TEST(BenchCommandLine, NothingAfterTheEndOfTheOptionsChangesNothing) {
    for (const auto& [line, out] : {std::pair<const char*, const char*>{"--full-pass --", "full passes: 1 ("},
                                    {"--full-pass=2 --", "full passes: 2 ("},
                                    {"--benchmark_filter=BM_ValidityPass --benchmark_list_tests=true --",
                                     "BM_ValidityPass\n"}}) {
        SCOPED_TRACE(line);
        int status = -1;
        const std::string printed =
            testsupport::shellOutput(kBench + " " + std::string(line) + " 2>&1", status);
        EXPECT_EQ(0, status);
        EXPECT_TRUE(printed.starts_with(out)) << printed;
    }
}

}  // namespace
#endif
