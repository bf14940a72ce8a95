// The layering of the source folders, as the README's Layout gives it: a
// folder includes its own files and those of the folders below it, never a
// folder above it or beside it on its line. The stand-in host (host/) and
// the benchmarks (bench/) stand outside the layers: they include the library
// stand-in and the module's interface to the host, and the benchmarks also the
// stand-in host and its module loader; nothing else of the module. The order
// and the headers are read from the README, so the document and the check
// cannot drift apart; every quoted include of every source is checked.

#include "tests/support/pattern.h"
#include "tests/support/shell.h"
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::Pattern;

const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path();
const fs::path kBuild = KORVANT_BUILD_FOLDER;

// The README's layers, from the top: each folder's rank (a higher rank
// stands higher); the module's headers that the host and the benchmarks may
// include; the headers of host/ that the benchmarks may include.
struct Layout {
    std::map<std::string, int> rank;
    std::set<std::string> hostMayInclude;
    std::set<std::string> benchMayInclude;
};

Layout readLayout() {
    static const Pattern layerLine(R"(^\d+\. ((`[a-z_]+/`(, )?)+)$)");
    static const Pattern folder(R"(`([a-z_]+)/`)");
    static const Pattern interfaceHeader(R"(`((frame|core)/[a-z_]+\.h)`)");
    static const Pattern hostHeader(R"(`(host/[a-z_]+\.h)`)");
    Layout layout;
    std::vector<std::string> lines = testsupport::linesOf(testsupport::fileText(kRoot / "README.md"));
    std::vector<std::vector<std::string>> layers;
    bool inHostParagraph = false;
    for (const std::string& line : lines) {
        if (auto match = layerLine.firstIn(line)) {
            layers.emplace_back();
            for (const Pattern::Match& name : folder.allIn((*match)[1])) layers.back().push_back(name[1]);
        }
        if (line.rfind("The stand-in host (`host/`)", 0) == 0) inHostParagraph = true;
        if (line.empty()) inHostParagraph = false;
        if (!inHostParagraph) continue;
        for (const Pattern::Match& header : interfaceHeader.allIn(line)) layout.hostMayInclude.insert(header[1]);
        for (const Pattern::Match& header : hostHeader.allIn(line)) layout.benchMayInclude.insert(header[1]);
    }
    for (size_t i = 0; i < layers.size(); ++i)
        for (const std::string& name : layers[i]) layout.rank[name] = static_cast<int>(layers.size() - i);
    return layout;
}

struct Include {
    std::string file;  // relative to the root
    size_t line;
    std::string target;
};

// Every quoted include of every C++ source under `folder`.
std::vector<Include> includesUnder(const std::string& folder) {
    static const Pattern quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> includes;
    if (!fs::is_directory(kRoot / folder)) return includes;
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".def")) continue;
        std::vector<std::string> lines = testsupport::linesOf(testsupport::fileText(entry.path()));
        for (size_t n = 0; n < lines.size(); ++n) {
            if (auto match = quoted.firstIn(lines[n]))
                includes.push_back({fs::relative(entry.path(), kRoot).generic_string(), n + 1, (*match)[1]});
        }
    }
    return includes;
}

std::string folderOf(const std::string& path) {
    size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The includes of `includes` that break the layering, one line each.
std::vector<std::string> faults(const Layout& layout, const std::vector<Include>& includes) {
    std::vector<std::string> found;
    for (const Include& include : includes) {
        const std::string from = folderOf(include.file);
        const std::string to = folderOf(include.target);
        if (to.empty() || to == from) continue;  // a file of its own folder
        const std::string where = include.file + ":" + std::to_string(include.line) + ": " + from + "/ includes \"" +
                                  include.target + "\"";
        if (!layout.rank.count(from)) {
            // host/ and bench/ see the module as a host does: loaded from its
            // file and reached through its exports. What the inspector shows
            // and what the benchmarks time is then what a host gets; a header
            // of the module's own would let them reach past the exports (and
            // build the module's code into them). So both take the library
            // stand-in and the module's interface to the host only, and the
            // benchmarks besides the stand-in host and its module loader, with
            // which they load the module and answer its requests as a host
            // does; the inspector's own files are no part of that.
            if (to == "platform" || layout.hostMayInclude.count(include.target)) continue;
            if (from == "bench" && layout.benchMayInclude.count(include.target)) continue;
            found.push_back(where + (from == "bench" ? ", which the benchmarks may not include"
                                                     : ", which the host side may not include"));
        } else if (!layout.rank.count(to)) {
            found.push_back(where + ", a folder outside the layers");
        } else if (layout.rank.at(to) == layout.rank.at(from)) {
            found.push_back(where + ", a folder beside it");
        } else if (layout.rank.at(to) > layout.rank.at(from)) {
            found.push_back(where + ", a folder above it");
        }
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) out << line << '\n';
    return out.str();
}

// The folders at the top of the tree at `root` that hold a C++ source the
// build at `build` compiles, read from the text of its compile database
// (compile_commands.json, where CMake writes each source's absolute path).
// These are the project's own folders, in a git checkout and in a plain copy
// alike: of what else a user keeps at the top (an empty out/, a scratch
// folder, a copy of the module) the build compiles nothing, and a new folder
// of sources is compiled once CMakeLists.txt names it. The build's own files
// (its precompiled headers' sources) and the sources outside the tree
// (GoogleTest's, in the Windows builds) are none of them. A folder of headers
// alone compiles nothing, but an include into it is one into a folder outside
// the layers (EveryIncludeRunsDownward).
std::set<std::string> compiledFolders(const std::string& database, const fs::path& root, const fs::path& build) {
    static const Pattern file(R"re("file"\s*:\s*"((?:[^"\\]|\\.)*)")re");
    static const Pattern escape(R"(\\(.))");
    const std::string top = root.generic_string() + "/", made = build.generic_string() + "/";
    std::set<std::string> folders;
    for (const Pattern::Match& entry : file.allIn(database)) {
        const std::string path = escape.replacedIn(entry[1], "$1");
        if (!path.starts_with(top) || path.starts_with(made)) continue;
        const std::string below = path.substr(top.size());
        if (below.find('/') != std::string::npos) folders.insert(below.substr(0, below.find('/')));
    }
    return folders;
}

// The folders of `folders` that are neither a layer of the README nor one of
// those that stand outside the layers (the stand-in host, the benchmarks,
// the tests, and the Windows resources: their script, and the program that
// draws their pictures, which a build on Windows compiles), one line each.
std::vector<std::string> unlayered(const Layout& layout, const std::set<std::string>& folders) {
    static const std::set<std::string> outside = {"host", "bench", "tests", "resources"};
    std::vector<std::string> found;
    for (const std::string& name : folders)
        if (!layout.rank.count(name) && !outside.count(name))
            found.push_back(name + "/ holds sources the build compiles but has no layer in the README");
    return found;
}

TEST(Layering, TheReadmeGivesEveryFolderOfTheModuleItsLayer) {
    Layout layout = readLayout();
    EXPECT_EQ(layout.rank.size(), 14u) << "the README's list of layers is not where the check looks for it";
    EXPECT_EQ(layout.rank["subsystems"], 9);
    EXPECT_EQ(layout.rank["platform"], 1);
    EXPECT_EQ(layout.hostMayInclude.size(), 3u);
    EXPECT_EQ(layout.benchMayInclude,
              (std::set<std::string>{"host/module_loader.h", "host/program_output.h", "host/stand_in_host.h"}))
        << "the README's paragraph on the host and the benchmarks does not name the host's headers they use";
    // Every folder of sources is either a layer or one of those that stand
    // outside them.
    const std::set<std::string> folders =
        compiledFolders(testsupport::fileText(kBuild / "compile_commands.json"), kRoot, kBuild);
    EXPECT_TRUE(folders.count("frame") && folders.count("tests"))
        << "the build's compile database (" << (kBuild / "compile_commands.json").string()
        << ") does not name the sources where the check looks for them";
    EXPECT_EQ(joined(unlayered(layout, folders)), "");
}

// What a user keeps at the top of a checkout (an empty out/, a scratch
// folder with files of their own) is no folder of the project's sources; a
// folder whose sources the build compiles is, and the README must give it a
// layer. A copy of the tree's layout, with the build's compile database as
// CMake writes it: the build's own files, GoogleTest's sources and the
// resource script of a Windows build in it too.
TEST(Layering, TheProjectsFoldersAreThoseWhoseSourcesTheBuildCompiles) {
    const Layout layout = readLayout();
    const testsupport::TempFolder temp("layering's checkout");
    const fs::path root = temp.path(), build = root / "build" / "debug";
    std::vector<fs::path> compiled = {build / "CMakeFiles" / "korvant_module.dir" / "cmake_pch.hxx.cxx",
                                      root / "resources" / "module.rc"};
    for (const auto& [name, rank] : layout.rank) compiled.push_back(root / name / "a.cpp");
    for (const char* name :
         {"host/a.cpp", "bench/a.cpp", "tests/a_test.cpp", "tests/support/a.cpp", "resources/draw_pictures.cpp"})
        compiled.push_back(root / name);
    auto database = [&] {
        std::string text = "[\n";
        for (const fs::path& source : compiled) {
            fs::create_directories(source.parent_path());
            std::ofstream(source) << "";
            text += "{\n  \"directory\": \"" + build.generic_string() + "\",\n  \"command\": \"c++ -c " +
                    source.generic_string() + "\",\n  \"file\": \"" + source.generic_string() + "\"\n},\n";
        }
        return text + "{\n  \"file\": \"/usr/src/googletest/googletest/src/gtest-all.cc\"\n}\n]\n";
    };
    for (const char* name : {"docs", "scripts", "cmake", "out", "scratch"})
        fs::create_directories(root / name);
    std::ofstream(root / "scratch" / "notes.txt") << "mine\n";
    std::ofstream(root / "scratch" / "MPXTVPB15290101.so") << "";
    EXPECT_EQ(joined(unlayered(layout, compiledFolders(database(), root, build))), "");
    // A new folder whose sources the build compiles, and no layer for it.
    compiled.push_back(root / "calibration" / "a.cpp");
    EXPECT_EQ(joined(unlayered(layout, compiledFolders(database(), root, build))),
              "calibration/ holds sources the build compiles but has no layer in the README\n");
}

TEST(Layering, EveryIncludeRunsDownward) {
    Layout layout = readLayout();
    std::vector<Include> includes;
    for (const auto& [folder, rank] : layout.rank) {
        std::vector<Include> more = includesUnder(folder);
        includes.insert(includes.end(), more.begin(), more.end());
    }
    for (const char* outside : {"host", "bench"}) {
        std::vector<Include> more = includesUnder(outside);
        includes.insert(includes.end(), more.begin(), more.end());
    }
    EXPECT_GT(includes.size(), 400u) << "the sources were not found where the check looks for them";
    EXPECT_EQ(joined(faults(layout, includes)), "");
}

// The check itself: an include upward, across, to a folder outside the
// layers, from the host or the benchmarks into the module, and from the
// benchmarks into the inspector are each found; the includes that run
// downward or stay in their folder, and those the host side may make, are
// not.
TEST(Layering, TheCheckFindsEachWayAnIncludeCanRunWrong) {
    Layout layout = readLayout();
    const std::vector<Include> includes = {
        {"frame/a.cpp", 3, "frame/b.h"},               // its own folder
        {"menus/a.cpp", 4, "blocks/b.h"},              // downward
        {"profile/a.cpp", 5, "menus/b.h"},             // upward
        {"blocks/a.cpp", 6, "physical/b.h"},           // across
        {"validity/a.cpp", 7, "handover/b.h"},         // across
        {"core/a.cpp", 8, "tests/b.h"},                // outside the layers
        {"host/a.cpp", 9, "frame/builders.h"},         // the module, from the host
        {"host/a.cpp", 10, "core/text.h"},             // the module's interface to the host
        {"bench/a.cpp", 11, "platform/ddlib/b.h"},     // the library stand-in
        {"bench/a.cpp", 12, "host/stand_in_host.h"},   // the stand-in host
        {"bench/a.cpp", 13, "host/module_loader.h"},   // and its module loader
        {"bench/a.cpp", 14, "host/program_output.h"},  // the programs' checked output
        {"bench/a.cpp", 15, "core/text.h"},            // the module's interface to the host
        {"bench/a.cpp", 16, "host/commands.h"},        // the inspector
        {"bench/a.cpp", 17, "blocks/b.h"},             // the module
        {"host/a.cpp", 18, "bench/b.h"},               // the benchmarks, from the host
        {"host/a.cpp", 19, "host/b.h"},                // its own folder
    };
    EXPECT_EQ(joined(faults(layout, includes)),
              "profile/a.cpp:5: profile/ includes \"menus/b.h\", a folder above it\n"
              "blocks/a.cpp:6: blocks/ includes \"physical/b.h\", a folder beside it\n"
              "validity/a.cpp:7: validity/ includes \"handover/b.h\", a folder beside it\n"
              "core/a.cpp:8: core/ includes \"tests/b.h\", a folder outside the layers\n"
              "host/a.cpp:9: host/ includes \"frame/builders.h\", which the host side may not include\n"
              "bench/a.cpp:16: bench/ includes \"host/commands.h\", which the benchmarks may not include\n"
              "bench/a.cpp:17: bench/ includes \"blocks/b.h\", which the benchmarks may not include\n"
              "host/a.cpp:18: host/ includes \"bench/b.h\", which the host side may not include\n");
}

}  // namespace
