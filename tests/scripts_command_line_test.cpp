// The scripts of scripts/ answer their command line as programs do: -h and
// --help print the usage that heads the script (written there once) to the
// standard output with status 0; an unknown option or a malformed line is a
// usage error, one line on the standard error and the usage, status 2; "--"
// ends the options; output into a closed pipe ends quietly, and output that
// cannot be written (a full disk, a closed standard output) ends with a
// message and status 1, never a traceback, as does any other failure, named
// for what failed. Every executable file of the folder is run, so that a new
// script is held to the same.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include "tests/support/built_module.h"
#include "tests/support/module_fixture.h"
#include "tests/support/pattern.h"
#include "tests/support/shell.h"
#include "tests/support/temp_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(__FILE__).parent_path().parent_path();

// Every executable file of scripts/, by name.
std::vector<std::string> scripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kRoot / "scripts"))
        if (entry.is_regular_file() && (entry.status().permissions() & fs::perms::owner_exec) != fs::perms::none)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using testsupport::quoted;

std::string scriptPath(const std::string& name) { return quoted((kRoot / "scripts" / name).string()); }

testsupport::ShellRun script(const std::string& name, const std::string& arguments) {
    return testsupport::shellRun(scriptPath(name) + " " + arguments, testsupport::tempFile("script.err"));
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

size_t occurrences(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

bool aTraceback(const std::string& err) {
    return err.find("Traceback") != std::string::npos || err.find("Exception") != std::string::npos ||
           err.find("Error:") != std::string::npos;
}

TEST(ScriptsCommandLine, HelpPrintsTheUsageThatHeadsTheScript) {
    // The tests run what the folder holds: none found would check nothing.
    ASSERT_GE(scripts().size(), 5u);
    for (const std::string& name : scripts()) {
        SCOPED_TRACE(name);
        const auto help = script(name, "--help");
        EXPECT_EQ(0, help.status);
        EXPECT_EQ("", help.err);
        const std::string usage = firstLine(help.out);
        EXPECT_TRUE(usage.starts_with("usage: " + name)) << help.out;
        // The usage is written once in the script, where --help takes it.
        EXPECT_EQ(1u, occurrences(testsupport::fileText(kRoot / "scripts" / name), usage)) << usage;
        // It says what the line takes besides: "--" as the end of the options.
        EXPECT_NE(std::string::npos, help.out.find("-- ends the options")) << help.out;
        const auto shortHelp = script(name, "-h");
        EXPECT_EQ(0, shortHelp.status);
        EXPECT_EQ(help.out, shortHelp.out);
    }
}

// A usage error is one line, then the usage: an option that holds a line
// feed or bytes that are no printable ASCII is echoed with each such byte
// as \xNN (as dtmhost echoes it, docs/inspector.md), and the script names
// itself by its own name, also where it was started through a link whose
// name holds a line feed.
TEST(ScriptsCommandLine, AnUnknownOptionIsAUsageError) {
    const testsupport::TempFolder links("scripts' odd links");
    struct Start {
        std::string script, option, echoed;
    };
    const std::string odd = "--frob\nnicate\xff", shown = "--frob\\x0Anicate\\xFF";
    for (const std::string& name : scripts()) {
        const std::string link = links / ("odd\n" + name + "\xff");
        fs::create_symlink(kRoot / "scripts" / name, link);
        for (const Start& start : {Start{scriptPath(name), "--frobnicate", "--frobnicate"},
                                   Start{scriptPath(name), odd, shown}, Start{quoted(link), odd, shown}}) {
            SCOPED_TRACE(start.script + " " + start.option);
            const auto run = testsupport::shellRun(start.script + " " + quoted(start.option), links / "err");
            EXPECT_EQ(2, run.status);
            EXPECT_EQ("", run.out);
            EXPECT_TRUE(run.err.starts_with(name + ": ")) << run.err;
            EXPECT_NE(std::string::npos, firstLine(run.err).find(start.echoed)) << run.err;
            EXPECT_TRUE(run.err.substr(run.err.find('\n') + 1).starts_with("usage: " + name)) << run.err;
        }
    }
}

// The options that the usage's first line shows outside brackets are what
// the line requires: a script that requires some, run without arguments,
// names each of them missing, and none that the line shows in brackets. (A
// script that requires no option is not run so: install-prerequisites would
// install.)
TEST(ScriptsCommandLine, WhatTheUsageRequiresIsNamedMissing) {
    static const testsupport::Pattern bracketed(R"(\[[^\]]*\])");
    static const testsupport::Pattern option(R"((--[a-z]+))");
    size_t checked = 0;
    for (const std::string& name : scripts()) {
        SCOPED_TRACE(name);
        const std::string usage = firstLine(script(name, "--help").out);
        std::vector<std::string> required, optional;
        for (const auto& match : option.allIn(bracketed.replacedIn(usage, ""))) required.push_back(match[1]);
        for (const auto& group : bracketed.allIn(usage))
            for (const auto& match : option.allIn(group[0])) optional.push_back(match[1]);
        if (required.empty()) continue;
        ++checked;
        const auto run = script(name, "");
        EXPECT_EQ(2, run.status);
        const std::string message = firstLine(run.err);
        for (const std::string& missing : required)
            EXPECT_NE(std::string::npos, message.find(missing)) << usage << "\n" << message;
        for (const std::string& given : optional) EXPECT_EQ(std::string::npos, message.find(given)) << message;
    }
    EXPECT_GE(checked, 1u) << "no script's usage requires an option: check-docs' was not read";
}

TEST(ScriptsCommandLine, OutputIntoAClosedPipeEndsQuietlyAndToAFullDiskWithAMessage) {
    for (const std::string& name : scripts()) {
        SCOPED_TRACE(name);
        const auto piped = testsupport::intoAClosedPipe(scriptPath(name) + " --help");
        EXPECT_EQ("", piped.err);
        // What `| head -1` shows: the usage line, and nothing on the error.
        int status = -1;
        const std::string head = testsupport::shellOutput(scriptPath(name) + " --help 2>&1 | head -1", status);
        EXPECT_TRUE(head.starts_with("usage: " + name)) << head;
        // A full disk, and a standard output that is closed.
        for (const auto& [redirection, reason] : {std::pair<std::string, std::string>{">/dev/full", "No space left on device"},
                                                  {">&-", "Bad file descriptor"}}) {
            SCOPED_TRACE(redirection);
            const auto failed = script(name, "--help " + redirection);
            EXPECT_EQ(1, failed.status);
            EXPECT_TRUE(failed.err.ends_with(reason + "\n")) << failed.err;
            EXPECT_EQ(1u, occurrences(failed.err, "\n")) << failed.err;
            EXPECT_FALSE(aTraceback(failed.err)) << failed.err;
        }
    }
}

// After "--" every word is an operand, even one that begins with "-": no
// help, no unknown option, and nothing done.
TEST(ScriptsCommandLine, TwoDashesEndTheOptions) {
    for (const std::string& name : scripts()) {
        for (const std::string word : {"--help", "-h", "--frobnicate"}) {
            SCOPED_TRACE(name + " -- " + word);
            const auto run = script(name, "-- " + word);
            EXPECT_NE(0, run.status);
            EXPECT_EQ("", run.out);
            EXPECT_EQ(std::string::npos, run.err.find("unknown option")) << run.err;
            EXPECT_FALSE(aTraceback(run.err)) << run.err;
        }
    }
}

// Each script's own malformed lines: a usage error (status 2) or, where the
// line is well formed but names what is not there, status 1; one line of
// message first, never a traceback, and nothing done. (The lines of
// observable-output name what is not there besides, so that a check that
// went missing fails quickly instead of recording or building.)
TEST(ScriptsCommandLine, MalformedLinesAreRefusedWithOneLine) {
    struct Case {
        const char* script;
        const char* arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"callgrind-split", "", 2, "callgrind-split: no profile named"},
        {"callgrind-split", "''", 2, "callgrind-split: an empty path names no profile"},
        {"callgrind-split", "/nonexistent.out", 1, "callgrind-split: cannot read /nonexistent.out: No such file or directory"},
        {"callgrind-split", "/", 1, "callgrind-split: cannot read /: Is a directory"},
        {"callgrind-split", "-- --frobnicate", 1, "callgrind-split: cannot read --frobnicate: No such file or directory"},
        {"check-docs", "", 2, "check-docs: --build and --module missing"},
        {"check-docs", "--build / --build / --module /", 2, "check-docs: --build given twice"},
        {"check-docs", "--build '' --module /", 2, "check-docs: --build: an empty path names no file"},
        {"check-docs", "--build=/nonexistent --module=/", 2, "check-docs: --build /nonexistent: not a folder"},
        {"check-docs", "--build / --module /", 2, "check-docs: --module /: not a file"},
        {"check-docs", "--build /tmp --module /etc/passwd", 2, "check-docs: --module /etc/passwd: not in the build /tmp"},
        {"check-docs", "--build / --module / --jobs 0", 2, "check-docs: --jobs 0: not a number of programs (1 or more)"},
        {"check-docs", "--build / --module / --jobs=-1", 2, "check-docs: --jobs -1: not a number of programs (1 or more)"},
        {"check-docs", "--build / --module / --jobs 1 --jobs 2", 2, "check-docs: --jobs given twice"},
        {"check-exports", "", 2, "check-exports: no DLL named"},
        {"check-exports", "''", 2, "check-exports: an empty path names no DLL"},
        {"check-exports", "a b c", 2, "check-exports: one DLL and one objdump at most, not \"c\""},
        {"check-exports", "/nonexistent.dll", 1, "check-exports: /nonexistent.dll: no such file"},
        {"check-exports", "-- -x.dll", 1, "check-exports: -x.dll: no such file"},
        {"check-exports", "-- a b c", 2, "check-exports: one DLL and one objdump at most, not \"c\""},
        {"check-exports", "a -- --frobnicate", 1, "check-exports: a: no such file"},
        {"check-exports", "--frobnicate -- a", 2, "check-exports: unknown option \"--frobnicate\""},
        // An objdump that is not there is named, not left to the shell.
        {"check-exports", "/etc/passwd no-such-objdump", 1,
         "check-exports: cannot run the objdump \"no-such-objdump\": not found, or not executable"},
        {"check-exports", "/etc/passwd /etc/passwd", 1,
         "check-exports: cannot run the objdump \"/etc/passwd\": not found, or not executable"},
        {"check-docs", "--build / --module /etc/passwd -- --program", 2, "check-docs: a document --program: not a file"},
        // What a message echoes stays on its line: a line feed, a byte that is
        // no UTF-8 or one of UTF-8 is shown as \xNN, a backslash doubled.
        {"check-docs", "--build / --module /etc/passwd --program 'a\nb'", 2, "check-docs: --program a\\x0Ab: not a file"},
        {"check-docs", "--build '/no\\such\xff' --module /", 2, "check-docs: --build /no\\\\such\\xFF: not a folder"},
        {"check-docs", "'--fr\xc3\xa4g\n'", 2, "check-docs: unrecognized arguments: --fr\\xC3\\xA4g\\x0A"},
        {"callgrind-split", "'-\xc3\xa4\n'", 2, "callgrind-split: unknown option \"-\\xC3\\xA4\\x0A\""},
        {"callgrind-split", "'/no\nsuch'", 1, "callgrind-split: cannot read /no\\x0Asuch: No such file or directory"},
        {"check-exports", "a b 'c\nd'", 2, "check-exports: one DLL and one objdump at most, not \"c\\x0Ad\""},
        {"check-exports", "'a\nb'", 1, "check-exports: a\\x0Ab: no such file"},
        {"check-exports", "/etc/passwd 'no\\objdump'", 1,
         "check-exports: cannot run the objdump \"no\\\\objdump\": not found, or not executable"},
        {"install-prerequisites", "'now\n'", 2, "install-prerequisites: unknown argument \"now\\x0A\""},
        {"observable-output", "'record\n'", 2, "observable-output: unknown command \"record\\x0A\""},
        {"observable-output", "record -- -x '/no\ndtmhost'", 1, "observable-output: no inspector at /no\\x0Adtmhost"},
        {"install-prerequisites", "-- now", 2, "install-prerequisites: unknown argument \"now\""},
        {"install-prerequisites", "now", 2, "install-prerequisites: unknown argument \"now\""},
        {"install-prerequisites", "''", 2, "install-prerequisites: unknown argument \"\""},
        {"observable-output", "", 2, "observable-output: no command"},
        {"observable-output", "''", 2, "observable-output: an empty command"},
        {"observable-output", "frobnicate", 2, "observable-output: unknown command \"frobnicate\""},
        {"observable-output", "record", 2, "observable-output: record needs OUTDIR"},
        {"observable-output", "record --frobnicate /nonexistent-dtmhost", 2,
         "observable-output: unknown option \"--frobnicate\""},
        {"observable-output", "record a b c d", 2, "observable-output: too many arguments: \"d\""},
        {"observable-output", "record '' /nonexistent-dtmhost", 2, "observable-output: an empty argument names nothing"},
        {"observable-output", "compare no-such-revision HEAD", 2, "observable-output: too many arguments: \"HEAD\""},
        {"observable-output", "compare '' no-such-revision", 2, "observable-output: an empty argument names nothing"},
        {"observable-output", "-- record", 2, "observable-output: record needs OUTDIR"},
        {"observable-output", "record -- -x /nonexistent-dtmhost", 1,
         "observable-output: no inspector at /nonexistent-dtmhost"},
        {"observable-output", "compare -- -x", 2, "observable-output: no revision \"-x\" in " +
                                                     fs::canonical(kRoot).string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + c.arguments);
        const auto run = script(c.script, c.arguments);
        EXPECT_EQ(c.status, run.status);
        EXPECT_EQ("", run.out);
        EXPECT_EQ(c.message, firstLine(run.err));
        if (c.status == 2) {
            EXPECT_TRUE(run.err.substr(run.err.find('\n') + 1).starts_with("usage: " + std::string(c.script)))
                << run.err;
        } else {
            EXPECT_EQ(std::string(c.message) + "\n", run.err);
        }
        EXPECT_FALSE(aTraceback(run.err)) << run.err;
    }
}

// A failure that is not the output's is named for what failed (the file it
// could not read, the program it could not start, the folder it could not
// make), once, with status 1: never a traceback, nor "cannot write the
// output", which is said where the output failed. The cases of a process
// limit or a folder's permissions, which root passes, run as nobody where
// this process may switch to it.
TEST(ScriptsCommandLine, AFailureNamesWhatFailed) {
    const std::string folder = testsupport::tempFile("scripts_failures");
    const std::string build = folder + "/build", open = folder + "/open";
    fs::remove_all(folder);
    for (const std::string& made : {build, open}) {
        fs::create_directories(made);
        std::ofstream(made + "/module.so") << "";
    }
    std::ofstream(build + "/korvant_tests") << "not a program";
    std::ofstream(folder + "/example.md") << "# An example\n\n    $ true\n";
    std::ofstream(folder + "/latin1.md") << "# An example\n\n    $ echo \xe4\n";
    std::ofstream(folder + "/listed.md") << "# An example\n\n<!-- not run -->\n\n    $ build/release/korvant_tests\n";
    std::ofstream(folder + "/pass.out") << "# callgrind format\nevents: Ir\nob=(1) /build/korvant_bench\nfn=(1) main\n0 300\n";
    fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(open, fs::perms::all);
    // Nobody passes through the test program's own folder, its user's alone,
    // while the test runs.
    const std::string own = testsupport::tempFile("");
    fs::permissions(own, fs::perms::others_exec, fs::perm_options::add);
    auto docs = [&](const std::string& build) {
        return "--build " + quoted(build) + " --module " + quoted(build + "/module.so") + " ";
    };
    // As nobody, who may have one process: the script, and none it starts.
    const std::string nobody = "setpriv --reuid=65534 --regid=65534 --clear-groups bash -c 'ulimit -u 1; exec \"$0\" \"$@\"' ";
    int status = -1;
    const bool nobodyHolds = getuid() == 0 && testsupport::shellOutput(nobody + "test -r " + quoted(folder + "/example.md") +
                                                                           " 2>&1", status).empty() && status == 0;
    // Root runs them wherever nobody may reach the temporary folder that
    // holds the test program's own; elsewhere the test says they did not run.
    const std::string base = fs::path(own).parent_path().parent_path().string();
    const bool reachable = testsupport::shellOutput(nobody + "test -x " + quoted(base) + " 2>&1", status).empty() &&
                           status == 0;
    if (getuid() == 0 && reachable) {
        EXPECT_TRUE(nobodyHolds) << "root runs the cases as nobody";
    }
    if (!nobodyHolds) std::printf("the cases as nobody are not run: nobody cannot reach %s\n", folder.c_str());
    struct Case {
        std::string before;  // before the script on the line
        std::string script;
        std::string arguments;
        std::string error;
    };
    const Case cases[] = {
        {"", "check-docs", docs(build) + quoted(folder + "/latin1.md"),
         "check-docs: cannot read " + folder + "/latin1.md: 'utf-8' codec can't decode byte 0xe4 in position 25: invalid "
         "continuation byte"},
        // (The interpreter itself, not a wrapper that needs PATH.)
        {"PATH=/nonexistent \"$(python3 -c 'import sys; print(sys.executable)')\" ", "check-docs", docs(build) + quoted(folder + "/example.md"),
         "check-docs: cannot start bash: No such file or directory"},
        {"", "check-docs", docs(build) + "--program " + quoted(build + "/korvant_tests") + " " + quoted(folder + "/listed.md"),
         "check-docs: cannot start " + build + "/korvant_tests: Permission denied"},
        {nobody, "check-docs", docs(build) + quoted(folder + "/example.md"),
         "check-docs: cannot make a scratch folder in " + build + ": Permission denied"},
        {nobody, "check-docs", docs(open) + quoted(folder + "/example.md"),
         "check-docs: cannot start bash: Resource temporarily unavailable"},
        {"", "callgrind-split", quoted(folder + "/pass.out") + " >&-",
         "callgrind-split: cannot write the output: Bad file descriptor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + c.script + " " + c.arguments);
        if (c.before == nobody && !nobodyHolds) continue;
        const auto run = testsupport::shellRun(c.before + scriptPath(c.script) + " " + c.arguments, folder + "/err");
        EXPECT_EQ(1, run.status);
        EXPECT_EQ("", run.out);
        EXPECT_EQ(c.error + "\n", run.err);
    }
    fs::permissions(own, fs::perms::others_exec, fs::perm_options::remove);
    fs::remove_all(folder);
}

// A file that is not a callgrind profile would read as a profile of
// nothing; the same profile twice would count twice.
TEST(ScriptsCommandLine, TheCallgrindSplitReadsProfilesOnlyAndEachOnce) {
    const testsupport::TempFolder temp("scripts_callgrind_split");
    const std::string folder = temp.path() + "/";
    const std::string profile = folder + "pass.out";
    std::ofstream(profile) << "# callgrind format\nversion: 1\nevents: Ir\n"
                              "ob=(1) /build/korvant_bench\nfn=(1) main\n0 300\n"
                              "cob=(2) /usr/lib/libc.so.6\ncfn=(2) memcpy\ncalls=1 0\n0 100\n"
                              "ob=(2)\nfn=(2)\n0 100\n";
    std::ofstream(folder + "notes.txt") << "instructions: many\n";
    const auto split = script("callgrind-split", quoted(profile));
    EXPECT_EQ(0, split.status) << split.err;
    EXPECT_EQ("instructions: 400\n"
              "own:\n"
              "              300   75.00 %  korvant_bench\n"
              "              100   25.00 %  libc.so.6\n"
              "with system code:\n"
              "              400  100.00 %  korvant_bench\n"
              "calls between our objects:\n",
              split.out);
    const auto notes = script("callgrind-split", quoted(profile) + " " + quoted(folder + "notes.txt"));
    EXPECT_EQ(1, notes.status);
    EXPECT_EQ("callgrind-split: cannot read " + folder + "notes.txt: not a callgrind profile\n", notes.err);
    const auto twice = script("callgrind-split", quoted(profile) + " " + quoted(folder + "./pass.out"));
    EXPECT_EQ(2, twice.status);
    EXPECT_TRUE(twice.err.starts_with("callgrind-split: " + folder + "./pass.out given twice")) << twice.err;
}

// Run through a link from another folder, the scripts that work on the tree
// still find it: check-docs runs a document's example in a copy of the tree,
// and observable-output looks revisions up in its repository. The folder's
// name holds a quote of each kind and a dollar sign, which the command that
// runs an example must not read as the shell's.
TEST(ScriptsCommandLine, ThroughALinkTheScriptsFindTheirTree) {
    const testsupport::TempFolder temp("scripts through a \"link's $HOME");
    const std::string folder = temp.path() + "/";
    fs::create_directories(folder + "build");
    for (const char* name : {"check-docs", "observable-output"})
        fs::create_symlink(kRoot / "scripts" / name, folder + name);
    std::ofstream(folder + "example.md") << "# An example\n\n    $ test -x scripts/check-docs\n";
    std::ofstream(folder + "build/module.so") << "";
    const auto docs = testsupport::shellRun(quoted(folder + "check-docs") + " --build " + quoted(folder + "build") +
                                                " --module " + quoted(folder + "build/module.so") + " " +
                                                quoted(folder + "example.md"),
                                            folder + "docs.err");
    EXPECT_EQ(0, docs.status) << docs.out << docs.err;
    EXPECT_EQ("examples of 1 documents: 1 passed, 0 failed\n", docs.out);
    const auto observable =
        testsupport::shellRun(quoted(folder + "observable-output") + " compare no-such-revision", folder + "o.err");
    EXPECT_EQ(2, observable.status);
    EXPECT_TRUE(observable.err.starts_with("observable-output: no revision \"no-such-revision\" in " +
                                           fs::canonical(kRoot).string() + "\n"))
        << observable.err;
}

// install-prerequisites says in one line what it installs, or that nothing
// is missing; apt-get and sudo are stand-ins here that only write down how
// they were called. Where the machine has everything, the one line says so
// and apt-get is not called; with only the shell's own tools on PATH, every
// program it looks for is installed.
TEST(ScriptsCommandLine, InstallPrerequisitesSaysWhatItInstallsOrThatNothingIsMissing) {
    const testsupport::TempFolder folder("install's prerequisites");
    const std::string stubs = folder / "stubs", bare = folder / "bare", log = folder / "apt-get.log";
    fs::create_directories(stubs);
    std::ofstream(stubs + "/sudo") << "#!/bin/sh\nexec \"$@\"\n";
    std::ofstream(stubs + "/apt-get") << "#!/bin/sh\necho \"$*\" >>" << quoted(log) << "\n";
    for (const char* stub : {"sudo", "apt-get"}) fs::permissions(stubs + "/" + stub, fs::perms::owner_all);
    // The tools the script itself runs, and nothing it looks for.
    fs::create_directories(bare);
    for (const char* tool : {"bash", "dirname", "readlink", "sed", "id", "mktemp", "rm"}) {
        int status = -1;
        const std::string found = testsupport::shellOutput(std::string("command -v ") + tool, status);
        ASSERT_EQ(0, status) << tool;
        fs::create_symlink(found.substr(0, found.find('\n')), bare + "/" + tool);
    }
    const std::string run = scriptPath("install-prerequisites");

    const auto machine = testsupport::shellRun("PATH=" + quoted(stubs) + ":\"$PATH\" " + run, folder / "err");
    EXPECT_EQ(0, machine.status) << machine.err;
    EXPECT_EQ("", machine.err);
    if (machine.out.starts_with("installing: ")) {
        // The machine lacks something: the line names what apt-get installs.
        EXPECT_EQ(1u, occurrences(machine.out, "\n")) << machine.out;
        EXPECT_TRUE(testsupport::fileText(log).ends_with(machine.out.substr(12))) << testsupport::fileText(log);
    } else {
        EXPECT_EQ("install-prerequisites: nothing is missing\n", machine.out);
        EXPECT_FALSE(fs::exists(log));
    }
    fs::remove(log);

    const auto missing =
        testsupport::shellRun("PATH=" + quoted(stubs) + ":" + quoted(bare) + " " + run, folder / "err");
    EXPECT_EQ(0, missing.status) << missing.err;
    EXPECT_EQ("", missing.err);
    ASSERT_TRUE(missing.out.starts_with("installing: cmake ninja-build g++ binutils python3 ")) << missing.out;
    const std::string names = missing.out.substr(12);
    for (const char* name : {" g++-mingw-w64-i686 ", " g++-mingw-w64-x86-64 ", " clang libclang-rt-dev\n"})
        EXPECT_NE(std::string::npos, names.find(name)) << names;
    EXPECT_EQ("update -qq\ninstall -y -qq --no-install-recommends " + names, testsupport::fileText(log));
}

// observable-output records into a folder whose path holds a space, quotes
// and a dollar sign, as a checkout's or a temporary folder's may: what an
// inspector printed reaches its files whole. The inspector is a stand-in
// that prints its arguments (and a variable read, and a method), so that
// the record takes a moment.
TEST(ScriptsCommandLine, ObservableOutputRecordsIntoAnyFolder) {
    const testsupport::TempFolder temp("observable output's \"record\" $HOME");
    const std::string inspector = temp / "dtmhost";
    std::ofstream(inspector) << "#!/bin/sh\n"
                                "case $1 in\n"
                                "  objects) printf '{\"id\":1,\"name\":\"v\",\"kind\":0}\\n"
                                "{\"id\":2,\"name\":\"m\",\"kind\":4}\\n' ;;\n"
                                "  show) echo \"$* host: getVariableValue v\" ;;\n"
                                "  validity) echo '{\"read\":[\"v\"]}' ;;\n"
                                "  *) echo \"$*\" ;;\n"
                                "esac\n";
    fs::permissions(inspector, fs::perms::owner_exec, fs::perm_options::add);
    const std::string out = temp / "the record";
    const auto run = script("observable-output", "record " + quoted(out) + " " + quoted(inspector));
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_EQ("== 1\nshow 1 --trace host: getVariableValue v\n== 2\nshow 2 --trace host: getVariableValue v\n",
              testsupport::fileText(out + "/show.none"));
    EXPECT_EQ("== 1\nshow 1 --trace --set v=int:8 host: getVariableValue v\n"
              "== 2\nshow 2 --trace --set v=int:8 host: getVariableValue v\n",
              testsupport::fileText(out + "/show.int-8"));
}

// check-docs compiles the C++ that a document shows with the build's own
// compiler and flags: every form that does not compile is named by its line
// with the compiler's first error, and no other is. The forms take the
// document's context (a module header, the names they take as given) and,
// in a list item about a source file, that file's own names; a block
// without a context is refused.
TEST(ScriptsCommandLine, CheckDocsNamesEachFormOfADocumentThatDoesNotCompile) {
    struct Case {
        const char* text;    // a block, a paragraph or a list item
        const char* report;  // a piece of the line that names it; null where it compiles or is no form
        int line = 0;        // the line named, within the text
    };
    const Case cases[] = {
        {"A block:\n\n    v.label(label).readOnly();\n    return v.done();", nullptr},
        {"A block:\n\n    v.label(label);\n    v.readOnlyy();",
         "the form does not compile: error: 'class build::Variable' has no member named 'readOnlyy'", 3},
        {"A block:\n\n    constexpr build::MenuItem kItems[] = {oid::std_Info, ...};\n    m.items(kItems);", nullptr},
        {"A paragraph that calls `v.help(label)` and `build::integer(10)`.", nullptr},
        // A declaration that does not compile is the form's fault, not the
        // context's: the others of the document still compile.
        {"A paragraph that declares `namespace _GLOBAL__N_1`.",
         "the form does not compile: error: expected '{' before ';' token"},
        {"A paragraph that calls `v.help(label, label)`.",
         "the form does not compile: error: no matching function for call to 'build::Variable::help("},
        {"A paragraph whose call does not close, `v.help(label`.", "the form's brackets do not close"},
        {"1. `menus/simulation_menus.cpp`: a row of `kAnalogInputs`,\n   `{label, analog_input::kFunc5}`.", nullptr},
        {"2. `menus/simulation_menus.cpp`: a row of `kAnalogInputs`, `{analog_input::kFunc5}`.",
         "the form does not compile: error: could not convert '{analog_input::kFunc5}'"},
        {"3. `menus/alarm_overviews.cpp`: a row of `kOverviews`,\n   `analogInputPage(analog_input::kFunc5)`.",
         "the form does not compile: error: 'analogInputPage' was not declared", 1},
        {"A block after `menus/simulation_menus.cpp`, with its names:\n\n"
         "    constexpr AnalogInputSimulation kRow = {label, analog_input::kFunc5};",
         nullptr},
        {"A block after `menus/alarm_overviews.cpp`, without them:\n\n"
         "    constexpr AnalogInputSimulation kRow = {label, analog_input::kFunc5};",
         "the form does not compile: error: 'AnalogInputSimulation' does not name a type", 2},
        {"A block of text:\n\n<!-- text -->\n\n    Text (not C++).", nullptr},
        // Inline code is C++ by what it does, not by the characters it holds;
        // a paragraph or list item after <!-- text --> holds none.
        {"A paragraph that divides, `build::real(100.0 / label)`.",
         "the form does not compile: error: invalid operands of types 'double' and 'const char* const'"},
        {"<!-- text -->\nA paragraph of a message, `cannot read FILE: not a file (a folder)`, and `undeclared(1)`.",
         nullptr, 1},
        {"- An item of text;\n  <!-- text -->\n- another, `undeclared(2)`.", nullptr, 2},
        {"No forms: `docs/vocabulary.md`, `--build DIR`, `{1, 2}`, `kAllBlocks`.", nullptr},
    };
    std::string document =
        "# Forms\n\n<!-- c++ frame/rows.h\nextern build::Variable& v;\nextern build::Menu& m;\n"
        "constexpr const char* label = \"Label\";\n-->\n";
    std::vector<std::pair<int, const Case*>> lines;
    for (const Case& c : cases) {
        document += "\n";
        lines.emplace_back(static_cast<int>(std::count(document.begin(), document.end(), '\n')) + 1 + c.line, &c);
        document += std::string(c.text) + "\n";
    }
    const std::string forms = testsupport::tempFile("forms.md");
    const std::string uncovered = testsupport::tempFile("uncovered.md");
    std::ofstream(forms) << document;
    std::ofstream(uncovered) << "# No context\n\n    int x = 1;\n\n"
                                "No form where no context is named: `undeclared(1)`.\n";
    // The build named by a path relative to the current folder, as a
    // maintainer names it from the top of the tree.
    const fs::path module = KORVANT_MODULE_PATH, build = module.parent_path();
    const auto run = testsupport::shellRun(
        "cd " + quoted(build.parent_path().string()) + " && " + scriptPath("check-docs") + " --build " +
            quoted(build.filename().string()) + " --module " + quoted((build.filename() / module.filename()).string()) +
            " --jobs 1 " + quoted(forms) + " " + quoted(uncovered),
        testsupport::tempFile("check-docs.err"));
    std::remove(forms.c_str());
    std::remove(uncovered.c_str());
    EXPECT_EQ(1, run.status) << run.err;
    EXPECT_EQ("", run.err);
    for (const auto& [line, c] : lines) {
        const std::string where = fs::path(forms).filename().string() + ":" + std::to_string(line) + ": ";
        SCOPED_TRACE(c->text);
        const size_t at = run.out.find(where);
        if (!c->report) {
            EXPECT_EQ(std::string::npos, at) << run.out;
            continue;
        }
        ASSERT_NE(std::string::npos, at) << run.out;
        const std::string report = run.out.substr(at, run.out.find('\n', at) - at);
        EXPECT_TRUE(report.starts_with(where + c->report)) << report;
    }
    EXPECT_NE(std::string::npos, run.out.find(fs::path(uncovered).filename().string() + ":3: C++ without a context"))
        << run.out;
    EXPECT_EQ(11u, occurrences(run.out, "\n")) << run.out;
    EXPECT_TRUE(run.out.ends_with("C++ forms: 6 compile, 8 do not\n")) << run.out;
}

// Where check-docs cannot compile a document's forms (the build has no
// usable compile database, the context names no file of the tree), it says
// so in one line, counts the forms as not compiled and fails, without
// waiting on a FIFO or a traceback.
TEST(ScriptsCommandLine, CheckDocsSaysWhyItCannotCompileTheForms) {
    enum class Database { None, Fifo, Folder, Text };
    struct Case {
        Database database;
        const char* text;      // of a Database::Text
        const char* context;   // the files the document's context names
        const char* message;   // a piece of the line that says why
    };
    const Case cases[] = {
        {Database::None, "", "frame/rows.h", "compile_commands.json: no such file (configure the build again"},
        {Database::Fifo, "", "frame/rows.h", "compile_commands.json: not a file"},
        {Database::Folder, "", "frame/rows.h", "compile_commands.json: not a file"},
        {Database::Text, "{", "frame/rows.h", "cannot read "},
        {Database::Text, "[{\"file\": 1}]", "frame/rows.h", "compile_commands.json: not a compile database"},
        {Database::Text, "[]", "no/such.h", ":3: no/such.h: no such file in the tree"},
        {Database::Text, "[]", "/etc/hostname", ":3: /etc/hostname: no such file in the tree"},
    };
    const testsupport::TempFolder temp("check-docs-database");
    const std::string folder = temp.path() + "/";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + c.context);
        fs::remove_all(folder + "build");
        fs::create_directories(folder + "build");
        std::ofstream(folder + "build/module.so") << "";
        const std::string database = folder + "build/compile_commands.json";
        if (c.database == Database::Fifo) {
            ASSERT_EQ(0, mkfifo(database.c_str(), 0600));
        } else if (c.database == Database::Folder) {
            fs::create_directories(database);
        } else if (c.database == Database::Text) {
            std::ofstream(database) << c.text;
        }
        std::ofstream(folder + "forms.md") << "# Forms\n\n<!-- c++ " << c.context
                                           << "\n-->\n\nA call, `build::integer(1)`.\n";
        const auto run = testsupport::shellRun("timeout 60 " + scriptPath("check-docs") + " --build " +
                                                   quoted(folder + "build") + " --module " +
                                                   quoted(folder + "build/module.so") + " " +
                                                   quoted(folder + "forms.md"),
                                               folder + "err");
        EXPECT_EQ(1, run.status);
        EXPECT_EQ("", run.err);
        EXPECT_EQ(3u, occurrences(run.out, "\n")) << run.out;
        EXPECT_NE(std::string::npos, firstLine(run.out).find(c.message)) << run.out;
        EXPECT_TRUE(run.out.ends_with("\nC++ forms: 0 compile, 1 do not\n")) << run.out;
    }
}

// check-docs compiles the forms of a tree whose own path holds a quote, as
// no path in an #include can: the forms find the tree's files by their
// names in it. A tree of one header, with the script and its files.
TEST(ScriptsCommandLine, CheckDocsCompilesTheFormsOfATreeWhosePathHoldsAQuote) {
    const testsupport::TempFolder temp("a \"tree");
    const std::string top = temp.path() + "/";
    fs::create_directories(top + "scripts");
    fs::create_directories(top + "build");
    for (const char* name : {"scripts/check-docs", "scripts/program_exit.py", "CMakePresets.json"})
        fs::copy(kRoot / name, top + name);
    std::ofstream(top + "one.h") << "inline int one() { return 1; }\n";
    std::ofstream(top + "build/compile_commands.json")
        << "[{\"directory\": \"" << testsupport::jsonEscaped(top + "build") << "\", \"command\": \"c++ -std=c++20 -c ../one.cpp\", "
        << "\"file\": \"../one.cpp\"}]";
    std::ofstream(top + "build/module.so") << "";
    std::ofstream(top + "forms.md") << "# Forms\n\n<!-- c++ one.h\n-->\n\nA call, `one()`, and none, `two()`.\n";
    const auto run = testsupport::shellRun(quoted(top + "scripts/check-docs") + " --build " + quoted(top + "build") +
                                               " --module " + quoted(top + "build/module.so") + " " +
                                               quoted(top + "forms.md"),
                                           top + "err");
    EXPECT_EQ(1, run.status) << run.err;
    EXPECT_EQ("forms.md:6: the form does not compile: error: 'two' was not declared in this scope\n"
              "examples of 1 documents: 0 passed, 0 failed\n"
              "C++ forms: 1 compile, 1 do not\n",
              run.out);
}

// What a document holds that check-docs cannot read as the documents'
// convention has it is named by its line, never a traceback nor a silence: a
// comment that does not end would hide the rest of the document (its
// examples and forms unchecked), and a NUL byte no shell can be given.
TEST(ScriptsCommandLine, CheckDocsNamesWhatItCannotReadInADocument) {
    struct Case {
        std::string text;
        const char* report;
    };
    const Case cases[] = {
        {"# A\n\n<!-- c++ frame/rows.h\n\n    $ true\n",
         "/document.md:3: the comment does not end (no -->): it hides the rest\n"
         "examples of 1 documents: 0 passed, 0 failed\n"},
        {std::string("# A\n\n    $ echo a\0b\n", 20),
         "/document.md:3: the command holds a NUL byte, which no program's argument can hold\n"
         "examples of 1 documents: 0 passed, 1 failed\n"},
    };
    const testsupport::TempFolder temp("check-docs-unread");
    const std::string folder = temp.path() + "/";
    fs::create_directories(folder + "build");
    std::ofstream(folder + "build/module.so") << "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        std::ofstream(folder + "document.md", std::ios::binary) << c.text;
        const auto run = testsupport::shellRun("cd " + quoted(folder) + " && " + scriptPath("check-docs") +
                                                   " --build build --module build/module.so document.md",
                                               folder + "err");
        EXPECT_EQ(1, run.status);
        EXPECT_EQ("", run.err);
        // (The document named by its path from the top of the tree.)
        EXPECT_TRUE(run.out.ends_with(c.report)) << run.out;
        EXPECT_EQ(2u, occurrences(run.out, "\n")) << run.out;
    }
}

// check-docs runs at most the programs the caller lets it run at once, the
// compilers and the examples' commands together: --jobs N, else the bound
// of the build (CMAKE_BUILD_PARALLEL_LEVEL), so that CTest, which runs
// several such tests at once, keeps to its own bound. The tree's compiler
// and its documents' command are one script that counts the copies of it
// running; three documents give three compiler runs and three commands. The
// tree's folder holds a quote of each kind, which the compiler's path in
// the compile database and the command's in the shell keep.
TEST(ScriptsCommandLine, CheckDocsRunsAtMostTheProgramsItIsLetRun) {
    struct Case {
        const char* environment;
        const char* options;
        int most;  // the programs seen running at once; 0: a usage error
    };
    const Case cases[] = {
        {"", "--jobs 1", 1},
        {"", "--jobs 2", 2},
        {"CMAKE_BUILD_PARALLEL_LEVEL=3", "", 3},
        {"CMAKE_BUILD_PARALLEL_LEVEL=3", "--jobs 2", 2},
        // Set empty, as CMake reads it: no bound, the cores (three compilers
        // and a command at most).
        {"CMAKE_BUILD_PARALLEL_LEVEL=", "", static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u))},
        {"CMAKE_BUILD_PARALLEL_LEVEL=x", "", 0},
    };
    const testsupport::TempFolder temp("check-docs' \"jobs");
    const std::string top = temp.path() + "/";
    fs::create_directories(top + "scripts");
    for (const char* name : {"scripts/check-docs", "scripts/program_exit.py", "CMakePresets.json"})
        fs::copy(kRoot / name, top + name);
    std::ofstream(top + "one.h") << "inline int one() { return 1; }\n";
    // For most of a second it looks at the copies running beside it, and
    // writes the most it saw.
    std::ofstream(top + "counted") << "#!/bin/sh\ncd \"$(dirname \"$0\")\" || exit 1\ntouch \"running/$$\"\nmost=0\n"
                                      "for i in 1 2 3 4 5 6 7 8; do\n"
                                      "  n=$(ls running | wc -l); [ \"$n\" -gt \"$most\" ] && most=$n; sleep 0.1\n"
                                      "done\necho \"$most\" >>counts\nrm \"running/$$\"\n";
    fs::permissions(top + "counted", fs::perms::owner_all);
    std::vector<std::string> documents;
    for (int n = 1; n <= 3; ++n) {
        documents.push_back(top + "forms" + std::to_string(n) + ".md");
        std::ofstream(documents.back()) << "# Forms\n\n<!-- c++ one.h\n-->\n\nA call, `one()`.\n\n    $ ./counted\n";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.environment) + " " + c.options);
        fs::remove_all(top + "build");
        fs::remove_all(top + "running");
        fs::create_directories(top + "build");
        fs::create_directories(top + "running");
        std::ofstream(top + "counts") << "";
        std::ofstream(top + "build/compile_commands.json")
            << "[{\"directory\": \"" << testsupport::jsonEscaped(top + "build") << "\", \"arguments\": [\""
            << testsupport::jsonEscaped(top + "counted") << "\", \"-c\", \"../one.cpp\"], \"file\": \"../one.cpp\"}]";
        std::ofstream(top + "build/module.so") << "";
        std::string line = std::string(c.environment) + " " + quoted(top + "scripts/check-docs") + " --build " +
                           quoted(top + "build") + " --module " + quoted(top + "build/module.so") + " " + c.options;
        for (const std::string& document : documents) line += " " + quoted(document);
        const auto run = testsupport::shellRun(line, top + "err");
        if (c.most == 0) {
            EXPECT_EQ(2, run.status);
            EXPECT_EQ("check-docs: CMAKE_BUILD_PARALLEL_LEVEL x: not a number of programs (1 or more)", firstLine(run.err));
            continue;
        }
        EXPECT_EQ(0, run.status) << run.out << run.err;
        EXPECT_EQ("examples of 3 documents: 3 passed, 0 failed\nC++ forms: 3 compile, 0 do not\n", run.out);
        std::istringstream counts(testsupport::fileText(top + "counts"));
        int most = 0, runs = 0;
        for (int count; counts >> count; ++runs) most = std::max(most, count);
        EXPECT_EQ(6, runs);
        EXPECT_EQ(c.most, most);
    }
}

}  // namespace
#endif
