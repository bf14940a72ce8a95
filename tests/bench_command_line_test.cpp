// The benchmark program's command line: a module that cannot be loaded and a
// malformed number of passes end it with one line, not with an exception or
// zero passes taken for success; --help says what it takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#if defined(KORVANT_BENCH_PATH) && !defined(_WIN32)
#include "tests/support/shell.h"

namespace {

struct Result {
    int status;
    std::string err;
};

// korvant_bench with `arguments` after `environment`; its standard output
// thrown away.
Result bench(const std::string& arguments, const std::string& environment = "") {
    Result result{-1, ""};
    result.err = testsupport::shellOutput(environment + "'" KORVANT_BENCH_PATH "' " + arguments + " 2>&1 >/dev/null",
                                          result.status);
    return result;
}

TEST(BenchCommandLine, AModuleThatCannotBeLoadedEndsItWithOneLine) {
    for (const std::string arguments : {"", "--full-pass", "--benchmark_filter=BM_ValidityPass"}) {
        SCOPED_TRACE(arguments);
        const Result result = bench(arguments, "KORVANT_MODULE=/nonexistent ");
        EXPECT_EQ(1, result.status);
        EXPECT_TRUE(result.err.starts_with("korvant_bench: cannot load /nonexistent")) << result.err;
        EXPECT_EQ(1u, std::count(result.err.begin(), result.err.end(), '\n')) << result.err;
    }
}

TEST(BenchCommandLine, ANumberOfPassesIsAWholeNumberFromOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"--full-pass abc", "korvant_bench: --full-pass \"abc\": not a number of passes (1 to 999999999)\n"},
        {"--full-pass -3", "korvant_bench: --full-pass \"-3\": not a number of passes (1 to 999999999)\n"},
        {"--full-pass 0", "korvant_bench: --full-pass \"0\": not a number of passes (1 to 999999999)\n"},
        {"--full-pass 2x", "korvant_bench: --full-pass \"2x\": not a number of passes (1 to 999999999)\n"},
        {"--full-pass 1 2", "korvant_bench: --full-pass takes one number, not \"2\"\n"},
    };
    for (const auto& [arguments, error] : cases) {
        SCOPED_TRACE(arguments);
        const Result result = bench(arguments);
        EXPECT_EQ(2, result.status);
        EXPECT_EQ(error, result.err);
    }
    const Result two = bench("--full-pass 2");
    EXPECT_EQ(0, two.status) << two.err;
}

// --help names what the program takes besides Google Benchmark's options,
// and lists those after.
TEST(BenchCommandLine, TheHelpNamesTheFullPassAndTheModulesVariable) {
    int status = -1;
    const std::string out = testsupport::shellOutput("'" KORVANT_BENCH_PATH "' --help 2>&1", status);
    EXPECT_EQ(0, status);
    EXPECT_TRUE(out.starts_with("usage: korvant_bench [--full-pass [N]]")) << out;
    EXPECT_NE(std::string::npos, out.find("\n  --full-pass [N] ")) << out;
    EXPECT_NE(std::string::npos, out.find("\n  KORVANT_MODULE=PATH ")) << out;
    EXPECT_NE(std::string::npos, out.find("--benchmark_filter")) << out;
}

}  // namespace
#endif
