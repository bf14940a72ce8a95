#include "frame/method_run.h"

#include "core/own_exceptions.h"

namespace {

// How a body ends itself (a failed check, a message of its own): a type of
// this file alone, which runMethod's handler tells by its identity
// (caughtOwn), so that nothing a host throws from a runtime call (an int as
// much as its own error, or its own type of this name) is taken for it.
struct BodyEnds {};

}  // namespace

CStrPP MethodRun::nameOf(int32_t id) const { return self_.definition(id).getName(); }

int MethodRun::getInt(int32_t id) { return getInt(nameOf(id)); }
bool MethodRun::putInt(int32_t id, int value) { return putInt(nameOf(id), value); }
int MethodRun::getInt(const CStrPP& name) { return runtime_.getIntValue(name); }
bool MethodRun::putInt(const CStrPP& name, int value) { return runtime_.putIntValue(name, value); }
float MethodRun::getFloat(int32_t id) { return runtime_.getFloatValue(nameOf(id)); }
bool MethodRun::putFloat(int32_t id, float value) { return runtime_.putFloatValue(nameOf(id), value); }
DDLong MethodRun::getLong(int32_t id) { return runtime_.getLongValue(nameOf(id)); }
bool MethodRun::putLong(int32_t id, DDLong value) { return runtime_.putLongValue(nameOf(id), value); }
bool MethodRun::addAbortMethod(int32_t id) { return runtime_.addAbortMethod(nameOf(id)); }

void MethodRun::namedValues(std::initializer_list<NamedValue> values) {
    auto collection = std::make_unique<CVBCollection>();
    for (const NamedValue& value : values) collection->Add(CStrPP(value.name), value.value);
    runtime_.setNamedValues(collection.release());
}

void MethodRun::checkCommunication() {
    communicationFailed_ = runtime_.hasCommunicationError();
    if (communicationFailed_ && !continueOnFailure_) {
        runtime_.failMethod(0);
        throw BodyEnds{};
    }
}

void MethodRun::abortWithMessage(const CStrPP& text) {
    runtime_.abortWithMessage(text);
    throw BodyEnds{};
}

void MethodRun::readCommand(int32_t commandId) {
    runtime_.readCommand(nameOf(commandId));
    checkCommunication();
}

void MethodRun::writeCommand(int32_t commandId) {
    runtime_.writeCommand(nameOf(commandId));
    checkCommunication();
}

DDLong MethodRun::getItemId(int32_t itemId) {
    DDLong result = runtime_.getItemId(nameOf(itemId));
    checkCommunication();
    return result;
}

int MethodRun::displayMessage(const CStrPP& text) {
    int result = runtime_.displayMessage(text, 0);
    checkCommunication();
    return result;
}

int MethodRun::editVariable(const CStrPP& prompt, int32_t variableId) {
    int result = runtime_.editVariable(prompt, 0, nameOf(variableId));
    checkCommunication();
    return result;
}

void MethodRun::delayWithMessage(const CStrPP& text) {
    runtime_.delayWithMessage(1, text, 0);
    checkCommunication();
}

int runMethod(AttributeCalculation& self, int context, CDDMethod* method, int argument, bool continueOnFailure,
              AttributeCalculationHost* host, MethodBody body) {
    if (!host) return -1;
    std::unique_ptr<MethodRuntime> runtime(host->createMethodRuntime(context));
    if (!runtime) return -1;
    {
        MethodRun run(self, context, *runtime, continueOnFailure, method->getcDefinition()->getID());
        runtime->beginMethod(context, host, method->getcDefinition(), argument);
        try {
            body(run);
        } catch (const BodyEnds&) {
            // The C++ runtime matches a caught type by its name: this may be
            // the host's own BodyEnds, thrown from a runtime call, which goes
            // on to the host untouched (core/own_exceptions.h).
            if (!caughtOwn<BodyEnds>()) throw;
            runtime->abortMethod(-2);
        }
        int result = runtime->endMethod();
        runtime.reset();
        return result;
    }
}
