#include "host/command_line.h"

#include "host/commands.h"
#include "host/module_loader.h"
#include "host/program_output.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>

namespace inspector {
namespace {

using program_output::shown;

// The command line as it is read: what it gives so far, and what was given
// once (an option's value, or a variable, a failure number or an operation
// of an option that takes many). Given twice, the second would silently
// replace or repeat the first: a usage error.
class Reader {
public:
    explicit Reader(Invocation& given) : given(given) {}

    Invocation& given;

    void onlyOnce(const std::string& option, const std::string& what) {
        if (!once_.insert(option + '\0' + what).second) usageError(option, what, "given twice");
    }
    // The value of an option that takes one, given once: given again, the
    // error names the option and both values.
    const std::string& single(const std::string& option, const std::string& value) {
        const auto [first, fresh] = single_.emplace(option, value);
        if (!fresh) throw UsageError(option + " given twice (" + shown(first->second) + ", then " + shown(value) + ")");
        return value;
    }
    // A variable's name that an option gives a value, once per option.
    void variable(const std::string& option, const std::string& name) {
        onlyOnce(option, name);
        given.names.push_back({option, name, ddKindVariable, "not a variable"});
    }

private:
    std::set<std::string> once_;
    std::map<std::string, std::string> single_;
};

// An option: its name, the value it shows in the usage ("" for an option
// that takes none), and its parser, which reads the value into the line.
struct Option {
    const char* name;
    const char* value;
    void (*read)(Reader& line, const std::string& option, const std::string& value);
};

// An option as a command takes it, with one line on what it does there.
struct Taken {
    const Option* option;
    const char* what;
};

// A command: its objects, what it does, the options it takes besides
// --module and --help, and its handler.
struct Command {
    const char* name;
    const char* objects;
    const char* what;
    std::vector<Taken> options;
    Handler handler;
};

// A name of the command line as an error shows it beside its option:
// unquoted, escaped as above.
std::string plain(const std::string& bytes) {
    const std::string quoted = shown(bytes);
    return quoted.substr(1, quoted.size() - 2);
}

// What integer option `option` gives: a whole number within [low, high].
int integer(const std::string& option, const std::string& text, int64_t low = INT32_MIN, int64_t high = INT32_MAX) {
    bool outOfRange = false;
    if (std::optional<int64_t> value = wholeInteger(text, low, high, &outOfRange)) return static_cast<int>(*value);
    if (outOfRange)
        usageError(option, text, "out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")");
    usageError(option, text, "not a whole number");
}

// A real number of the command line, all of it: decimal, 0x hexadecimal or
// exponent form, or nan, inf, -inf. Null where the text is no number;
// `outOfRange` tells whether it is one beyond what a double holds. A number
// too small for a double's normal range is no error: strtod gives it as a
// subnormal, or as 0.
std::optional<double> wholeReal(const std::string& text, bool* outOfRange = nullptr) {
    if (outOfRange) *outOfRange = false;
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (!end || *end != '\0') return std::nullopt;
    if (errno == ERANGE && std::isinf(value)) {
        if (outOfRange) *outOfRange = true;
        return std::nullopt;
    }
    return value;
}

double number(const std::string& option, const std::string& text) {
    bool outOfRange = false;
    if (std::optional<double> value = wholeReal(text, &outOfRange)) return *value;
    usageError(option, text, outOfRange ? "out of range for a double" : "not a number");
}

// Whether a double rounds to a float that is not infinite (or is infinite
// or not a number itself): below the largest float and half its last step.
bool fitsFloat(double value) {
    const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    return !std::isfinite(value) || std::fabs(value) < limit;
}

// A number that the runtime keeps as a float: within the float's range.
float singleNumber(const std::string& option, const std::string& text) {
    const double value = number(option, text);
    if (!fitsFloat(value)) usageError(option, text, "out of range for a float");
    return static_cast<float>(value);
}

// A current value given on the command line: KIND:VALUE, or an integer (an
// int), another number (a float) or a text without a colon.
CDDCommonVariant parseValue(const std::string& option, const std::string& text) {
    auto colon = text.find(':');
    if (colon != std::string::npos) {
        const std::string kind = text.substr(0, colon), value = text.substr(colon + 1);
        if (kind == "int") return CDDCommonVariant(integer(option, value));
        if (kind == "float") return CDDCommonVariant(singleNumber(option, value));
        if (kind == "double") return CDDCommonVariant(number(option, value));
        if (kind == "text") return CDDCommonVariant(value.c_str());
        // A typo in the kind is no text: a text with a colon is given as text:.
        usageError(option, text, "unknown kind " + shown(kind) + " (int, float, double or text; a text with a colon is "
                                 "given as text:...)");
    }
    bool outOfRange = false;
    if (std::optional<int64_t> whole = wholeInteger(text, INT32_MIN, INT32_MAX, &outOfRange))
        return CDDCommonVariant(static_cast<int>(*whole));
    if (outOfRange) usageError(option, text, "out of range for an int (give float:, double: or text:)");
    if (std::optional<double> real = wholeReal(text, &outOfRange)) {
        if (!fitsFloat(*real)) usageError(option, text, "out of range for a float (give double: or text:)");
        return CDDCommonVariant(static_cast<float>(*real));
    }
    if (outOfRange) usageError(option, text, "out of range for a double (give text:)");
    return CDDCommonVariant(text.c_str());
}

std::pair<std::string, std::string> splitAssignment(const std::string& option, const std::string& text) {
    auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0) usageError(option, text, "expected NAME=VALUE");
    return {text.substr(0, eq), text.substr(eq + 1)};
}

// The module beside this program's file, where the build puts it. Where the
// system does not tell where that file is, no module is guessed (the
// current folder's would be a stranger's): the error says how to name it.
std::string defaultModulePath() {
    const std::string self = standin::programPath();
    const auto slash = self.find_last_of("/\\");
    if (slash == std::string::npos)
        throw std::runtime_error("cannot find the module beside dtmhost: the system does not tell where dtmhost's "
                                 "program file is (no /proc/self/exe, and the path it was started by names no file); "
                                 "--module PATH names the module");
    return self.substr(0, slash + 1) + KORVANT_DEFAULT_MODULE;
}

// --- the options, each with its parser ------------------------------------------------

using Value = const std::string&;

const Option kModule{"--module", "PATH", [](Reader& line, Value option, Value value) {
                         line.given.modulePath = line.single(option, value);
                         if (value.empty()) usageError(option, value, "an empty path names no file");
                     }};
const Option kVersion{"--version", "", [](Reader& line, Value, Value) { line.given.version = true; }};
const Option kSet{"--set", "NAME=VALUE", [](Reader& line, Value option, Value text) {
                      auto [name, value] = splitAssignment(option, text);
                      CDDCommonVariant parsed = parseValue(option + " " + plain(name), value);
                      line.variable(option, name);
                      line.given.values.emplace_back(name, parsed);
                  }};
const Option kTrace{"--trace", "", [](Reader& line, Value, Value) { line.given.trace = true; }};
const Option kNames{"--names", "", [](Reader& line, Value, Value) { line.given.codeNames = true; }};
const Option kRegistry{"--registry", "", [](Reader& line, Value, Value) { line.given.showRegistry = true; }};

// A value of the method's data set: NAME=V, V read by `parse`.
template <auto Member, auto Parse>
void dataSetValue(Reader& line, Value option, Value text) {
    auto [name, value] = splitAssignment(option, text);
    line.variable(option, name);
    (line.given.script.*Member)[name] = Parse(option + " " + plain(name), value);
}
int wholeNumber(Value option, Value text) { return integer(option, text); }

// An option of one integer, given once.
template <auto Member>
void oneInteger(Reader& line, Value option, Value value) {
    line.given.script.*Member = integer(option, line.single(option, value));
}

const Option kInt{"--int", "NAME=V", dataSetValue<&standin::RuntimeScript::ints, wholeNumber>};
const Option kFloat{"--float", "NAME=V", dataSetValue<&standin::RuntimeScript::floats, singleNumber>};
const Option kLong{"--long", "NAME=V", dataSetValue<&standin::RuntimeScript::longs, wholeNumber>};
const Option kDevice{"--device", "NAME=V", dataSetValue<&standin::RuntimeScript::device, number>};
const Option kEnter{"--enter", "NAME=V", dataSetValue<&standin::RuntimeScript::entries, number>};
const Option kReply{"--reply", "COMMAND:NAME=V", [](Reader& line, Value option, Value reply) {
                        const size_t colon = reply.find(':');
                        if (colon == std::string::npos || colon == 0)
                            usageError(option, reply, "expected COMMAND:NAME=VALUE");
                        const std::string command = reply.substr(0, colon);
                        auto [name, value] = splitAssignment(option, reply.substr(colon + 1));
                        line.onlyOnce(option, command + ":" + name);
                        line.given.names.push_back({option, command, ddKindCommand, "not a command"});
                        line.given.names.push_back({option, name, ddKindVariable, "not a variable"});
                        line.given.script.replies[command][name] = number(option + " " + plain(name), value);
                    }};
const Option kItem{"--item", "[NAME=]ID", [](Reader& line, Value option, Value item) {
                       if (item.find('=') == std::string::npos) {
                           line.given.script.itemId = integer(option, line.single(option, item));
                           return;
                       }
                       auto [name, value] = splitAssignment(option, item);
                       line.onlyOnce(option, name);
                       line.given.names.push_back({option, name, std::nullopt, "no object of the description"});
                       line.given.script.itemIds[name] = integer(option + " " + plain(name), value);
                   }};
const Option kEdited{"--edited", "V", [](Reader& line, Value option, Value value) {
                         line.given.script.editedInt = line.given.script.editedLong =
                             integer(option, line.single(option, value));
                     }};
const Option kEditResult{"--edit-result", "N", oneInteger<&standin::RuntimeScript::editResult>};
const Option kDisplayResult{"--display-result", "N", oneInteger<&standin::RuntimeScript::displayResult>};
const Option kRefuse{"--refuse", "OPERATION", [](Reader& line, Value option, Value operation) {
                         if (operation != "addAbortMethod" && operation != "putIntValue" &&
                             operation != "putFloatValue" && operation != "putLongValue")
                             usageError(option, operation,
                                        "not addAbortMethod, putIntValue, putFloatValue or putLongValue");
                         line.onlyOnce(option, operation);
                         line.given.script.refused.insert(operation);
                     }};
// A failure point: a whole number from 1, each given once.
template <auto Member>
void failurePoint(Reader& line, Value option, Value text) {
    const int k = integer(option, text, 1);
    line.onlyOnce(option, std::to_string(k));
    (line.given.script.*Member).insert(k);
}
const Option kFail{"--fail", "K", failurePoint<&standin::RuntimeScript::failingCalls>};
const Option kFailCheck{"--fail-check", "K", failurePoint<&standin::RuntimeScript::failingChecks>};
const Option kContinue{"--continue", "", [](Reader& line, Value, Value) { line.given.continueOnFailure = true; }};
const Option kResult{"--result", "N", oneInteger<&standin::RuntimeScript::endResult>};
const Option kArgument{"--argument", "N", [](Reader& line, Value option, Value value) {
                           line.given.argument = integer(option, line.single(option, value));
                       }};

// --- the commands, each with its options and its handler -------------------------------

// What --set gives, and what the stand-in host answers for a variable it
// does not give.
const std::string kSetWhat =
    "the host's current value of variable NAME: an integer, a number, a text, or KIND:VALUE (int,\n"
    "float, double, text). A variable not given answers int 0 (the stand-in host has no value for it):\n"
    "that is not the variable's default, which show NAME prints as defaultValue";
const std::string kRunSetWhat = kSetWhat + ".\nA method reads its data set instead: see --int, --float, --long";
const char* const kNamesWhat = "the words beside the codes (kind, typeCode, classes, handling, access, ...)";
const char* const kRegistryWhat = "then the registry stand-in's file (KORVANT_REGISTRY_FILE) decoded, one line per key";
const Taken kModuleTaken{&kModule,
                         "the module file (by default the one beside dtmhost's program file, links followed)"};
// The word that ends the options, in every usage; no option of the line.
const Option kEnd{"--", "", nullptr};
const Taken kEndTaken{&kEnd, "ends the options: the words after it are the command and its object, even one that "
                             "begins with -"};

// The line without a command: who the module is, and this program.
const Command kAbout{"",
                     "",
                     "the module's identity in words, its objects by kind, and the commands to go further",
                     {{&kVersion, "dtmhost's revision and the module's version, nothing else"}},
                     commands::about};

const std::vector<Command>& commandTable() {
    static const std::vector<Command> table = {
        {"info",
         "",
         "the module's identity as one JSON line, for tools",
         {{&kNames, "what each code and text is, beside it (code1, roleMenus, the version texts, ...)"}},
         commands::info},
        {"register", "", "DllRegisterServer: its result (0 success), and where the registry is",
         {{&kRegistry, kRegistryWhat}}, commands::registerServer},
        {"unregister", "", "DllUnregisterServer: its result (0 success), and where the registry is",
         {{&kRegistry, kRegistryWhat}}, commands::unregisterServer},
        {"objects", "", "every object as the host received it at registration", {{&kNames, kNamesWhat}},
         commands::objects},
        {"show",
         "ID|NAME",
         "one object after its builder ran",
         {{&kSet, kSetWhat.c_str()},
          {&kTrace, "a second line: the library calls and the host's requests of the builder, in order"},
          {&kNames, kNamesWhat}},
         commands::show},
        {"dump", "", "every object after its builder ran", {{&kSet, kSetWhat.c_str()}, {&kNames, kNamesWhat}},
         commands::dump},
        {"run",
         "ID|NAME",
         "a method on the scripted runtime: its calls, the values brought in, how it ended, its data set",
         {{&kSet, kRunSetWhat.c_str()},
          {&kInt, "what getIntValue(NAME) answers: the method's data set (0 for a name not given)"},
          {&kFloat, "what getFloatValue(NAME) answers"},
          {&kLong, "what getLongValue(NAME) answers"},
          {&kDevice, "the device's value: each readCommand whose reply carries NAME brings V in"},
          {&kReply, "what readCommand(COMMAND) brings for NAME (wins over --device)"},
          {&kEnter, "what the user enters when editVariable asks for NAME"},
          {&kItem, "what getItemId(NAME) answers; without NAME, for every other name (0)"},
          {&kEdited, "what getEditedIntValue and getEditedLongValue answer (0)"},
          {&kEditResult, "what editVariable answers (0: the user confirmed)"},
          {&kDisplayResult, "what displayMessage answers (0)"},
          {&kRefuse, "addAbortMethod, putIntValue, putFloatValue or putLongValue answers false"},
          {&kFail, "a communication error at the first check after the K-th device or user call"},
          {&kFailCheck, "the K-th hasCommunicationError answers true"},
          {&kContinue, "executeMethod with continueOnFailure true: the method goes on after a failure"},
          {&kResult, "what endMethod answers (0), and so executeMethod"},
          {&kArgument, "the integer executeMethod passes to beginMethod (0)"},
          {&kTrace, "one more line at the end: the library calls, host requests and runtime calls, in order"}},
         commands::run},
        {"validity",
         "[ID|NAME]",
         "the validity of one or every variable, method and menu",
         {{&kSet, kSetWhat.c_str()},
          {&kTrace, "each line adds \"read\": the variables its question read, in order"},
          {&kNames, kNamesWhat}},
         commands::validity},
        {"handover", "", "the hand-over tables as the store received them",
         {{&kNames, "the object names beside the identifiers"}}, commands::handover},
    };
    return table;
}

const Command* findCommand(const std::string& name) {
    for (const Command& command : commandTable())
        if (name == command.name) return &command;
    return nullptr;
}

// The option of a name: --module, or an option of the line without a
// command or of any command.
const Option* findOption(const std::string& name) {
    if (name == kModule.name) return &kModule;
    for (const Taken& taken : kAbout.options)
        if (name == taken.option->name) return taken.option;
    for (const Command& command : commandTable())
        for (const Taken& taken : command.options)
            if (name == taken.option->name) return taken.option;
    return nullptr;
}

// Whether the option `arg` takes the next argument as its value (not where
// it carries its value after "=").
bool takesValue(const std::string& arg) {
    const Option* option = findOption(arg);
    return option && *option->value != '\0';
}

// `text` in a column `width` wide, then `what`; the lines of `what` after
// its first stand at the column too.
std::string row(const std::string& text, size_t width, const std::string& what) {
    const std::string column(width + 2, ' ');
    std::string out = "  " + text;
    if (text.size() < width) out.append(width - text.size(), ' ');
    else out.append(1, '\n').append(column);
    for (char c : what) {
        out += c;
        if (c == '\n') out += column;
    }
    return out + "\n";
}

std::string optionRow(const Taken& taken, size_t width) {
    const Option& option = *taken.option;
    return row(std::string(option.name) + (*option.value ? " " : "") + option.value, width, taken.what);
}

// The usages, the usage errors' hints and the suggested commands name the
// program as it was started (Invocation::program), so that each can be
// typed as shown.

std::string usage(const std::string& program) {
    std::string out = "usage: " + program + " [--module PATH] [COMMAND] [OPTIONS]\n" +
                      row("(no command)", 20, kAbout.what) + commandList("", 20) + optionRow(kModuleTaken, 20);
    for (const Taken& taken : kAbout.options) out += optionRow(taken, 20);
    return out + optionRow(kEndTaken, 20) + moreHelp(program);
}

std::string usage(const std::string& program, const Command& command) {
    std::string out = "usage: " + program + " [--module PATH] " + command.name +
                      (*command.objects ? " " : "") + command.objects + (command.options.empty() ? "" : " [OPTIONS]") +
                      "\n" + command.what + "\n";
    static const Option kHelp{"--help", "", nullptr};
    std::vector<Taken> options = command.options;
    options.push_back(kModuleTaken);
    options.push_back({&kHelp, "this text"});
    options.push_back(kEndTaken);
    for (const Taken& taken : options) out += optionRow(taken, 26);
    return out + "See docs/inspector.md.\n";
}

// The command of a name; a usage error that points to the list for another.
const Command& known(const std::string& program, const std::string& name) {
    const Command* command = findCommand(name);
    if (!command) throw UsageError("unknown command " + shown(name) + " (" + program + " --help lists the commands)");
    return *command;
}

// How many objects (arguments after the command) a command takes: at
// least, at most: as its usage shows them, one (ID|NAME), none or one
// ([ID|NAME]), or none.
std::pair<size_t, size_t> commandTargets(const Command& command) {
    if (!*command.objects) return {0, 0};
    return {command.objects[0] == '[' ? 0 : 1, 1};
}

// An option is "-" and anything but a digit: "-5" is an identifier, and "-"
// alone a name.
bool isOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1]));
}

// Where the options end: at the first "--" that is no option's value (the
// words after it are the command and its objects, even where they begin
// with "-"); args.size() where there is none.
size_t optionsEnd(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == kEnd.name) return i;
        if (takesValue(args[i])) ++i;
    }
    return args.size();
}

// The command that a command line names, for its --help: the first word
// that is neither an option nor an option's value, or the first after the
// end of the options; "" for none.
std::string commandOf(const std::vector<std::string>& args) {
    const size_t end = optionsEnd(args);
    for (size_t i = 0; i < end; ++i) {
        if (!isOption(args[i])) return args[i];
        if (takesValue(args[i])) ++i;
    }
    return end + 1 < args.size() ? args[end + 1] : "";
}

// Where the line's options are listed: its command's --help, or the
// commands' list where it names none that is known.
std::string optionsHelp(const std::string& program, const std::vector<std::string>& args) {
    const std::string name = commandOf(args);
    if (!name.empty() && findCommand(name)) return program + " " + name + " --help lists its options";
    return program + " --help lists the commands, " + program + " COMMAND --help their options";
}

}  // namespace

std::string moreHelp(const std::string& program) {
    return program + " COMMAND --help lists the command's options; docs/inspector.md tells the output.\n";
}

std::string commandList(const std::string& prefix, size_t width) {
    std::string out;
    for (const Command& command : commandTable())
        out += row(prefix + command.name + (*command.objects ? " " : "") + command.objects, width, command.what);
    return out;
}

[[noreturn]] void usageError(const std::string& option, const std::string& value, const std::string& what) {
    throw UsageError(option + " " + shown(value) + ": " + what);
}

std::optional<int64_t> wholeInteger(const std::string& text, int64_t low, int64_t high, bool* outOfRange) {
    if (outOfRange) *outOfRange = false;
    size_t at = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) negative = text[at++] == '-';
    int base = 10;
    if (text.size() > at + 2 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    if (at >= text.size()) return std::nullopt;
    // The magnitude, saturated beyond what any int64 holds.
    constexpr uint64_t kCeiling = uint64_t(1) << 63;
    uint64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        magnitude = magnitude > (kCeiling - digit) / base ? kCeiling + 1 : magnitude * base + digit;
    }
    const bool fits = negative ? magnitude <= kCeiling : magnitude < kCeiling;
    const int64_t value = !fits ? 0 : negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    if (!fits || value < low || value > high) {
        if (outOfRange) *outOfRange = true;
        return std::nullopt;
    }
    return value;
}

CommandLine readCommandLine(const std::string& program, const std::vector<std::string>& args) {
    CommandLine line;
    line.invocation.program = program;
    const size_t end = optionsEnd(args);
    for (size_t i = 0; i < end; ++i) {
        const std::string& arg = args[i];
        if (arg.starts_with("--help=")) usageError("--help", arg.substr(7), "takes no value");
        if (arg == "--help" || arg == "-h") {
            const std::string name = commandOf(args);
            if (name.empty()) {
                line.help = usage(program);
                return line;
            }
            line.help = usage(program, known(program, name));
            return line;
        }
    }

    Invocation& given = line.invocation;
    Reader reader(given);
    std::vector<std::string> positional;
    std::vector<std::string> options;  // the options given, for the command's check
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (i >= end || !isOption(arg)) {
            if (i != end) positional.push_back(arg);
            continue;
        }
        // --OPTION=VALUE is --OPTION VALUE, for an option that takes a value.
        const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const Option* option = findOption(name);
        if (!option) throw UsageError("unknown option " + shown(name) + " (" + optionsHelp(program, args) + ")");
        if (option != &kModule) options.push_back(name);
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
            if (!*option->value) usageError(name, value, "takes no value");
        } else if (*option->value) {
            if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
            value = args[++i];
        }
        option->read(reader, name, value);
    }

    const Command* command = &kAbout;
    if (!positional.empty()) {
        command = &known(program, positional.front());
        positional.erase(positional.begin());
    }
    const std::string name = command->name;
    for (const std::string& option : options)
        if (std::none_of(command->options.begin(), command->options.end(),
                         [&](const Taken& taken) { return option == taken.option->name; }))
            throw UsageError(command == &kAbout
                                 ? option + " needs a command (" + program + " --help lists them)"
                                 : name + " does not take " + option + " (" + optionsHelp(program, args) + ")");
    const auto [fewest, most] = commandTargets(*command);
    if (positional.size() > most) usageError(name, positional[most], "one argument too many");
    if (positional.size() < fewest) throw UsageError(name + " needs an object (ID or NAME)");
    given.targets = positional;
    given.moduleBesideProgram = given.modulePath.empty();
    if (given.moduleBesideProgram) given.modulePath = defaultModulePath();
    line.handler = command->handler;
    return line;
}

}  // namespace inspector
