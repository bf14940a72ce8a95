// What the programs share of their output: the program as it was started,
// as the commands they suggest name it, for a POSIX shell and for cmd.exe.
#include "host/program_output.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using program_output::Shell;
using program_output::startedAs;

struct StartedAs {
    const char* argv0;
    std::string posix;
    std::string cmd;
};

TEST(ProgramOutput, TheProgramIsNamedAsEachShellReadsIt) {
    const StartedAs cases[] = {
        // No name, or an empty one: the program's own.
        {nullptr, "dtmhost", "dtmhost"},
        {"", "dtmhost", "dtmhost"},
        {"dtmhost", "dtmhost", "dtmhost"},
        // Each shell's path separator, and what else it reads as it is.
        {"build/release/dtmhost", "build/release/dtmhost", "\"build/release/dtmhost\""},
        {"./dtmhost", "./dtmhost", "\"./dtmhost\""},
        {"C:\\bin\\dtm_host-1.2~x.exe", "'C:\\bin\\dtm_host-1.2~x.exe'", "C:\\bin\\dtm_host-1.2~x.exe"},
        {"a+b,c@d=e:f", "a+b,c@d=e:f", "\"a+b,c@d=e:f\""},
        // A single quote: a POSIX shell's quote, none of cmd's.
        {"C:\\it's\\dtmhost.exe", "'C:\\it'\\''s\\dtmhost.exe'", "C:\\it's\\dtmhost.exe"},
        {"Z:\\it's dir\\dtmhost.exe", "'Z:\\it'\\''s dir\\dtmhost.exe'", "\"Z:\\it's dir\\dtmhost.exe\""},
        {"./it's", "'./it'\\''s'", "\"./it's\""},
        // A tab, cmd's operators, escape, parentheses, separators and !.
        {"C:\\a\tb\\dtmhost.exe", "'C:\\a\tb\\dtmhost.exe'", "\"C:\\a\tb\\dtmhost.exe\""},
        {"C:\\a&b|c<d>e^f\\dtmhost.exe", "'C:\\a&b|c<d>e^f\\dtmhost.exe'", "\"C:\\a&b|c<d>e^f\\dtmhost.exe\""},
        {"C:\\Program Files (x86)\\dtmhost.exe", "'C:\\Program Files (x86)\\dtmhost.exe'",
         "\"C:\\Program Files (x86)\\dtmhost.exe\""},
        {"C:\\a;b,c=d!e\\dtmhost.exe", "'C:\\a;b,c=d!e\\dtmhost.exe'", "\"C:\\a;b,c=d!e\\dtmhost.exe\""},
        {"@dtmhost", "@dtmhost", "\"@dtmhost\""},
        {"$HOME/`x`/[a]*?#{b}", "'$HOME/`x`/[a]*?#{b}'", "\"$HOME/`x`/[a]*?#{b}\""},
        {"C:\\Pr\xFC" "fung\\dtmhost.exe", "'C:\\Pr\xFC" "fung\\dtmhost.exe'", "\"C:\\Pr\xFC" "fung\\dtmhost.exe\""},
        // What cmd reads within double quotes too: the program's own name.
        {"C:\\100%\\dtmhost.exe", "'C:\\100%\\dtmhost.exe'", "dtmhost"},
        {"/tmp/%PATH%/dtmhost", "/tmp/%PATH%/dtmhost", "dtmhost"},
        {"./it's a \"dtmhost\" $HOME", "'./it'\\''s a \"dtmhost\" $HOME'", "dtmhost"},
        {"a\nb", "'a\nb'", "dtmhost"},
        {"a\rb", "'a\rb'", "dtmhost"},
        {"a\x7F", "'a\x7F'", "dtmhost"},
        {"a\x01 b", "'a\x01 b'", "dtmhost"},
    };
    for (const StartedAs& started : cases) {
        SCOPED_TRACE(started.argv0 ? started.argv0 : "(none)");
        EXPECT_EQ(started.posix, startedAs(started.argv0, "dtmhost", Shell::posix));
        EXPECT_EQ(started.cmd, startedAs(started.argv0, "dtmhost", Shell::cmd));
        // This build's programs print the form of the system they run on.
#if defined(_WIN32)
        EXPECT_EQ(started.cmd, startedAs(started.argv0, "dtmhost"));
#else
        EXPECT_EQ(started.posix, startedAs(started.argv0, "dtmhost"));
#endif
    }
    // The name given stands for a name cmd cannot be given.
    EXPECT_EQ("korvant_bench", startedAs("C:\\100%\\korvant_bench.exe", "korvant_bench", Shell::cmd));
}

}  // namespace
