// The run protocol that every method body follows: a runtime of its own from
// the host, beginMethod, the statements in a block that catches what a body
// throws to end itself (abortMethod(-2) then; a type of the protocol's own,
// told by its identity from any type of the host's, whatever its name),
// endMethod, whose result is the method's, and the runtime deleted. After
// every call that reaches the device or the user the body asks for a
// communication error and, unless it is to continue on failure, fails the
// method and ends itself.
#pragma once

#include "frame/attribute_calculation.h"

#include <initializer_list>
#include <memory>

// A local value of a method body, as the runtime receives it before a message.
struct NamedValue {
    const char* name;
    CDDCommonVariant value;
};

class MethodRun {
public:
    MethodRun(AttributeCalculation& self, int context, MethodRuntime& runtime, bool continueOnFailure,
              int32_t method = 0)
        : self_(self), context_(context), runtime_(runtime), continueOnFailure_(continueOnFailure), method_(method) {}

    AttributeCalculation& self() const { return self_; }
    int context() const { return context_; }
    // The identifier of the method that runs (0 where the run names none).
    int32_t method() const { return method_; }
    MethodRuntime& runtime() const { return runtime_; }
    AutoDeleteList& owned() { return owned_; }
    // The item name of object `id`, from its definition.
    CStrPP nameOf(int32_t id) const;

    // The named values of the data set, by object identifier: each is one
    // call of the runtime with the object's item name. A put answers whether
    // the runtime took the value. An integer can also be named by an item
    // name that the body took once from nameOf and uses again.
    int getInt(int32_t id);
    bool putInt(int32_t id, int value);
    int getInt(const CStrPP& name);
    bool putInt(const CStrPP& name, int value);
    float getFloat(int32_t id);
    bool putFloat(int32_t id, float value);
    DDLong getLong(int32_t id);
    bool putLong(int32_t id, DDLong value);
    // Registers method `id` to run when this run is aborted (addAbortMethod).
    bool addAbortMethod(int32_t id);

    // Calls that reach the device or the user, each followed by the check.
    void readCommand(int32_t commandId);
    void writeCommand(int32_t commandId);
    DDLong getItemId(int32_t itemId);
    int displayMessage(const CStrPP& text);
    int editVariable(const CStrPP& prompt, int32_t variableId);
    void delayWithMessage(const CStrPP& text);

    // Hands the runtime the body's local values (setNamedValues): a new
    // collection, which the runtime takes over, with the pairs in the order
    // given. An empty list is an empty collection, which is not none.
    void namedValues(std::initializer_list<NamedValue> values);

    // Asks for a communication error; on one, unless the run continues on
    // failure, calls failMethod(0) and ends the body.
    void checkCommunication();
    // Whether the last check found a communication error (the body sees one
    // only when it continues on failure).
    bool communicationFailed() const { return communicationFailed_; }
    // Ends the body with a message of its own.
    [[noreturn]] void abortWithMessage(const CStrPP& text);

private:
    AttributeCalculation& self_;
    int context_;
    MethodRuntime& runtime_;
    bool continueOnFailure_;
    int32_t method_;
    bool communicationFailed_ = false;
    AutoDeleteList owned_;
};

using MethodBody = void (*)(MethodRun& run);

// Runs one method: returns endMethod's result, or -1 when the host gives no
// runtime. Any exception but the body's own end (an int a host throws too)
// passes on, the runtime deleted on the way.
int runMethod(AttributeCalculation& self, int context, CDDMethod* method, int argument, bool continueOnFailure,
              AttributeCalculationHost* host, MethodBody body);
