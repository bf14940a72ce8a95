// dtmhost: the inspector. It loads the built module through its exports, as
// a host does, on the stand-in host, and shows what the module holds.
#include "host/module_loader.h"
#include "host/inspector_names.h"
#include "host/stand_in_host.h"
#include "platform/port/registry_file.h"
#include "platform/port/windows_functions.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using standin::StandInHost;

namespace {

constexpr int kContext = 1;

// An option of a command, as its usage shows it.
struct Option {
    const char* name;
    const char* value;  // "" for an option that takes none
    const char* what;
};

// A command: its objects, what it does, and the options it takes besides
// --module and --help, each with one line on what it does.
struct Command {
    const char* name;
    const char* objects;
    const char* what;
    std::vector<Option> options;
};

const Option kSet{"--set", "NAME=VALUE",
                  "the host's current value of variable NAME: an integer, a number, a text, or KIND:VALUE "
                  "(int, float, double, text)"};
const Option kTrace{"--trace", "", "one more line: the library calls, host requests and runtime calls, in order"};
const Option kNames{"--names", "", "the words beside the codes (kind, typeCode, classes, handling, access, ...)"};
const Option kModule{"--module", "PATH", "the module file (by default the one built beside dtmhost)"};
const Option kRegistry{"--registry", "",
                       "then the registry stand-in's file (KORVANT_REGISTRY_FILE) decoded, one line per key"};

const std::vector<Command>& commands() {
    static const std::vector<Command> table = {
        {"info", "", "the module's identity (the default)", {}},
        {"register", "", "DllRegisterServer, and its result (0 success)", {kRegistry}},
        {"unregister", "", "DllUnregisterServer, and its result (0 success)", {kRegistry}},
        {"objects", "", "every object as the host received it at registration", {kNames}},
        {"show", "ID|NAME", "one object after its builder ran", {kSet, kTrace, kNames}},
        {"dump", "", "every object after its builder ran", {kSet, kNames}},
        {"run",
         "ID|NAME",
         "a method on the scripted runtime: its calls, the values brought in, how it ended, its data set",
         {kSet,
          {"--int", "NAME=V", "what getIntValue(NAME) answers: the method's data set (0 for a name not given)"},
          {"--float", "NAME=V", "what getFloatValue(NAME) answers"},
          {"--long", "NAME=V", "what getLongValue(NAME) answers"},
          {"--device", "NAME=V", "the device's value: each readCommand whose reply carries NAME brings V in"},
          {"--reply", "COMMAND:NAME=V", "what readCommand(COMMAND) brings for NAME (wins over --device)"},
          {"--enter", "NAME=V", "what the user enters when editVariable asks for NAME"},
          {"--item", "[NAME=]ID", "what getItemId(NAME) answers; without NAME, for every other name (0)"},
          {"--edited", "V", "what getEditedIntValue and getEditedLongValue answer (0)"},
          {"--edit-result", "N", "what editVariable answers (0: the user confirmed)"},
          {"--display-result", "N", "what displayMessage answers (0)"},
          {"--refuse", "OPERATION", "addAbortMethod, putIntValue, putFloatValue or putLongValue answers false"},
          {"--fail", "K", "a communication error at the first check after the K-th device or user call"},
          {"--fail-check", "K", "the K-th hasCommunicationError answers true"},
          {"--continue", "", "executeMethod with continueOnFailure true: the method goes on after a failure"},
          {"--result", "N", "what endMethod answers (0), and so executeMethod"},
          {"--argument", "N", "the integer executeMethod passes to beginMethod (0)"},
          kTrace}},
        {"validity", "[ID|NAME]", "the validity of one or every variable, method and menu", {kSet, kTrace, kNames}},
        {"handover", "", "the hand-over tables as the store received them",
         {{"--names", "", "the object names beside the identifiers"}}},
    };
    return table;
}

const Command* findCommand(const std::string& name) {
    for (const Command& command : commands())
        if (name == command.name) return &command;
    return nullptr;
}

// Whether `option` takes a value: --module and every option of a command
// that shows one.
bool takesValue(const std::string& option) {
    if (option == kModule.name) return true;
    for (const Command& command : commands())
        for (const Option& given : command.options)
            if (option == given.name) return *given.value != '\0';
    return false;
}

std::string column(const std::string& text, size_t width) {
    return text.size() < width ? text + std::string(width - text.size(), ' ') : text + "\n" + std::string(width, ' ');
}

std::string usage() {
    std::string out = "usage: dtmhost [--module PATH] [COMMAND] [OPTIONS]\n";
    for (const Command& command : commands())
        out += "  " + column(std::string(command.name) + (*command.objects ? " " : "") + command.objects, 20) +
               command.what + "\n";
    return out + "  " + column(std::string(kModule.name) + " " + kModule.value, 20) + kModule.what + "\n" +
           "dtmhost COMMAND --help lists the command's options; docs/inspector.md tells the output.\n";
}

std::string usage(const Command& command) {
    std::string out = std::string("usage: dtmhost [--module PATH] ") + command.name +
                      (*command.objects ? " " : "") + command.objects + (command.options.empty() ? "" : " [OPTIONS]") +
                      "\n" + command.what + "\n";
    std::vector<Option> options = command.options;
    options.push_back(kModule);
    options.push_back({"--help", "", "this text"});
    for (const Option& option : options)
        out += "  " + column(std::string(option.name) + (*option.value ? " " : "") + option.value, 26) + option.what +
               "\n";
    return out + "See docs/inspector.md.\n";
}

std::string json(const CStrPP& text) { return ddlib::jsonText(text.bytes()); }
std::string json(const std::string& text) { return ddlib::jsonText(text); }

// The directory of this program, where the build puts the module too.
std::string defaultModulePath() {
    std::string self = standin::programPath();
    auto slash = self.find_last_of("/\\");
    if (slash != std::string::npos) return self.substr(0, slash + 1) + KORVANT_DEFAULT_MODULE;
    return std::string("./") + KORVANT_DEFAULT_MODULE;
}

// A command line that cannot be served: exit status 2, one line on standard
// error that names the option and the value at fault.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bytes from the command line as an error shows them: quoted, every byte
// that is not printable ASCII as \xNN.
std::string shown(const std::string& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// A name of the command line as an error shows it beside its option:
// unquoted, escaped as above.
std::string plain(const std::string& bytes) {
    const std::string quoted = shown(bytes);
    return quoted.substr(1, quoted.size() - 2);
}

[[noreturn]] void usageError(const std::string& option, const std::string& value, const std::string& what) {
    throw UsageError(option + " " + shown(value) + ": " + what);
}

// A whole integer of the command line: an optional sign, then decimal digits
// or 0x and hexadecimal digits, and nothing else, within [low, high]. Null
// where the text is no such integer; `outOfRange` tells whether it is an
// integer outside.
std::optional<int64_t> wholeInteger(const std::string& text, int64_t low, int64_t high, bool* outOfRange = nullptr) {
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
// `outOfRange` tells whether it is one beyond what a double holds.
std::optional<double> wholeReal(const std::string& text, bool* outOfRange = nullptr) {
    if (outOfRange) *outOfRange = false;
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (!end || *end != '\0') return std::nullopt;
    if (errno == ERANGE) {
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

// The module loaded, initialised on the stand-in host and built.
class Session {
public:
    explicit Session(const std::string& modulePath) : loader_(modulePath) {
        module_.reset(loader_.getAttributeCalculation());
        if (!module_) throw std::runtime_error("GetAttributeCalculation gave no object");
        host_.attachModule(module_.get());
        module_->init(&host_);
        module_->buildAll();
    }
    ~Session() {
        module_.reset();
        host_.store().clearReceived();
    }

    StandInHost& host() { return host_; }
    AttributeCalculationInterface& module() { return *module_; }

    // The definitions the host received, in the order it received them.
    std::vector<const CDDObject*> announced() const {
        std::vector<const CDDObject*> result;
        for (const auto& object : host_.store().objects()) result.push_back(object.get());
        return result;
    }

    // The announced object of an identifier (any whole number, negative
    // ones too) or a name; null for none.
    const CDDObject* find(const std::string& idOrName) const {
        bool outOfRange = false;
        std::optional<int64_t> id = wholeInteger(idOrName, INT64_MIN, INT64_MAX, &outOfRange);
        if (outOfRange) return nullptr;
        for (const auto& object : host_.store().objects()) {
            const CDDDefinition* definition = object->getcDefinition();
            if (id ? definition->getID() == *id : definition->nameBytes() == idOrName) return object.get();
        }
        return nullptr;
    }
    // The announced object that `name` names, if it is of `kind`.
    const CDDObject* findOfKind(const std::string& name, enumDDObjectKind kind) const {
        const CDDObject* object = host_.store().received(name);
        return object && object->getcDefinition()->getKind() == kind ? object : nullptr;
    }

    // A new object of the announced one's kind, filled by its builder.
    std::unique_ptr<CDDObject> fill(const CDDObject& announced) {
        std::unique_ptr<CDDObject> object(ddNewObjectOfKind(*announced.getcDefinition()));
        CDDObject* result = calculate(object.get());
        if (result != object.get()) throw std::runtime_error("the builder returned another object");
        return object;
    }

private:
    CDDObject* calculate(CDDObject* object) {
        AttributeCalculationInterface& m = *module_;
        switch (object->getcDefinition()->getKind()) {
            case ddKindVariable: return m.calculateVariableAttributes(kContext, object);
            case ddKindCommand: return m.calculateCommandAttributes(kContext, object);
            case ddKindMenu: return m.calculateMenuAttributes(kContext, object);
            case ddKindEditDisplay: return m.calculateEditDisplayAttributes(kContext, object);
            case ddKindMethod: return m.calculateMethodAttributes(kContext, object);
            case ddKindRefresh: return m.calculateRefreshAttributes(kContext, object);
            case ddKindUnit: return m.calculateUnitAttributes(kContext, object);
            case ddKindWriteAsOne: return m.calculateWriteAsOneAttributes(kContext, object);
            case ddKindArray: return m.calculateArrayAttributes(kContext, object);
            case ddKindCollection: return m.calculateCollectionAttributes(kContext, object);
            case ddKindItemArray: return m.calculateItemArrayAttributes(kContext, object);
            case ddKindConnection: return m.calculateConnectionAttributes(kContext, object);
            case ddKindBlock: return m.calculateBlockAttributes(kContext, object);
            case ddKindRecord: return m.calculateRecordAttributes(kContext, object);
            case ddKindVariableList: return m.calculateVariableListAttributes(kContext, object);
            case ddKindResponseCodes: return m.calculateResponseCodesAttributes(kContext, object);
        }
        return object;
    }

    standin::ModuleLoader loader_;
    StandInHost host_;
    std::unique_ptr<AttributeCalculationInterface> module_;
};

std::string describe(const CDDObject& object) {
    std::string out = "{";
    object.describe(out);
    return out + "}";
}

int commandInfo(const std::string& modulePath) {
    standin::ModuleLoader loader(modulePath);
    std::unique_ptr<ModuleInformationInterface> info(loader.getInformation());
    if (!info) throw std::runtime_error("GetInformation gave no object");
    const uint16_t* categories = nullptr;
    int categoryCount = 0;
    loader.getAttributeCalcDataCategory(&categories, &categoryCount);

    std::cout << "{\"code1\":" << info->getCode1() << ",\"manufacturerId\":" << info->getManufacturerId()
              << ",\"code101\":" << info->getCode101() << ",\"logoBitmapId\":" << info->getLogoBitmapId()
              << ",\"manufacturerName\":" << json(info->getManufacturerName())
              << ",\"identNumber\":" << info->getIdentNumber() << ",\"iconId\":" << info->getIconId()
              << ",\"deviceBitmapId\":" << info->getDeviceBitmapId()
              << ",\"deviceTypeText\":" << json(info->getDeviceTypeText())
              << ",\"deviceDescription\":" << json(info->getDeviceDescription())
              << ",\"code11\":" << info->getCode11() << ",\"helpFileName\":" << json(info->getHelpFileName())
              << ",\"modulePath\":" << json(info->getModulePath())
              << ",\"modulePathWithoutExtension\":" << json(info->getModulePathWithoutExtension())
              << ",\"versionLabel\":" << json(info->getVersionLabel())
              << ",\"moduleVersion\":" << json(info->getModuleVersion())
              << ",\"shortVersion\":" << json(info->getShortVersion())
              << ",\"technicalDescription\":" << json(info->getTechnicalDescription())
              << ",\"generationTime\":" << json(info->getGenerationTime());
    std::cout << ",\"roleMenus\":{";
    bool first = true;
    for (int role : {0, 1, 2, 4, 6, 8, 9, 14, 15, 10003, 10004, 10007}) {
        std::cout << (first ? "" : ",") << "\"" << role << "\":" << json(info->getRoleMenuName(role));
        first = false;
    }
    std::cout << "},\"roleItems\":{";
    first = true;
    for (int role : {0, 1, 2}) {
        std::cout << (first ? "" : ",") << "\"" << role << "\":" << json(info->getRoleItemName(role));
        first = false;
    }
    std::cout << "},\"namedValueNames\":" << json(info->getNamedValueNames())
              << ",\"namedValue\":" << json(info->getNamedValue(CStrPP("")))
              << ",\"dataCategoryCount\":" << categoryCount << "}\n";
    return 0;
}

// The registry stand-in's file decoded: one JSON line per key, its values
// with their type and their data as a text (REG_SZ), a number (REG_DWORD)
// or hexadecimal bytes (any other type).
void printRegistryFile(const std::string& file) {
    std::string error;
    std::optional<std::vector<port::registry_file::Key>> keys = port::registry_file::read(file, &error);
    if (!keys) throw std::runtime_error(error);
    for (const port::registry_file::Key& key : *keys) {
        std::cout << "{\"key\":" << json(key.path) << ",\"values\":[";
        bool first = true;
        for (const auto& [name, value] : key.values) {
            std::cout << (first ? "" : ",") << "{\"name\":" << json(name) << ",\"type\":" << value.type << ",";
            first = false;
            const std::vector<uint8_t>& data = value.data;
            if (value.type == port::kTypeString && !data.empty() && data.back() == 0 &&
                std::find(data.begin(), data.end() - 1, 0) == data.end() - 1) {
                std::cout << "\"text\":" << json(std::string(data.begin(), data.end() - 1));
            } else if (value.type == port::kTypeDword && data.size() == 4) {
                std::cout << "\"number\":" << (data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24);
            } else {
                static const char hex[] = "0123456789abcdef";
                std::string bytes;
                for (uint8_t b : data) bytes += {hex[b >> 4], hex[b & 15]};
                std::cout << "\"bytes\":\"" << bytes << "\"";
            }
            std::cout << "}";
        }
        std::cout << "]}\n";
    }
}

// Registers or unregisters the module as an installer does; the result code
// is printed (0 is success), then, with `showRegistry`, the registry.
int commandRegistration(const std::string& modulePath, const std::string& command, bool showRegistry) {
    const std::optional<std::string> file = port::registry_file::fromEnvironment();
#if defined(_WIN32)
    if (showRegistry) throw UsageError(command + " --registry: the registry is Windows' own, not the stand-in's");
#else
    if (showRegistry && !file)
        throw UsageError(command + " --registry needs KORVANT_REGISTRY_FILE to name the stand-in's file");
#endif
    standin::ModuleLoader loader(modulePath);
    long result = command == "register" ? loader.dllRegisterServer() : loader.dllUnregisterServer();
    std::cout << command << " " << result << "\n";
    if (showRegistry) printRegistryFile(*file);
    if (result == 0) return 0;
    std::cerr << "dtmhost: " << (command == "register" ? "DllRegisterServer" : "DllUnregisterServer") << " failed ("
              << result << ")\n";
    return 1;
}

// One JSON line of output, with the words beside its codes where `names`.
void printObject(const std::string& line, bool names) {
    std::cout << (names ? inspector::withCodeNames(line) : line) << "\n";
}

int commandObjects(Session& session, bool names) {
    for (const CDDObject* object : session.announced()) {
        const CDDDefinition* definition = object->getcDefinition();
        std::ostringstream line;
        line << "{\"id\":" << definition->getID() << ",\"name\":" << json(definition->nameBytes())
             << ",\"kind\":" << definition->getKind();
        if (auto* variable = dynamic_cast<const CDDVariable*>(object)) {
            line << ",\"typeCode\":" << (variable->type() ? variable->type()->getType() : -1) << ",\"classes\":[";
            bool first = true;
            for (const auto& [code, on] : variable->classes().written()) {
                if (!on) continue;
                line << (first ? "" : ",") << code;
                first = false;
            }
            line << "]";
        }
        line << "}";
        printObject(line.str(), names);
    }
    return 0;
}

// The library calls, host requests and runtime calls recorded meanwhile,
// as one JSON line in the order they happened.
void printTimeline(const std::vector<std::string>& timeline) {
    std::cout << "{\"calls\":[";
    bool first = true;
    for (const std::string& entry : timeline) {
        std::cout << (first ? "" : ",") << json(entry);
        first = false;
    }
    std::cout << "]}\n";
}

// Records the library calls and the host's requests and runtime calls in
// one list while it lives, where `on`.
class Recording {
public:
    explicit Recording(bool on) : on_(on) {
        if (!on_) return;
        ddlib::CallLog::clear();
        ddlib::CallLog::enable();
    }
    ~Recording() { ddlib::CallLog::disable(); }
    std::vector<std::string> stop() {
        ddlib::CallLog::disable();
        std::vector<std::string> timeline = ddlib::CallLog::timeline();
        ddlib::CallLog::clear();
        return timeline;
    }

private:
    bool on_;
};

int commandShow(Session& session, const std::string& target, bool trace, bool names) {
    const CDDObject* announced = session.find(target);
    if (!announced) usageError("show", target, "no such object");
    session.host().clearRequests();
    std::unique_ptr<CDDObject> filled;
    std::vector<std::string> timeline;
    {
        Recording recording(trace);
        filled = session.fill(*announced);
        timeline = recording.stop();
    }
    printObject(describe(*filled), names);
    if (trace) printTimeline(timeline);
    return 0;
}

int commandDump(Session& session, bool names) {
    for (const CDDObject* announced : session.announced()) printObject(describe(*session.fill(*announced)), names);
    return 0;
}

// How a run ended, from its runtime calls: failed (failMethod, with its
// code), aborted (abortMethod or abortWithMessage, with the abortMethod
// code), or completed (with what executeMethod returned).
std::string outcome(const std::vector<std::string>& calls, int result) {
    auto code = [](const std::string& call) { return call.substr(call.find('(') + 1, call.size() - call.find('(') - 2); };
    auto find = [&](const char* prefix) {
        return std::find_if(calls.begin(), calls.end(), [&](const std::string& call) { return call.starts_with(prefix); });
    };
    if (auto failed = find("failMethod("); failed != calls.end()) return "failed code " + code(*failed);
    if (auto aborted = find("abortMethod("); aborted != calls.end()) return "aborted code " + code(*aborted);
    if (find("beginMethod(") == calls.end()) return "failed code " + std::to_string(result);
    return "completed code " + std::to_string(result);
}

// The method's data set as the run left it: `data NAME KIND VALUE` lines,
// by name, each name's int, long and float in this order.
void printDataSet(const standin::RuntimeScript& script) {
    std::map<std::string, std::vector<std::string>> lines;
    for (const auto& [name, value] : script.ints) lines[name].push_back("int " + std::to_string(value));
    for (const auto& [name, value] : script.longs) lines[name].push_back("long " + std::to_string(value));
    for (const auto& [name, value] : script.floats) lines[name].push_back("float " + ddlib::floatText(value));
    for (const auto& [name, values] : lines)
        for (const std::string& value : values) std::cout << ddlib::cp1252ToUtf8("data " + name + " " + value) << "\n";
}

int commandRun(Session& session, const std::string& target, int argument, bool continueOnFailure, bool trace) {
    const CDDObject* announced = session.find(target);
    if (!announced || announced->getcDefinition()->getKind() != ddKindMethod)
        usageError("run", target, announced ? "not a method" : "no such object");
    CDDMethod method(*announced->getcDefinition());
    int result;
    std::vector<std::string> timeline;
    {
        Recording recording(trace);
        result = session.module().executeMethod(kContext, &method, argument, continueOnFailure);
        timeline = recording.stop();
    }
    // Each setNamedValues is followed by the values it handed over, each
    // read or entry by the values it brought into the data set.
    const auto& named = session.host().namedValues();
    const auto& brought = session.host().broughtIn();
    const std::vector<std::string>& calls = session.host().runtimeCalls();
    size_t handedOver = 0, broughtAt = 0;
    for (size_t index = 0; index < calls.size(); ++index) {
        const std::string& call = calls[index];
        std::cout << ddlib::cp1252ToUtf8(call) << "\n";
        for (; broughtAt < brought.size() && brought[broughtAt].call == index; ++broughtAt)
            std::cout << ddlib::cp1252ToUtf8("brought " + brought[broughtAt].variable + " " +
                                             ddlib::doubleText(brought[broughtAt].value))
                      << "\n";
        if (call != "setNamedValues" || handedOver >= named.size()) continue;
        for (const auto& [name, value] : named[handedOver])
            std::cout << "named " << ddlib::cp1252ToUtf8(name + " " + value) << "\n";
        ++handedOver;
    }
    for (const std::string& message : session.host().log().messages())
        std::cout << "message " << ddlib::cp1252ToUtf8(message) << "\n";
    std::cout << "result " << result << "\n";
    std::cout << "outcome " << outcome(calls, result) << "\n";
    printDataSet(session.host().script());
    if (trace) printTimeline(timeline);
    return 0;
}

bool hasValidity(const CDDObject& object) {
    enumDDObjectKind kind = object.getcDefinition()->getKind();
    return kind == ddKindVariable || kind == ddKindMethod || kind == ddKindMenu;
}

// The validity of one or every variable, method and menu, in identifier
// order, as the host asks it, with the getVariableValue requests each
// question made (and with --trace the variables they named, in order).
int commandValidity(Session& session, const std::optional<std::string>& target, bool trace, bool names) {
    std::vector<const CDDObject*> objects;
    if (target) {
        const CDDObject* object = session.find(*target);
        if (!object || !hasValidity(*object))
            usageError("validity", *target, object ? "not a variable, method or menu" : "no such object");
        objects.push_back(object);
    } else {
        for (const CDDObject* object : session.announced())
            if (hasValidity(*object)) objects.push_back(object);
        std::ranges::sort(objects, {}, [](const CDDObject* object) { return object->getcDefinition()->getID(); });
    }
    AttributeCalculationInterface& module = session.module();
    const std::string request = "getVariableValue ";
    for (const CDDObject* object : objects) {
        const CDDDefinition* definition = object->getcDefinition();
        const size_t requestsBefore = session.host().requests().size();
        bool valid = definition->getKind() == ddKindVariable ? module.calculateVariableValidity(kContext, object)
                     : definition->getKind() == ddKindMethod ? module.calculateMethodValidity(kContext, object)
                                                             : module.calculateMenuValidity(kContext, object);
        std::vector<std::string> read;
        const std::vector<std::string>& requests = session.host().requests();
        for (size_t i = requestsBefore; i < requests.size(); ++i)
            if (requests[i].starts_with(request)) read.push_back(requests[i].substr(request.size()));
        std::ostringstream line;
        line << "{\"id\":" << definition->getID() << ",\"name\":" << json(definition->nameBytes())
             << ",\"kind\":" << definition->getKind() << ",\"valid\":" << (valid ? "true" : "false")
             << ",\"reads\":" << read.size();
        if (trace) {
            line << ",\"read\":[";
            for (size_t i = 0; i < read.size(); ++i) line << (i ? "," : "") << json(read[i]);
            line << "]";
        }
        line << "}";
        printObject(line.str(), names);
    }
    return 0;
}

std::string idList(const std::vector<int32_t>& ids) {
    std::string out = "[";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(ids[i]);
    }
    return out + "]";
}

// The name of the object of identifier `id` as a JSON string ("" for an
// identifier of no object received), and those of `ids` as a list.
std::string nameJson(Session& session, int32_t id) {
    const CDDObject* object = session.host().store().received(id);
    return json(object ? object->getcDefinition()->nameBytes() : std::string());
}
std::string nameList(Session& session, const std::vector<int32_t>& ids) {
    std::string out = "[";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) out += ',';
        out += nameJson(session, ids[i]);
    }
    return out + "]";
}

// What buildAll handed the store after the registration, in the order
// received: each command's request and reply variables, each variable's
// dependents, and how often the store was asked for meanwhile; with `names`
// the object names beside the identifiers.
int commandHandover(Session& session, bool names) {
    const standin::StandInStore& store = session.host().store();
    const auto& transactions = store.transactions();
    // With `names`: ,"KEY":"name" after an identifier, ,"KEY":[...] after a list.
    auto nameOf = [&](const char* key, int32_t id) {
        return names ? std::string(",\"") + key + "\":" + nameJson(session, id) : std::string();
    };
    auto named = [&](const char* key, const std::vector<int32_t>& ids) {
        return names ? std::string(",\"") + key + "\":" + nameList(session, ids) : std::string();
    };
    std::cout << "{\"transactions\":[";
    // The store receives each command's request, then its reply.
    for (size_t i = 0; i + 1 < transactions.size(); i += 2)
        std::cout << (i ? "," : "") << "{\"command\":" << transactions[i].command
                  << nameOf("commandName", transactions[i].command)
                  << ",\"request\":" << idList(transactions[i].variables)
                  << named("requestNames", transactions[i].variables)
                  << ",\"reply\":" << idList(transactions[i + 1].variables)
                  << named("replyNames", transactions[i + 1].variables) << "}";
    std::cout << "],\"dependents\":[";
    bool first = true;
    for (const standin::DependentsRecord& row : store.dependents()) {
        std::cout << (first ? "" : ",") << "{\"variable\":" << row.variable << nameOf("variableName", row.variable)
                  << ",\"dependents\":" << idList(row.dependents) << named("dependentNames", row.dependents) << "}";
        first = false;
    }
    // The hand-over begins after the registration's last addObject.
    const std::vector<std::string>& requests = session.host().requests();
    auto lastAnnounced = std::find_if(requests.rbegin(), requests.rend(),
                                      [](const std::string& entry) { return entry.starts_with("addObject "); });
    std::cout << "],\"storeRequests\":" << std::count(requests.rbegin(), lastAnnounced, "getObjectStore") << "}\n";
    return 0;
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

// A name of the command line that must name an object of the description
// (of `kind`, where it is given), checked once the module is loaded.
struct NameUse {
    std::string option;
    std::string name;
    std::optional<enumDDObjectKind> kind;
    const char* what;
};

// The command that a command line names, for its --help: the first word
// that is neither an option nor an option's value; "" for none.
std::string commandOf(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (!isOption(args[i])) return args[i];
        if (takesValue(args[i])) ++i;
    }
    return "";
}

int run(const std::vector<std::string>& args) {
    std::string modulePath = defaultModulePath();
    std::vector<std::string> positional;
    std::vector<std::string> given;  // the options given, for the command's check
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<NameUse> names;
    standin::RuntimeScript script;
    bool trace = false, continueOnFailure = false, codeNames = false, showRegistry = false;
    int argument = 0;
    // What was given once: an option's value, or a variable (a failure
    // number, an operation) of an option that takes many. Given twice, the
    // second would silently replace or repeat the first: a usage error.
    std::set<std::string> once;
    auto onlyOnce = [&](const std::string& option, const std::string& what) {
        if (!once.insert(option + '\0' + what).second) usageError(option, what, "given twice");
    };
    auto variable = [&](const std::string& option, const std::string& name) {
        onlyOnce(option, name);
        names.push_back({option, name, ddKindVariable, "not a variable"});
    };

    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            const std::string name = commandOf(args);
            if (name.empty()) {
                std::cout << usage();
                return 0;
            }
            const Command* command = findCommand(name);
            if (!command) throw UsageError("unknown command " + shown(name));
            std::cout << usage(*command);
            return 0;
        }

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!isOption(arg)) {
            positional.push_back(arg);
            continue;
        }
        auto next = [&]() -> std::string {
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        // The value of an option that takes one, given once.
        auto single = [&]() -> std::string {
            const std::string value = next();
            if (!once.insert(arg).second) usageError(arg, value, "given twice");
            return value;
        };
        if (arg != "--module") given.push_back(arg);
        if (arg == "--module") {
            modulePath = single();
        } else if (arg == "--set") {
            auto [name, value] = splitAssignment(arg, next());
            parseValue(arg + " " + plain(name), value);  // checked now, given once the module is loaded
            variable(arg, name);
            values.emplace_back(name, value);
        } else if (arg == "--int" || arg == "--long") {
            auto [name, value] = splitAssignment(arg, next());
            variable(arg, name);
            (arg == "--int" ? script.ints[name] : script.longs[name]) = integer(arg + " " + plain(name), value);
        } else if (arg == "--float") {
            auto [name, value] = splitAssignment(arg, next());
            variable(arg, name);
            script.floats[name] = singleNumber(arg + " " + plain(name), value);
        } else if (arg == "--device" || arg == "--enter") {
            auto [name, value] = splitAssignment(arg, next());
            variable(arg, name);
            (arg == "--device" ? script.device[name] : script.entries[name]) = number(arg + " " + plain(name), value);
        } else if (arg == "--reply") {
            const std::string reply = next();
            const size_t colon = reply.find(':');
            if (colon == std::string::npos || colon == 0) usageError(arg, reply, "expected COMMAND:NAME=VALUE");
            const std::string commandName = reply.substr(0, colon);
            auto [name, value] = splitAssignment(arg, reply.substr(colon + 1));
            onlyOnce(arg, commandName + ":" + name);
            names.push_back({arg, commandName, ddKindCommand, "not a command"});
            names.push_back({arg, name, ddKindVariable, "not a variable"});
            script.replies[commandName][name] = number(arg + " " + plain(name), value);
        } else if (arg == "--item") {
            const std::string item = next();
            if (item.find('=') == std::string::npos) {
                if (!once.insert(arg).second) usageError(arg, item, "given twice");
                script.itemId = integer(arg, item);
            } else {
                auto [name, value] = splitAssignment(arg, item);
                onlyOnce(arg, name);
                names.push_back({arg, name, std::nullopt, "no object of the description"});
                script.itemIds[name] = integer(arg + " " + plain(name), value);
            }
        } else if (arg == "--edited") {
            script.editedInt = script.editedLong = integer(arg, single());
        } else if (arg == "--edit-result") {
            script.editResult = integer(arg, single());
        } else if (arg == "--display-result") {
            script.displayResult = integer(arg, single());
        } else if (arg == "--refuse") {
            const std::string operation = next();
            if (operation != "addAbortMethod" && operation != "putIntValue" && operation != "putFloatValue" &&
                operation != "putLongValue")
                usageError(arg, operation, "not addAbortMethod, putIntValue, putFloatValue or putLongValue");
            onlyOnce(arg, operation);
            script.refused.insert(operation);
        } else if (arg == "--fail" || arg == "--fail-check") {
            const std::string text = next();
            const int k = integer(arg, text, 1);
            onlyOnce(arg, std::to_string(k));
            (arg == "--fail" ? script.failingCalls : script.failingChecks).insert(k);
        } else if (arg == "--continue") {
            continueOnFailure = true;
        } else if (arg == "--result") {
            script.endResult = integer(arg, single());
        } else if (arg == "--argument") {
            argument = integer(arg, single());
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--names") {
            codeNames = true;
        } else if (arg == "--registry") {
            showRegistry = true;
        } else {
            throw UsageError("unknown option " + shown(arg));
        }
    }

    const std::string commandName = positional.empty() ? "info" : positional.front();
    if (!positional.empty()) positional.erase(positional.begin());
    const Command* command = findCommand(commandName);
    if (!command) throw UsageError("unknown command " + shown(commandName));
    for (const std::string& option : given)
        if (std::none_of(command->options.begin(), command->options.end(),
                         [&](const Option& taken) { return option == taken.name; }))
            throw UsageError(commandName + " does not take " + option);
    const auto [fewest, most] = commandTargets(*command);
    if (positional.size() > most) usageError(commandName, positional[most], "one argument too many");
    if (positional.size() < fewest) throw UsageError(commandName + " needs an object (ID or NAME)");

    if (commandName == "info") return commandInfo(modulePath);
    if (commandName == "register" || commandName == "unregister")
        return commandRegistration(modulePath, commandName, showRegistry);

    Session session(modulePath);
    for (const NameUse& use : names) {
        const CDDObject* object =
            use.kind ? session.findOfKind(use.name, *use.kind) : session.host().store().received(use.name);
        if (!object) usageError(use.option, use.name, use.what);
    }
    for (const auto& [name, value] : values) session.host().setValue(name, parseValue("--set " + plain(name), value));
    session.host().script() = script;

    if (commandName == "objects") return commandObjects(session, codeNames);
    if (commandName == "dump") return commandDump(session, codeNames);
    if (commandName == "handover") return commandHandover(session, codeNames);
    if (commandName == "validity")
        return commandValidity(session, positional.empty() ? std::nullopt : std::optional(positional[0]), trace,
                               codeNames);
    if (commandName == "show") return commandShow(session, positional[0], trace, codeNames);
    return commandRun(session, positional[0], argument, continueOnFailure, trace);
}

// The standard output's buffer: it keeps the reason of the first write
// that failed, for the one message at the end.
class OutputBuffer : public std::streambuf {
public:
    OutputBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }
    ~OutputBuffer() override { sync(); }
    // 0 while every write succeeded; else the first failure's errno (EIO
    // where it gave none).
    int failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
        return c;
    }
    int sync() override {
        const size_t size = static_cast<size_t>(pptr() - pbase());
        setp(buffer_, buffer_ + sizeof buffer_);
        if (failure_) return -1;
        errno = 0;
        if (std::fwrite(buffer_, 1, size, stdout) == size && std::fflush(stdout) == 0) return 0;
        failure_ = errno ? errno : EIO;
        return -1;
    }

private:
    char buffer_[1 << 16];
    int failure_ = 0;
};

// Writes what is still buffered of the output; false, with a message, where
// the output could not be written whole (a full disk, a closed pipe).
bool outputWritten(OutputBuffer& output) {
    std::cout.flush();
    if (!output.failure()) return true;
    std::cerr << "dtmhost: cannot write the output: " << std::strerror(output.failure()) << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    OutputBuffer output;
    std::streambuf* standard = std::cout.rdbuf(&output);
    int status;
    try {
        status = run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "dtmhost: " << error.what() << "\n";
        status = 2;
    } catch (const std::exception& error) {
        std::cerr << "dtmhost: " << error.what() << "\n";
        status = 1;
    }
    const bool written = outputWritten(output);
    std::cout.rdbuf(standard);
    return written ? status : 1;
}
