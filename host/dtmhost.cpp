// dtmhost: the inspector. It loads the built module through its exports, as
// a host does, on the stand-in host, and shows what the module holds.
#include "host/module_loader.h"
#include "host/stand_in_host.h"

#include <algorithm>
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
    "  run METHOD [--set N=V ...] [--int N=V ...] [--float N=V ...] [--long N=V ...]\n"
    "             [--reply COMMAND:N=V ...] [--fail K ...] [--continue] [--result N] [--edit-result N]\n"
    "             [--argument N]\n"
    "                                a method on the scripted runtime\n"
    "  validity [--set N=V ...]      the validity of every variable, method and menu\n"
    "  handover                      the hand-over tables as the store received them\n"
    "Texts are printed as UTF-8 JSON; see docs/inspector.md.\n";

std::string json(const CStrPP& text) { return ddlib::jsonText(text.bytes()); }
std::string json(const std::string& text) { return ddlib::jsonText(text); }

// The directory of this program, where the build puts the module too.
std::string defaultModulePath() {
    std::string self = standin::programPath();
    auto slash = self.find_last_of("/\\");
    if (slash != std::string::npos) return self.substr(0, slash + 1) + KORVANT_DEFAULT_MODULE;
    return std::string("./") + KORVANT_DEFAULT_MODULE;
}

// A value given on the command line: an integer, a number, or a text.
CDDCommonVariant parseValue(const std::string& text) {
    char* end = nullptr;
    long integer = std::strtol(text.c_str(), &end, 0);
    if (!text.empty() && end && *end == '\0') return CDDCommonVariant(static_cast<int>(integer));
    double number = std::strtod(text.c_str(), &end);
    if (!text.empty() && end && *end == '\0') return CDDCommonVariant(static_cast<float>(number));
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

int commandShow(Session& session, const std::string& target, bool trace) {
    const CDDObject* announced = session.find(target);
    if (!announced) {
        std::cerr << "dtmhost: no object " << target << "\n";
        return 2;
    }
    if (trace) {
        ddlib::CallLog::clear();
        ddlib::CallLog::enable();
    }
    session.host().clearRequests();
    std::unique_ptr<CDDObject> filled = session.fill(*announced);
    ddlib::CallLog::disable();
    std::cout << describe(*filled) << "\n";
    if (trace) {
        std::cout << "{\"calls\":[";
        bool first = true;
        for (const std::string& entry : ddlib::CallLog::entries()) {
            std::cout << (first ? "" : ",") << json(entry);
            first = false;
        }
        std::cout << "],\"requests\":[";
        first = true;
        for (const std::string& entry : session.host().requests()) {
            std::cout << (first ? "" : ",") << json(entry);
            first = false;
        }
        std::cout << "]}\n";
    }
    return 0;
}

int commandDump(Session& session) {
    for (const CDDObject* announced : session.announced()) std::cout << describe(*session.fill(*announced)) << "\n";
    return 0;
}

int commandRun(Session& session, const std::string& target, int argument, bool continueOnFailure) {
    const CDDObject* announced = session.find(target);
    if (!announced || announced->getcDefinition()->getKind() != ddKindMethod) {
        std::cerr << "dtmhost: no method " << target << "\n";
        return 2;
    }
    CDDMethod method(*announced->getcDefinition());
    int result = session.module().executeMethod(kContext, &method, argument, continueOnFailure);
    for (const std::string& call : session.host().runtimeCalls()) std::cout << call << "\n";
    for (const std::string& message : session.host().log().messages()) std::cout << "message " << message << "\n";
    std::cout << "result " << result << "\n";
    return 0;
}

// The validity of every variable, method and menu, in identifier order, as
// the host asks it, with the getVariableValue requests each question made.
int commandValidity(Session& session) {
    std::vector<const CDDObject*> objects;
    for (const CDDObject* object : session.announced()) {
        enumDDObjectKind kind = object->getcDefinition()->getKind();
        if (kind == ddKindVariable || kind == ddKindMethod || kind == ddKindMenu) objects.push_back(object);
    }
    std::ranges::sort(objects, {}, [](const CDDObject* object) { return object->getcDefinition()->getID(); });
    AttributeCalculationInterface& module = session.module();
    for (const CDDObject* object : objects) {
        const CDDDefinition* definition = object->getcDefinition();
        const int readsBefore = session.host().count("getVariableValue");
        bool valid = definition->getKind() == ddKindVariable ? module.calculateVariableValidity(kContext, object)
                     : definition->getKind() == ddKindMethod ? module.calculateMethodValidity(kContext, object)
                                                             : module.calculateMenuValidity(kContext, object);
        std::cout << "{\"id\":" << definition->getID() << ",\"name\":" << json(definition->nameBytes())
                  << ",\"kind\":" << definition->getKind() << ",\"valid\":" << (valid ? "true" : "false")
                  << ",\"reads\":" << session.host().count("getVariableValue") - readsBefore << "}\n";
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
                script.ints[name] = std::stoi(value, nullptr, 0);
            } else if (arg == "--float") {
                auto [name, value] = splitAssignment(next());
                script.floats[name] = std::stof(value);
            } else if (arg == "--long") {
                auto [name, value] = splitAssignment(next());
                script.longs[name] = static_cast<int32_t>(std::stol(value, nullptr, 0));
            } else if (arg == "--reply") {
                std::string reply = next();
                size_t colon = reply.find(':');
                if (colon == std::string::npos) throw std::runtime_error("--reply needs COMMAND:NAME=VALUE");
                auto [name, value] = splitAssignment(reply.substr(colon + 1));
                script.replies[reply.substr(0, colon)][name] = std::stoi(value, nullptr, 0);
            } else if (arg == "--fail") {
                script.failingCalls.insert(std::stoi(next()));
            } else if (arg == "--continue") {
                continueOnFailure = true;
            } else if (arg == "--result") {
                script.endResult = std::stoi(next());
            } else if (arg == "--edit-result") {
                script.editResult = std::stoi(next());
            } else if (arg == "--argument") {
                argument = std::stoi(next());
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
        if (command == "validity") return commandValidity(session);
        if (command == "handover") return commandHandover(session);
        if ((command == "show" || command == "run") && positional.size() == 1) {
            if (command == "show") return commandShow(session, positional[0], trace);
            return commandRun(session, positional[0], argument, continueOnFailure);
        }
        std::cerr << kUsage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "dtmhost: " << error.what() << "\n";
        return 1;
    }
}
