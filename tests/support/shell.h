// A shell command run from a test: what it writes to its standard output
// (and error), and its exit status. Not on Windows.
#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// `word` as one word of a shell command, byte for byte: in single quotes,
// each single quote of it ended, escaped and begun again.
inline std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The command's standard output; `status` its exit status, -1 where it did
// not exit (or could not be started).
inline std::string shellOutput(const std::string& command, int& status) {
    std::string text;
    status = -1;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    const int raw = pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return text;
}

struct ShellRun {
    int status = -1;  // -1 where it did not exit
    std::string out;
    std::string err;
};

// The command run once, its standard output and error apart; `scratch` a
// file the standard error passes through.
inline ShellRun shellRun(const std::string& command, const std::string& scratch) {
    ShellRun run;
    run.out = shellOutput("{ " + command + "; } 2>" + quoted(scratch), run.status);
    std::ifstream in(scratch, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(scratch.c_str());
    return run;
}

// The command's standard error and status, its standard output going into
// a pipe whose reading end is closed already, as after `| head -1` has
// ended: with SIGPIPE's default action (as from a terminal) where not
// `ignored`, else with the signal ignored, so that the writes fail.
inline ShellRun intoAClosedPipe(const std::string& command, bool ignored = false) {
    ShellRun run;
    int ends[2];
    if (pipe(ends) != 0) return run;
    close(ends[0]);
    // The shell names descriptors by one digit.
    if (ends[1] > 9) {
        close(ends[1]);
        run.err = "(the pipe's descriptor is above 9)";
        return run;
    }
    void (*previous)(int) = std::signal(SIGPIPE, ignored ? SIG_IGN : SIG_DFL);
    run.err = shellOutput("{ " + command + "; } 2>&1 >&" + std::to_string(ends[1]), run.status);
    std::signal(SIGPIPE, previous);
    close(ends[1]);
    return run;
}

}  // namespace testsupport
