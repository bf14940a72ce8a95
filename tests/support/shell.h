// A shell command run from a test: what it writes to its standard output,
// and its exit status. Not on Windows.
#pragma once

#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace testsupport {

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

}  // namespace testsupport
