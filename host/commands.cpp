#include "host/commands.h"

#include "host/inspector_names.h"
#include "host/module_loader.h"
#include "host/program_output.h"
#include "host/stand_in_host.h"
#include "platform/port/registry_file.h"
#include "platform/port/windows_functions.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace inspector::commands {
namespace {

using standin::StandInHost;

constexpr int kContext = 1;

std::string json(const CStrPP& text) { return ddlib::jsonText(text.bytes()); }
std::string json(const std::string& text) { return ddlib::jsonText(text); }
// The inspector's own words (UTF-8), as a JSON string.
std::string words(const std::string& text) { return ddlib::jsonUtf8(text); }

// Bytes in lower-case hexadecimal, two digits each.
std::string hexOf(const std::string& bytes) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) out += {hex[b >> 4], hex[b & 15]};
    return out;
}

// The member KEY of bytes that the file system or the registry gave (a
// path, a key, a value's name or text): "KEY":TEXT, the bytes as they are
// where they are UTF-8. Where they are not, each byte that is no part of a
// UTF-8 character stands as \ufffd in TEXT, and "KEYBytes" follows with
// every byte in hexadecimal, from which they are recovered.
std::string bytesMember(const std::string& key, const std::string& bytes) {
    std::string member = "\"" + key + "\":" + ddlib::jsonUtf8(bytes);
    if (!ddlib::isUtf8(bytes)) member += ",\"" + key + "Bytes\":\"" + hexOf(bytes) + "\"";
    return member;
}

// The module loaded, initialised on the stand-in host and built; then the
// names the command line gave checked against what the host received, the
// host's current values set and the runtime scripted.
class Session {
public:
    explicit Session(const Invocation& given) : loader_(given.modulePath) {
        module_.reset(loader_.getAttributeCalculation());
        if (!module_) throw std::runtime_error("GetAttributeCalculation gave no object");
        host_.attachModule(module_.get());
        module_->init(&host_);
        module_->buildAll();
        for (const NameUse& use : given.names) {
            const CDDObject* object = use.kind ? findOfKind(use.name, *use.kind) : host_.store().received(use.name);
            if (!object) usageError(use.option, use.name, use.what);
        }
        for (const auto& [name, value] : given.values) host_.setValue(name, value);
        host_.script() = given.script;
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

// The object as one JSON object, as `show` and `dump` print it.
std::string jsonOf(const CDDObject& object) {
    std::string out = "{";
    object.writeJson(out);
    return out + "}";
}

// The module's information object and its data category count, as a host
// gets them from GetInformation and GetAttributeCalcDataCategory.
struct Information {
    explicit Information(const std::string& modulePath) : loader(modulePath), object(loader.information()) {
        const uint16_t* categories = nullptr;
        loader.getAttributeCalcDataCategory(&categories, &categoryCount);
    }
    standin::ModuleLoader loader;
    std::unique_ptr<ModuleInformationInterface> object;
    int categoryCount = 0;
};

using Info = ModuleInformationInterface;

// The ident number as the bus writes it: four hexadecimal digits.
std::string busHex(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", static_cast<unsigned>(number));
    return text;
}

// A role of the host that info asks the module for, and what the host
// shows with the role's menu (null for an item role).
struct Role {
    int number;
    const char* what;
};
constexpr Role kMenuRoles[] = {
    {0, "the read pass's list"},
    {1, "the write pass's list"},
    {2, "the online parameter tree"},
    {4, "the offline parameter tree"},
    {6, "the display of measured values"},
    {8, "the simulation"},
    {9, "the device diagnosis"},
    {14, "the trend"},
    {15, "the communication menu"},
    {10003, "the system reset"},
    {10004, "the write locking"},
    {10007, "the trend"},
};
constexpr Role kItemRoles[] = {{0, nullptr}, {1, nullptr}, {2, nullptr}};

// {"ROLE":TEXT,...} over `roles`.
template <size_t N, class Text>
std::string byRole(const Role (&roles)[N], Text text) {
    std::string out = "{";
    for (const Role& role : roles)
        out += (out.size() > 1 ? ",\"" : "\"") + std::to_string(role.number) + "\":" + text(role);
    return out + "}";
}

// info's values: a number or a text the information object answers, a path
// it answers (as the file system names it).
template <int (Info::*Get)()>
std::string number(Information& i) {
    return std::to_string((*i.object.*Get)());
}
template <CStrPP (Info::*Get)()>
std::string text(Information& i) {
    return json((*i.object.*Get)());
}
template <CStrPP (Info::*Get)()>
std::string path(Information& i) {
    return standin::pathText((*i.object.*Get)().bytes());
}

// A member of info's line: its key, its value (JSON) from the module's
// answers, and what info --names adds beside it: a text of what it is, or
// a word made from the module's answers (JSON); neither for a member whose
// name says it. A path the module answers has `path` instead of `value`:
// the path as the file system names it, printed as bytesMember prints it.
struct InfoMember {
    const char* key;
    std::string (*value)(Information&);
    const char* what = nullptr;
    std::string (*word)(Information&) = nullptr;
    std::string (*path)(Information&) = nullptr;
};

const InfoMember kInfoMembers[] = {
    {"code1", number<&Info::getCode1>, "what getCode1 answers; the interface gives it no other name"},
    {"manufacturerId", number<&Info::getManufacturerId>, nullptr, text<&Info::getManufacturerName>},
    {"code101", number<&Info::getCode101>, "what getCode101 answers; it names no resource of the module"},
    {"logoBitmapId", number<&Info::getLogoBitmapId>, "the module's bitmap resource of the maker's logo"},
    {"manufacturerName", text<&Info::getManufacturerName>},
    {"identNumber", number<&Info::getIdentNumber>, nullptr,
     [](Information& i) {
         return words("the device's ident number; " + busHex(i.object->getIdentNumber()) + " as the bus writes it");
     }},
    {"iconId", number<&Info::getIconId>, "the module's icon group resource"},
    {"deviceBitmapId", number<&Info::getDeviceBitmapId>, "the module's bitmap resource of the device's picture"},
    {"deviceTypeText", text<&Info::getDeviceTypeText>, "the device type; it names the module's registry key"},
    {"deviceDescription", text<&Info::getDeviceDescription>,
     "the device in words; the registry key's value Description"},
    {"code11", number<&Info::getCode11>, "what getCode11 answers; the interface gives it no other name"},
    {"helpFileName", text<&Info::getHelpFileName>},
    {"modulePath", nullptr, "the module's file, as the file system names it", nullptr, path<&Info::getModulePath>},
    {"modulePathWithoutExtension", nullptr, "modulePath up to its last dot", nullptr,
     path<&Info::getModulePathWithoutExtension>},
    {"versionLabel", text<&Info::getVersionLabel>, "the label of the module's version"},
    {"moduleVersion", text<&Info::getModuleVersion>, "the module's version: the file version of its version resource"},
    {"shortVersion", text<&Info::getShortVersion>,
     "the module's short version, a text of its own (not the start of moduleVersion)"},
    {"technicalDescription", text<&Info::getTechnicalDescription>, "the registry key's value TechnicalDescription"},
    {"generationTime", text<&Info::getGenerationTime>, "when the module's description was generated"},
    {"roleMenus",
     [](Information& i) {
         return byRole(kMenuRoles, [&](const Role& role) { return json(i.object->getRoleMenuName(role.number)); });
     },
     nullptr, [](Information&) { return byRole(kMenuRoles, [](const Role& role) { return words(role.what); }); }},
    {"roleItems",
     [](Information& i) {
         return byRole(kItemRoles, [&](const Role& role) { return json(i.object->getRoleItemName(role.number)); });
     }},
    {"namedValueNames", text<&Info::getNamedValueNames>, "the names of the named values, comma-separated"},
    {"namedValue", [](Information& i) { return json(i.object->getNamedValue(CStrPP(""))); },
     "the named value of the empty name"},
    {"dataCategoryCount", [](Information& i) { return std::to_string(i.categoryCount); },
     "the data category table's entries, one per object identifier from 0"},
};

// One JSON line of every member; with `names` each member with words is
// followed by them, as "KEYName" (or "KEYNames" for an object of roles).
int informationOf(const std::string& modulePath, bool names) {
    Information information(modulePath);
    std::string line;
    for (const InfoMember& member : kInfoMembers) {
        const std::string value = member.path ? std::string() : member.value(information);
        line += line.empty() ? "{" : ",";
        line += member.path ? bytesMember(member.key, member.path(information))
                            : "\"" + std::string(member.key) + "\":" + value;
        if (names && (member.what || member.word))
            line += ",\"" + std::string(member.key) + (value.starts_with('{') ? "Names" : "Name") + "\":" +
                    (member.word ? member.word(information) : words(member.what));
    }
    std::cout << line << "}\n";
    return 0;
}

// The registry stand-in's file decoded: one JSON line per key, its values
// with their type and their data as a text (REG_SZ), a number (REG_DWORD)
// or hexadecimal bytes (any other type). The stand-in keeps bytes and knows
// no code page: paths, names and texts are shown as it holds them (a module
// path as the file system names it), as bytesMember prints bytes.
void printRegistryFile(const std::string& file) {
    std::string error;
    std::optional<std::vector<port::registry_file::Key>> keys = port::registry_file::read(file, &error);
    if (!keys) throw std::runtime_error(error);
    for (const port::registry_file::Key& key : *keys) {
        std::cout << "{" << bytesMember("key", key.path) << ",\"values\":[";
        bool first = true;
        for (const auto& [name, value] : key.values) {
            std::cout << (first ? "" : ",") << "{" << bytesMember("name", name) << ",\"type\":" << value.type << ",";
            first = false;
            const std::vector<uint8_t>& data = value.data;
            if (value.type == port::kTypeString && !data.empty() && data.back() == 0 &&
                std::find(data.begin(), data.end() - 1, 0) == data.end() - 1) {
                std::cout << bytesMember("text", std::string(data.begin(), data.end() - 1));
            } else if (value.type == port::kTypeDword && data.size() == 4) {
                std::cout << "\"number\":" << (data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24);
            } else {
                std::cout << "\"bytes\":\"" << hexOf(std::string(data.begin(), data.end())) << "\"";
            }
            std::cout << "}";
        }
        std::cout << "]}\n";
    }
}

// A registration's result as Windows results are read: 0, or the failure's
// 32 bits in hexadecimal (0x80040201).
std::string resultText(long result) {
    if (result == 0) return "0";
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(result) & 0xFFFFFFFFul);
    return text;
}

// Registers or unregisters the module as an installer does. Prints the
// result, then where the registry is (the stand-in's file, or its memory,
// which ends with the program), then, with `showRegistry`, the file.
int registration(const std::string& modulePath, const std::string& command, bool showRegistry) {
    const std::optional<std::string> file = port::registry_file::fromEnvironment();
#if defined(_WIN32)
    if (showRegistry) throw UsageError(command + " --registry: the registry is Windows' own, not the stand-in's");
    const std::string where = "registry of Windows";
#else
    if (showRegistry && !file)
        throw UsageError(command + " --registry needs KORVANT_REGISTRY_FILE to name the stand-in's file");
    const std::string where = file ? "registry file " + *file
                                   : "registry in memory only, gone when dtmhost ends: KORVANT_REGISTRY_FILE=FILE "
                                     "keeps it in a file";
#endif
    standin::ModuleLoader loader(modulePath);
    long result = command == "register" ? loader.dllRegisterServer() : loader.dllUnregisterServer();
    std::cout << command << " " << resultText(result) << "\n" << where << "\n";
    if (showRegistry) printRegistryFile(*file);
    if (result == 0) return 0;
    std::cerr << "dtmhost: " << (command == "register" ? "DllRegisterServer" : "DllUnregisterServer") << " failed ("
              << resultText(result) << ")\n";
    return 1;
}

// One JSON line of output, with the words beside its codes where `names`.
void printObject(const std::string& line, bool names) {
    std::cout << (names ? inspector::withCodeNames(line) : line) << "\n";
}

int objectsOf(Session& session, bool names) {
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

int showOne(Session& session, const std::string& target, bool trace, bool names) {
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
    printObject(jsonOf(*filled), names);
    if (trace) printTimeline(timeline);
    return 0;
}

int dumpAll(Session& session, bool names) {
    for (const CDDObject* announced : session.announced()) printObject(jsonOf(*session.fill(*announced)), names);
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

int runMethod(Session& session, const std::string& target, int argument, bool continueOnFailure, bool trace) {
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
int validityOf(Session& session, const std::optional<std::string>& target, bool trace, bool names) {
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
int handoverOf(Session& session, bool names) {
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

// The module's identity as a person reads it: the maker, the device, its
// ident number also as the bus writes it, the version texts; then the
// number of objects of each kind, and the commands to go further.
int summary(const Invocation& given) {
    Information information(given.modulePath);
    Info& info = *information.object;
    auto text = [](const CStrPP& value) { return ddlib::cp1252ToUtf8(value.bytes()); };
    // A label, then its value in a column of its own.
    auto line = [](const std::string& label, const std::string& value) {
        std::cout << label << std::string(label.size() < 14 ? 14 - label.size() : 1, ' ') << value << "\n";
    };
    line("maker:",
         text(info.getManufacturerName()) + " (manufacturer " + std::to_string(info.getManufacturerId()) + ")");
    line("device type:", text(info.getDeviceTypeText()));
    line("description:", text(info.getDeviceDescription()));
    line("ident number:", std::to_string(info.getIdentNumber()) + " (" + busHex(info.getIdentNumber()) +
                              " as the bus writes it)");
    line(text(info.getVersionLabel()), text(info.getModuleVersion()) + " (short version " +
                                           text(info.getShortVersion()) + "), generated " +
                                           text(info.getGenerationTime()));
    line("module file:", standin::pathText(info.getModulePath().bytes()));

    // The counts stand under the total, in the values' column.
    Session session(given);
    std::map<long, size_t> kinds;
    const std::vector<const CDDObject*> announced = session.announced();
    for (const CDDObject* object : announced) ++kinds[object->getcDefinition()->getKind()];
    const std::string total = std::to_string(announced.size());
    line("objects:", total + ", by kind:");
    for (const auto& [kind, count] : kinds) {
        const std::string number = std::to_string(count);
        line("", std::string(total.size() - std::min(total.size(), number.size()), ' ') + number + "  " +
                     kindName(kind));
    }
    // The commands as the user can type them: the program as it was started.
    const std::string& program = given.program;
    std::cout << "To go further:\n" << commandList(program + " ", program.size() + 21) << moreHelp(program);
    return 0;
}

}  // namespace

int about(const Invocation& given) {
    if (!given.version) return summary(given);
    std::cout << program_output::versions("dtmhost", revision(), given.modulePath);
    return 0;
}

int info(const Invocation& given) { return informationOf(given.modulePath, given.codeNames); }
int registerServer(const Invocation& given) { return registration(given.modulePath, "register", given.showRegistry); }
int unregisterServer(const Invocation& given) {
    return registration(given.modulePath, "unregister", given.showRegistry);
}

int objects(const Invocation& given) {
    Session session(given);
    return objectsOf(session, given.codeNames);
}

int show(const Invocation& given) {
    Session session(given);
    return showOne(session, given.targets[0], given.trace, given.codeNames);
}

int dump(const Invocation& given) {
    Session session(given);
    return dumpAll(session, given.codeNames);
}

int run(const Invocation& given) {
    Session session(given);
    return runMethod(session, given.targets[0], given.argument, given.continueOnFailure, given.trace);
}

int validity(const Invocation& given) {
    Session session(given);
    return validityOf(session, given.targets.empty() ? std::nullopt : std::optional(given.targets[0]), given.trace,
                      given.codeNames);
}

int handover(const Invocation& given) {
    Session session(given);
    return handoverOf(session, given.codeNames);
}

}  // namespace inspector::commands
