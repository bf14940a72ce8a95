// The benchmark program's command line: a module that cannot be loaded and a
// malformed number of passes end it with one line, not with an exception or
// zero passes taken for success.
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

}  // namespace
#endif
