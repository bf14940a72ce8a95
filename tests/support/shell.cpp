/*
 * Reads a file's bytes and splits text into lines, and on POSIX runs shell commands through popen,
 * collecting standard output and an exit status decoded from pclose. shellRun sends standard error
 * into a scratch file and reads it back once the command has ended. intoAClosedPipe points
 * standard output at a pipe whose reader is already closed, with SIGPIPE's disposition set around
 * the run and restored after it.
 */
#include "tests/support/shell.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#if !defined(_WIN32)
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace testsupport {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

#if !defined(_WIN32)

std::string quoted(const std::string& word) {
    std::string out = "'";
    // For it's the result is 'it'\''s': the quote ends, an escaped quote follows, and a new quote
    // begins.
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string startedUnder(const std::string& name, const std::string& path) {
    // bash takes the quoted name as $0 and the path as $1, so exec -a starts "$@" (the path and
    // whatever arguments are appended) with argv[0] set to the name.
    return "bash -c 'exec -a \"$0\" \"$@\"' " + quoted(name) + " " + quoted(path);
}

std::string shellOutput(const std::string& command, int& status) {
    std::string text;
    status = -1;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    const int raw = pclose(pipe);
    // A command ended by a signal, SIGPIPE among them, gives -1 rather than a status.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return text;
}

ShellRun shellRun(const std::string& command, const std::string& scratch) {
    ShellRun run;
    run.out = shellOutput("{ " + command + "; } 2>" + quoted(scratch), run.status);
    run.err = fileText(scratch);
    std::remove(scratch.c_str());
    return run;
}

ShellRun intoAClosedPipe(const std::string& command, bool ignored) {
    ShellRun run;
    int ends[2];
    if (pipe(ends) != 0) return run;
    // With the reading end closed first, every write to ends[1] meets a pipe that has no reader.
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

#endif

}  // namespace testsupport
