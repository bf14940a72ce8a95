// The test program's files are its own: runs of it at once, in one
// temporary folder, share no file, and each leaves nothing there.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include "tests/support/shell.h"
#include "tests/support/temp_files.h"

#include <filesystem>
#include <string>

namespace {

// Three runs at once of tests that make files of each kind (a registry file
// and the lock file that the registry stand-in leaves beside it, folders
// holding a link to the inspector and copies of the module, and a death
// test, whose child is a new run of the program), all with the same
// temporary folder, whose name holds a space and quotes of both kinds, as a
// shell command or a JSON text reads none of them plainly: each passes, and
// the folder is empty after.
TEST(TestFiles, RunsAtOnceShareNoFileAndLeaveNone) {
    const char* const tests = "InspectorRegistry.TheFileIsPrintedDecodedAndKeptBetweenRuns:"
                              "InspectorRegistry.AModulePathIsShownAsTheFileSystemNamesIt:"
                              "InspectorCommandLine.TheModuleIsFoundBesideTheProgramsRealFile:"
                              "Exports.AThreadCancelledInsideTheRegistrationEndsCancelled";
    const int runs = 3;
    const testsupport::TempFolder temporary("the runs' \"temporary\" folder"), outputs("outputs");
    const std::string folder = testsupport::quoted(temporary.path()), output = testsupport::quoted(outputs.path());
    const std::string command = "for i in $(seq " + std::to_string(runs) + "); do (TMPDIR=" + folder +
                                " TEST_TMPDIR=" + folder + " " + testsupport::quoted(KORVANT_TESTS_PATH) +
                                " --gtest_filter=" + tests + " >" + output + "/$i 2>&1; echo $? >" + output +
                                "/$i.status) & done; wait";
    int status = -1;
    testsupport::shellOutput(command, status);
    ASSERT_EQ(0, status);
    for (int run = 1; run <= runs; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string printed = testsupport::fileText(outputs / std::to_string(run));
        EXPECT_EQ("0\n", testsupport::fileText(outputs / (std::to_string(run) + ".status"))) << printed;
        EXPECT_NE(std::string::npos, printed.find("[==========] 4 tests from 3 test suites ran.")) << printed;
    }
    std::string left;
    for (const auto& entry : std::filesystem::directory_iterator(temporary.path()))
        left += entry.path().filename().string() + "\n";
    EXPECT_EQ("", left);
}

}  // namespace
#endif
