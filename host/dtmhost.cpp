// dtmhost: the inspector. It loads the built module through its exports, as
// a host does, on the stand-in host, and shows what the module holds.
#include "host/module_loader.h"
#include "host/stand_in_host.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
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

// A number given on the command line, all of it: decimal, 0x hexadecimal or
// floating point.
std::optional<double> parseNumber(const std::string& text) {
    char* end = nullptr;
    double number = std::strtod(text.c_str(), &end);
    if (text.empty() || !end || *end != '\0') return std::nullopt;
    return number;
}

double number(const std::string& option, const std::string& text) {
    std::optional<double> value = parseNumber(text);
    if (!value) throw std::runtime_error(option + " needs a number, got " + text);
    return *value;
}

int integer(const std::string& option, const std::string& text) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || !end || *end != '\0' || value < INT32_MIN || value > INT32_MAX)
        throw std::runtime_error(option + " needs an integer, got " + text);
    return static_cast<int>(value);
}

// A current value given on the command line: KIND:VALUE, or an integer, a
// number (a float) or a text.
CDDCommonVariant parseValue(const std::string& text) {
    auto colon = text.find(':');
    if (colon != std::string::npos) {
        const std::string kind = text.substr(0, colon), value = text.substr(colon + 1);
        if (kind == "int") return CDDCommonVariant(integer("--set", value));
        if (kind == "float") return CDDCommonVariant(static_cast<float>(number("--set", value)));
        if (kind == "double") return CDDCommonVariant(number("--set", value));
        if (kind == "text") return CDDCommonVariant(value.c_str());
    }
    char* end = nullptr;
    long whole = std::strtol(text.c_str(), &end, 0);
    if (!text.empty() && end && *end == '\0') return CDDCommonVariant(static_cast<int>(whole));
    if (std::optional<double> real = parseNumber(text)) return CDDCommonVariant(static_cast<float>(*real));
    return CDDCommonVariant(text.c_str());
}

std::pair<std::string, std::string> splitAssignment(const std::string& text) {
    auto eq = text.find('=');
    if (eq == std::string::npos) throw std::runtime_error("expected NAME=VALUE, got " + text);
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

    const CDDObject* find(const std::string& idOrName) const {
        char* end = nullptr;
        long id = std::strtol(idOrName.c_str(), &end, 10);
        bool numeric = !idOrName.empty() && *end == '\0';
        for (const auto& object : host_.store().objects()) {
            const CDDDefinition* definition = object->getcDefinition();
            if (numeric ? definition->getID() == id : definition->nameBytes() == idOrName) return object.get();
        }
        return nullptr;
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
    if (!announced) {
        std::cerr << "dtmhost: no object " << target << "\n";
        return 2;
    }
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
    if (!announced || announced->getcDefinition()->getKind() != ddKindMethod) {
        std::cerr << "dtmhost: no method " << target << "\n";
        return 2;
    }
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
        if (!object || !hasValidity(*object)) {
            std::cerr << "dtmhost: no variable, method or menu " << *target << "\n";
            return 2;
        }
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
    for (size_t i = 0; i < ids.size(); ++i) out += (i ? "," : "") + std::to_string(ids[i]);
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

}  // namespace

int main(int argc, char** argv) {
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        std::string modulePath = defaultModulePath();
        std::string command = "info";
        std::vector<std::string> positional;
        std::vector<std::pair<std::string, std::string>> values;
        standin::RuntimeScript script;
        bool trace = false, continueOnFailure = false;
        int argument = 0;

        for (size_t i = 0; i < args.size(); ++i) {
            const std::string& arg = args[i];
            auto next = [&]() -> std::string {
                if (i + 1 >= args.size()) throw std::runtime_error(arg + " needs a value");
                return args[++i];
            };
            if (arg == "--help" || arg == "-h") {
                std::cout << kUsage;
                return 0;
            } else if (arg == "--module") {
                modulePath = next();
            } else if (arg == "--set") {
                values.push_back(splitAssignment(next()));
            } else if (arg == "--int") {
                auto [name, value] = splitAssignment(next());
                script.ints[name] = integer(arg, value);
            } else if (arg == "--float") {
                auto [name, value] = splitAssignment(next());
                script.floats[name] = static_cast<float>(number(arg, value));
            } else if (arg == "--long") {
                auto [name, value] = splitAssignment(next());
                script.longs[name] = integer(arg, value);
            } else if (arg == "--device") {
                auto [name, value] = splitAssignment(next());
                script.device[name] = number(arg, value);
            } else if (arg == "--reply") {
                std::string reply = next();
                size_t colon = reply.find(':');
                if (colon == std::string::npos) throw std::runtime_error("--reply needs COMMAND:NAME=VALUE");
                auto [name, value] = splitAssignment(reply.substr(colon + 1));
                script.replies[reply.substr(0, colon)][name] = number(arg, value);
            } else if (arg == "--enter") {
                auto [name, value] = splitAssignment(next());
                script.entries[name] = number(arg, value);
            } else if (arg == "--item") {
                std::string item = next();
                if (item.find('=') == std::string::npos) {
                    script.itemId = integer(arg, item);
                } else {
                    auto [name, value] = splitAssignment(item);
                    script.itemIds[name] = integer(arg, value);
                }
            } else if (arg == "--edited") {
                script.editedInt = script.editedLong = integer(arg, next());
            } else if (arg == "--edit-result") {
                script.editResult = integer(arg, next());
            } else if (arg == "--display-result") {
                script.displayResult = integer(arg, next());
            } else if (arg == "--refuse") {
                std::string operation = next();
                if (operation != "addAbortMethod" && operation != "putIntValue" && operation != "putFloatValue" &&
                    operation != "putLongValue")
                    throw std::runtime_error("--refuse takes addAbortMethod, putIntValue, putFloatValue or putLongValue");
                script.refused.insert(operation);
            } else if (arg == "--fail") {
                script.failingCalls.insert(integer(arg, next()));
            } else if (arg == "--fail-check") {
                script.failingChecks.insert(integer(arg, next()));
            } else if (arg == "--continue") {
                continueOnFailure = true;
            } else if (arg == "--result") {
                script.endResult = integer(arg, next());
            } else if (arg == "--argument") {
                argument = integer(arg, next());
            } else if (arg == "--trace") {
                trace = true;
            } else if (!arg.empty() && arg[0] == '-') {
                throw std::runtime_error("unknown option " + arg);
            } else {
                positional.push_back(arg);
            }
        }
        if (!positional.empty()) {
            command = positional[0];
            positional.erase(positional.begin());
        }

        if (command == "info") return commandInfo(modulePath);
        if (command == "register" || command == "unregister") return commandRegistration(modulePath, command);

        Session session(modulePath);
        for (const auto& [name, value] : values) session.host().setValue(name, parseValue(value));
        session.host().script() = script;

        if (command == "objects") return commandObjects(session);
        if (command == "dump") return commandDump(session);
        if (command == "handover") return commandHandover(session);
        if (command == "validity" && positional.size() <= 1)
            return commandValidity(session, positional.empty() ? std::nullopt : std::optional(positional[0]), trace);
        if ((command == "show" || command == "run") && positional.size() == 1) {
            if (command == "show") return commandShow(session, positional[0], trace);
            return commandRun(session, positional[0], argument, continueOnFailure, trace);
        }
        std::cerr << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "dtmhost: " << error.what() << "\n";
        return 1;
    }
}
