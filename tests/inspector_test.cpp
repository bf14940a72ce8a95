// The inspector and the stand-in host it runs the module on: every answer a
// method can receive from its scripted runtime, failures at chosen points,
// one ordered list of library calls, host requests and runtime calls,
// numbers that read back to their value, the variables each validity
// question reads, and every attribute of every kind of object.
#include "registry/object_ids.h"
#include "tests/support/built_module.h"
#include "tests/support/module_fixture.h"
#include "tests/support/pattern.h"
#include "tests/support/temp_files.h"
#include "tests/support/validity_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include "tests/support/shell.h"
#endif

namespace {

using testsupport::LeakGuard;
using testsupport::ModuleTest;
using Lines = std::vector<std::string>;

#if !defined(_WIN32)

// The strings of a JSON array of strings (the inspector's trace line).
Lines jsonStrings(const std::string& json) {
    Lines strings;
    for (size_t i = json.find('['); i != std::string::npos && i < json.size(); ++i) {
        if (json[i] == ']') break;
        if (json[i] != '"') continue;
        std::string text;
        for (++i; json[i] != '"'; ++i) {
            if (json[i] != '\\') {
                text += json[i];
                continue;
            }
            switch (json[++i]) {
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                case 'u': text += static_cast<char>(std::stoi(json.substr(i + 1, 4), nullptr, 16)); i += 4; break;
                default: text += json[i];
            }
        }
        strings.push_back(text);
    }
    return strings;
}

#endif

// Whether `expected` stands in `lines` in this order, each at a line of its
// own; an entry ending in "*" matches the lines it begins.
::testing::AssertionResult inOrder(const Lines& lines, const Lines& expected) {
    auto at = lines.begin();
    for (const std::string& want : expected) {
        const bool prefix = !want.empty() && want.back() == '*';
        const std::string text = prefix ? want.substr(0, want.size() - 1) : want;
        at = std::find_if(at, lines.end(), [&](const std::string& line) {
            return prefix ? line.starts_with(text) : line == text;
        });
        if (at == lines.end()) return ::testing::AssertionFailure() << "missing, or out of order: " << want;
        ++at;
    }
    return ::testing::AssertionSuccess();
}

#if !defined(_WIN32)

// What the runtime answered to the calls of one kind, in order.
Lines withPrefix(const Lines& lines, const std::string& prefix) {
    Lines found;
    for (const std::string& line : lines)
        if (line.starts_with(prefix)) found.push_back(line);
    return found;
}

struct Output {
    Lines lines;
    int status = -1;
};

// dtmhost with `arguments` (after `environment`, the shell's settings), its
// standard output and error as lines.
Output dtmhost(const std::string& arguments, const std::string& environment = "") {
    Output out;
    out.lines = testsupport::linesOf(
        testsupport::shellOutput(environment + testsupport::quoted(KORVANT_DTMHOST_PATH) + " " + arguments + " 2>&1",
                                 out.status));
    return out;
}

// --- run: every answer scripted ----------------------------------------------------

struct RunCase {
    const char* what;
    std::string arguments;
    Lines expected;  // in this order
    Lines absent;
};

// The device check asks the device three times and shows two messages when
// the device is another and the access is locked.
const std::string kDeviceCheck =
    "run pre_write_upload_variables --int phys_measid=8 --int phys_ident_number=1 --int trans1_status_access=0";

TEST(InspectorRun, ScriptsEveryAnswerTheRuntimeGives) {
    const RunCase cases[] = {
        {"item identifiers by name, and for the other names",
         "run method_check_func12_AI_alarm_hys --float func12_AI_hi_hi_lim=100 --float func12_AI_lo_lo_lim=0 "
         "--float func12_AI_alarm_hys=150 --item func12_AI_alarm_hys=77 --item 9",
         {"putFloatValue(func12_AI_alarm_hys,5)", "getItemId(func12_AI_alarm_hys) -> 77", "hasCommunicationError -> false",
          "getItemId(func12_AI_out_unit) -> 9", "hasCommunicationError -> false", "setNamedValues",
          "named hi_hi_lim float 100", "named lo_lo_lim float 0", "named hyst float 150", "named hyst_new float 5",
          "named fDiff float 100", "named var_id longptr 77", "displayMessage(\"The error signal hysteresis*",
          "saveValues", "endMethod -> 0", "delete", "result 0"},
         {}},
        {"the edited value", "run method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new --edited -7",
         {"getEditedIntValue -> -7", "putIntValue(func2_TOT_channel_new,-7)", "saveValues"},
         {}},
        {"long values", "run method_integer_sync_fx__func2_TOT_channel_WITH_func2_TOT_channel_new --long func2_TOT_channel=-2147483648",
         {"getLongValue(func2_TOT_channel) -> -2147483648", "putLongValue(func2_TOT_channel_new,-2147483648)"},
         {}},
        {"the device's values come with the reads whose reply carries them",
         kDeviceCheck + " --device phys_measid=4 --device trans1_status_access=1",
         {"getIntValue(phys_measid) -> 8", "readCommand(read_phys_measid)", "hasCommunicationError -> false",
          "getIntValue(phys_measid) -> 4", "putIntValue(phys_measid,8)",
          "displayMessage(\"Device from selected DD and detected Profibus-Device are not equal.*",
          // No read brings the access: the data set keeps its own.
          "getIntValue(trans1_status_access) -> 0", "displayMessage(\"No access!*", "result 0"},
         {}},
        {"a reply of one command, the first form", kDeviceCheck + " --reply read_phys_measid:phys_measid=4",
         {"readCommand(read_phys_measid)", "getIntValue(phys_measid) -> 4"},
         {}},
        {"a reply wins over the device", kDeviceCheck + " --device phys_measid=4 --reply read_phys_measid:phys_measid=8",
         {"readCommand(read_phys_measid)", "getIntValue(phys_measid) -> 8"},
         {"putIntValue(phys_measid,8)"}},
        {"two failure points in one run, the run continuing", kDeviceCheck + " --device phys_measid=4 --fail 2 --fail 4 --continue",
         {"readCommand(read_phys_software_rev)", "hasCommunicationError -> false", "readCommand(read_phys_ident_number)",
          "hasCommunicationError -> true", "readCommand(read_phys_measid)", "hasCommunicationError -> false",
          "displayMessage(\"Device from selected DD*", "hasCommunicationError -> true", "displayMessage(\"No access!*",
          "hasCommunicationError -> false", "saveValues", "endMethod -> 0"},
         {"failMethod(0)"}},
        {"chosen checks fail", kDeviceCheck + " --device phys_measid=4 --fail-check 1 --fail-check 5 --continue",
         {"readCommand(read_phys_software_rev)", "hasCommunicationError -> true", "readCommand(read_phys_ident_number)",
          "hasCommunicationError -> false", "readCommand(read_phys_measid)", "hasCommunicationError -> false",
          "displayMessage(\"Device from selected DD*", "hasCommunicationError -> false", "displayMessage(\"No access!*",
          "hasCommunicationError -> true", "endMethod -> 0"},
         {"failMethod(0)"}},
        {"the first failure ends a run that does not continue", kDeviceCheck + " --fail 2 --fail 4 --result 42",
         {"readCommand(read_phys_ident_number)", "hasCommunicationError -> true", "failMethod(0)", "abortMethod(-2)",
          "endMethod -> 42", "delete", "result 42"},
         {"readCommand(read_phys_measid)"}},
        {"the argument", "run 63 --argument 5", {"beginMethod(1,method_integer_sync__func2_TOT_channel_WITH_func2_TOT_channel_new,5)"}, {}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Output out = dtmhost(c.arguments);
        ASSERT_EQ(0, out.status) << out.lines.front();
        EXPECT_TRUE(inOrder(out.lines, c.expected));
        for (const std::string& line : c.absent)
            EXPECT_EQ(out.lines.end(), std::find(out.lines.begin(), out.lines.end(), line)) << line;
    }
    // Each check after a call that reaches the device or the user answers as scripted.
    const Output twice = dtmhost(kDeviceCheck + " --device phys_measid=4 --fail 2 --fail 4 --continue");
    EXPECT_EQ((Lines{"hasCommunicationError -> false", "hasCommunicationError -> true", "hasCommunicationError -> false",
                     "hasCommunicationError -> true", "hasCommunicationError -> false"}),
              withPrefix(twice.lines, "hasCommunicationError"));
}

TEST(InspectorRun, AMethodRunsByIdentifierAsByName) {
    const Output byName = dtmhost(kDeviceCheck + " --device phys_measid=4 --trace");
    const Output byId = dtmhost("run 2560 --int phys_measid=8 --int phys_ident_number=1 --int trans1_status_access=0 "
                                "--device phys_measid=4 --trace");
    ASSERT_EQ(0, byId.status);
    EXPECT_GT(byName.lines.size(), 20u);
    EXPECT_EQ(byName.lines, byId.lines);
    EXPECT_EQ("beginMethod(1,pre_write_upload_variables,0)", byId.lines.front());
}

TEST(InspectorRun, BadOptionsAndObjectsAreRefused) {
    const std::pair<std::string, int> cases[] = {
        {"run phys_measid", 2},          // no method
        {"run no_such_object", 2},
        {"run 63 --int x=eight", 2},
        {"run 63 --reply x=1", 2},
        {"run 63 --fail", 2},
        {"run 63 --refuse saveValues", 2},
        {"validity read_phys_measid", 2},  // a command has no validity
        {"show 63 --frobnicate", 2},
    };
    for (const auto& [arguments, status] : cases) EXPECT_EQ(status, dtmhost(arguments).status) << arguments;
}

// A float the method puts reads back to the very value from the printed run.
TEST(InspectorRun, AFloatPutReadsBackExactly) {
    for (float value : {1.0f / 3.0f, 0.1f, -2.5e-7f, 3.4028235e38f, 16777215.0f, 1.17549435e-38f}) {
        char given[32];
        std::snprintf(given, sizeof given, "%.9g", static_cast<double>(value));
        SCOPED_TRACE(given);
        const Output out =
            dtmhost(std::string("run method_float_sync__trans1_zero_point_tv_WITH_trans1_zero_point --float "
                                "trans1_zero_point_tv=") + given);
        const Lines puts = withPrefix(out.lines, "putFloatValue(trans1_zero_point,");
        ASSERT_EQ(1u, puts.size());
        const std::string printed = puts[0].substr(puts[0].find(',') + 1, puts[0].size() - puts[0].find(',') - 2);
        EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(std::strtof(printed.c_str(), nullptr)))
            << printed;
    }
}

// --- how the run ended, what the reads brought, the data set left ------------------

struct OutcomeCase {
    const char* what;
    std::string arguments;
    const char* outcome;  // the line after "result N"
};

TEST(InspectorRun, TheOutcomeSaysHowTheMethodEndedWithItsCode) {
    const OutcomeCase cases[] = {
        {"nothing goes wrong", "run std_Save", "outcome completed code 0"},
        {"what endMethod answers is the completed run's code", "run std_Save --result 7", "outcome completed code 7"},
        {"a communication error fails the method", kDeviceCheck + " --fail 1", "outcome failed code 0"},
        {"failed, whatever endMethod answers", kDeviceCheck + " --fail 2 --result 42", "outcome failed code 0"},
        {"a failure the method goes on after", kDeviceCheck + " --fail 1 --continue", "outcome completed code 0"},
        {"a checked failure", kDeviceCheck + " --fail-check 3", "outcome failed code 0"},
        {"a message that stops the method aborts it",
         "run method_WriteToDevice_PRE_WRITE --int phys_ident_number_LOCAL=1", "outcome aborted code -2"},
        {"the same method with nothing to stop it", "run method_WriteToDevice_PRE_WRITE", "outcome completed code 0"},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Output out = dtmhost(c.arguments);
        ASSERT_EQ(0, out.status);
        const auto result = std::find_if(out.lines.begin(), out.lines.end(),
                                         [](const std::string& line) { return line.starts_with("result "); });
        ASSERT_NE(out.lines.end(), result);
        ASSERT_NE(out.lines.end(), result + 1);
        EXPECT_EQ(c.outcome, *(result + 1));
        // "result" stays what executeMethod returned: 0 for a failed run too.
        EXPECT_EQ(1, std::count_if(out.lines.begin(), out.lines.end(),
                                   [](const std::string& line) { return line.starts_with("outcome "); }));
    }
}

TEST(InspectorRun, EachReadShowsWhatItBroughtAndTheRunEndsWithTheDataSet) {
    const Output out = dtmhost(kDeviceCheck + " --device phys_measid=4.75 --reply read_phys_ident_number:trans1_status_access=1 "
                               "--float func12_AI_alarm_hys=0.1");
    ASSERT_EQ(0, out.status);
    // The value brought stands under the read that brought it; the reads
    // that bring nothing have no such line.
    EXPECT_TRUE(inOrder(out.lines, {"readCommand(read_phys_software_rev)", "hasCommunicationError -> false",
                                    "readCommand(read_phys_ident_number)", "brought trans1_status_access 1",
                                    "hasCommunicationError -> false", "readCommand(read_phys_measid)",
                                    "brought phys_measid 4.75", "hasCommunicationError -> false",
                                    "getIntValue(phys_measid) -> 4"}));
    EXPECT_EQ(2u, withPrefix(out.lines, "brought ").size());
    // The data set as the run left it, by name: the values given, the values
    // brought under all three kinds, the values put.
    const auto result = std::find(out.lines.begin(), out.lines.end(), "result 0");
    ASSERT_NE(out.lines.end(), result);
    EXPECT_EQ((Lines{"outcome completed code 0", "data func12_AI_alarm_hys float 0.100000001", "data local_abort int 1",
                     "data phys_ident_number int 1", "data phys_measid int 8", "data phys_measid long 4",
                     "data phys_measid float 4.75", "data trans1_status_access int 1", "data trans1_status_access long 1",
                     "data trans1_status_access float 1"}),
              Lines(result + 1, out.lines.end()));
    // What the user enters is brought in as a read brings it.
    const Output entered = dtmhost("run method_uebertragen_ref_Dichte --enter trans1_density_ref_value=998.5");
    if (std::find_if(entered.lines.begin(), entered.lines.end(),
                     [](const std::string& line) { return line.starts_with("editVariable("); }) != entered.lines.end()) {
        EXPECT_TRUE(inOrder(entered.lines, {"editVariable(*", "brought trans1_density_ref_value 998.5"}));
    }
}

// --- the codes in words ---------------------------------------------------------------

// `line` without the members --names adds: ,"xName":"...", ,"xNames":[...]
// and ,"xNames":{...} (info's own manufacturerName and helpFileName stay).
std::string withoutNames(const std::string& line) {
    static const testsupport::Pattern names(
        R"re(,"(?!manufacturerName"|helpFileName")[A-Za-z0-9]+Name":"[^"]*"|,"[A-Za-z0-9]+Names":\[[^\]]*\]|)re"
        R"re(,"[A-Za-z0-9]+Names":\{[^}]*\})re");
    return names.replacedIn(line, "");
}

TEST(InspectorNames, TheWordsStandBesideTheCodesAndTheRestIsAsWithout) {
    struct Case {
        std::string arguments;
        Lines words;  // each found in some line of the output
    };
    const Case cases[] = {
        {"objects", {R"("id":1,"name":"__MPX__phys_device_man_id","kind":0,"kindName":"variable","typeCode":2,"typeCodeName":"integer","classes":[14],"classesNames":["block parameter"]})"}},
        {"show read__MPX__phys_device_man_id",
         {R"("kind":1,"kindName":"command")", R"("operation":2,"operationName":"read")",
          R"({"kind":1,"kindName":"reference","variable":"__MPX__phys_device_man_id","mask":0})"}},
        {"show Page_display_trans1", {R"("kind":2,"kindName":"menu")", R"("access":1,"accessName":"offline")"}},
        {"show physical_block", {R"("blockType":0,"blockTypeName":"physical")", R"("blockKind":0,"blockKindName":"block kind 0")"}},
        {"validity phys_hmi_format", {R"("kind":0,"kindName":"variable","valid":)"}},
        {"info",
         {R"("code1":1,"code1Name":"what getCode1 answers; the interface gives it no other name")",
          R"("code101":101,"code101Name":"what getCode101 answers; it names no resource of the module")",
          R"("code11":11,"code11Name":"what getCode11 answers; the interface gives it no other name")",
          R"("manufacturerId":17,"manufacturerIdName":"Torvani")",
          R"("identNumber":5417,"identNumberName":"the device's ident number; 0x1529 as the bus writes it")",
          R"("moduleVersionName":"the module's version: the file version of its version resource")",
          R"("roleMenusNames":{"0":"the read pass's list","1":"the write pass's list","2":"the online parameter tree",)"
          R"("4":"the offline parameter tree","6":"the display of measured values","8":"the simulation",)"
          R"("9":"the device diagnosis","14":"the trend","15":"the communication menu","10003":"the system reset",)"
          R"("10004":"the write locking","10007":"the trend"})"}},
        {"dump --set phys_measid=8", {R"("type":{"code":4,"codeName":"enumerated")", R"("handling":[1],"handlingNames":["read"])",
                                      R"("qualifications":[1],"qualificationsNames":["qualification 1"])",
                                      R"("classes":[9,14],"classesNames":["dynamic","block parameter"])"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Output plain = dtmhost(c.arguments);
        const Output named = dtmhost(c.arguments + " --names");
        ASSERT_EQ(0, named.status);
        ASSERT_EQ(plain.lines.size(), named.lines.size());
        for (size_t i = 0; i < plain.lines.size(); ++i) EXPECT_EQ(plain.lines[i], withoutNames(named.lines[i]));
        for (const std::string& word : c.words)
            EXPECT_TRUE(std::any_of(named.lines.begin(), named.lines.end(),
                                    [&](const std::string& line) { return line.find(word) != std::string::npos; }))
                << word;
    }
}

TEST(InspectorNames, TheHandOverNamesTheObjectsBesideTheIdentifiers) {
    const Output plain = dtmhost("handover");
    const Output named = dtmhost("handover --names");
    ASSERT_EQ(0, named.status);
    ASSERT_EQ(1u, named.lines.size());
    EXPECT_EQ(plain.lines, Lines{withoutNames(named.lines[0])});
    EXPECT_NE(std::string::npos,
              named.lines[0].find(R"({"command":2,"commandName":"read__MPX__phys_device_man_id","request":[],)"
                                  R"("requestNames":[],"reply":[1],"replyNames":["__MPX__phys_device_man_id"]})"));
    EXPECT_NE(std::string::npos, named.lines[0].find(R"({"variable":298,"variableName":")"));
    // Every identifier has its name, in the same order.
    EXPECT_EQ(std::string::npos, named.lines[0].find("\"\""));
}

// --- without a command: the identity in words -------------------------------------------

TEST(InspectorIdentity, WithoutACommandTheIdentityIsInWordsWithTheObjectsByKindAndTheCommands) {
    const Output out = dtmhost("");
    ASSERT_EQ(0, out.status);
    EXPECT_TRUE(inOrder(out.lines, {"maker:        Torvani (manufacturer 17)",
                                    "device type:  Korvant / 30 / DP / V2.00.01...V2.02.02", "description:  Flow (Mass)",
                                    "ident number: 5417 (0x1529 as the bus writes it)",
                                    "Version:      1.5.153.348 (short version 1.0.1), generated Wed Oct 21 15:24:19 2015",
                                    "module file:  *"}))
        << ::testing::PrintToString(out.lines);
    // The objects by kind, as objects counts them under their kinds' words.
    const Output objects = dtmhost("objects --names");
    std::map<std::string, size_t> expected;
    const testsupport::Pattern kindName(R"re("kindName":"([^"]*)")re");
    for (const std::string& line : objects.lines) ++expected[(*kindName.firstIn(line))[1]];
    auto heading = std::find(out.lines.begin(), out.lines.end(),
                             "objects:      " + std::to_string(objects.lines.size()) + ", by kind:");
    ASSERT_NE(out.lines.end(), heading) << ::testing::PrintToString(out.lines);
    std::map<std::string, size_t> counted;
    const testsupport::Pattern row(R"re(^ {14,}([0-9]+)  (.+)$)re");
    auto line = heading + 1;
    for (; line != out.lines.end() && row.foundIn(*line); ++line) {
        const testsupport::Pattern::Match m = *row.firstIn(*line);
        counted[m[2]] = std::stoul(m[1]);
    }
    EXPECT_EQ(expected, counted);
    ASSERT_NE(out.lines.end(), line);
    EXPECT_EQ("To go further:", *line);
    // Every command, with what it does, as --help lists it, each after the
    // program as it was started, as the last line names it too
    // (InspectorCommandLine.TheSuggestedCommandsNameTheProgramAsItWasStarted).
    const std::string program = out.lines.back().substr(0, out.lines.back().find(" COMMAND --help "));
    for (const std::string& line : dtmhost("--help").lines) {
        if (!line.starts_with("  ") || line.starts_with("  --") || line.starts_with("  (")) continue;
        EXPECT_NE(out.lines.end(), std::find_if(out.lines.begin(), out.lines.end(), [&](const std::string& command) {
                      return command.starts_with("  " + program + " " + line.substr(2, line.find(' ', 2) - 2) + " ") &&
                             command.ends_with(line.substr(line.find_first_not_of(' ', line.find("  ", 3))));
                  }))
            << line;
    }
}

// --- the registry stand-in's file --------------------------------------------------------

// dtmhost with KORVANT_REGISTRY_FILE naming `file`.
Output withRegistry(const std::string& file, const std::string& arguments) {
    return dtmhost(arguments, "KORVANT_REGISTRY_FILE=" + testsupport::quoted(file) + " ");
}

TEST(InspectorRegistry, AFileThatCannotBeWrittenFailsTheRegistrationWithAMessage) {
    const std::string unwritable = "/nonexistent-directory/registry.txt";
    const Output out = withRegistry(unwritable, "register");
    EXPECT_EQ(1, out.status);
    // The failure's code as Windows results are read.
    EXPECT_TRUE(inOrder(out.lines, {"registry stand-in: cannot make the lock file /nonexistent-directory/registry.txt.lock: No such file or "
                                    "directory",
                                    "register 0x80040201", "registry file /nonexistent-directory/registry.txt",
                                    "dtmhost: DllRegisterServer failed (0x80040201)"}))
        << ::testing::PrintToString(out.lines);
    EXPECT_EQ(out.lines.end(), std::find(out.lines.begin(), out.lines.end(), "register 0"));
    // A file that holds no registry is not read as an empty one.
    const testsupport::TempFolder folder("dtmhost_corrupt_registry");
    const std::string corrupt = folder / "registry.txt";
    {
        FILE* file = std::fopen(corrupt.c_str(), "w");
        ASSERT_NE(nullptr, file);
        std::fputs("K\tSOFTWARE\nV\tSOFTWARE\tName\tone\t00\n", file);
        std::fclose(file);
    }
    const Output unread = withRegistry(corrupt, "unregister");
    EXPECT_EQ(1, unread.status);
    EXPECT_TRUE(inOrder(unread.lines, {"registry stand-in: " + corrupt + ":2: not a line of the registry file",
                                       "unregister 0x80040201", "dtmhost: DllUnregisterServer failed (0x80040201)"}));
}

TEST(InspectorRegistry, TheFileIsPrintedDecodedAndKeptBetweenRuns) {
    const testsupport::TempFolder folder("dtmhost_registry");
    const std::string file = folder / "registry.txt";
    const Output registered = withRegistry(file, "register --registry");
    ASSERT_EQ(0, registered.status) << ::testing::PrintToString(registered.lines);
    ASSERT_GT(registered.lines.size(), 2u);
    EXPECT_EQ("register 0", registered.lines[0]);
    // Where the registry is.
    EXPECT_EQ("registry file " + file, registered.lines[1]);
    // One line per key, every key on the way to the module's, in the file's order.
    const Lines keys(registered.lines.begin() + 2, registered.lines.end());
    ASSERT_EQ(6u, keys.size()) << ::testing::PrintToString(keys);
    EXPECT_EQ(R"({"key":"SOFTWARE","values":[]})", keys[0]);
    const std::string& module = keys.back();
    EXPECT_TRUE(module.starts_with(R"({"key":"SOFTWARE\\Morphax\\PB\\DTMs\\E15\\Korvant / 30 / DP / V2.00.01...V2.02.02","values":[)"))
        << module;
    // Texts without their closing zero byte, numbers as numbers.
    EXPECT_TRUE(testsupport::Pattern(R"re(\{"name":"[A-Za-z]+","type":1,"text":"[^"]*MPXTVPB15290101[^"]*"\})re")
                    .foundIn(module))
        << module;
    EXPECT_TRUE(testsupport::Pattern(R"re(\{"name":"[A-Za-z]+","type":4,"number":[0-9]+\})re").foundIn(module))
        << module;
    // The next run reads what this one wrote; unregistering removes the module's key.
    const Output unregistered = withRegistry(file, "unregister --registry");
    ASSERT_EQ(0, unregistered.status);
    EXPECT_EQ((Lines{"unregister 0", "registry file " + file}),
              Lines(unregistered.lines.begin(), unregistered.lines.begin() + 2));
    EXPECT_EQ(Lines(keys.begin(), keys.end() - 1), Lines(unregistered.lines.begin() + 2, unregistered.lines.end()));
}

// Without a file the stand-in keeps the registry in the program's memory,
// and says so, with how to keep a file.
TEST(InspectorRegistry, WithoutAFileTheOutputSaysTheRegistryIsGone) {
    for (const char* command : {"register", "unregister"}) {
        const Output out = dtmhost(command, "env -u KORVANT_REGISTRY_FILE ");
        ASSERT_EQ(0, out.status);
        EXPECT_EQ((Lines{std::string(command) + " 0",
                         "registry in memory only, gone when dtmhost ends: KORVANT_REGISTRY_FILE=FILE keeps it in a "
                         "file"}),
                  out.lines);
    }
}

// A path is shown as the file system names it: a module in a folder named
// in UTF-8 has its path's bytes in info and in the registry, unchanged.
TEST(InspectorRegistry, AModulePathIsShownAsTheFileSystemNamesIt) {
    const testsupport::TempFolder folder("dtmhost_Gr\xC3\xBC\xC3\x9F" "e");
    const std::string module = folder / std::string(KORVANT_MODULE_PATH).substr(
                                            std::string(KORVANT_MODULE_PATH).rfind('/') + 1);
    const std::string file = folder / "registry.txt";
    ASSERT_TRUE(std::filesystem::copy_file(KORVANT_MODULE_PATH, module));
    const Output info = dtmhost("info --module " + testsupport::quoted(module));
    ASSERT_EQ(0, info.status);
    // The JSON texts, unescaped (a temporary folder's name may hold a quote).
    EXPECT_EQ(module, testsupport::textOf(info.lines[0], "modulePath")) << info.lines[0];
    const Output registered = withRegistry(file, "register --registry --module " + testsupport::quoted(module));
    ASSERT_EQ(0, registered.status);
    const std::string& registry = registered.lines.back();
    const size_t value = registry.find("{\"name\":\"DLLPATH\",\"type\":1,\"text\":\"");
    ASSERT_NE(std::string::npos, value) << registry;
    EXPECT_EQ(module, testsupport::textOf(registry.substr(value), "text")) << registry;
}

// Every JSON line is UTF-8, whatever bytes a path holds. A module in a
// folder whose name has bytes that are no UTF-8 (0xFF, and 0xC3 before a
// byte that does not continue it) is named with each such byte as \ufffd,
// and the member KEYBytes beside holds every byte in hexadecimal: the path
// is recovered from it. Each JSON line is read by a strict parser (its
// bytes decoded as UTF-8 that refuses what is none, every member once, no
// NaN); the plain lines (registry file PATH) name the path as it is.
TEST(InspectorRegistry, EveryJsonLineIsUtf8AndAPathsBytesAreRecovered) {
    const testsupport::TempFolder folder("dtmhost_\xFF\xC3(\xC3\xBC");
    const std::string moduleName = std::string(KORVANT_MODULE_PATH).substr(std::string(KORVANT_MODULE_PATH).rfind('/'));
    const std::string module = folder.path() + moduleName;
    const std::string file = folder / "registry.txt", output = folder / "output", checker = folder / "check.py";
    ASSERT_TRUE(std::filesystem::copy_file(KORVANT_MODULE_PATH, module));
    // The strict reader prints how many JSON lines it read, and each member
    // that has its bytes beside it: KEY HEX.
    FILE* script = std::fopen(checker.c_str(), "w");
    ASSERT_NE(nullptr, script);
    std::fputs("import json, sys\n"
               "def constant(name): raise ValueError('not JSON: ' + name)\n"
               "def members(items):\n"
               "    found = dict(items)\n"
               "    if len(found) != len(items): raise ValueError('a member twice')\n"
               "    for key, value in items:\n"
               "        if key.endswith('Bytes') and key[:-5] in found: print(key[:-5], value)\n"
               "    return found\n"
               "count = 0\n"
               "for line in open(sys.argv[1], 'rb').read().split(b'\\n'):\n"
               "    if line.startswith(b'{'):\n"
               "        value = json.loads(line.decode('utf-8'), parse_constant=constant, object_pairs_hook=members)\n"
               "        json.dumps(value, ensure_ascii=False).encode('utf-8')\n"
               "        count += 1\n"
               "print('json', count)\n",
               script);
    std::fclose(script);
    auto hexOf = [](const std::string& bytes) {
        std::string hex;
        for (unsigned char c : bytes) hex += {"0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15]};
        return hex;
    };
    const std::string hex = hexOf(module), hexWithoutExtension = hexOf(module.substr(0, module.rfind('.')));
    // The path as a JSON text: the tests' folder escaped (its name may hold a
    // quote or a backslash), then the folder of bytes that are no UTF-8.
    const std::string shown =
        testsupport::jsonEscaped(testsupport::tempFile("")) + "dtmhost_\\ufffd\\ufffd(\xC3\xBC" + moduleName;
    struct Case {
        std::string command;
        Lines recovered;  // KEY HEX, in order
    };
    const Case cases[] = {
        {"info", {"modulePath " + hex, "modulePathWithoutExtension " + hexWithoutExtension}},
        {"info --names", {"modulePath " + hex, "modulePathWithoutExtension " + hexWithoutExtension}},
        {"register --registry", {"text " + hex}},
        {"objects --names", {}},
        {"dump", {}},
        {"show 63 --trace", {}},
        {"validity --trace", {}},
        {"handover --names", {}},
        {"run std_Save --trace", {}},
        {"unregister --registry", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        int status = -1;
        testsupport::shellOutput("KORVANT_REGISTRY_FILE=" + testsupport::quoted(file) + " " +
                                     testsupport::quoted(KORVANT_DTMHOST_PATH) + " --module " +
                                     testsupport::quoted(module) + " " + c.command + " > " +
                                     testsupport::quoted(output),
                                 status);
        EXPECT_EQ(0, status);
        const Lines read = testsupport::linesOf(testsupport::shellOutput(
            "python3 " + testsupport::quoted(checker) + " " + testsupport::quoted(output) + " 2>&1", status));
        EXPECT_EQ(0, status) << ::testing::PrintToString(read);
        ASSERT_FALSE(read.empty());
        EXPECT_NE("json 0", read.back());
        EXPECT_EQ(c.recovered, Lines(read.begin(), read.end() - 1));
    }
    // The text itself: the path, each byte that is no UTF-8 as \ufffd.
    const Output info = dtmhost("info --module " + testsupport::quoted(module));
    ASSERT_EQ(0, info.status);
    EXPECT_NE(std::string::npos, info.lines[0].find("\"modulePath\":\"" + shown + "\",\"modulePathBytes\":\"" + hex + "\","))
        << info.lines[0];
}

// --- one ordered list ----------------------------------------------------------------

TEST(InspectorRun, TheTraceListsLibraryCallsHostRequestsAndRuntimeCallsInOrder) {
    const Output out =
        dtmhost("run method_check_func12_AI_alarm_hys --float func12_AI_hi_hi_lim=100 --float func12_AI_lo_lo_lim=0 "
                "--float func12_AI_alarm_hys=150 --item 77 --trace");
    ASSERT_EQ(0, out.status);
    ASSERT_TRUE(out.lines.back().starts_with("{\"calls\":[")) << out.lines.back();
    const Lines timeline = jsonStrings(out.lines.back());
    // The runtime's calls are those printed above, in the same order.
    Lines runtime, printed;
    for (const std::string& entry : timeline)
        if (entry.starts_with("runtime: ")) runtime.push_back(entry.substr(9));
    for (const std::string& line : out.lines) {
        if (line.starts_with("result ")) break;
        if (!line.starts_with("named ") && !line.starts_with("brought ")) printed.push_back(line);
    }
    EXPECT_EQ(printed, runtime);
    EXPECT_EQ("host: createMethodRuntime 1", timeline.front());
    EXPECT_TRUE(inOrder(timeline, {"runtime: beginMethod(1,method_check_func12_AI_alarm_hys,0)",
                                   "runtime: getItemId(func12_AI_out_unit) -> 77", "runtime: hasCommunicationError -> false",
                                   "new CVBCollection()", "CVBCollection.Add(\"hi_hi_lim\",float 100)",
                                   "CVBCollection.Add(\"var_id\",longptr 77)", "runtime: setNamedValues",
                                   "runtime: displayMessage(*", "runtime: saveValues", "runtime: endMethod -> 0",
                                   "delete CVBCollection", "runtime: delete"}));
}

class InspectorShow : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }
};

// The member item of a page: the host's requests stand between the library
// calls where the builder made them; without them the list is the builder's
// library calls, and they are the requests the host received.
TEST_F(InspectorShow, AMemberItemShowsItsHostRequestsWhereTheyHappen) {
    const Output out = dtmhost("show Page_display_trans1 --trace");
    ASSERT_EQ(0, out.status);
    ASSERT_EQ(2u, out.lines.size());
    const Lines timeline = jsonStrings(out.lines[1]);
    const size_t item = std::find(timeline.rbegin(), timeline.rend(), "new CDDMenuItem()").base() - timeline.begin() - 1;
    ASSERT_LT(item + 12, timeline.size());
    EXPECT_EQ((Lines{"new CDDMenuItem()", "host: getObjectStore", "host: getCollection profil_par",
                     "host: getObjectStore", "host: getCollectionMember profil_par std_phys_actual_error_code",
                     "CDDVariable[phys_actual_error_code].getDefinition()",
                     "CDDMenuItem.putDefinition(phys_actual_error_code)", "host: getObjectStore",
                     "host: getCollection profil_par", "CDDCollection[profil_par].getMemberSet()",
                     "CDDMemberSet.getItem(\"std_phys_actual_error_code\")", "CDDMember.getDescription()"}),
              Lines(timeline.begin() + item, timeline.begin() + item + 12));

    Lines calls, requests;
    for (const std::string& entry : timeline)
        (entry.starts_with("host: ") ? requests : calls).push_back(entry);
    host->clearRequests();
    Lines expected = callsOf(oid::Page_display_trans1);
    expected.insert(expected.begin(), "new CDDMenu[Page_display_trans1]");  // the host's own object
    // The inspector prints texts as UTF-8.
    for (std::string& call : expected) call = ddlib::cp1252ToUtf8(call);
    EXPECT_EQ(expected, calls);
    Lines received;
    for (const std::string& request : host->requests()) received.push_back("host: " + request);
    EXPECT_EQ(received, requests);
}

// A host value read in the middle of a builder, in each kind --set gives:
// the enumerator's description is the value's text.
TEST(InspectorShowTrace, TheValueReadStandsWhereTheBuilderReadsIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"double:0.1", "0.1"}, {"0.1", "0.100000001"}, {"float:0.5", "0.5"}, {"8", "8"}, {"text:m3/h", "m3/h"},
        {"int:0x10", "16"},
        // Below a double's normal range: a subnormal double; as a float, 0.
        {"double:4e-320", "4e-320"}, {"4e-320", "0"}, {"float:1e-40", "9.9999461e-41"},
    };
    for (const auto& [value, description] : cases) {
        SCOPED_TRACE(value);
        const Output out = dtmhost(std::string("show func12_AI_out_unit --trace --set func12_AI_out_unit_text=") + value);
        ASSERT_EQ(2u, out.lines.size());
        const Lines timeline = jsonStrings(out.lines[1]);
        EXPECT_EQ(2u, withPrefix(timeline, "host: ").size());
        EXPECT_TRUE(inOrder(timeline, {"CDDEnumerator.putValue(1995)", "host: getObjectStore",
                                       "host: getVariableValue func12_AI_out_unit_text",
                                       std::string("CDDEnumerator.putDescription(\"") + description + "\")",
                                       "CDDEnumerator.putHelp(\"\")"}));
    }
}

// Every number the dump prints is in the form that reads back to it: a
// float's 9 digits, a double's shortest.
TEST(InspectorDump, EveryNumberReadsBack) {
    const Output out = dtmhost("dump");
    ASSERT_EQ(0, out.status);
    const testsupport::Pattern number("(float|double) ([-+0-9.einfa]+)|\"scalingFactor\":([-+0-9.e]+)");
    int floats = 0, doubles = 0;
    for (const std::string& line : out.lines) {
        for (const testsupport::Pattern::Match& m : number.allIn(line)) {
            if (m[1] == "float") {
                ++floats;
                EXPECT_EQ(m[2], ddlib::floatText(std::strtof(m[2].c_str(), nullptr)));
            } else {
                ++doubles;
                // A double's text, or the scaling factor's (a match without the first group).
                const std::string text = m[1] == "double" ? m[2] : m[3];
                EXPECT_EQ(text, ddlib::doubleText(std::strtod(text.c_str(), nullptr)));
            }
        }
    }
    EXPECT_GT(doubles + floats, 100);
}

// --- validity --trace -------------------------------------------------------------------

class InspectorValidity : public testsupport::ValidityTest {};

TEST_F(InspectorValidity, TheTraceNamesTheVariablesEachQuestionReadsInOrder) {
    const std::string values = " --set phys_measid=8 --set phys_ident_number=1 --set phys_hmi_assign_line=1";
    const Output all = dtmhost("validity --trace" + values);
    ASSERT_EQ(0, all.status);
    setValues({{"phys_measid", 8}, {"phys_ident_number", 1}, {"phys_hmi_assign_line", 1}});
    takeReads();
    const std::vector<int32_t> ids = testsupport::ruleIdentifiers();
    ASSERT_EQ(ids.size(), all.lines.size());
    size_t withReads = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        const bool valid = askValidity(ids[i]);
        const Lines reads = takeReads();
        const std::string& line = all.lines[i];
        SCOPED_TRACE(line);
        EXPECT_NE(std::string::npos, line.find(std::string(",\"valid\":") + (valid ? "true" : "false")));
        EXPECT_NE(std::string::npos, line.find(",\"reads\":" + std::to_string(reads.size()) + ",\"read\":["));
        EXPECT_EQ(reads, jsonStrings(line.substr(line.find("\"read\":"))));
        withReads += !reads.empty();
    }
    EXPECT_GT(withReads, 100u);

    const Output one = dtmhost("validity 2352 --trace" + values);
    ASSERT_EQ(1u, one.lines.size());
    EXPECT_EQ("{\"id\":2352,\"name\":\"phys_hmi_format\",\"kind\":0,\"valid\":true,\"reads\":3,"
              "\"read\":[\"phys_measid\",\"phys_hmi_assign_line\",\"phys_hmi_assign_line\"]}",
              one.lines[0]);
    EXPECT_EQ(one.lines, dtmhost("validity phys_hmi_format --trace" + values).lines);
}

#endif

// --- the stand-in runtime's answers, in process ----------------------------------

class ScriptedRuntimeTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }
    std::unique_ptr<MethodRuntime> runtime() { return std::unique_ptr<MethodRuntime>(host->createMethodRuntime(1)); }
};

// A read brings the device's value of each variable its reply carries, and
// every reply of the command's own; the data set answers them as int, long
// and float.
TEST_F(ScriptedRuntimeTest, ReadsBringTheDevicesValuesIntoTheDataSet) {
    LeakGuard guard;
    standin::RuntimeScript& s = host->script();
    s.device["trans1_on_value_low_flow_cutoff"] = 2.75;
    s.device["trans1_on_value_low_flow_cutoff_mass"] = 9;  // another command's
    s.replies["read_trans1_on_value_low_flow_cutoff"]["local_x"] = -0.1;
    s.floats["trans1_on_value_low_flow_cutoff_mass"] = 1.5f;
    auto r = runtime();
    EXPECT_EQ(0.0f, r->getFloatValue(CStrPP("trans1_on_value_low_flow_cutoff")));
    r->readCommand(CStrPP("read_trans1_on_value_low_flow_cutoff"));
    EXPECT_EQ(2.75f, r->getFloatValue(CStrPP("trans1_on_value_low_flow_cutoff")));
    EXPECT_EQ(2, r->getIntValue(CStrPP("trans1_on_value_low_flow_cutoff")));
    EXPECT_EQ(2, r->getLongValue(CStrPP("trans1_on_value_low_flow_cutoff")));
    EXPECT_EQ(-0.1f, r->getFloatValue(CStrPP("local_x")));
    EXPECT_EQ(1.5f, r->getFloatValue(CStrPP("trans1_on_value_low_flow_cutoff_mass")));
    // A command the store does not know brings only its replies.
    r->readCommand(CStrPP("no_such_command"));
    EXPECT_EQ(1.5f, r->getFloatValue(CStrPP("trans1_on_value_low_flow_cutoff_mass")));
    EXPECT_EQ((std::vector<std::string>{"trans1_on_value_low_flow_cutoff"}),
              host->replyVariables("read_trans1_on_value_low_flow_cutoff"));
    EXPECT_TRUE(host->replyVariables("write_trans1_alert_key").empty());
}

// The user's entry, the answers of the dialogs, the edited values, the item
// identifiers and the refused operations.
TEST_F(ScriptedRuntimeTest, TheUsersAnswersAndTheFixedAnswersAreScripted) {
    LeakGuard guard;
    standin::RuntimeScript& s = host->script();
    s.entries["phys_measid"] = 4;
    s.editResult = 3;
    s.displayResult = 2;
    s.editedInt = -7;
    s.editedLong = INT32_MIN;
    s.itemIds["phys_measid"] = 2229;
    s.itemId = 5;
    s.refused = {"addAbortMethod", "putLongValue"};
    auto r = runtime();
    EXPECT_EQ(3, r->editVariable(CStrPP("Model?"), 0, CStrPP("phys_measid")));
    EXPECT_EQ(4, r->getIntValue(CStrPP("phys_measid")));
    EXPECT_EQ(3, r->editVariable(CStrPP("Other?"), 0, CStrPP("phys_ident_number")));
    EXPECT_EQ(0, r->getIntValue(CStrPP("phys_ident_number")));
    EXPECT_EQ(2, r->displayMessage(CStrPP("hello"), 0));
    EXPECT_EQ(-7, r->getEditedIntValue());
    EXPECT_EQ(INT32_MIN, r->getEditedLongValue());
    EXPECT_EQ(2229, r->getItemId(CStrPP("phys_measid")));
    EXPECT_EQ(5, r->getItemId(CStrPP("phys_ident_number")));
    EXPECT_FALSE(r->addAbortMethod(CStrPP("meth_abort")));
    EXPECT_FALSE(r->putLongValue(CStrPP("x"), 7));
    EXPECT_EQ(0, r->getLongValue(CStrPP("x")));
    EXPECT_TRUE(r->putIntValue(CStrPP("x"), 8));
    EXPECT_TRUE(r->putFloatValue(CStrPP("y"), 0.1f));
    EXPECT_EQ(0.1f, s.floats["y"]);
}

// Failures after chosen device or user calls, each answered once, and at
// chosen checks; the runtime's calls go into the call log between the
// library calls.
TEST_F(ScriptedRuntimeTest, FailuresComeAtTheChosenCallsAndChecks) {
    LeakGuard guard;
    host->script().failingCalls = {1, 3};
    host->script().failingChecks = {5};
    ddlib::CallLog::clear();
    ddlib::CallLog::enable();
    std::vector<bool> answers;
    {
        auto r = runtime();
        answers.push_back(r->hasCommunicationError());  // before any call: 1
        r->readCommand(CStrPP("a"));
        answers.push_back(r->hasCommunicationError());  // after call 1: 2
        answers.push_back(r->hasCommunicationError());  // asked again: 3
        r->writeCommand(CStrPP("b"));
        answers.push_back(r->hasCommunicationError());  // after call 2: 4
        answers.push_back(r->hasCommunicationError());  // the chosen check: 5
        r->displayMessage(CStrPP("c"), 0);
        answers.push_back(r->hasCommunicationError());  // after call 3: 6
        r->setNamedValues(new CVBCollection());
    }
    ddlib::CallLog::disable();
    EXPECT_EQ((std::vector<bool>{false, true, false, false, true, true}), answers);
    const Lines timeline = ddlib::CallLog::timeline();
    ddlib::CallLog::clear();
    EXPECT_TRUE(inOrder(timeline, {"host: createMethodRuntime 1", "runtime: hasCommunicationError -> false",
                                   "runtime: readCommand(a)", "runtime: hasCommunicationError -> true",
                                   "new CVBCollection()", "runtime: setNamedValues", "delete CVBCollection",
                                   "runtime: delete"}));
}

// Each collection a runtime is handed is noted with the values it holds when
// the runtime lets go of it: at the next one, or at the end.
TEST_F(ScriptedRuntimeTest, EveryHandedOverCollectionIsNoted) {
    LeakGuard guard;
    {
        auto r = runtime();
        auto* first = new CVBCollection();
        first->Add(CStrPP("a"), CDDCommonVariant(1));
        r->setNamedValues(first);
        first->Add(CStrPP("b"), CDDCommonVariant(0.25));  // still the runtime's to read
        r->setNamedValues(nullptr);
        auto* last = new CVBCollection();
        last->Add(CStrPP("c"), CDDCommonVariant("t"));
        r->setNamedValues(last);
    }
    using Values = standin::StandInHost::NamedValues;
    EXPECT_EQ((std::vector<Values>{{{"a", "int 1"}, {"b", "double 0.25"}}, {}, {{"c", "chars \"t\""}}}),
              host->namedValues());
}

// --- what show prints of each kind -------------------------------------------------

CDDVariableDefinitionSet* setOf(std::initializer_list<const char*> names) {
    auto* set = new CDDVariableDefinitionSet();
    int32_t id = 100;
    for (const char* name : names) set->Insert(CDDDefinition(id++, CStrPP(name), ddKindVariable));
    return set;
}

CDDDefinitionList* listOf(const char* name) {
    auto* list = new CDDDefinitionList();
    list->Add(CDDDefinition(1, CStrPP(name), ddKindMethod), -1, -1);
    return list;
}

std::string jsonOf(const CDDObject& object) {
    std::string json = "{";
    object.writeJson(json);
    return json + "}";
}

TEST(InspectorAttributes, EveryKindShowsEveryAttributeItWasGiven) {
    LeakGuard guard;
    CDDRefresh refresh(CDDDefinition(5, CStrPP("r"), ddKindRefresh));
    refresh.setReread(setOf({"a", "b"}));
    refresh.setChanged(setOf({"c"}));
    refresh.putAttributesAvailable(true);
    EXPECT_EQ(R"({"id":5,"name":"r","kind":5,"class":"CDDRefresh","attributesAvailable":true,"reread":["a","b"],"changed":["c"]})",
              jsonOf(refresh));

    CDDUnit unit(CDDDefinition(6, CStrPP("u"), ddKindUnit));
    unit.putUnit(CDDDefinition(7, CStrPP("units"), ddKindVariable));
    unit.setReread(setOf({"v"}));
    EXPECT_EQ(R"({"id":6,"name":"u","kind":6,"class":"CDDUnit","unit":"units","reread":["v"]})", jsonOf(unit));

    CDDCollection collection(CDDDefinition(9, CStrPP("c"), ddKindCollection));
    collection.putLabel(CStrPP("L"));
    auto* members = new CDDMemberSet();
    CDDMember member(CStrPP("m"));
    member.putDefinition(CDDDefinition(1, CStrPP("v"), ddKindVariable));
    member.putDescription(CStrPP("D"));
    members->Add(member);
    collection.setMemberSet(members);
    EXPECT_EQ(R"({"id":9,"name":"c","kind":9,"class":"CDDCollection","label":"L",)"
              R"("members":[{"name":"m","item":"v","description":"D","help":""}]})",
              jsonOf(collection));

    CDDMenu menu(CDDDefinition(2, CStrPP("p"), ddKindMenu));
    menu.putAccess(static_cast<enumDDAccessType>(1));
    auto* items = new CDDMenuItemList();
    CDDMenuItem item(CDDDefinition(3, CStrPP("v"), ddKindVariable));
    item.putQualification(static_cast<enumDDMenuItemQualificationType>(2), true);
    items->Add(item, -1, -1);
    menu.setMenuItems(items);
    menu.setPreReadActions(listOf("m1"));
    menu.setPostWriteActions(listOf("m2"));
    EXPECT_EQ(R"({"id":2,"name":"p","kind":2,"class":"CDDMenu","access":1,"items":[{"item":"v","qualifications":[2]}],)"
              R"("actions":{"PostWrite":["m2"],"PreRead":["m1"]}})",
              jsonOf(menu));

    CDDVariable variable(CDDDefinition(4, CStrPP("v"), ddKindVariable));
    variable.setTypeInfo(new CDDType(ddTypeFloat));
    variable.getTypeInfo()->putScalingFactor(0.1);
    variable.getTypeInfo()->putDefaultValue(CDDCommonVariant(0.1f));
    variable.setPostEditActions(listOf("check"));
    variable.setPreWriteActions(listOf("lock"));
    EXPECT_EQ(R"({"id":4,"name":"v","kind":0,"class":"CDDVariable","classes":[],"type":{"code":0,"scalingFactor":0.1,)"
              R"("defaultValue":"float 0.100000001"},"actions":{"PostEdit":["check"],"PreWrite":["lock"]}})",
              jsonOf(variable));
}

}  // namespace
