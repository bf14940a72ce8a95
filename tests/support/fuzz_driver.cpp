#include "tests/support/fuzz_driver.h"

#include "frame/attribute_calculation.h"
#include "host/stand_in_host.h"
#include "registry/object_ids.h"
#include "registry/object_table.h"
#include "tests/support/full_pass.h"

#include <bit>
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

// The objects whose dumps show that the module answers as before, checked
// after every input: a variable, a command, a variable with enumerators, a
// group that reads a collection and its members, and a block that reads a
// value (each costs a hundredth of a page that reads many collections).
constexpr int32_t kSampled[] = {1, 2, 2628, 1053, 2623};

// The requests of one input, at most: a short script costs little, and
// libFuzzer joins short scripts as well as it lengthens them (a fault, then
// detaching, initialising and a request fit).
constexpr int kMostRequests = 4;

// The module of this process, on its host, with what a clean state looks
// like: the live counts and the dump of a few objects.
// The rows of the description's objects of `kind`, in identifier order: an
// input picks a variable or a method by its place here.
std::vector<const registry::ObjectRow*> rowsOf(enumDDObjectKind kind) {
    std::vector<const registry::ObjectRow*> rows;
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (row.kind == kind) rows.push_back(&row);
    return rows;
}

struct World {
    standin::StandInHost host;
    AttributeCalculation module;
    std::vector<const registry::ObjectRow*> variables = rowsOf(ddKindVariable);
    std::vector<const registry::ObjectRow*> methods = rowsOf(ddKindMethod);
    std::map<std::string, int64_t> baseline;
    std::vector<std::string> dumps;

    World() {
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
    // The dumps of the sampled objects.
    std::vector<std::string> sample() {
        std::vector<std::string> out;
        for (int32_t id : kSampled) {
            const registry::ObjectRow& row = registry::kObjectTable[id - 1];
            std::unique_ptr<CDDObject> object = newObject(row.id, row.name, row.kind);
            calculateByKind(module, kPassContext, object.get());
            ddlib::CallLog::Suppress hostsOwnWork;
            std::string dump;
            object->writeJson(dump);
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
    bool rebuild = false, detached = false, faulty = false;
    for (int steps = 0; !in.empty() && steps < kMostRequests; ++steps) {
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
                // Named parameters, as a host's definition of the method may
                // carry them: an own value or a variable's identifier, with
                // a name or without.
                for (int n = in.byte() % 3; n > 0; --n) {
                    const bool named = in.flag();
                    ddlib::CallLog::Suppress hostsOwnWork;
                    const CDDCommonVariant value =
                        in.flag() ? CDDCommonVariant(pick(in, w.variables).id) : anyValue(in);
                    if (method)
                        method->getDefinition()->getNamedParameters()->Add(
                            CDDNamedVariant(CStrPP(named ? "p" : ""), value));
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
            case 5:
                w.host.failCall(1 + in.byte() % 64, in.flag() ? standin::Fault::Throws : standin::Fault::GivesNoAnswer);
                faulty = true;
                break;
            case 6:
                ddlib::Allocations::failAt(1 + in.u16() % 4096);
                faulty = true;
                break;
            case 7: {
                const char* operation = kObjectAnswers[in.byte() % 7];
                w.host.noAnswerFrom(operation, in.flag());
                faulty = true;
                break;
            }
            case 8:
                w.module.detachHost();
                detached = true;
                break;
            case 9:
                attempt(problem, [&] { w.module.init(&w.host); });
                break;
            case 10: {
                // Building again costs as much as a hundred other requests:
                // rarely.
                if (in.byte() % 64 != 0) break;
                bool built = false;
                attempt(problem, [&] {
                    {
                        ddlib::CallLog::Suppress hostsOwnWork;
                        w.host.store().clearReceived();
                    }
                    w.module.buildAll();
                    built = true;
                });
                // Built on its host without a fault armed, the module is as
                // it was; otherwise it is built anew afterwards.
                rebuild = rebuild || !built || faulty || detached;
                break;
            }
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
    for (const std::string& line : wiringFaultsIn(w.host.log())) problem += line + "; ";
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

namespace {

// Writes an input that the driver reads back as the requests written (the
// encoding mirrors the reading above, request by request).
class Script {
public:
    Script& byte(uint8_t value) {
        bytes_ += static_cast<char>(value);
        return *this;
    }
    Script& u16(uint16_t value) { return byte(value & 0xff).byte(value >> 8); }
    Script& u32(uint32_t value) { return u16(value & 0xffff).u16(value >> 16); }
    Script& u64(uint64_t value) { return u32(value & 0xffffffffu).u32(value >> 32); }
    Script& integer(int32_t value) { return byte(4).u32(static_cast<uint32_t>(value)); }

    // The values of anyValue, each kind read back exactly.
    Script& empty() { return byte(0); }
    Script& intValue(int32_t value) { return byte(1).integer(value); }
    Script& floatValue(float value) { return byte(2).byte(1).u32(std::bit_cast<uint32_t>(value)); }
    Script& doubleValue(double value) { return byte(3).byte(7).u64(std::bit_cast<uint64_t>(value)); }
    Script& boolValue(bool value) { return byte(4).byte(value ? 1 : 0); }
    Script& longValue(int32_t value) { return byte(5).integer(value); }
    Script& text(const std::string& value, bool chars) {
        byte(chars ? 7 : 6).u16(static_cast<uint16_t>(value.size()));
        for (char c : value) byte(static_cast<uint8_t>(c));
        return *this;
    }

    // The requests. A value is written by `value` into the script.
    template <class Value>
    Script& fallback(Value&& value) {
        byte(1);
        value(*this);
        return *this;
    }
    // The object `id` of the description, through the operation of its kind.
    Script& calculate(int32_t id) { return byte(2).object(id).byte(static_cast<uint8_t>(std::size(kAttributeSlots))); }
    // Its validity: 0 variable, 1 method, 2 menu.
    Script& validity(int32_t id, uint8_t which) { return byte(3).object(id).byte(which); }
    // The described method at `method` (its place among the methods), with
    // one parameter naming `variable` and one whose own value `value` writes;
    // an empty script, argument 0.
    template <class Value>
    Script& run(size_t method, size_t variable, Value&& value) {
        byte(4).byte(1).u16(static_cast<uint16_t>(method));
        byte(2).byte(1).byte(1).u16(static_cast<uint16_t>(variable));  // named, a variable
        byte(0).byte(0);                                                 // unnamed, an own value
        value(*this);
        byte(0).byte(0).byte(3).byte(0).byte(0).byte(0);  // no data, no reply, item 0, no failures
        for (int i = 0; i < 4; ++i) byte(3).byte(0);      // end, edited int and long, display: 0
        byte(1).byte(0);                                  // edit confirmed, nothing refused
        return integer(0).byte(0);                        // argument 0, stop on failure
    }
    const std::string& bytes() const { return bytes_; }

private:
    Script& object(int32_t id) { return byte(1).byte(2).u16(static_cast<uint16_t>(id - 1)).byte(1).byte(1); }

    std::string bytes_;
};

// A tab that reads values, members and collections.
constexpr int32_t kTabThatReadsValues = 2693;

size_t placeOf(const std::vector<const registry::ObjectRow*>& rows, int32_t id) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->id == id) return i;
    return 0;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> fuzzSeeds() {
    using Value = std::function<void(Script&)>;
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const std::pair<const char*, Value> limits[] = {
        {"double_1e308", [](Script& s) { s.doubleValue(1e308); }},
        {"double_minus_1e20", [](Script& s) { s.doubleValue(-1e20); }},
        {"double_nan", [&](Script& s) { s.doubleValue(kNaN); }},
        {"double_infinity", [](Script& s) { s.doubleValue(std::numeric_limits<double>::infinity()); }},
        {"double_minus_infinity", [](Script& s) { s.doubleValue(-std::numeric_limits<double>::infinity()); }},
        {"double_max", [](Script& s) { s.doubleValue(std::numeric_limits<double>::max()); }},
        {"double_denormal", [](Script& s) { s.doubleValue(std::numeric_limits<double>::denorm_min()); }},
        {"double_int_max_plus_one", [](Script& s) { s.doubleValue(2147483648.0); }},
        {"float_max", [](Script& s) { s.floatValue(std::numeric_limits<float>::max()); }},
        {"float_nan", [](Script& s) { s.floatValue(std::numeric_limits<float>::quiet_NaN()); }},
        {"float_minus_infinity", [](Script& s) { s.floatValue(-std::numeric_limits<float>::infinity()); }},
        {"int_min", [](Script& s) { s.intValue(std::numeric_limits<int32_t>::min()); }},
        {"int_max", [](Script& s) { s.intValue(std::numeric_limits<int32_t>::max()); }},
        {"long_min", [](Script& s) { s.longValue(std::numeric_limits<int32_t>::min()); }},
        {"long_max", [](Script& s) { s.longValue(std::numeric_limits<int32_t>::max()); }},
        {"bool_true", [](Script& s) { s.boolValue(true); }},
        {"text_empty", [](Script& s) { s.text("", false); }},
        {"chars_empty", [](Script& s) { s.text("", true); }},
        {"text_beyond_int", [](Script& s) { s.text("-99999999999", false); }},
        {"text_longest", [](Script& s) { s.text(std::string(4096, 'x'), false); }},
        {"empty", [](Script& s) { s.empty(); }},
    };
    const std::vector<const registry::ObjectRow*> variables = rowsOf(ddKindVariable);
    const std::vector<const registry::ObjectRow*> methods = rowsOf(ddKindMethod);
    const size_t density = placeOf(variables, oid::trans1_density);
    std::vector<std::pair<std::string, std::string>> seeds;
    for (const auto& [name, value] : limits) {
        // Every variable at the limit, then (kMostRequests requests each) a
        // tab that reads values, members and collections, a variable and its
        // validity; or the generic synchronisation methods converting it.
        Script objects;
        objects.fallback(value).calculate(kTabThatReadsValues).calculate(oid::trans1_density).validity(oid::trans1_density, 0);
        seeds.emplace_back(std::string(name) + "_objects", objects.bytes());
        Script script;
        script.fallback(value);
        for (int32_t method : {oid::method_integer_sync, oid::method_integer_sync_fx, oid::method_float_sync})
            script.run(placeOf(methods, method), density, value);
        seeds.emplace_back(std::string(name) + "_methods", script.bytes());
    }
    return seeds;
}

void fuzzTearDown() {
    std::unique_ptr<World>& slot = worldSlot();
    if (!slot) return;
    ddlib::CallLog::Suppress hostsOwnWork;
    slot->host.store().clearReceived();
    slot.reset();
}

}  // namespace testsupport
