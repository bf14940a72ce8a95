// The inspector's command line, strict: every usage error exits 2 with one
// line that names the option and the value at fault (bytes escaped);
// numbers are read whole and range-checked; names must be the description's
// variables; extra arguments are refused; a negative identifier is an
// identifier like any other; an option's value may follow it after "=".
// And where the program is: the module is the one beside its real file,
// through a link, from PATH, without /proc, or none, said so.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include "host/module_loader.h"
#include "tests/support/built_module.h"
#include "tests/support/shell.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_files.h"

#include <filesystem>

namespace {

// A run's exit status, standard output and standard error.
using Result = testsupport::ShellRun;

using testsupport::quoted;

// dtmhost with `arguments`, each passed on as it is; started under its
// name, as from PATH, so that the hints of its usage errors read `dtmhost`.
Result dtmhost(const std::vector<std::string>& arguments) {
    std::string program = testsupport::startedUnder("dtmhost", KORVANT_DTMHOST_PATH);
    for (const std::string& argument : arguments) program += " " + quoted(argument);
    return testsupport::shellRun(program, testsupport::tempFile("dtmhost.err"));
}

// The words of `line`, split at blanks.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < line.size()) {
        size_t end = line.find(' ', at);
        if (end == std::string::npos) end = line.size();
        out.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

Result dtmhost(const std::string& line) { return dtmhost(words(line)); }

struct UsageCase {
    std::vector<std::string> arguments;
    const char* error;  // the one line on standard error
};

TEST(InspectorCommandLine, EveryUsageErrorExitsTwoWithOneLineNamingTheOptionAndTheValue) {
    const UsageCase cases[] = {
        // Numbers are read whole, and within range.
        {words("run 63 --argument 3xyz"), "dtmhost: --argument \"3xyz\": not a whole number"},
        {words("run 63 --argument 1.5"), "dtmhost: --argument \"1.5\": not a whole number"},
        {words("run 63 --argument 4294967304"),
         "dtmhost: --argument \"4294967304\": out of range (-2147483648 to 2147483647)"},
        {words("run 63 --result 99999999999999999999999"),
         "dtmhost: --result \"99999999999999999999999\": out of range (-2147483648 to 2147483647)"},
        {{"run", "63", "--argument", " 7"}, "dtmhost: --argument \" 7\": not a whole number"},
        {words("run 63 --argument 010x"), "dtmhost: --argument \"010x\": not a whole number"},
        {words("run 63 --edited 0x"), "dtmhost: --edited \"0x\": not a whole number"},
        {words("run 63 --item 0x80000000"), "dtmhost: --item \"0x80000000\": out of range (-2147483648 to 2147483647)"},
        {words("run 63 --fail 0"), "dtmhost: --fail \"0\": out of range (1 to 2147483647)"},
        {words("run 63 --fail-check -1"), "dtmhost: --fail-check \"-1\": out of range (1 to 2147483647)"},
        {words("run 63 --int phys_measid=3xyz"), "dtmhost: --int phys_measid \"3xyz\": not a whole number"},
        {words("run 63 --long phys_measid=2147483648"),
         "dtmhost: --long phys_measid \"2147483648\": out of range (-2147483648 to 2147483647)"},
        {words("run 63 --float phys_measid=1e39"), "dtmhost: --float phys_measid \"1e39\": out of range for a float"},
        {words("run 63 --float phys_measid=0.5.5"), "dtmhost: --float phys_measid \"0.5.5\": not a number"},
        {words("run 63 --device phys_measid=1e999"), "dtmhost: --device phys_measid \"1e999\": out of range for a double"},
        {words("run 63 --enter phys_measid="), "dtmhost: --enter phys_measid \"\": not a number"},
        {words("show 63 --set phys_measid=4294967304"),
         "dtmhost: --set phys_measid \"4294967304\": out of range for an int (give float:, double: or text:)"},
        {words("show 63 --set phys_measid=int:1.5"), "dtmhost: --set phys_measid \"1.5\": not a whole number"},
        {words("show 63 --set phys_measid=float:1e40"), "dtmhost: --set phys_measid \"1e40\": out of range for a float"},
        {words("show 63 --set phys_measid=1e40"),
         "dtmhost: --set phys_measid \"1e40\": out of range for a float (give double: or text:)"},
        // Names must be the description's.
        {words("show 63 --set no_such_variable=1"), "dtmhost: --set \"no_such_variable\": not a variable"},
        {words("show 63 --set std_Save=1"), "dtmhost: --set \"std_Save\": not a variable"},
        {words("run 63 --int x=1"), "dtmhost: --int \"x\": not a variable"},
        {words("run 63 --float x=1"), "dtmhost: --float \"x\": not a variable"},
        {words("run 63 --long x=1"), "dtmhost: --long \"x\": not a variable"},
        {words("run 63 --device x=1"), "dtmhost: --device \"x\": not a variable"},
        {words("run 63 --enter x=1"), "dtmhost: --enter \"x\": not a variable"},
        {words("run 63 --reply read_phys_measid:x=1"), "dtmhost: --reply \"x\": not a variable"},
        {words("run 63 --reply phys_measid:phys_measid=1"), "dtmhost: --reply \"phys_measid\": not a command"},
        {words("run 63 --item x=5"), "dtmhost: --item \"x\": no object of the description"},
        {words("show 63 --set =1"), "dtmhost: --set \"=1\": expected NAME=VALUE"},
        {words("run 63 --reply phys_measid=1"), "dtmhost: --reply \"phys_measid=1\": expected COMMAND:NAME=VALUE"},
        {words("run 63 --refuse saveValues"),
         "dtmhost: --refuse \"saveValues\": not addAbortMethod, putIntValue, putFloatValue or putLongValue"},
        // A kind before a colon must be one of the four: a text with a colon is given as text:.
        {words("show 63 --set phys_measid=flaot:4"),
         "dtmhost: --set phys_measid \"flaot:4\": unknown kind \"flaot\" (int, float, double or text; a text with a "
         "colon is given as text:...)"},
        {words("show 63 --set phys_measid=12:30"),
         "dtmhost: --set phys_measid \"12:30\": unknown kind \"12\" (int, float, double or text; a text with a colon "
         "is given as text:...)"},
        {words("show 63 --set phys_measid=:4"),
         "dtmhost: --set phys_measid \":4\": unknown kind \"\" (int, float, double or text; a text with a colon is "
         "given as text:...)"},
        // A value given twice would silently replace the first, or repeat it.
        {words("run std_Save --fail 1 --fail 1"), "dtmhost: --fail \"1\": given twice"},
        {words("run std_Save --fail 1 --fail 0x1"), "dtmhost: --fail \"1\": given twice"},
        {words("run std_Save --fail-check 3 --fail-check 3"), "dtmhost: --fail-check \"3\": given twice"},
        {words("dump --set phys_measid=1 --set phys_measid=2"), "dtmhost: --set \"phys_measid\": given twice"},
        {words("run 63 --int phys_measid=1 --int phys_measid=1"), "dtmhost: --int \"phys_measid\": given twice"},
        {words("run 63 --float phys_measid=1 --float phys_measid=2"), "dtmhost: --float \"phys_measid\": given twice"},
        {words("run 63 --long phys_measid=1 --long phys_measid=2"), "dtmhost: --long \"phys_measid\": given twice"},
        {words("run 63 --device phys_measid=1 --device phys_measid=2"),
         "dtmhost: --device \"phys_measid\": given twice"},
        {words("run 63 --enter phys_measid=1 --enter phys_measid=2"), "dtmhost: --enter \"phys_measid\": given twice"},
        {words("run 63 --item phys_measid=1 --item phys_measid=2"), "dtmhost: --item \"phys_measid\": given twice"},
        {words("run 63 --reply read_phys_measid:phys_measid=1 --reply read_phys_measid:phys_measid=2"),
         "dtmhost: --reply \"read_phys_measid:phys_measid\": given twice"},
        {words("run 63 --refuse putIntValue --refuse putIntValue"), "dtmhost: --refuse \"putIntValue\": given twice"},
        // An option of one value given twice is named, with both values.
        {words("run 63 --item 1 --item 2"), "dtmhost: --item given twice (\"1\", then \"2\")"},
        {words("run 63 --argument 1 --argument 1"), "dtmhost: --argument given twice (\"1\", then \"1\")"},
        {words("run 63 --result 1 --result 2"), "dtmhost: --result given twice (\"1\", then \"2\")"},
        {words("run 63 --edited 1 --edited 2"), "dtmhost: --edited given twice (\"1\", then \"2\")"},
        {words("run 63 --edit-result 1 --edit-result 2"), "dtmhost: --edit-result given twice (\"1\", then \"2\")"},
        {words("run 63 --display-result 1 --display-result 2"),
         "dtmhost: --display-result given twice (\"1\", then \"2\")"},
        {words("info --module a.so --module b.so"), "dtmhost: --module given twice (\"a.so\", then \"b.so\")"},
        {words("info --module=a.so --module b.so"), "dtmhost: --module given twice (\"a.so\", then \"b.so\")"},
        {{"--module", "a\xff", "--module=", "info"}, "dtmhost: --module given twice (\"a\\xFF\", then \"\")"},
        // An empty path names no file (the system would load the program itself).
        {{"info", "--module", ""}, "dtmhost: --module \"\": an empty path names no file"},
        {{"--module", ""}, "dtmhost: --module \"\": an empty path names no file"},
        {{"info", "--module="}, "dtmhost: --module \"\": an empty path names no file"},
        // --OPTION=VALUE is --OPTION VALUE; an option without a value takes none.
        {words("run 63 --argument=3xyz"), "dtmhost: --argument \"3xyz\": not a whole number"},
        {words("show 63 --set=no_such_variable=1"), "dtmhost: --set \"no_such_variable\": not a variable"},
        {words("run 63 --int=phys_measid=1 --int phys_measid=2"), "dtmhost: --int \"phys_measid\": given twice"},
        {words("info --names=yes"), "dtmhost: --names \"yes\": takes no value"},
        {words("show 63 --trace="), "dtmhost: --trace \"\": takes no value"},
        {words("run 63 --continue=1"), "dtmhost: --continue \"1\": takes no value"},
        {words("register --registry=x"), "dtmhost: --registry \"x\": takes no value"},
        {words("--version=2"), "dtmhost: --version \"2\": takes no value"},
        {words("info --help=x"), "dtmhost: --help \"x\": takes no value"},
        {words("show 63 --int=phys_measid=1"), "dtmhost: show does not take --int (dtmhost show --help lists its options)"},
        {words("show 63 --frobnicate=1"),
         "dtmhost: unknown option \"--frobnicate\" (dtmhost show --help lists its options)"},
        {words("--trace=1"), "dtmhost: --trace \"1\": takes no value"},
        // Commands, their objects and their options.
        {words("show 63 64"), "dtmhost: show \"64\": one argument too many"},
        {words("info extra"), "dtmhost: info \"extra\": one argument too many"},
        {words("validity 63 64"), "dtmhost: validity \"64\": one argument too many"},
        {words("show"), "dtmhost: show needs an object (ID or NAME)"},
        // An unknown command or option, or one the command does not take,
        // points to the list of what there is.
        {words("frobnicate"), "dtmhost: unknown command \"frobnicate\" (dtmhost --help lists the commands)"},
        {words("show 63 --frobnicate"),
         "dtmhost: unknown option \"--frobnicate\" (dtmhost show --help lists its options)"},
        {words("--frobnicate"),
         "dtmhost: unknown option \"--frobnicate\" (dtmhost --help lists the commands, dtmhost COMMAND --help their "
         "options)"},
        {words("frobnicate --frobnicate"),
         "dtmhost: unknown option \"--frobnicate\" (dtmhost --help lists the commands, dtmhost COMMAND --help their "
         "options)"},
        {words("show 63 --int phys_measid=1"), "dtmhost: show does not take --int (dtmhost show --help lists its options)"},
        {words("objects --trace"), "dtmhost: objects does not take --trace (dtmhost objects --help lists its options)"},
        {words("run 63 --names"), "dtmhost: run does not take --names (dtmhost run --help lists its options)"},
        {words("info --registry"), "dtmhost: info does not take --registry (dtmhost info --help lists its options)"},
        {words("info --version"), "dtmhost: info does not take --version (dtmhost info --help lists its options)"},
        {words("--trace"), "dtmhost: --trace needs a command (dtmhost --help lists them)"},
        {words("register --registry"), "dtmhost: register --registry needs KORVANT_REGISTRY_FILE to name the stand-in's file"},
        {words("frobnicate --help"), "dtmhost: unknown command \"frobnicate\" (dtmhost --help lists the commands)"},
        {words("show 63 --set"), "dtmhost: --set needs a value"},
        // "--" ends the options: what follows is the command and its
        // object, even where it begins with "-", and is held to their number.
        {{"--", "--help"}, "dtmhost: unknown command \"--help\" (dtmhost --help lists the commands)"},
        {{"--", "-h"}, "dtmhost: unknown command \"-h\" (dtmhost --help lists the commands)"},
        {{"--", "--version"}, "dtmhost: unknown command \"--version\" (dtmhost --help lists the commands)"},
        {{"--", "--"}, "dtmhost: unknown command \"--\" (dtmhost --help lists the commands)"},
        {{"show", "--", "--trace"}, "dtmhost: show \"--trace\": no such object"},
        {{"show", "63", "--", "--trace"}, "dtmhost: show \"--trace\": one argument too many"},
        {{"-", "--", "show"}, "dtmhost: unknown command \"-\" (dtmhost --help lists the commands)"},
        {{"info", "--", "x"}, "dtmhost: info \"x\": one argument too many"},
        {{"--", "info", "--names"}, "dtmhost: info \"--names\": one argument too many"},
        {{"--", "show", "--help"}, "dtmhost: show \"--help\": no such object"},
        {{"--frobnicate", "--", "show"},
         "dtmhost: unknown option \"--frobnicate\" (dtmhost show --help lists its options)"},
        {{"--set", "--", "show", "63"}, "dtmhost: --set \"--\": expected NAME=VALUE"},
        // Identifiers: any whole number, negative ones too, is looked up.
        {words("show -5"), "dtmhost: show \"-5\": no such object"},
        {words("show 4294967359"), "dtmhost: show \"4294967359\": no such object"},
        {words("show 0"), "dtmhost: show \"0\": no such object"},
        {words("run -63"), "dtmhost: run \"-63\": no such object"},
        {words("run phys_measid"), "dtmhost: run \"phys_measid\": not a method"},
        {words("validity -1"), "dtmhost: validity \"-1\": no such object"},
        {words("validity read_phys_measid"), "dtmhost: validity \"read_phys_measid\": not a variable, method or menu"},
        // Bytes that are no printable ASCII are escaped.
        {{"show", "a\x01\xe4\"b"}, "dtmhost: show \"a\\x01\\xE4\\\"b\": no such object"},
        {{"run", "63", "--int", "\x1b[31m=1"}, "dtmhost: --int \"\\x1B[31m\": not a variable"},
        {{"run", "63", "--int", "phys_measid=\xff"}, "dtmhost: --int phys_measid \"\\xFF\": not a whole number"},
    };
    for (const UsageCase& c : cases) {
        std::string line;
        for (const std::string& word : c.arguments) line += word + " ";
        SCOPED_TRACE(line);
        const Result result = dtmhost(c.arguments);
        EXPECT_EQ(2, result.status);
        EXPECT_EQ(std::string(c.error) + "\n", result.err);
        EXPECT_EQ("", result.out);
    }
}

TEST(InspectorCommandLine, WellFormedNumbersAndNamesAreTaken) {
    // Hexadecimal, signs and the extremes of an int; a float's extremes.
    const Result run = dtmhost(
        "run method_float_sync__trans1_zero_point_tv_WITH_trans1_zero_point --argument -2147483648 --result 0x7fffffff "
        "--item -0x80000000 --fail 2147483647 --float trans1_zero_point_tv=3.40282347e+38");
    EXPECT_EQ(0, run.status) << run.err;
    EXPECT_NE(std::string::npos, run.out.find("beginMethod(1,method_float_sync__trans1_zero_point_tv_WITH_trans1_zero_"
                                              "point,-2147483648)"));
    EXPECT_NE(std::string::npos, run.out.find("getFloatValue(trans1_zero_point_tv) -> 3.40282347e+38"));
    EXPECT_NE(std::string::npos, run.out.find("result 2147483647"));
    const Result show = dtmhost("show phys_measid --set phys_measid=-0x10 --set phys_ident_number=text:1.5");
    EXPECT_EQ(0, show.status) << show.err;
    // A text with a colon, given as text:; different failure points; one
    // variable in several options, or read by several commands.
    EXPECT_EQ(0, dtmhost("show phys_measid --set phys_ident_number=text:12:30").status);
    const Result many = dtmhost(
        "run pre_write_upload_variables --fail 2 --fail 4 --fail-check 2 --fail-check 4 --continue --int phys_measid=8 "
        "--float phys_measid=8 --long phys_measid=8 --device phys_measid=4 --enter phys_measid=4 --set phys_measid=8 "
        "--reply read_phys_measid:phys_measid=4 --reply read_phys_ident_number:phys_measid=4 --item phys_measid=1 "
        "--item 2 --refuse putIntValue --refuse putLongValue");
    EXPECT_EQ(0, many.status) << many.err;
    // "-" alone is a name (of no object), not an option.
    EXPECT_EQ("dtmhost: show \"-\": no such object\n", dtmhost("show -").err);
}

// "--" ends the options wherever it stands (not where it is an option's
// value): the line prints what it prints without it.
TEST(InspectorCommandLine, TheOptionsEndAtTwoDashes) {
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"--", "info"}, {"info"}},
        {{"info", "--"}, {"info"}},
        {{"--module=" KORVANT_MODULE_PATH, "--", "info"}, {"info"}},
        {{"--", "show", "-5"}, {"show", "-5"}},
        {{"show", "--trace", "--", "63"}, {"show", "63", "--trace"}},
        {{"--version", "--"}, {"--version"}},
        {{"--help", "--", "show"}, {"show", "--help"}},
        {{"--", "show", "63"}, {"show", "63"}},
    };
    for (const auto& [line, same] : cases) {
        SCOPED_TRACE(line.front() + " " + line[1]);
        const Result given = dtmhost(line), expected = dtmhost(same);
        EXPECT_EQ(expected.status, given.status) << given.err;
        EXPECT_EQ(expected.err, given.err);
        EXPECT_EQ(expected.out, given.out);
        EXPECT_FALSE(given.out.empty() && given.err.empty());
    }
}

// A number below a double's normal range is a number (a subnormal, or 0
// where it is below that too): only one beyond the largest is out of range.
TEST(InspectorCommandLine, NumbersBelowTheNormalRangeAreTaken) {
    const std::string floatSync = "run method_float_sync__trans1_zero_point_tv_WITH_trans1_zero_point ";
    const std::pair<std::string, const char*> cases[] = {
        {"run pre_write_upload_variables --device phys_measid=4e-320", "brought phys_measid 4e-320"},
        {"run pre_write_upload_variables --reply read_phys_measid:phys_measid=-1e-310", "brought phys_measid -1e-310"},
        {"run pre_write_upload_variables --device phys_measid=1e-400", "brought phys_measid 0"},
        {floatSync + "--float trans1_zero_point_tv=4e-320", "getFloatValue(trans1_zero_point_tv) -> 0"},
        {floatSync + "--float trans1_zero_point_tv=1e-40", "getFloatValue(trans1_zero_point_tv) -> 9.9999461e-41"},
    };
    for (const auto& [line, shown] : cases) {
        SCOPED_TRACE(line);
        const Result result = dtmhost(line);
        EXPECT_EQ(0, result.status) << result.err;
        EXPECT_NE(std::string::npos, result.out.find(std::string("\n") + shown + "\n")) << result.out;
    }
}

// A shell command's exit status and standard error, its output thrown
// away as the shell's redirection `out` says.
Result withOutput(const std::string& arguments, const std::string& out, const std::string& environment = "") {
    Result result{};
    result.err = testsupport::shellOutput(environment + quoted(KORVANT_DTMHOST_PATH) + " " + arguments + " 2>&1 " + out,
                                          result.status);
    return result;
}

TEST(InspectorCommandLine, AnOutputThatCannotBeWrittenIsAFailure) {
    const testsupport::TempFolder folder("dtmhost_full_registry");
    const std::string registry = folder / "registry.txt";
    const std::vector<std::string> commands = {"info",     "objects",     "dump",       "show 63 --trace",
                                               "run std_Save", "validity", "handover --names", "register --registry",
                                               "unregister",   "--help",   "run --help"};
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        // Each writes more than nothing: to /dev/null it succeeds.
        const std::string environment = "KORVANT_REGISTRY_FILE=" + quoted(registry) + " ";
        EXPECT_EQ(0, withOutput(command, ">/dev/null", environment).status);
        const Result full = withOutput(command, ">/dev/full", environment);
        EXPECT_EQ(1, full.status);
        EXPECT_EQ("dtmhost: cannot write the output: No space left on device\n", full.err);
    }
}

// Into a pipe that closes early, the signal SIGPIPE ends the program as it
// ends any writer; where that signal is ignored, the write fails, and the
// program says so with status 1, without waiting for the rest.
TEST(InspectorCommandLine, APipeThatClosesEarlyEndsTheOutput) {
    const testsupport::TempFolder folder("dtmhost_pipe");
    for (const std::string signal : {"", "trap '' PIPE; "}) {
        SCOPED_TRACE(signal);
        int status = -1;
        const std::string first = testsupport::shellOutput(
            signal + "(" + quoted(KORVANT_DTMHOST_PATH) + " dump 2>" + quoted(folder / "err") + "; echo $? >" +
                quoted(folder / "status") + ") | head -c 8",
            status);
        EXPECT_EQ("{\"id\":15", first);
        const std::string ended = testsupport::fileText(folder / "status");
        const std::string err = testsupport::fileText(folder / "err");
        EXPECT_EQ(signal.empty() ? "141\n" : "1\n", ended);
        EXPECT_EQ(signal.empty() ? "" : "dtmhost: cannot write the output: Broken pipe\n", err);
    }
}

// The options a command's usage lists, in order.
std::vector<std::string> listedOptions(const std::string& usage) {
    std::vector<std::string> options;
    size_t at = 0;
    while ((at = usage.find("\n  --", at)) != std::string::npos) {
        at += 3;
        options.push_back(usage.substr(at, usage.find_first_of(" \n", at) - at));
    }
    return options;
}

TEST(InspectorCommandLine, EachCommandsHelpListsItsOwnOptionsEachWithWhatItDoes) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> commands = {
        {"info", {"--names"}},
        {"register", {"--registry"}},
        {"unregister", {"--registry"}},
        {"objects", {"--names"}},
        {"show", {"--set", "--trace", "--names"}},
        {"dump", {"--set", "--names"}},
        {"run",
         {"--set", "--int", "--float", "--long", "--device", "--reply", "--enter", "--item", "--edited", "--edit-result",
          "--display-result", "--refuse", "--fail", "--fail-check", "--continue", "--result", "--argument", "--trace"}},
        {"validity", {"--set", "--trace", "--names"}},
        {"handover", {"--names"}},
    };
    const Result global = dtmhost("--help");
    EXPECT_EQ(0, global.status);
    for (const auto& [command, options] : commands) {
        SCOPED_TRACE(command);
        EXPECT_NE(std::string::npos, global.out.find("\n  " + command + " ")) << global.out;
        // --help wherever it stands, after the command's own options too.
        for (const std::string& line : {command + " --help", "--help " + command, command + " --trace -h"}) {
            const Result help = dtmhost(line);
            EXPECT_EQ(0, help.status) << line;
            EXPECT_EQ("", help.err);
            EXPECT_TRUE(help.out.starts_with("usage: dtmhost [--module PATH] " + command)) << help.out;
            std::vector<std::string> listed = options;
            listed.insert(listed.end(), {"--module", "--help", "--"});
            EXPECT_EQ(listed, listedOptions(help.out)) << help.out;
            // Each the option, its value, and what it does.
            size_t at = 0;
            while ((at = help.out.find("\n  --", at)) != std::string::npos) {
                const std::string row = help.out.substr(at + 1, help.out.find('\n', at + 1) - at - 1);
                EXPECT_GT(row.size(), 30u) << row;
                ++at;
            }
        }
        // What the usage does not list, the command refuses.
        for (const std::string option : {"--names", "--trace", "--registry", "--continue"}) {
            if (std::find(options.begin(), options.end(), option) != options.end()) continue;
            EXPECT_EQ("dtmhost: " + command + " does not take " + option + " (dtmhost " + command +
                          " --help lists its options)\n",
                      dtmhost(command + (command == "show" || command == "run" ? " 63 " : " ") + option).err);
        }
    }
}

// The row of `option` in a usage, with the lines that continue it.
std::string optionRow(const std::string& usage, const std::string& option) {
    size_t at = usage.find("\n  " + option + " ");
    if (at == std::string::npos) return "";
    const size_t end = usage.find("\n  --", at + 1);
    return usage.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

// What each --help says of --trace is what --trace does there.
TEST(InspectorCommandLine, TheHelpOfTraceSaysWhatItAdds) {
    struct Case {
        std::string command;
        std::string line;
        const char* help;    // in the --trace row
        size_t moreLines;    // the lines --trace adds
        const char* marker;  // in its last line
    };
    const Case cases[] = {
        {"show", "show 63", "a second line", 1, "{\"calls\":["},
        {"run", "run std_Save", "one more line at the end", 1, "{\"calls\":["},
        {"validity", "validity 2352", "each line adds \"read\"", 0, ",\"read\":["},
        {"validity", "validity", "each line adds \"read\"", 0, ",\"read\":["},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_NE(std::string::npos, optionRow(dtmhost(c.command + " --help").out, "--trace").find(c.help));
        const Result plain = dtmhost(c.line);
        const Result traced = dtmhost(c.line + " --trace");
        ASSERT_EQ(0, traced.status);
        const size_t lines = std::count(plain.out.begin(), plain.out.end(), '\n');
        EXPECT_EQ(lines + c.moreLines, size_t(std::count(traced.out.begin(), traced.out.end(), '\n')));
        const std::string last = traced.out.substr(traced.out.rfind('\n', traced.out.size() - 2) + 1);
        EXPECT_NE(std::string::npos, last.find(c.marker)) << last;
    }
}

// Each --help of a command that takes --set says what a variable not given
// answers: int 0, which is not its default (phys_ident_number's is 1; the
// observe menu lists under no value what it lists under 0).
TEST(InspectorCommandLine, EveryHelpOfSetSaysWhatAVariableNotGivenAnswers) {
    for (const std::string command : {"show", "dump", "run", "validity"}) {
        SCOPED_TRACE(command);
        const std::string row = optionRow(dtmhost(command + " --help").out, "--set");
        EXPECT_NE(std::string::npos, row.find("A variable not given answers int 0")) << row;
        EXPECT_NE(std::string::npos, row.find("not the variable's default, which show NAME prints as defaultValue"))
            << row;
    }
    EXPECT_NE(std::string::npos, dtmhost("show phys_ident_number").out.find("\"defaultValue\":\"int 1\""));
    const std::string unset = dtmhost("show DTM_observe_menu").out;
    EXPECT_EQ(unset, dtmhost("show DTM_observe_menu --set phys_ident_number=int:0").out);
    EXPECT_NE(unset, dtmhost("show DTM_observe_menu --set phys_ident_number=int:1 --set phys_measid=8").out);
}

// Whether the row of `option` in a usage shows a value after the name.
bool showsValue(const std::string& usage, const std::string& option) {
    const std::string row = optionRow(usage, option);
    const size_t after = 2 + option.size();
    return row.size() > after + 1 && row[after] == ' ' && row[after + 1] != ' ';
}

// --OPTION=VALUE is --OPTION VALUE, for every option that takes a value:
// the lines below, each option's value joined to it by "=", print what
// they print with the value apart. Together they give every option that a
// usage shows with a value.
TEST(InspectorCommandLine, EveryOptionOfAValueTakesItAfterAnEqualsSign) {
    std::set<std::string> valued;
    for (const std::string command : {"", "info", "register", "objects", "show", "dump", "run", "validity", "handover"}) {
        const std::string usage = dtmhost((command.empty() ? "" : command + " ") + "--help").out;
        for (const std::string& option : listedOptions(usage))
            if (showsValue(usage, option)) valued.insert(option);
    }
    EXPECT_TRUE(valued.count("--module") && valued.count("--set") && valued.count("--argument"));
    EXPECT_FALSE(valued.count("--trace") || valued.count("--names") || valued.count("--help"));
    // (The module's path is one word, whatever it holds.)
    const std::vector<std::string> lines[] = {
        {"info", "--module", KORVANT_MODULE_PATH},
        words("show phys_measid --set phys_measid=4 --set phys_ident_number=text:a=b"),
        words("run pre_write_upload_variables --fail 2 --fail-check 4 --continue --int phys_measid=8 "
              "--float phys_measid=8 --long phys_measid=-8 --device phys_measid=4 --enter phys_measid=4 "
              "--set phys_measid=8 --reply read_phys_measid:phys_measid=4 --item phys_measid=1 --item -2 "
              "--refuse putIntValue --edited -3 --edit-result 1 --display-result 1 --result 5 --argument -7"),
    };
    std::set<std::string> joined;
    for (const std::vector<std::string>& apart : lines) {
        SCOPED_TRACE(::testing::PrintToString(apart));
        std::vector<std::string> together;
        for (size_t i = 0; i < apart.size(); ++i) {
            if (valued.count(apart[i]) && i + 1 < apart.size()) {
                joined.insert(apart[i]);
                together.push_back(apart[i] + "=" + apart[i + 1]);
                ++i;
            } else {
                together.push_back(apart[i]);
            }
        }
        const Result expected = dtmhost(apart), given = dtmhost(together);
        EXPECT_EQ(0, expected.status) << expected.err;
        EXPECT_FALSE(expected.out.empty());
        EXPECT_EQ(expected.status, given.status);
        EXPECT_EQ(expected.err, given.err);
        EXPECT_EQ(expected.out, given.out);
    }
    EXPECT_EQ(valued, joined);
    // The line's command is found past an option that carries its value.
    EXPECT_TRUE(dtmhost("--module=x show --help").out.starts_with("usage: dtmhost [--module PATH] show"));
}

// --version: this program's revision, and the version of the module it
// loads, with the module's file.
TEST(InspectorCommandLine, TheVersionNamesTheInspectorsRevisionAndTheModulesVersion) {
    const Result version = dtmhost("--version");
    ASSERT_EQ(0, version.status) << version.err;
    const std::vector<std::string> lines = words(version.out.substr(0, version.out.find('\n')));
    ASSERT_EQ(3u, lines.size()) << version.out;
    EXPECT_EQ("dtmhost", lines[0]);
    EXPECT_EQ("revision", lines[1]);
    EXPECT_FALSE(lines[2].empty());
    const std::string info = dtmhost("info").out;
    auto member = [&](const std::string& key) {
        const size_t at = info.find("\"" + key + "\":\"") + key.size() + 4;
        return info.substr(at, info.find('"', at) - at);
    };
    EXPECT_EQ("module " + member("moduleVersion") + " (short version " + member("shortVersion") + ") " +
                  member("modulePath") + "\n",
              version.out.substr(version.out.find('\n') + 1));
    EXPECT_EQ(version.out, dtmhost({"--version", "--module", member("modulePath")}).out);
}

// The module is looked for beside the program's file as it really is, not
// as it was typed: run through a symbolic link from a folder that holds
// another file of the module's name, or found on PATH from another folder,
// it loads the module built beside it.
TEST(InspectorCommandLine, TheModuleIsFoundBesideTheProgramsRealFile) {
    const testsupport::TempFolder folder("dtmhost_link"), elsewhere("dtmhost_elsewhere");
    char built[4096];
    ASSERT_NE(nullptr, realpath(KORVANT_MODULE_PATH, built));
    const std::string moduleName = std::string(built).substr(std::string(built).rfind('/') + 1);
    const std::string setUp = "ln -s " + quoted(KORVANT_DTMHOST_PATH) + " " + quoted(folder / "dtmhost") +
                              " && echo 'another build' > " + quoted(folder / moduleName);
    ASSERT_EQ(0, std::system(setUp.c_str()));
    for (const std::string& run :
         {"cd " + quoted(elsewhere.path()) + " && " + quoted(folder / "dtmhost") + " info",
          "cd " + quoted(elsewhere.path()) + " && PATH=" + quoted(folder.path()) + ":\"$PATH\" dtmhost info"}) {
        SCOPED_TRACE(run);
        int status = -1;
        const std::string out = testsupport::shellOutput(run + " 2>&1", status);
        EXPECT_EQ(0, status) << out;
        EXPECT_NE(std::string::npos, out.find("\"modulePath\":\"" + std::string(built) + "\"")) << out;
    }
}

// A usage error that points to a command: what the program says before the
// hint, the command it suggests (after the program) and what the hint says
// that command does, and what that command's usage shows after the program.
struct Hint {
    const char* arguments;
    const char* what;
    const char* command;
    const char* does;
    const char* usage;
};

struct Suggesting {
    const char* path;
    const char* name;
    std::vector<Hint> hints;
};

// The commands that the programs suggest name the program as it was
// started, a name that a shell would split or expand in single quotes: each
// runs as shown, from where the program was started. So do the commands of
// dtmhost's screen without a command (README.md, "The two commands";
// docs/inspector.md, "Without a command"), the hints of the usage errors of
// dtmhost and korvant_bench, and the usage that those hints point to.
TEST(InspectorCommandLine, TheSuggestedCommandsNameTheProgramAsItWasStarted) {
    const Suggesting programs[] = {
        {KORVANT_DTMHOST_PATH,
         "dtmhost",
         {{"frobnicate", "unknown command \"frobnicate\"", " --help", "lists the commands",
           " [--module PATH] [COMMAND] [OPTIONS]"},
          {"show 63 --frobnicate", "unknown option \"--frobnicate\"", " show --help", "lists its options",
           " [--module PATH] show ID|NAME [OPTIONS]"},
          {"objects --trace", "objects does not take --trace", " objects --help", "lists its options",
           " [--module PATH] objects [OPTIONS]"},
          {"--trace", "--trace needs a command", " --help", "lists them", " [--module PATH] [COMMAND] [OPTIONS]"}}},
#if defined(KORVANT_BENCH_PATH)
        {KORVANT_BENCH_PATH,
         "korvant_bench",
         {{"--frobnicate", "unknown option \"--frobnicate\"", " --help", "lists the options",
           " [--full-pass [N] | --version | Google Benchmark's options] [--]"},
          {"-- x", "unexpected argument \"x\"", " --help", "lists the options",
           " [--full-pass [N] | --version | Google Benchmark's options] [--]"}}},
#endif
    };
    const testsupport::TempFolder folder("started");
    for (const Suggesting& program : programs) {
        const std::string name = program.name, odd = "it's a \"" + name + "\" $HOME";
        ASSERT_EQ(0, std::system(("ln -s " + quoted(program.path) + " " + quoted(folder / name) + " && ln -s " +
                                  quoted(program.path) + " " + quoted(folder / odd)).c_str()));
        // The ways of starting it: the line before the program (where, with
        // what PATH), the program, and the program as its suggestions show it.
        struct Way {
            std::string before;
            std::string program;
            std::string shown;
        };
        const std::string inFolder = "cd " + quoted(folder.path()) + " && ";
        const Way ways[] = {
            {inFolder + "PATH=.:\"$PATH\" ", name, name},
            {inFolder, "./" + name, "./" + name},
            {inFolder, quoted("./" + odd), "'./it'\\''s a \"" + name + "\" $HOME'"},
            {"", quoted(folder / odd), "'" + folder.path() + "/it'\\''s a \"" + name + "\" $HOME'"},
        };
        for (const Way& way : ways) {
            SCOPED_TRACE(way.before + way.program);
            int status = -1;
            for (const Hint& hint : program.hints) {
                SCOPED_TRACE(hint.arguments);
                const Result error =
                    testsupport::shellRun(way.before + way.program + " " + hint.arguments, folder / "err");
                EXPECT_EQ(2, error.status);
                const std::string suggested = way.shown + hint.command;
                EXPECT_EQ(name + ": " + hint.what + " (" + suggested + " " + hint.does + ")\n", error.err);
                // The command suggested, typed as shown, runs.
                const std::string usage = testsupport::shellOutput(way.before + suggested + " 2>&1", status);
                EXPECT_EQ(0, status) << usage;
                EXPECT_TRUE(usage.starts_with("usage: " + way.shown + hint.usage + "\n")) << usage;
            }
            if (name != "dtmhost") continue;
            const std::vector<std::string> lines =
                testsupport::linesOf(testsupport::shellOutput(way.before + way.program, status));
            ASSERT_EQ(0, status);
            const auto further = std::find(lines.begin(), lines.end(), "To go further:");
            ASSERT_NE(lines.end(), further);
            ASSERT_GT(std::distance(further, lines.end()), 2);
            const std::string& first = further[1];
            EXPECT_TRUE(first.starts_with("  " + way.shown + " info ")) << first;
            const std::string more =
                way.shown + " COMMAND --help lists the command's options; docs/inspector.md tells the output.";
            EXPECT_EQ(more, lines.back());
            EXPECT_EQ(more, testsupport::linesOf(testsupport::shellOutput(way.before + way.program + " --help",
                                                                          status)).back());
            // The command, typed as shown, runs.
            const std::string typed = first.substr(2, first.find("  ", 2) - 2);
            const std::string info = testsupport::shellOutput(way.before + typed, status);
            EXPECT_EQ(0, status) << typed;
            EXPECT_TRUE(info.starts_with("{\"code1\":")) << typed << "\n" << info;
        }
    }
}

// A module path without a folder names a file of the current folder: the
// system's loader would look for it on the library path instead.
TEST(InspectorCommandLine, AModuleNamedWithoutAFolderIsAFileOfTheCurrentFolder) {
    const testsupport::TempFolder folder("dtmhost_bare");
    char built[4096];
    ASSERT_NE(nullptr, realpath(KORVANT_MODULE_PATH, built));
    const std::string builtFolder = std::string(built).substr(0, std::string(built).rfind('/'));
    const std::string moduleName = std::string(built).substr(builtFolder.size() + 1);
    // The library path holds the module; the current folder does not.
    const std::string run = "cd " + quoted(folder.path()) + " && LD_LIBRARY_PATH=" + quoted(builtFolder) + " " +
                            quoted(KORVANT_DTMHOST_PATH) + " --module " + quoted(moduleName) + " info";
    int status = -1;
    const std::string missing = testsupport::shellOutput(run + " 2>&1", status);
    EXPECT_EQ(1, status);
    EXPECT_TRUE(missing.starts_with("dtmhost: cannot load " + moduleName + ": ./" + moduleName + ": ")) << missing;
    // With a copy in the current folder, that copy is loaded.
    ASSERT_EQ(0, std::system(("cp " + quoted(built) + " " + quoted(folder.path())).c_str()));
    const std::string copy = testsupport::shellOutput(run + " 2>&1", status);
    EXPECT_EQ(0, status) << copy;
    EXPECT_EQ(folder / moduleName, testsupport::textOf(copy, "modulePath")) << copy;
}

// A copy of the program without its module says which file it looked for,
// and how to name another.
TEST(InspectorCommandLine, ACopyWithoutItsModuleSaysWhereItLookedAndHowToNameAnother) {
    const testsupport::TempFolder folder("dtmhost_copy");
    ASSERT_EQ(0, std::system(("cp " + quoted(KORVANT_DTMHOST_PATH) + " " + quoted(folder / "dtmhost")).c_str()));
    const std::string module = folder / std::string(KORVANT_MODULE_PATH).substr(
                                            std::string(KORVANT_MODULE_PATH).rfind('/') + 1);
    int status = -1;
    const std::string err = testsupport::shellOutput(quoted(folder / "dtmhost") + " info 2>&1 >/dev/null", status);
    EXPECT_EQ(1, status);
    EXPECT_EQ("dtmhost: cannot load " + module + ": " + module +
                  ": cannot open shared object file: No such file or directory (the module beside dtmhost's program "
                  "file; --module PATH names another)\n",
              err);
    // Named, it is loaded.
    const std::string named = testsupport::shellOutput(
        quoted(folder / "dtmhost") + " --module " + quoted(KORVANT_MODULE_PATH) + " info 2>&1", status);
    EXPECT_EQ(0, status) << named;
}

// A module path that names anything but a regular file is refused at once,
// as a module that cannot be loaded: a FIFO would hold the system's loader
// until a writer came (a time bound fails the test instead), a folder and
// a device would be read as files. So, too, where the module is the one
// beside the program.
TEST(InspectorCommandLine, AModuleThatIsNoRegularFileIsRefusedAtOnce) {
    const testsupport::SpecialFiles special("dtmhost_module");
    ASSERT_EQ(3u, special.paths().size());
    for (const std::string& path : special.paths()) {
        SCOPED_TRACE(path);
        const Result named = withOutput("--module " + quoted(path) + " info", ">/dev/null", "timeout 20 ");
        EXPECT_EQ(1, named.status);
        EXPECT_EQ("dtmhost: cannot load " + path + ": " + path + ": not a regular file\n", named.err);
    }
    // A copy of the program, with each of them where its module would be.
    const testsupport::TempFolder folder("dtmhost_module_beside");
    const std::string module = folder / std::filesystem::path(KORVANT_MODULE_PATH).filename().string();
    std::filesystem::copy_file(KORVANT_DTMHOST_PATH, folder / "dtmhost");
    for (const std::string& path : special.paths()) {
        SCOPED_TRACE(path);
        std::filesystem::create_symlink(path, module);
        int status = -1;
        const std::string err =
            testsupport::shellOutput("timeout 20 " + quoted(folder / "dtmhost") + " info 2>&1 >/dev/null", status);
        EXPECT_EQ(1, status);
        EXPECT_EQ("dtmhost: cannot load " + module + ": " + module +
                      ": not a regular file (the module beside dtmhost's program file; --module PATH names another)\n",
                  err);
        std::filesystem::remove(module);
    }
}

// Where the link to the running program cannot be read, the path the
// program was started by is resolved, links followed; where that names no
// regular file either, the program's path is unknown (empty).
TEST(InspectorProgramPath, WithoutTheSystemsLinkThePathStartedByIsResolved) {
    const testsupport::TempFolder temp("dtmhost_program_path");
    const std::string& folder = temp.path();
    ASSERT_EQ(0, std::system(("mkdir " + quoted(folder + "/real") + " && touch " + quoted(folder + "/real/program") +
                              " && ln -s real/program " + quoted(folder + "/link") + " && ln -s link " +
                              quoted(folder + "/link2") + " && ln -s " + quoted(folder + "/real/program") + " " +
                              quoted(folder + "/self"))
                                 .c_str()));
    char real[4096];
    ASSERT_NE(nullptr, realpath((folder + "/real/program").c_str(), real));
    const std::string none = folder + "/no/such/link";
    const std::pair<std::string, std::string> startedBy[] = {
        {folder + "/real/program", real},
        {folder + "/link2", real},                      // links followed, each
        {folder + "/real/../link", real},
        {folder + "/real", ""},                         // a folder is no program
        {folder + "/missing", ""},
        {"/dev/fd/99", ""},                             // started from a descriptor, without /proc
        {"", ""},
    };
    for (const auto& [path, expected] : startedBy) {
        SCOPED_TRACE(path);
        EXPECT_EQ(expected, standin::programPath(none, path.c_str()));
    }
    EXPECT_EQ("", standin::programPath(none, nullptr));
    // The system's link wins where it can be read.
    EXPECT_EQ(folder + "/real/program", standin::programPath(folder + "/self", "/elsewhere"));
}

// Without /proc (a container, a chroot) the program still loads the module
// beside its own file, through a link and from PATH, never the module of
// the current folder; started so that the system cannot tell its file (from
// a file descriptor), it says so and how to name the module. Run in a mount
// namespace of its own where /proc is an empty folder.
TEST(InspectorCommandLine, WithoutProcTheModuleIsTheOneBesideTheProgramOrNone) {
#if defined(KORVANT_SANITIZED_BUILD)
    // The leak sanitizer reads /proc when the program ends and stops with a
    // fatal error of its own without it; the debug build runs this test.
    GTEST_SKIP() << "the leak sanitizer cannot work without /proc";
#endif
    int status = -1;
    testsupport::shellOutput("unshare -m sh -c 'mount -t tmpfs none /proc' 2>&1", status);
    if (status != 0) GTEST_SKIP() << "no mount namespace here (unshare -m needs root): not run";
    const testsupport::TempFolder folder("dtmhost_noproc"), elsewhere("dtmhost_noproc_cwd");
    char built[4096];
    ASSERT_NE(nullptr, realpath(KORVANT_MODULE_PATH, built));
    const std::string moduleName = std::string(built).substr(std::string(built).rfind('/') + 1);
    // The current folder holds a module that loads: it must not be taken.
    ASSERT_EQ(0, std::system(("ln -s " + quoted(KORVANT_DTMHOST_PATH) + " " + quoted(folder / "dtmhost") +
                              " && echo 'another build' > " + quoted(folder / moduleName) + " && cp " + quoted(built) +
                              " " + quoted(elsewhere / moduleName))
                                 .c_str()));
    auto withoutProc = [&](const std::string& command) {
        const std::string inside = "mount -t tmpfs none /proc && cd " + quoted(elsewhere.path()) + " && " + command;
        return testsupport::shellOutput("unshare -m sh -c " + quoted(inside) + " 2>&1", status);
    };
    const std::string fromDescriptor =
        "python3 -c 'import os, sys; os.execve(os.open(sys.argv[1], os.O_RDONLY), sys.argv[1:], os.environ)' " +
        quoted(KORVANT_DTMHOST_PATH);
    EXPECT_EQ("", withoutProc("ls /proc"));
    for (const std::string& run : {quoted(folder / "dtmhost") + " info",
                                   "PATH=" + quoted(folder.path()) + ":\"$PATH\" dtmhost info",
                                   fromDescriptor + " --module " + quoted(built) + " info"}) {
        SCOPED_TRACE(run);
        const std::string out = withoutProc(run);
        EXPECT_EQ(0, status) << out;
        EXPECT_NE(std::string::npos, out.find("\"modulePath\":\"" + std::string(built) + "\"")) << out;
    }
    for (const char* command : {" info", " dump", ""}) {
        const std::string out = withoutProc(fromDescriptor + command);
        EXPECT_EQ(1, status) << out;
        EXPECT_EQ("dtmhost: cannot find the module beside dtmhost: the system does not tell where dtmhost's program file "
                  "is (no /proc/self/exe, and the path it was started by names no file); --module PATH names the "
                  "module\n",
                  out);
    }
    // A usage error is still one, and the help needs no module.
    EXPECT_TRUE(withoutProc(fromDescriptor + " --help").starts_with("usage: "));
    EXPECT_EQ(0, status);
    withoutProc(fromDescriptor + " info --frobnicate");
    EXPECT_EQ(2, status);
}

}  // namespace
#endif
