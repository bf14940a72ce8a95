// A full pass over the module as a host makes it: buildAll, every method
// run, every object of the description filled through the operation of its
// kind, every validity question asked; and the requests a host may make in
// error (a validity question of an object of another kind, a method the
// description does not have), which the module writes to the host's log. The pass goes on after an operation that
// throws, as a host that catches the failure and carries on would, and
// keeps what each operation answered so that two passes can be compared.
// The reliability sweep and the fuzz target share it; it needs no test
// framework.
#pragma once

#include "frame/attribute_calculation_interface.h"
#include "host/stand_in_host.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The eighteen calculate...Attributes operations of the interface.
using AttributeSlot = CDDObject* (AttributeCalculationInterface::*)(int, CDDObject*);
constexpr AttributeSlot kAttributeSlots[] = {
    &AttributeCalculationInterface::calculateVariableAttributes,
    &AttributeCalculationInterface::calculateCommandAttributes,
    &AttributeCalculationInterface::calculateMenuAttributes,
    &AttributeCalculationInterface::calculateEditDisplayAttributes,
    &AttributeCalculationInterface::calculateMethodAttributes,
    &AttributeCalculationInterface::calculateRefreshAttributes,
    &AttributeCalculationInterface::calculateUnitAttributes,
    &AttributeCalculationInterface::calculateWriteAsOneAttributes,
    &AttributeCalculationInterface::calculateArrayAttributes,
    &AttributeCalculationInterface::calculateCollectionAttributes,
    &AttributeCalculationInterface::calculateItemArrayAttributes,
    &AttributeCalculationInterface::calculateConnectionAttributes,
    &AttributeCalculationInterface::calculateBlockAttributes,
    &AttributeCalculationInterface::calculateRecordAttributes,
    &AttributeCalculationInterface::calculateVariableListAttributes,
    &AttributeCalculationInterface::calculateResponseCodesAttributes,
    &AttributeCalculationInterface::calculateObjectAttributes,
    &AttributeCalculationInterface::calculateMoreObjectAttributes,
};

// The context every operation of a pass passes on.
constexpr int kPassContext = 1;

// Fills `object` through the module's operation of the object's kind
// (calculateVariableAttributes for a variable, ...), as a host does.
CDDObject* calculateByKind(AttributeCalculationInterface& module, int context, CDDObject* object);

// A new library object for `id` of `kind` named `name`, made as the host's own
// work (no construction fault falls on it).
std::unique_ptr<CDDObject> newObject(int32_t id, const char* name, enumDDObjectKind kind);

// What the operations of one pass answered, in order.
struct PassOutcome {
    // Each filled object's dump, hashed, in identifier order.
    std::vector<size_t> filled;
    // Variable, method and menu validity of every object of those kinds.
    std::vector<bool> validity;
    // executeMethod's result for every method.
    std::vector<int> results;
    // Every exception that reached the pass, in order, in words
    // (currentException).
    std::vector<std::string> caught;
    // Whether the pass ended early (see fullPass).
    bool stopped = false;
    // The wiring faults the pass met, as the host's log received them: none
    // where the module is wired right (wiringFaultsIn).
    std::vector<std::string> wiringFaults;
    // Where each operation of the pass began: the host calls counted and the
    // library constructions made before it, the operation and the kind of
    // object it was asked for (the method kind for executeMethod, none for
    // init and buildAll).
    struct Operation {
        int64_t calls = 0;
        int64_t constructions = 0;
        const char* name = "";
        enumDDObjectKind kind = ddKindVariable;
    };
    std::vector<Operation> operations;

    bool operator==(const PassOutcome& other) const {
        return filled == other.filled && validity == other.validity && results == other.results &&
               caught == other.caught;
    }
};

// The exception being handled, in words: "HostError: what", "bad_alloc",
// "runtime_error: what" (a std::runtime_error of no other kind named here),
// "logic_error: what", "exception: what" (another std::exception), "int N",
// "const char*: text", "string: text", "HostFault N", the host's
// "HostCannotAnswer", "WiringFault N" and "BodyEnds" (standin::Fault), or
// "other". Called inside a handler only.
std::string currentException();

// Every kind of exception the stand-in host throws at the module on request,
// in the order the reliability sweep takes them in turn, with how
// currentException() begins for each: the host's own error, the standard
// library's, plain values, and the host's types named as the module's own
// exceptions (HostCannotAnswer, WiringFault, BodyEnds). A host may throw
// anything; the module must take none of it for an exception of its own.
struct ThrownKind {
    standin::Fault fault;
    const char* caughtAs;
};
inline constexpr ThrownKind kThrownKinds[] = {{standin::Fault::Throws, "HostError: "},
                                              {standin::Fault::ThrowsInt, "int "},
                                              {standin::Fault::ThrowsRuntimeError, "runtime_error: "},
                                              {standin::Fault::ThrowsLogicError, "logic_error: "},
                                              {standin::Fault::ThrowsCString, "const char*: "},
                                              {standin::Fault::ThrowsString, "string: "},
                                              {standin::Fault::ThrowsBadAlloc, "bad_alloc"},
                                              {standin::Fault::ThrowsStruct, "HostFault "},
                                              {standin::Fault::ThrowsHostCannotAnswer, "HostCannotAnswer"},
                                              {standin::Fault::ThrowsWiringFault, "WiringFault "},
                                              {standin::Fault::ThrowsBodyEnds, "BodyEnds"}};

// The lines of the host's log that report a wiring fault of the module
// (frame/attribute_calculation.h, kWiringFaultText): a builder, rule or
// method body reached with an object its table lacks, which the module
// answers as for a host that gives no answer.
std::vector<std::string> wiringFaultsIn(const standin::StandInLog& log);

// One full pass on `module`, initialised on `host` (init is part of the pass),
// from a fresh host: nothing received, nothing logged, an empty data set.
// Without `dumps` the outcome's `filled` stays empty (a faster pass). Where
// `stop` is given, the pass ends after the first operation after which it
// answers true.
PassOutcome fullPass(AttributeCalculationInterface& module, standin::StandInHost& host, bool dumps = true,
                     const std::function<bool()>& stop = {});

// What the process holds from the heap now: the bytes allocated and not freed
// under the sanitizers, the blocks from operator new and not deleted in the
// other builds on Linux; -1 where it cannot be known. Two readings around
// work that should leave nothing behind are equal.
int64_t heapInUse();

// Makes the k-th operator new from now (1 = the next) throw std::bad_alloc,
// over the whole process (module, library, host), as where memory runs out;
// 0 makes none fail. Where `raise` is given, the allocation that fails calls
// it instead, to throw whatever it throws. False where the test program
// cannot: under the sanitizers (their operator new reports and ends the
// process instead) and off Linux.
bool failHeapAllocationAt(int64_t k, void (*raise)() = nullptr);
// Makes none fail; whether the fault fell.
bool clearHeapAllocationFault();

// A new module: through the built module's export GetAttributeCalculation,
// as a host loads it, where the platform can load it here; otherwise the
// module's AttributeCalculation linked in. The loader stays loaded for the
// process.
std::unique_ptr<AttributeCalculationInterface> newModule(const std::string& modulePath);

}  // namespace testsupport
