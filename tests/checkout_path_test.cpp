// The checkout's and the build's path: a source or build folder whose path
// holds a character that CMake cannot build with is refused as CMake starts
// to read CMakeLists.txt, before project() makes or builds anything, with
// one line that names the folder and the character (README.md, "The two
// commands"); any other folder passes on to project(), and a backslash
// CMake itself reads as a slash, as the README says.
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

// CMake on a copy of the top CMakeLists.txt in `source` (all that is read
// before project()), building in `build`, with a compiler that is not
// there: a folder that passes the check fails at once in project(), on the
// compiler.
testsupport::ShellRun configure(const testsupport::TempFolder& folder, const std::string& source,
                                const std::string& build) {
    fs::create_directories(source);
    fs::copy_file(kRoot / "CMakeLists.txt", fs::path(source) / "CMakeLists.txt");
    return testsupport::shellRun(quoted(KORVANT_CMAKE_COMMAND) + " -G Ninja -S " + quoted(source) + " -B " +
                                     quoted(build) + " -DCMAKE_CXX_COMPILER=" + quoted(folder / "no-compiler"),
                                 folder / "cmake.err");
}

TEST(CheckoutPath, AFolderWhosePathCMakeCannotBuildWithIsRefusedFirst) {
    struct Case {
        std::string character;
        std::string shown;  // as the message shows it
        std::string name;
    };
    const Case cases[] = {
        {"\"", "\"", "a double quote"},    {";", ";", "a semicolon"},       {"#", "#", "a number sign"},
        {"[", "[", "a square bracket"},    {"]", "]", "a square bracket"},  {"<", "<", "an angle bracket"},
        {">", ">", "an angle bracket"},    {"|", "|", "a vertical bar"},    {"\n", "\\n", "a line feed"},
    };
    for (const Case& c : cases) {
        for (const std::string role : {"source", "build"}) {
            SCOPED_TRACE(role + " folder with " + c.name);
            testsupport::TempFolder folder("checkout_path");
            const std::string odd = folder / ("it" + c.character + "s here");
            const std::string source = role == "source" ? odd : folder / "source";
            const std::string build = role == "build" ? odd : folder / "build";
            const auto run = configure(folder, source, build);
            EXPECT_NE(0, run.status);
            const std::string said = " The " + role + " folder's path holds " + c.name + " (" + c.shown +
                                     "), which CMake cannot build with: ";
            const size_t at = run.err.find(said);
            if (at == std::string::npos) {
                ADD_FAILURE() << "no line \"" << said << "\" in:\n" << run.err;
                continue;
            }
            // The folder (up to a line feed of it) ends the line.
            const std::string shownFolder = odd.substr(0, odd.find('\n'));
            EXPECT_EQ(shownFolder + "\n", run.err.substr(at + said.size(), shownFolder.size() + 1)) << run.err;
            // Refused before project(): no compiler was looked for, and
            // nothing of the platform's was written into the build folder.
            EXPECT_EQ(std::string::npos, run.err.find("CMAKE_CXX_COMPILER")) << run.err;
            for (const auto& entry : fs::recursive_directory_iterator(build))
                EXPECT_NE("CMakeSystem.cmake", entry.path().filename()) << entry.path();
        }
    }
}

TEST(CheckoutPath, AFolderWithASpaceAQuoteOrADollarSignPassesOnToProject) {
    testsupport::TempFolder folder("checkout_path");
    const std::string odd = folder / "it's a $HOME `id` (here)";
    const auto run = configure(folder, odd + "/source", odd + "/build");
    EXPECT_NE(0, run.status);
    EXPECT_EQ(std::string::npos, run.err.find("which CMake cannot build with")) << run.err;
    // project() ran, and stopped at the compiler that is not there.
    EXPECT_NE(std::string::npos, run.err.find("CMAKE_CXX_COMPILER")) << run.err;
}

// CMake reads a backslash in a path as a slash before it reads the project:
// a checkout under such a folder is not found, and a build folder a\b is
// made at a/b.
TEST(CheckoutPath, ABackslashIsReadAsASlash) {
    testsupport::TempFolder folder("checkout_path");
    const auto notFound = configure(folder, folder / "back\\slash", folder / "build");
    EXPECT_NE(0, notFound.status);
    EXPECT_NE(std::string::npos, notFound.err.find("The source directory \"" + (folder / "back/slash") + "\" does not exist"))
        << notFound.err;
    const auto elsewhere = configure(folder, folder / "source", folder / "build\\folder");
    EXPECT_TRUE(fs::exists(folder / "build/folder/CMakeCache.txt")) << elsewhere.err;
    EXPECT_FALSE(fs::exists(folder / "build\\folder")) << elsewhere.err;
}

}  // namespace
#endif
