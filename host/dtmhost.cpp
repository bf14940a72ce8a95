// dtmhost: the inspector. It loads the built module through its exports, as
// a host does, on the stand-in host, and shows what the module holds.
#include "host/module_loader.h"
#include "host/stand_in_host.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using standin::StandInHost;

namespace {

constexpr int kContext = 1;

const char* kUsage =
    "usage: dtmhost [--module PATH] [COMMAND]\n"
    "  info                          the module's identity (the default)\n"
    "  register | unregister         DllRegisterServer or DllUnregisterServer, and its result\n"
    "  objects                       every object as the host received it at registration\n"
    "  show ID|NAME [--set N=V ...] [--trace]\n"
    "                                one object after its builder ran\n"
    "  dump [--set N=V ...]          every object after its builder ran\n"
    "  run ID|NAME [--set N=V ...] [--int N=V ...] [--float N=V ...] [--long N=V ...]\n"
    "             [--device N=V ...] [--reply COMMAND:N=V ...] [--enter N=V ...]\n"
    "             [--item [N=]ID ...] [--edited V] [--edit-result N] [--display-result N]\n"
    "             [--refuse OPERATION ...] [--fail K ...] [--fail-check K ...]\n"
    "             [--continue] [--result N] [--argument N] [--trace]\n"
    "                                a method on the scripted runtime\n"
    "  validity [ID|NAME] [--set N=V ...] [--trace]\n"
    "                                the validity of one or every variable, method and menu\n"
    "  handover                      the hand-over tables as the store received them\n"
    "Values N=V: an integer, a number or a text; --set also takes KIND:VALUE\n"
    "(int, float, double, text). Texts are printed as UTF-8 JSON; see docs/inspector.md.\n";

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
// int), another number (a float) or a text.
CDDCommonVariant parseValue(const std::string& option, const std::string& text) {
    auto colon = text.find(':');
    if (colon != std::string::npos) {
        const std::string kind = text.substr(0, colon), value = text.substr(colon + 1);
        if (kind == "int") return CDDCommonVariant(integer(option, value));
        if (kind == "float") return CDDCommonVariant(singleNumber(option, value));
        if (kind == "double") return CDDCommonVariant(number(option, value));
        if (kind == "text") return CDDCommonVariant(value.c_str());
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

// Registers or unregisters the module as an installer does; the result code
// is printed (0 is success).
int commandRegistration(const std::string& modulePath, const std::string& command) {
    standin::ModuleLoader loader(modulePath);
    long result = command == "register" ? loader.dllRegisterServer() : loader.dllUnregisterServer();
    std::cout << command << " " << result << "\n";
    return result == 0 ? 0 : 1;
}

int commandObjects(Session& session) {
    for (const CDDObject* object : session.announced()) {
        const CDDDefinition* definition = object->getcDefinition();
        std::cout << "{\"id\":" << definition->getID() << ",\"name\":" << json(definition->nameBytes())
                  << ",\"kind\":" << definition->getKind();
        if (auto* variable = dynamic_cast<const CDDVariable*>(object)) {
            std::cout << ",\"typeCode\":" << (variable->type() ? variable->type()->getType() : -1)
                      << ",\"classes\":[";
            bool first = true;
            for (const auto& [code, on] : variable->classes().written()) {
                if (!on) continue;
                std::cout << (first ? "" : ",") << code;
                first = false;
            }
            std::cout << "]";
        }
        std::cout << "}\n";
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

int commandShow(Session& session, const std::string& target, bool trace) {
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
    std::cout << describe(*filled) << "\n";
    if (trace) printTimeline(timeline);
    return 0;
}

int commandDump(Session& session) {
    for (const CDDObject* announced : session.announced()) std::cout << describe(*session.fill(*announced)) << "\n";
    return 0;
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
    // Each setNamedValues is followed by the values it handed over.
    const auto& named = session.host().namedValues();
    size_t handedOver = 0;
    for (const std::string& call : session.host().runtimeCalls()) {
        std::cout << ddlib::cp1252ToUtf8(call) << "\n";
        if (call != "setNamedValues" || handedOver >= named.size()) continue;
        for (const auto& [name, value] : named[handedOver])
            std::cout << "named " << ddlib::cp1252ToUtf8(name + " " + value) << "\n";
        ++handedOver;
    }
    for (const std::string& message : session.host().log().messages())
        std::cout << "message " << ddlib::cp1252ToUtf8(message) << "\n";
    std::cout << "result " << result << "\n";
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
int commandValidity(Session& session, const std::optional<std::string>& target, bool trace) {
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
    const std::string read = "getVariableValue ";
    for (const CDDObject* object : objects) {
        const CDDDefinition* definition = object->getcDefinition();
        const size_t requestsBefore = session.host().requests().size();
        bool valid = definition->getKind() == ddKindVariable ? module.calculateVariableValidity(kContext, object)
                     : definition->getKind() == ddKindMethod ? module.calculateMethodValidity(kContext, object)
                                                             : module.calculateMenuValidity(kContext, object);
        std::vector<std::string> names;
        const std::vector<std::string>& requests = session.host().requests();
        for (size_t i = requestsBefore; i < requests.size(); ++i)
            if (requests[i].starts_with(read)) names.push_back(requests[i].substr(read.size()));
        std::cout << "{\"id\":" << definition->getID() << ",\"name\":" << json(definition->nameBytes())
                  << ",\"kind\":" << definition->getKind() << ",\"valid\":" << (valid ? "true" : "false")
                  << ",\"reads\":" << names.size();
        if (trace) {
            std::cout << ",\"read\":[";
            for (size_t i = 0; i < names.size(); ++i) std::cout << (i ? "," : "") << json(names[i]);
            std::cout << "]";
        }
        std::cout << "}\n";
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

// What buildAll handed the store after the registration, in the order
// received: each command's request and reply variables, each variable's
// dependents, and how often the store was asked for meanwhile.
int commandHandover(Session& session) {
    const standin::StandInStore& store = session.host().store();
    const auto& transactions = store.transactions();
    std::cout << "{\"transactions\":[";
    // The store receives each command's request, then its reply.
    for (size_t i = 0; i + 1 < transactions.size(); i += 2)
        std::cout << (i ? "," : "") << "{\"command\":" << transactions[i].command
                  << ",\"request\":" << idList(transactions[i].variables)
                  << ",\"reply\":" << idList(transactions[i + 1].variables) << "}";
    std::cout << "],\"dependents\":[";
    bool first = true;
    for (const standin::DependentsRecord& row : store.dependents()) {
        std::cout << (first ? "" : ",") << "{\"variable\":" << row.variable
                  << ",\"dependents\":" << idList(row.dependents) << "}";
        first = false;
    }
    // The hand-over begins after the registration's last addObject.
    const std::vector<std::string>& requests = session.host().requests();
    auto lastAnnounced = std::find_if(requests.rbegin(), requests.rend(),
                                      [](const std::string& entry) { return entry.starts_with("addObject "); });
    std::cout << "],\"storeRequests\":" << std::count(requests.rbegin(), lastAnnounced, "getObjectStore") << "}\n";
    return 0;
}

// The options each command takes, besides --module and --help.
const std::map<std::string, std::set<std::string>>& commandOptions() {
    static const std::map<std::string, std::set<std::string>> options = {
        {"info", {}},
        {"register", {}},
        {"unregister", {}},
        {"objects", {}},
        {"handover", {}},
        {"dump", {"--set"}},
        {"show", {"--set", "--trace"}},
        {"validity", {"--set", "--trace"}},
        {"run",
         {"--set", "--int", "--float", "--long", "--device", "--reply", "--enter", "--item", "--edited", "--edit-result",
          "--display-result", "--refuse", "--fail", "--fail-check", "--continue", "--result", "--argument", "--trace"}},
    };
    return options;
}

// How many objects (arguments after the command) a command takes: at
// least, at most.
std::pair<size_t, size_t> commandTargets(const std::string& command) {
    if (command == "show" || command == "run") return {1, 1};
    if (command == "validity") return {0, 1};
    return {0, 0};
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

int run(const std::vector<std::string>& args) {
    std::string modulePath = defaultModulePath();
    std::vector<std::string> positional;
    std::vector<std::string> given;  // the options given, for the command's check
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<NameUse> names;
    standin::RuntimeScript script;
    bool trace = false, continueOnFailure = false;
    int argument = 0;
    auto variable = [&](const std::string& option, const std::string& name) {
        names.push_back({option, name, ddKindVariable, "not a variable"});
    };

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
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg != "--module") given.push_back(arg);
        if (arg == "--module") {
            modulePath = next();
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
            names.push_back({arg, commandName, ddKindCommand, "not a command"});
            variable(arg, name);
            script.replies[commandName][name] = number(arg + " " + plain(name), value);
        } else if (arg == "--item") {
            const std::string item = next();
            if (item.find('=') == std::string::npos) {
                script.itemId = integer(arg, item);
            } else {
                auto [name, value] = splitAssignment(arg, item);
                names.push_back({arg, name, std::nullopt, "no object of the description"});
                script.itemIds[name] = integer(arg + " " + plain(name), value);
            }
        } else if (arg == "--edited") {
            script.editedInt = script.editedLong = integer(arg, next());
        } else if (arg == "--edit-result") {
            script.editResult = integer(arg, next());
        } else if (arg == "--display-result") {
            script.displayResult = integer(arg, next());
        } else if (arg == "--refuse") {
            const std::string operation = next();
            if (operation != "addAbortMethod" && operation != "putIntValue" && operation != "putFloatValue" &&
                operation != "putLongValue")
                usageError(arg, operation, "not addAbortMethod, putIntValue, putFloatValue or putLongValue");
            script.refused.insert(operation);
        } else if (arg == "--fail") {
            script.failingCalls.insert(integer(arg, next(), 1));
        } else if (arg == "--fail-check") {
            script.failingChecks.insert(integer(arg, next(), 1));
        } else if (arg == "--continue") {
            continueOnFailure = true;
        } else if (arg == "--result") {
            script.endResult = integer(arg, next());
        } else if (arg == "--argument") {
            argument = integer(arg, next());
        } else if (arg == "--trace") {
            trace = true;
        } else {
            throw UsageError("unknown option " + shown(arg));
        }
    }

    const std::string command = positional.empty() ? "info" : positional.front();
    if (!positional.empty()) positional.erase(positional.begin());
    auto options = commandOptions().find(command);
    if (options == commandOptions().end()) throw UsageError("unknown command " + shown(command));
    for (const std::string& option : given)
        if (!options->second.count(option)) throw UsageError(command + " does not take " + option);
    const auto [fewest, most] = commandTargets(command);
    if (positional.size() > most) usageError(command, positional[most], "one argument too many");
    if (positional.size() < fewest) throw UsageError(command + " needs an object (ID or NAME)");

    if (command == "info") return commandInfo(modulePath);
    if (command == "register" || command == "unregister") return commandRegistration(modulePath, command);

    Session session(modulePath);
    for (const NameUse& use : names) {
        const CDDObject* object =
            use.kind ? session.findOfKind(use.name, *use.kind) : session.host().store().received(use.name);
        if (!object) usageError(use.option, use.name, use.what);
    }
    for (const auto& [name, value] : values) session.host().setValue(name, parseValue("--set " + plain(name), value));
    session.host().script() = script;

    if (command == "objects") return commandObjects(session);
    if (command == "dump") return commandDump(session);
    if (command == "handover") return commandHandover(session);
    if (command == "validity")
        return commandValidity(session, positional.empty() ? std::nullopt : std::optional(positional[0]), trace);
    if (command == "show") return commandShow(session, positional[0], trace);
    return commandRun(session, positional[0], argument, continueOnFailure, trace);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "dtmhost: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "dtmhost: " << error.what() << "\n";
        return 1;
    }
}
