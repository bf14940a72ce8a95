// A build configured without a preset (README.md, "The Windows module"):
// without a build type, a single-config generator gets the
// product's build, Release, and the configure says so in one line; a cross
// build whose programs cannot run here (no emulator) builds no tests unless
// asked to.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include "tests/support/shell.h"
#include "tests/support/temp_files.h"

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::quoted;

const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path();

// The value of `name` in the build folder's cache; "(none)" where it has none.
std::string cached(const std::string& build, const std::string& name) {
    for (const std::string& line : testsupport::linesOf(testsupport::fileText(fs::path(build) / "CMakeCache.txt")))
        if (line.starts_with(name + "=")) return line.substr(name.size() + 1);
    return "(none)";
}

TEST(BuildConfiguration, WithoutABuildTypeTheBuildIsReleaseAndSaysSo) {
    const std::string said =
        "-- No build type given: building Release, the product's build (-DCMAKE_BUILD_TYPE=TYPE names another)\n";
    struct Case {
        std::string options;
        std::string buildType;  // as the cache holds it
        std::string tests;      // KORVANT_BUILD_TESTS
        bool says;
    };
    // A system named on the command line, as a toolchain file names it,
    // makes a cross build (here with this machine's compiler).
    const std::string cross = " -DCMAKE_SYSTEM_NAME=Linux";
    const Case cases[] = {
        {"-G Ninja", "Release", "ON", true},
        {"-G Ninja" + cross, "Release", "OFF", true},
        {"-G Ninja" + cross + " -DCMAKE_CROSSCOMPILING_EMULATOR=env -DCMAKE_BUILD_TYPE=Debug", "Debug", "ON", false},
        {"-G 'Ninja Multi-Config'", "(none)", "ON", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const testsupport::TempFolder folder("build_configuration");
        const std::string build = folder / "build";
        const testsupport::ShellRun run = testsupport::shellRun(
            quoted(KORVANT_CMAKE_COMMAND) + " " + c.options + " -DKORVANT_BUILD_BENCHMARKS=OFF -S " +
                quoted(kRoot.string()) + " -B " + quoted(build),
            folder / "cmake.err");
        ASSERT_EQ(0, run.status) << run.err;
        EXPECT_EQ(c.buildType, cached(build, "CMAKE_BUILD_TYPE:STRING"));
        EXPECT_EQ(c.tests, cached(build, "KORVANT_BUILD_TESTS:BOOL"));
        EXPECT_EQ(c.says, run.out.find(said) != std::string::npos) << run.out;
    }
}

}  // namespace
#endif
