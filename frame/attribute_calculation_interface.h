// What the host knows of the attribute-calculation object: a virtual
// destructor and 26 operations in a fixed order. The eighteen
// calculate...Attributes slots behave alike; the host decides which slot it
// calls for which kind of object. One object serves one thread at a time:
// buildAll above all must not run on two threads at once, nor beside another
// request (docs/reliability.md).
#pragma once

#include "core/host_interfaces.h"

class AttributeCalculationInterface {
public:
    virtual ~AttributeCalculationInterface() = default;                                 // 0
    virtual void init(AttributeCalculationHost* host) = 0;                               // 1
    virtual bool isValid() = 0;                                                           // 2
    virtual void detachHost() = 0;                                                        // 3
    virtual void buildAll() = 0;                                                          // 4
    virtual CDDObject* calculateVariableAttributes(int context, CDDObject* object) = 0;  // 5
    virtual CDDObject* calculateCommandAttributes(int context, CDDObject* object) = 0;   // 6
    virtual CDDObject* calculateMenuAttributes(int context, CDDObject* object) = 0;      // 7
    virtual CDDObject* calculateEditDisplayAttributes(int context, CDDObject* object) = 0;  // 8
    virtual CDDObject* calculateMethodAttributes(int context, CDDObject* object) = 0;    // 9
    virtual CDDObject* calculateRefreshAttributes(int context, CDDObject* object) = 0;   // 10
    virtual CDDObject* calculateUnitAttributes(int context, CDDObject* object) = 0;      // 11
    virtual CDDObject* calculateWriteAsOneAttributes(int context, CDDObject* object) = 0;  // 12
    virtual CDDObject* calculateArrayAttributes(int context, CDDObject* object) = 0;     // 13
    virtual bool calculateMenuValidity(int context, const CDDObject* object) = 0;        // 14
    virtual CDDObject* calculateCollectionAttributes(int context, CDDObject* object) = 0;  // 15
    virtual bool calculateMethodValidity(int context, const CDDObject* object) = 0;      // 16
    virtual int executeMethod(int context, CDDMethod* method, int argument,
                              bool continueOnFailure) = 0;                                // 17
    virtual CDDObject* calculateItemArrayAttributes(int context, CDDObject* object) = 0;  // 18
    virtual CDDObject* calculateConnectionAttributes(int context, CDDObject* object) = 0;  // 19
    virtual CDDObject* calculateBlockAttributes(int context, CDDObject* object) = 0;     // 20
    virtual CDDObject* calculateRecordAttributes(int context, CDDObject* object) = 0;    // 21
    virtual CDDObject* calculateVariableListAttributes(int context, CDDObject* object) = 0;  // 22
    virtual bool calculateVariableValidity(int context, const CDDObject* object) = 0;    // 23
    virtual CDDObject* calculateResponseCodesAttributes(int context, CDDObject* object) = 0;  // 24
    virtual CDDObject* calculateObjectAttributes(int context, CDDObject* object) = 0;    // 25
    virtual CDDObject* calculateMoreObjectAttributes(int context, CDDObject* object) = 0;  // 26
};
