// The inspector on Windows, started as a person starts it. Its hints: started
// from cmd.exe by a path that cmd must be given in double quotes, dtmhost
// names itself so in the commands it suggests, and each of them runs as
// printed from a .bat file through cmd.exe. Its module: a relative path
// names a file from the current folder.
#include "tests/support/built_module.h"
#include "tests/support/shell.h"
#include "tests/support/temp_files.h"
#include "tests/windows/windows_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A program's exit status and what it printed, each line ended by a line
// feed alone.
struct Ran {
    DWORD status = ~DWORD(0);
    std::string out;
    std::string err;
};

std::string withoutCarriageReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// Runs `commandLine` as CreateProcess reads it (the program first, found
// as from this program's folder) in the folder `folder`, its standard
// output and error in files of `scratch`, removed after; a program still
// running after two minutes is ended.
Ran run(const std::string& commandLine, const std::string& folder, const testsupport::TempFolder& scratch) {
    Ran ran;
    const std::string outFile = scratch / "out", errFile = scratch / "err";
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    auto open = [&](const std::string& path, DWORD access, DWORD disposition) {
        return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, disposition,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = open("NUL", GENERIC_READ, OPEN_EXISTING);
    start.hStdOutput = open(outFile, GENERIC_WRITE, CREATE_ALWAYS);
    start.hStdError = open(errFile, GENERIC_WRITE, CREATE_ALWAYS);
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    PROCESS_INFORMATION process{};
    const bool started = start.hStdInput != INVALID_HANDLE_VALUE && start.hStdOutput != INVALID_HANDLE_VALUE &&
                         start.hStdError != INVALID_HANDLE_VALUE &&
                         CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(),
                                        &start, &process);
    const DWORD startError = GetLastError();
    for (HANDLE handle : {start.hStdInput, start.hStdOutput, start.hStdError})
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    if (started) {
        if (WaitForSingleObject(process.hProcess, 120000) != WAIT_OBJECT_0) {
            ADD_FAILURE() << commandLine << ": still running after two minutes";
            TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, INFINITE);
        }
        GetExitCodeProcess(process.hProcess, &ran.status);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    } else {
        ADD_FAILURE() << commandLine << ": cannot start it (error " << startError << ")";
    }
    ran.out = withoutCarriageReturns(testsupport::fileText(outFile));
    ran.err = withoutCarriageReturns(testsupport::fileText(errFile));
    DeleteFileA(outFile.c_str());
    DeleteFileA(errFile.c_str());
    return ran;
}

// `line` as the only command of a .bat file in `folder`, run there through
// cmd.exe (without its AutoRun commands), as a person there would type it.
Ran runFromABatFile(const std::string& line, const std::string& folder, const testsupport::TempFolder& scratch) {
    const std::string batFile = folder + "\\hint.bat";
    const std::string text = "@echo off\r\n" + line + "\r\n";
    HANDLE file =
        CreateFileA(batFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool made = file != INVALID_HANDLE_VALUE &&
                      WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                      written == text.size();
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (!made) ADD_FAILURE() << "cannot write " << batFile;
    Ran ran = run("cmd.exe /d /c hint.bat", folder, scratch);
    DeleteFileA(batFile.c_str());
    return ran;
}

// Copies the inspector and the DLLs it loads into `folder`, which it makes.
void putTheProgramIn(const std::string& folder) {
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr)) << folder;
    for (const char* file : {"dtmhost.exe", "MPXTVPB15290101.dll", "MPXPBE15StdLibCOM.dll"})
        ASSERT_TRUE(CopyFileA(windows_test::besideTheProgram(file).c_str(), (folder + "\\" + file).c_str(), FALSE))
            << file;
}

// A hint of a usage error: the arguments, what the error says, and the
// command it suggests after the program.
struct Hint {
    const char* arguments;
    const char* what;
    const char* command;
    const char* does;
};

// The program started from cmd.exe by a path that holds a space and a
// single quote, or cmd's operators, escape, parentheses and separators (no
// semicolon: under wine64 a program in a folder whose name holds one does
// not find the DLLs beside it), from the folder above it and by its whole
// path: each hint names it in double quotes, as cmd reads one word, and
// runs as printed.
TEST(WindowsInspectorHints, EachHintRunsAsPrintedFromABatFileThroughCmd) {
    const Hint hints[] = {
        {"frobnicate", "unknown command \"frobnicate\"", " --help", "lists the commands"},
        {"show 63 --frobnicate", "unknown option \"--frobnicate\"", " show --help", "lists its options"},
        {"--trace", "--trace needs a command", " --help", "lists them"},
    };
    const testsupport::TempFolder folder("hints"), scratch("hint output");
    for (const char* inner : {"it's dir", "a&b^c (d)!e,f=g"}) {
        const std::string programFolder = folder / inner;
        ASSERT_NO_FATAL_FAILURE(putTheProgramIn(programFolder));
        for (const std::string& path : {inner + std::string("\\dtmhost.exe"), programFolder + "\\dtmhost.exe"}) {
            const std::string shown = "\"" + path + "\"";
            SCOPED_TRACE(shown);
            for (const Hint& hint : hints) {
                SCOPED_TRACE(hint.arguments);
                const Ran error = runFromABatFile(shown + " " + hint.arguments, folder.path(), scratch);
                EXPECT_EQ(2u, error.status);
                // The command suggested, as printed.
                const std::string before = std::string("dtmhost: ") + hint.what + " (";
                const std::string after = std::string(" ") + hint.does + ")\n";
                ASSERT_TRUE(error.err.starts_with(before) && error.err.ends_with(after) &&
                            error.err.size() > before.size() + after.size())
                    << error.err;
                const std::string suggested =
                    error.err.substr(before.size(), error.err.size() - before.size() - after.size());
                EXPECT_EQ(shown + hint.command, suggested);
                const Ran usage = runFromABatFile(suggested, folder.path(), scratch);
                EXPECT_EQ(0u, usage.status) << usage.out << usage.err;
                EXPECT_TRUE(usage.out.starts_with("usage: " + shown + " [--module PATH] ")) << usage.out << usage.err;
            }
            // The screen without a command: its commands name the program
            // so too, and the first runs as printed.
            const Ran screen = runFromABatFile(shown, folder.path(), scratch);
            ASSERT_EQ(0u, screen.status) << screen.err;
            const std::vector<std::string> lines = testsupport::linesOf(screen.out);
            const auto further = std::find(lines.begin(), lines.end(), "To go further:");
            ASSERT_NE(lines.end(), further);
            ASSERT_GT(std::distance(further, lines.end()), 2);
            const std::string& first = further[1];
            EXPECT_TRUE(first.starts_with("  " + shown + " info ")) << first;
            EXPECT_EQ(shown + " COMMAND --help lists the command's options; docs/inspector.md tells the output.",
                      lines.back());
            const std::string typed = first.substr(2, first.find("  ", 2) - 2);
            const Ran info = runFromABatFile(typed, folder.path(), scratch);
            EXPECT_EQ(0u, info.status) << typed << "\n" << info.err;
            EXPECT_TRUE(info.out.starts_with("{\"code1\":")) << typed << "\n" << info.out << info.err;
        }
    }
}

// `--module` with a relative path, a name without a folder among them,
// names the file that it names from the current folder, as off Windows:
// LoadLibrary would look for it first beside the program, which holds the
// module too. A folder or a device there is refused before LoadLibrary
// opens it (it would read the console for CON).
TEST(WindowsInspector, AModuleNamedByARelativePathIsTheCurrentFoldersFile) {
    const testsupport::TempFolder folder("relative module"), scratch("relative module output");
    const std::string programFolder = folder / "program", current = folder / "current";
    ASSERT_NO_FATAL_FAILURE(putTheProgramIn(programFolder));
    ASSERT_TRUE(CreateDirectoryA(current.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryA((current + "\\sub").c_str(), nullptr));
    const std::string program = "\"" + programFolder + "\\dtmhost.exe\" --module ";
    for (const std::string& path : {std::string("MPXTVPB15290101.dll"), std::string("sub\\MPXTVPB15290101.dll"),
                                     std::string("sub/MPXTVPB15290101.dll")}) {
        SCOPED_TRACE(path);
        // The current folder holds no module there: none is loaded.
        const Ran missing = run(program + path + " info", current, scratch);
        EXPECT_EQ(1u, missing.status);
        EXPECT_EQ("dtmhost: cannot load " + path + ": error 126\n", missing.err);
        // A copy there is the one loaded.
        std::string copy = current + "\\" + path;
        std::replace(copy.begin(), copy.end(), '/', '\\');
        ASSERT_TRUE(CopyFileA(windows_test::builtModule().c_str(), copy.c_str(), FALSE)) << copy;
        const Ran loaded = run(program + path + " info", current, scratch);
        EXPECT_EQ(0u, loaded.status) << loaded.err;
        EXPECT_EQ(copy, testsupport::textOf(loaded.out, "modulePath")) << loaded.out;
        ASSERT_TRUE(DeleteFileA(copy.c_str())) << copy;
    }
    for (const std::string& path : {std::string("sub"), std::string("."), std::string("NUL")}) {
        SCOPED_TRACE(path);
        const Ran refused = run(program + path + " info", current, scratch);
        EXPECT_EQ(1u, refused.status);
        EXPECT_EQ("dtmhost: cannot load " + path + ": " + current + "\\" + path + ": not a regular file\n", refused.err);
    }
}

}  // namespace
