// The module path on a real Windows file system: a module loaded by a short
// (8.3) name reports the long name of every component.
#include "frame/module_information.h"
#include "frame/module_path.h"
#include "platform/port/windows_functions.h"
#include "tests/support/temp_files.h"
#include "tests/windows/windows_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::string longName(const std::string& path) {
    char name[MAX_PATH];
    DWORD length = GetLongPathNameA(path.c_str(), name, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(name, length) : path;
}

std::string shortName(const std::string& path) {
    char name[MAX_PATH];
    DWORD length = GetShortPathNameA(path.c_str(), name, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(name, length) : path;
}

// A copy of the module in a folder with a long name, under a long file name.
class WindowsModulePath : public ::testing::Test {
protected:
    void SetUp() override {
        copy = longName(folder_.path()) + "\\Korvant module copy.dll";
        ASSERT_TRUE(CopyFileA(windows_test::builtModule().c_str(), copy.c_str(), FALSE));
        copyShort = shortName(copy);
        // Only then does the test see the long names put back.
        ASSERT_NE(copy, copyShort);
    }

    std::string copy, copyShort;

private:
    const testsupport::TempFolder folder_{"Korvant module folder"};
};

TEST_F(WindowsModulePath, TheFileSearchGivesTheLongFormOfAShortName) {
    EXPECT_EQ(copy, module_path::longForm(copyShort, port::findFileName));
}

TEST_F(WindowsModulePath, AModuleLoadedByItsShortNameReportsItsLongName) {
    {
        standin::ModuleLoader module(copyShort);
        std::unique_ptr<ModuleInformationInterface> info(module.getInformation());
        EXPECT_EQ(copy, info->getModulePath().ptr());
        EXPECT_EQ(copy.substr(0, copy.size() - 4), info->getModulePathWithoutExtension().ptr());
    }
    // The module that the build made still has its own path.
    standin::ModuleLoader module(windows_test::builtModule());
    std::unique_ptr<ModuleInformationInterface> info(module.getInformation());
    EXPECT_EQ(windows_test::builtModule(), info->getModulePath().ptr());
}

TEST_F(WindowsModulePath, AComponentThatTheSearchCannotFindKeepsTheNameAsGiven) {
    std::string missing = copyShort.substr(0, copyShort.rfind('\\')) + "\\NOSUCH~1\\MODULE~1.DLL";
    EXPECT_EQ(missing, module_path::longForm(missing, port::findFileName));
}

TEST(WindowsPort, TheModuleFileNameIsThatOfTheProgramOrDllHoldingThePort) {
    // The port is linked into this test program too.
    EXPECT_EQ(standin::programPath(), port::moduleFileName());
}

}  // namespace
