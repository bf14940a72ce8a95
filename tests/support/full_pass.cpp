#include "tests/support/full_pass.h"

#include "frame/attribute_calculation.h"
#include "host/module_loader.h"
#include "registry/object_table.h"

#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer through __SANITIZE_ADDRESS__, clang through __has_feature, which
// is checked below.
#define KORVANT_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANT_HEAP_FROM_SANITIZER 1
#endif
#endif
#if defined(KORVANT_HEAP_FROM_SANITIZER)
// The sanitizers' runtime (GCC's and clang's) gives the bytes allocated and
// not yet freed; GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__linux__)
// Without a sanitizer, heap figures come from the replacement operators below, and only on Linux;
// elsewhere heapInUse answers -1 and no allocation fault can be armed.
#define KORVANT_HEAP_FROM_OPERATOR_NEW 1
#endif

#if defined(KORVANT_HEAP_FROM_OPERATOR_NEW)
// The blocks from operator new not yet deleted, over the whole process: the
// module's, the library's and the host's (the program's operator new serves
// the shared objects it loads). The other forms of new and delete end here.
namespace {
// Counts blocks, not bytes: each successful operator new adds one and each delete of a non-null
// block removes one.
std::atomic<int64_t> blocksInUse{0};
// The operator new calls still to come before the one that fails (0: none
// is to fail; -1: the fault fell).
std::atomic<int64_t> allocationsBeforeFault{0};
// What the allocation that fails throws, where not std::bad_alloc.
std::atomic<void (*)()> faultRaises{nullptr};
}  // namespace

// Default visibility keeps this definition exported even where the build hides symbols by default.
__attribute__((visibility("default"))) void* operator new(std::size_t size) {
    // The load keeps a disarmed (0) or spent (-1) counter from being decremented; fetch_sub
    // returning 1 means this call took it to 0, so just this call fails. Example: k = 3 lets two
    // calls through (3 to 2, 2 to 1) and fails the third.
    if (allocationsBeforeFault.load(std::memory_order_relaxed) > 0 &&
        allocationsBeforeFault.fetch_sub(1, std::memory_order_relaxed) == 1) {
        // Marks the fault as fallen, so clearHeapAllocationFault can report it and no later call
        // fails.
        allocationsBeforeFault.store(-1, std::memory_order_relaxed);
        // A raise function that returns falls through to std::bad_alloc.
        if (void (*raise)() = faultRaises.load(std::memory_order_relaxed)) raise();
        throw std::bad_alloc();
    }
    // malloc(0) may return null, so a zero-size request asks for one byte and still gets a
    // distinct, non-null block.
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    // Counted only after malloc succeeds, so a failed or faulted allocation leaves the count
    // unchanged.
    blocksInUse.fetch_add(1, std::memory_order_relaxed);
    return block;
}

__attribute__((visibility("default"))) void operator delete(void* block) noexcept {
    // Deleting null is allowed and was never counted.
    if (!block) return;
    blocksInUse.fetch_sub(1, std::memory_order_relaxed);
    std::free(block);
}

__attribute__((visibility("default"))) void operator delete(void* block, std::size_t) noexcept {
    ::operator delete(block);
}
#endif

namespace testsupport {

// Any kind with no case here falls out of the switch to calculateObjectAttributes.
CDDObject* calculateByKind(AttributeCalculationInterface& m, int context, CDDObject* object) {
    switch (object->getcDefinition()->getKind()) {
        case ddKindVariable: return m.calculateVariableAttributes(context, object);
        case ddKindCommand: return m.calculateCommandAttributes(context, object);
        case ddKindMenu: return m.calculateMenuAttributes(context, object);
        case ddKindEditDisplay: return m.calculateEditDisplayAttributes(context, object);
        case ddKindMethod: return m.calculateMethodAttributes(context, object);
        case ddKindRefresh: return m.calculateRefreshAttributes(context, object);
        case ddKindUnit: return m.calculateUnitAttributes(context, object);
        case ddKindWriteAsOne: return m.calculateWriteAsOneAttributes(context, object);
        case ddKindArray: return m.calculateArrayAttributes(context, object);
        case ddKindCollection: return m.calculateCollectionAttributes(context, object);
        case ddKindItemArray: return m.calculateItemArrayAttributes(context, object);
        case ddKindConnection: return m.calculateConnectionAttributes(context, object);
        case ddKindBlock: return m.calculateBlockAttributes(context, object);
        case ddKindRecord: return m.calculateRecordAttributes(context, object);
        case ddKindVariableList: return m.calculateVariableListAttributes(context, object);
        case ddKindResponseCodes: return m.calculateResponseCodesAttributes(context, object);
    }
    return m.calculateObjectAttributes(context, object);
}

std::unique_ptr<CDDObject> newObject(int32_t id, const char* name, enumDDObjectKind kind) {
    // The suppression lasts until return, so it covers both the definition and the construction of
    // the object.
    ddlib::CallLog::Suppress hostsOwnWork;
    return std::unique_ptr<CDDObject>(ddNewObjectOfKind(CDDDefinition(id, CStrPP(name), kind)));
}

// Rethrows the exception in flight. Handlers are tried in order and the first match wins, so
// runtime_error and logic_error sit before std::exception to keep their texts specific.
std::string currentException() {
    try {
        throw;
    } catch (const standin::HostError& error) {
        return std::string("HostError: ") + error.what();
    } catch (const std::bad_alloc&) {
        return "bad_alloc";
    } catch (const std::runtime_error& error) {
        return std::string("runtime_error: ") + error.what();
    } catch (const std::logic_error& error) {
        return std::string("logic_error: ") + error.what();
    } catch (const std::exception& error) {
        return std::string("exception: ") + error.what();
    } catch (int number) {
        return "int " + std::to_string(number);
    } catch (const char* text) {
        return std::string("const char*: ") + text;
    } catch (const std::string& text) {
        return "string: " + text;
    } catch (const standin::HostFault& fault) {
        return "HostFault " + std::to_string(fault.code);
    } catch (const ::HostCannotAnswer&) {
        return "HostCannotAnswer";
    } catch (const ::WiringFault& fault) {
        return "WiringFault " + std::to_string(fault.code);
    } catch (const ::BodyEnds&) {
        return "BodyEnds";
    } catch (...) {
        return "other";
    }
}

namespace {

// Ends a pass early (see fullPass's `stop`).
struct PassStopped {};

// Runs the operations of one pass: an exception that leaves one is noted and
// the pass goes on, unless the pass is to stop after it.
class PassRunner {
public:
    // Holds references only; outcome, host and stop must outlive the runner.
    PassRunner(PassOutcome& outcome, const standin::StandInHost& host, const std::function<bool()>& stop)
        : outcome_(outcome), host_(host), stop_(stop) {}
    // `name` and `kind` say what the operation is (PassOutcome::operations).
    template <class Operation>
    void operator()(const char* name, enumDDObjectKind kind, Operation&& operation) {
        // The start point is recorded before the operation runs, so the entry exists even when the
        // operation throws or stops the pass.
        outcome_.operations.push_back({static_cast<int64_t>(host_.calls().size()), ddlib::Allocations::count(), name, kind});
        try {
            operation();
        } catch (...) {
            outcome_.caught.push_back(currentException());
        }
        // Checked only after the exception was recorded; an empty std::function counts as false.
        // PassStopped unwinds runPass up to fullPass.
        if (stop_ && stop_()) throw PassStopped{};
    }

private:
    PassOutcome& outcome_;
    const standin::StandInHost& host_;
    const std::function<bool()>& stop_;
};

using Validity = bool (AttributeCalculationInterface::*)(int, const CDDObject*);

// Where no row has the kind, row 0 is answered, whatever its kind.
const registry::ObjectRow& firstOf(enumDDObjectKind kind) {
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (row.kind == kind) return row;
    return registry::kObjectTable[0];
}

void runPass(AttributeCalculationInterface& module, standin::StandInHost& host, bool dumps, PassOutcome& outcome,
             PassRunner& attempt) {
    attempt("init and buildAll", ddKindVariable, [&] {
        module.init(&host);
        module.buildAll();
    });
    // Every method, and one the description does not have: first, so that a
    // fault on a runtime call falls early in the pass.
    auto execute = [&](int32_t id, const char* name) {
        std::unique_ptr<CDDObject> method = newObject(id, name, ddKindMethod);
        // -100 stays when executeMethod throws, so every method still adds exactly one entry to
        // results.
        int result = -100;
        attempt("executeMethod", ddKindMethod, [&] { result = module.executeMethod(kPassContext, static_cast<CDDMethod*>(method.get()), 0, false); });
        outcome.results.push_back(result);
    };
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (row.kind == ddKindMethod) execute(row.id, row.name);
    execute(0, "no_method");
    for (const registry::ObjectRow& row : registry::kObjectTable) {
        std::unique_ptr<CDDObject> object = newObject(row.id, row.name, row.kind);
        attempt("calculate...Attributes", row.kind, [&] {
            // The module must hand back the object it was given; another pointer is recorded among
            // the caught texts, so two passes compare on it.
            if (calculateByKind(module, kPassContext, object.get()) != object.get())
                outcome.caught.push_back("another object returned");
            // Without dumps the fill still runs; only the hash of its dump is skipped.
            if (!dumps) return;
            ddlib::CallLog::Suppress hostsOwnWork;
            std::string dump;
            object->writeJson(dump);
            // Equal dumps always hash equal, so differing hashes prove the dumps differ.
            outcome.filled.push_back(std::hash<std::string>{}(dump));
        });
    }
    struct NamedValidity {
        Validity validity;
        const char* name;
    };
    // Only these three kinds have a validity question; rows of other kinds are skipped below.
    const std::map<enumDDObjectKind, NamedValidity> validities = {
        {ddKindVariable, {&AttributeCalculationInterface::calculateVariableValidity, "calculateVariableValidity"}},
        {ddKindMethod, {&AttributeCalculationInterface::calculateMethodValidity, "calculateMethodValidity"}},
        {ddKindMenu, {&AttributeCalculationInterface::calculateMenuValidity, "calculateMenuValidity"}}};
    auto ask = [&](Validity validity, const registry::ObjectRow& row, const char* name) {
        std::unique_ptr<CDDObject> object = newObject(row.id, row.name, row.kind);
        // false stays when the question throws, so each question still adds one entry.
        bool valid = false;
        attempt(name, row.kind, [&] { valid = (module.*validity)(kPassContext, object.get()); });
        outcome.validity.push_back(valid);
    };
    for (const registry::ObjectRow& row : registry::kObjectTable) {
        auto validity = validities.find(row.kind);
        if (validity != validities.end()) ask(validity->second.validity, row, validity->second.name);
    }
    // The questions a host may ask in error, which the module answers and
    // writes to the host's log: each validity of an object of another kind.
    for (const auto& [asked, of] : {std::pair{ddKindVariable, ddKindMethod}, std::pair{ddKindMethod, ddKindMenu},
                                    std::pair{ddKindMenu, ddKindVariable}})
        ask(validities.at(asked).validity, firstOf(of), validities.at(asked).name);
}

}  // namespace

PassOutcome fullPass(AttributeCalculationInterface& module, standin::StandInHost& host, bool dumps,
                     const std::function<bool()>& stop) {
    PassOutcome outcome;
    {
        // Resetting the host is the host's own work and is kept out of the call log; the scope
        // closes before the pass, so module calls are logged.
        ddlib::CallLog::Suppress hostsOwnWork;
        host.store().clearReceived();
        host.log().clear();
        host.script().clearDataSet();
    }
    PassRunner attempt(outcome, host, stop);
    try {
        runPass(module, host, dumps, outcome, attempt);
    } catch (const PassStopped&) {
        outcome.stopped = true;
    }
    // Read even after an early stop; the log was cleared at the start, so it holds only this
    // pass's lines.
    outcome.wiringFaults = wiringFaultsIn(host.log());
    return outcome;
}

std::vector<std::string> wiringFaultsIn(const standin::StandInLog& log) {
    std::vector<std::string> faults;
    for (const std::string& line : log.messages())
        if (line.find(kWiringFaultText) != std::string::npos) faults.push_back(line);
    return faults;
}

// Bytes under a sanitizer, blocks otherwise, so readings compare only within one build.
int64_t heapInUse() {
#if defined(KORVANT_HEAP_FROM_SANITIZER)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#elif defined(KORVANT_HEAP_FROM_OPERATOR_NEW)
    return blocksInUse.load(std::memory_order_relaxed);
#else
    return -1;
#endif
}

bool failHeapAllocationAt(int64_t k, void (*raise)()) {
#if defined(KORVANT_HEAP_FROM_OPERATOR_NEW)
    // raise is stored before the count is armed, so the failing allocation finds it.
    faultRaises.store(raise, std::memory_order_relaxed);
    // A k of 0 or below disarms the fault.
    allocationsBeforeFault.store(k > 0 ? k : 0, std::memory_order_relaxed);
    return true;
#else
    (void)k;
    (void)raise;
    return false;
#endif
}

bool clearHeapAllocationFault() {
#if defined(KORVANT_HEAP_FROM_OPERATOR_NEW)
    // True only when the armed allocation actually failed (-1); a count not yet reached answers
    // false. Either way the fault is disarmed.
    return allocationsBeforeFault.exchange(0, std::memory_order_relaxed) == -1;
#else
    return false;
#endif
}

std::unique_ptr<AttributeCalculationInterface> newModule(const std::string& modulePath) {
#if defined(_WIN32)
    (void)modulePath;
    // On Windows the AttributeCalculation linked into the test is used and modulePath is ignored.
    return std::make_unique<AttributeCalculation>();
#else
    // One loader per path, kept for the process; a later call with the same path reuses it and is
    // not loaded again.
    static std::map<std::string, std::unique_ptr<standin::ModuleLoader>> loaders;
    std::unique_ptr<standin::ModuleLoader>& loader = loaders[modulePath];
    if (!loader) loader = std::make_unique<standin::ModuleLoader>(modulePath);
    // Wrapped in unique_ptr, so the caller owns and deletes the returned module.
    return std::unique_ptr<AttributeCalculationInterface>(loader->getAttributeCalculation());
#endif
}

}  // namespace testsupport
