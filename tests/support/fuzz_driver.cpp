#include "tests/support/fuzz_driver.h"

#include "frame/attribute_calculation.h"
#include "host/stand_in_host.h"
#include "registry/object_table.h"
#include "tests/support/full_pass.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <vector>

namespace testsupport {
namespace {

// The input, read front to back; past its end every read gives 0.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return size_ == 0; }
    uint8_t byte() {
        if (!size_) return 0;
        --size_;
        return *data_++;
    }
    uint16_t u16() { return static_cast<uint16_t>(byte() | byte() << 8); }
    uint32_t u32() { return static_cast<uint32_t>(u16()) | static_cast<uint32_t>(u16()) << 16; }
    uint64_t u64() { return static_cast<uint64_t>(u32()) | static_cast<uint64_t>(u32()) << 32; }
    bool flag() { return byte() & 1; }
    // Up to `most` bytes of any value (none of them 0: the library's texts
    // end there).
    std::string bytes(size_t most) {
        size_t length = u16() % (most + 1);
        std::string text;
        for (size_t i = 0; i < length && size_; ++i) {
            uint8_t c = byte();
            text += static_cast<char>(c ? c : 0x80);
        }
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
};

constexpr enumDDObjectKind kKinds[] = {
    ddKindVariable, ddKindCommand,    ddKindMenu,       ddKindEditDisplay, ddKindMethod,     ddKindRefresh,
    ddKindUnit,     ddKindWriteAsOne, ddKindArray,      ddKindCollection,  ddKindItemArray,  ddKindConnection,
    ddKindBlock,    ddKindRecord,     ddKindVariableList, ddKindResponseCodes};

using Validity = bool (AttributeCalculationInterface::*)(int, const CDDObject*);
constexpr Validity kValidities[] = {&AttributeCalculationInterface::calculateVariableValidity,
                                    &AttributeCalculationInterface::calculateMethodValidity,
                                    &AttributeCalculationInterface::calculateMenuValidity};

constexpr const char* kObjectAnswers[] = {"createMethodRuntime", "getObjectStore",      "getMessageLog",
                                          "getBlock",            "getCollection",       "getCollectionMember",
                                          "getVariableValue"};

constexpr const char* kRefusable[] = {"addAbortMethod", "putIntValue", "putFloatValue", "putLongValue"};

// The module of this process, on its host, with what a clean state looks
// like: the live counts and the dump of a few objects.
struct World {
    standin::StandInHost host;
    AttributeCalculation module;
    std::vector<const registry::ObjectRow*> variables;
    std::vector<const registry::ObjectRow*> methods;
    std::map<std::string, int64_t> baseline;
    std::vector<std::string> dumps;

    World() {
        for (const registry::ObjectRow& row : registry::kObjectTable) {
            if (row.kind == ddKindVariable) variables.push_back(&row);
            if (row.kind == ddKindMethod) methods.push_back(&row);
        }
        host.attachModule(&module);
        build();
        // One pass makes what the module makes once per process.
        fullPass(module, host, false);
        build();
        dumps = sample();
        baseline = counts();
    }
    void build() {
        {
            ddlib::CallLog::Suppress hostsOwnWork;
            host.store().clearReceived();
        }
        module.init(&host);
        module.buildAll();
    }
    // The dumps of a page that reads values, members and collections, a
    // variable with enumerators and a command.
    std::vector<std::string> sample() {
        std::vector<std::string> out;
        for (int32_t id : {1, 2, 256, 2628}) {
            const registry::ObjectRow& row = registry::kObjectTable[id - 1];
            std::unique_ptr<CDDObject> object = newObject(row.id, row.name, row.kind);
            calculateByKind(module, kPassContext, object.get());
            ddlib::CallLog::Suppress hostsOwnWork;
            std::string dump;
            object->describe(dump);
            out.push_back(dump);
        }
        return out;
    }
    static std::map<std::string, int64_t> counts() {
        std::map<std::string, int64_t> out;
        for (const auto& [name, count] : ddlib::LiveCount::nonZero()) out[name] = count;
        return out;
    }
};

// Made at the first input and kept until fuzzTearDown.
std::unique_ptr<World>& worldSlot() {
    static std::unique_ptr<World>* slot = new std::unique_ptr<World>;
    return *slot;
}

World& world() {
    std::unique_ptr<World>& slot = worldSlot();
    if (!slot) slot = std::make_unique<World>();
    return *slot;
}

// A float or a double of any sort: extremes, specials, any bit pattern.
double anyReal(Input& in) {
    switch (in.byte() % 10) {
        case 0: return std::numeric_limits<double>::quiet_NaN();
        case 1: return std::numeric_limits<double>::infinity();
        case 2: return -std::numeric_limits<double>::infinity();
        case 3: return std::numeric_limits<double>::max();
        case 4: return -std::numeric_limits<double>::max();
        case 5: return std::numeric_limits<double>::denorm_min();
        case 6: return -0.0;
        case 7: {
            double value;
            uint64_t bits = in.u64();
            std::memcpy(&value, &bits, sizeof value);
            return value;
        }
        case 8: return static_cast<double>(static_cast<int32_t>(in.u32()));
        default: return static_cast<int32_t>(in.u32()) / 1000.0;
    }
}

float anyFloat(Input& in) {
    if (in.flag()) {
        float value;
        uint32_t bits = in.u32();
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    const double real = anyReal(in);
    // Beyond a float's range the float is infinite.
    if (std::isfinite(real) && std::fabs(real) > std::numeric_limits<float>::max())
        return real > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(real);
}

int32_t anyInteger(Input& in) {
    switch (in.byte() % 6) {
        case 0: return std::numeric_limits<int32_t>::min();
        case 1: return std::numeric_limits<int32_t>::max();
        case 2: return -1;
        case 3: return in.byte() % 16;
        default: return static_cast<int32_t>(in.u32());
    }
}

// A current value of any kind.
CDDCommonVariant anyValue(Input& in) {
    switch (in.byte() % 8) {
        case 0: return CDDCommonVariant();
        case 1: return CDDCommonVariant(anyInteger(in));
        case 2: return CDDCommonVariant(anyFloat(in));
        case 3: return CDDCommonVariant(anyReal(in));
        case 4: return CDDCommonVariant(in.flag());
        case 5: {
            DDLong value = anyInteger(in);
            return CDDCommonVariant(&value);
        }
        case 6: return CDDCommonVariant(CStrPP(in.bytes(4096).c_str()));
        default: return CDDCommonVariant(in.bytes(64).c_str());
    }
}

const registry::ObjectRow& pick(Input& in, const std::vector<const registry::ObjectRow*>& rows) {
    return *rows[in.u16() % rows.size()];
}

// An object as a host may hand it over: any identifier (one of the
// description's, mostly), any kind, any name; or none.
std::unique_ptr<CDDObject> anyObject(Input& in, bool& none) {
    none = in.byte() % 32 == 0;
    if (none) return nullptr;
    int32_t id;
    switch (in.byte() % 4) {
        case 0: id = static_cast<int32_t>(in.u32()); break;
        case 1: {
            constexpr int32_t kEdges[] = {0, -1, registry::kObjectCount, registry::kObjectCount + 1,
                                          std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
            id = kEdges[in.byte() % 6];
            break;
        }
        default: id = 1 + in.u16() % registry::kObjectCount;
    }
    const registry::ObjectRow* row = registry::findRow(id);
    const enumDDObjectKind kind = !row || in.byte() % 4 == 0 ? kKinds[in.byte() % 16] : row->kind;
    const std::string name = !row || in.byte() % 4 == 0 ? in.bytes(300) : row->name;
    return newObject(id, name.c_str(), kind);
}

// What the runtime answers in a method run.
standin::RuntimeScript anyScript(Input& in, World& w) {
    standin::RuntimeScript script;
    for (int n = in.byte() % 8; n > 0; --n) {
        const std::string name = pick(in, w.variables).name;
        switch (in.byte() % 6) {
            case 0: script.ints[name] = anyInteger(in); break;
            case 1: script.floats[name] = anyFloat(in); break;
            case 2: script.longs[name] = anyInteger(in); break;
            case 3: script.device[name] = anyReal(in); break;
            case 4: script.entries[name] = anyReal(in); break;
            default: script.itemIds[name] = anyInteger(in);
        }
    }
    if (in.flag()) script.replies[pick(in, w.variables).name][pick(in, w.variables).name] = anyReal(in);
    script.itemId = anyInteger(in);
    for (int n = in.byte() % 4; n > 0; --n) script.failingCalls.insert(1 + in.byte() % 12);
    for (int n = in.byte() % 4; n > 0; --n) script.failingChecks.insert(1 + in.byte() % 12);
    script.endResult = anyInteger(in);
    script.editedInt = anyInteger(in);
    script.editedLong = anyInteger(in);
    script.displayResult = anyInteger(in);
    script.editResult = in.flag() ? 0 : anyInteger(in);
    const uint8_t refused = in.byte();
    for (int i = 0; i < 4; ++i)
        if (refused & (1 << i)) script.refused.insert(kRefusable[i]);
    return script;
}

// Runs one request; the failures a fault injected are expected, any other
// exception is a fault of the module.
template <class Request>
void attempt(std::string& problem, Request&& request) {
    try {
        request();
    } catch (const standin::HostError&) {
    } catch (const std::bad_alloc&) {
    } catch (const std::exception& error) {
        problem += std::string("an exception left the module: ") + error.what() + "; ";
    } catch (...) {
        problem += "an exception of no standard type left the module; ";
    }
}

}  // namespace

std::string fuzzOne(const uint8_t* data, size_t size) {
    World& w = world();
    Input in(data, size);
    std::string problem;
    bool rebuild = false, detached = false;
    for (int steps = 0; !in.empty() && steps < 64; ++steps) {
        switch (in.byte() % 12) {
            case 0: {
                // The values are the host's own work: no construction fault
                // falls on them.
                ddlib::CallLog::Suppress hostsOwnWork;
                const std::string name = pick(in, w.variables).name;
                w.host.setValue(name, anyValue(in));
                break;
            }
            case 1: {
                ddlib::CallLog::Suppress hostsOwnWork;
                w.host.setFallbackValue(anyValue(in));
                break;
            }
            case 2: {
                bool none = false;
                std::unique_ptr<CDDObject> object = anyObject(in, none);
                // One of the eighteen operations, or the one of the object's kind.
                constexpr size_t byKind = std::size(kAttributeSlots);
                const size_t slot = in.byte() % (byKind + 1);
                attempt(problem, [&] {
                    CDDObject* answer = slot == byKind ? (object ? calculateByKind(w.module, kPassContext, object.get())
                                                             : w.module.calculateObjectAttributes(kPassContext, nullptr))
                                                   : (w.module.*kAttributeSlots[slot])(kPassContext, object.get());
                    if (answer != object.get()) problem += "another object returned; ";
                });
                break;
            }
            case 3: {
                bool none = false;
                std::unique_ptr<CDDObject> object = anyObject(in, none);
                const Validity validity = kValidities[in.byte() % 3];
                attempt(problem, [&] { (w.module.*validity)(kPassContext, object.get()); });
                break;
            }
            case 4: {
                const bool described = in.byte() % 8 != 0;
                std::unique_ptr<CDDObject> method;
                if (described) {
                    const registry::ObjectRow& row = pick(in, w.methods);
                    method = newObject(row.id, row.name, row.kind);
                } else {
                    bool none = false;
                    method = anyObject(in, none);
                    if (method && method->getcDefinition()->getKind() != ddKindMethod) method.reset();
                }
                w.host.script() = anyScript(in, w);
                const int argument = anyInteger(in);
                const bool continueOnFailure = in.flag();
                attempt(problem, [&] {
                    w.module.executeMethod(kPassContext, static_cast<CDDMethod*>(method.get()), argument,
                                           continueOnFailure);
                });
                break;
            }
            case 5: w.host.failCall(1 + in.byte() % 64, in.flag() ? standin::Fault::Throws : standin::Fault::GivesNoAnswer); break;
            case 6: ddlib::Allocations::failAt(1 + in.u16() % 4096); break;
            case 7: {
                const char* operation = kObjectAnswers[in.byte() % 7];
                w.host.noAnswerFrom(operation, in.flag());
                break;
            }
            case 8:
                w.module.detachHost();
                detached = true;
                break;
            case 9:
                attempt(problem, [&] { w.module.init(&w.host); });
                break;
            case 10:
                // Building again takes long: rarely.
                if (in.byte() % 8 != 0) break;
                rebuild = true;
                attempt(problem, [&] {
                    {
                        ddlib::CallLog::Suppress hostsOwnWork;
                        w.host.store().clearReceived();
                    }
                    w.module.buildAll();
                });
                break;
            default: w.host.clearValues(); break;
        }
    }

    // Back to the clean state: no faults, no values, the module built on its
    // host as before.
    w.host.clearFaults();
    ddlib::Allocations::clearFault();
    w.host.clearValues();
    w.host.setFallbackValue(CDDCommonVariant(0));
    w.host.script() = standin::RuntimeScript{};
    if (rebuild) w.build();
    else if (detached) w.module.init(&w.host);
    w.host.clearRequests();
    w.host.clearCalls();
    w.host.clearRuntimeCalls();
    w.host.log().clear();
    const std::map<std::string, int64_t> now = World::counts();
    for (const auto& [name, count] : now) {
        auto before = w.baseline.find(name);
        const int64_t was = before == w.baseline.end() ? 0 : before->second;
        if (count != was) problem += "live " + name + " " + std::to_string(count - was) + "; ";
    }
    for (const auto& [name, count] : w.baseline)
        if (!now.count(name)) problem += "live " + name + " " + std::to_string(-count) + "; ";
    if (w.sample() != w.dumps) problem += "the module answers otherwise after the input; ";
    return problem;
}

void fuzzTearDown() {
    std::unique_ptr<World>& slot = worldSlot();
    if (!slot) return;
    ddlib::CallLog::Suppress hostsOwnWork;
    slot->host.store().clearReceived();
    slot.reset();
}

}  // namespace testsupport
