// What a test reads: a file's bytes and a text's lines, and (not on
// Windows) what a shell command printed and its exit status. A test runs a
// program through the shell with every path and argument it gives quoted
// by `quoted`, so that a path holding a space or a quote (the checkout's,
// the build's, a temporary folder's) stays one word.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The file's bytes, unchanged; "" where it cannot be read.
std::string fileText(const std::filesystem::path& path);

// The text's lines, each without its line feed; a last line without one
// counts too.
std::vector<std::string> linesOf(const std::string& text);

#if !defined(_WIN32)

// `word` as one word of a shell command, byte for byte: in single quotes,
// each single quote of it ended, escaped and begun again.
std::string quoted(const std::string& word);

// The program at `path` started under the name `name` (its argv[0], as a
// shell gives it a program found on PATH), as the start of a shell command:
// its arguments follow.
std::string startedUnder(const std::string& name, const std::string& path);

// The command's standard output; `status` its exit status, -1 where it did
// not exit (or could not be started).
std::string shellOutput(const std::string& command, int& status);

struct ShellRun {
    int status = -1;  // -1 where it did not exit
    std::string out;
    std::string err;
};

// The command run once, its standard output and error apart; `scratch` a
// file the standard error passes through, removed after.
ShellRun shellRun(const std::string& command, const std::string& scratch);

// The command's standard error and status, its standard output going into
// a pipe whose reading end is closed already, as after `| head -1` has
// ended: with SIGPIPE's default action (as from a terminal) where not
// `ignored`, else with the signal ignored, so that the writes fail.
ShellRun intoAClosedPipe(const std::string& command, bool ignored = false);

#endif

}  // namespace testsupport
