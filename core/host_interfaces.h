// The host's interfaces as the module calls them. The host implements them;
// the order of the virtual operations is part of the contract with the host
// and never changes. Names and texts are CStrPP by constant reference;
// integers are 32-bit signed, the "long" ones the library's long (DDLong).
#pragma once

#include "platform/ddlib/ddlib.h"

#include <cstdint>

class MethodRuntime;
class ObjectStore;
class MessageLog;

class AttributeCalculationHost {
public:
    virtual ~AttributeCalculationHost() = default;
    // A new runtime for one method run; the caller owns and deletes it.
    virtual MethodRuntime* createMethodRuntime(int context) = 0;
    // The host's store and log; never released by the module.
    virtual ObjectStore* getObjectStore() = 0;
    virtual MessageLog* getMessageLog() = 0;
};

class ObjectStore {
public:
    virtual ~ObjectStore() = default;
    // Hand-over: the store copies what it keeps; the caller deletes its own
    // objects right after the call.
    virtual void addObject(CDDObject* object) = 0;
    virtual void putTransactionRequest(CDDTransactionRef* transaction, CDDDefinitionSet* variables) = 0;
    virtual void putTransactionReply(CDDTransactionRef* transaction, CDDDefinitionSet* variables) = 0;
    virtual void putVariableDependents(const CDDDefinition* variable, CDDDefinitionSet* dependents) = 0;
    // Queries: each result is new and the caller's.
    virtual CDDBlock* getBlock(int context, const CDDDefinition* block) = 0;
    virtual CDDCollection* getCollection(int context, const CDDDefinition* collection) = 0;
    virtual CDDObject* getCollectionMember(int context, CDDCollection* collection, CStrPP memberName) = 0;
    virtual CDDCommonVariant* getVariableValue(int context, const CDDDefinition* variable) = 0;
};

class MessageLog {
public:
    virtual ~MessageLog() = default;
    virtual void writeMessage(const CStrPP& text) = 0;
};

// One method run; deleted by the caller through the virtual destructor.
class MethodRuntime {
public:
    virtual ~MethodRuntime() = default;
    virtual void beginMethod(int context, AttributeCalculationHost* host, const CDDDefinition* method,
                             int argument) = 0;
    // Takes over the collection, also where the call throws.
    virtual void setNamedValues(CVBCollection* values) = 0;
    virtual int endMethod() = 0;
    virtual void abortMethod(int code) = 0;
    virtual bool hasCommunicationError() = 0;
    virtual void abortWithMessage(const CStrPP& text) = 0;
    virtual void failMethod(int code) = 0;
    virtual int displayMessage(const CStrPP& text, int flags) = 0;
    virtual bool addAbortMethod(const CStrPP& methodName) = 0;
    virtual void putMessage(const CStrPP& text, int flags) = 0;
    virtual void delayWithMessage(int seconds, const CStrPP& text, int flags) = 0;
    virtual bool putFloatValue(const CStrPP& name, float value) = 0;
    virtual float getFloatValue(const CStrPP& name) = 0;
    virtual int editVariable(const CStrPP& prompt, int flags, const CStrPP& name) = 0;
    virtual bool putIntValue(const CStrPP& name, int value) = 0;
    virtual int getEditedIntValue() = 0;
    virtual int getIntValue(const CStrPP& name) = 0;
    virtual CStrPP formatIntValue(int value) = 0;
    virtual bool putLongValue(const CStrPP& name, DDLong value) = 0;
    virtual DDLong getEditedLongValue() = 0;
    virtual DDLong getLongValue(const CStrPP& name) = 0;
    virtual void saveValues() = 0;
    virtual DDLong getItemId(const CStrPP& name) = 0;
    virtual void readCommand(const CStrPP& commandName) = 0;
    virtual void writeCommand(const CStrPP& commandName) = 0;
};
