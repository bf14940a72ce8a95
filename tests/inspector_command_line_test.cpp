// The inspector's command line, strict: every usage error exits 2 with one
// line that names the option and the value at fault (bytes escaped);
// numbers are read whole and range-checked; names must be the description's
// variables; extra arguments are refused; a negative identifier is an
// identifier like any other.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/wait.h>

namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

// A word of the command line, quoted for the shell byte for byte.
std::string quoted(const std::string& word) {
    std::string out = "'";
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// dtmhost with `arguments`, each passed on as it is.
Result dtmhost(const std::vector<std::string>& arguments) {
    auto read = [](const std::string& command, int& status) {
        std::string text;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return text;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        const int raw = pclose(pipe);
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return text;
    };
    std::string program = quoted(KORVANT_DTMHOST_PATH);
    for (const std::string& argument : arguments) program += " " + quoted(argument);
    Result result{};
    result.err = read(program + " 2>&1 >/dev/null", result.status);
    int status = 0;
    result.out = read(program + " 2>/dev/null", status);
    return result;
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
        // Commands, their objects and their options.
        {words("show 63 64"), "dtmhost: show \"64\": one argument too many"},
        {words("info extra"), "dtmhost: info \"extra\": one argument too many"},
        {words("validity 63 64"), "dtmhost: validity \"64\": one argument too many"},
        {words("show"), "dtmhost: show needs an object (ID or NAME)"},
        {words("frobnicate"), "dtmhost: unknown command \"frobnicate\""},
        {words("show 63 --frobnicate"), "dtmhost: unknown option \"--frobnicate\""},
        {words("show 63 --int phys_measid=1"), "dtmhost: show does not take --int"},
        {words("objects --trace"), "dtmhost: objects does not take --trace"},
        {words("show 63 --set"), "dtmhost: --set needs a value"},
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
    // "-" alone is a name (of no object), not an option.
    EXPECT_EQ("dtmhost: show \"-\": no such object\n", dtmhost("show -").err);
}

}  // namespace
#endif
