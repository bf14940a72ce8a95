// AttributeCalculation: the object through which the host drives the device
// description. It owns the builder table and the definition table through
// which every builder, rule and method body reaches the other objects.
#pragma once

#include "frame/attribute_calculation_interface.h"
#include "frame/auto_delete_list.h"
#include "registry/object_table.h"

#include <cstdint>

class AttributeCalculation;

using registry::kObjectCount;
constexpr int32_t kTableSize = kObjectCount + 1;  // entry 0 belongs to no object

// The attribute builder of one object: fills the object and returns it.
using AttributeBuilder = CDDObject* (*)(AttributeCalculation& self, int context, CDDObject* object);
// The entry of one method: runs it and returns the runtime's result.
using MethodEntry = int (*)(AttributeCalculation& self, int context, CDDMethod* method, int argument,
                            bool continueOnFailure);

// Raised inside the module when the host gives no answer where it must give
// an object (no host, no store, no value); the operation the host called
// catches it and answers neutrally. The host's own exceptions pass through.
struct HostCannotAnswer {};

// What a builder does where the host gives no value or no collection: stop
// (HostCannotAnswer; the object stays unfinished), or go on without it (a
// comparison whose value is missing fails, a member item whose collection is
// missing is one whose member the host cannot find).
enum class NoAnswer : uint8_t { Stops, GoesOn };

class AttributeCalculation : public AttributeCalculationInterface {
public:
    AttributeCalculation();
    ~AttributeCalculation() override;
    AttributeCalculation(const AttributeCalculation&) = delete;
    AttributeCalculation& operator=(const AttributeCalculation&) = delete;

    void init(AttributeCalculationHost* host) override;
    bool isValid() override;
    void detachHost() override;
    void buildAll() override;

    CDDObject* calculateVariableAttributes(int context, CDDObject* object) override;
    CDDObject* calculateCommandAttributes(int context, CDDObject* object) override;
    CDDObject* calculateMenuAttributes(int context, CDDObject* object) override;
    CDDObject* calculateEditDisplayAttributes(int context, CDDObject* object) override;
    CDDObject* calculateMethodAttributes(int context, CDDObject* object) override;
    CDDObject* calculateRefreshAttributes(int context, CDDObject* object) override;
    CDDObject* calculateUnitAttributes(int context, CDDObject* object) override;
    CDDObject* calculateWriteAsOneAttributes(int context, CDDObject* object) override;
    CDDObject* calculateArrayAttributes(int context, CDDObject* object) override;
    bool calculateMenuValidity(int context, const CDDObject* object) override;
    CDDObject* calculateCollectionAttributes(int context, CDDObject* object) override;
    bool calculateMethodValidity(int context, const CDDObject* object) override;
    int executeMethod(int context, CDDMethod* method, int argument, bool continueOnFailure) override;
    CDDObject* calculateItemArrayAttributes(int context, CDDObject* object) override;
    CDDObject* calculateConnectionAttributes(int context, CDDObject* object) override;
    CDDObject* calculateBlockAttributes(int context, CDDObject* object) override;
    CDDObject* calculateRecordAttributes(int context, CDDObject* object) override;
    CDDObject* calculateVariableListAttributes(int context, CDDObject* object) override;
    bool calculateVariableValidity(int context, const CDDObject* object) override;
    CDDObject* calculateResponseCodesAttributes(int context, CDDObject* object) override;
    CDDObject* calculateObjectAttributes(int context, CDDObject* object) override;
    CDDObject* calculateMoreObjectAttributes(int context, CDDObject* object) override;

    // --- For the module's own code -----------------------------------------

    // The host as init stored it (null before init and after detachHost).
    AttributeCalculationHost* host() const { return host_; }
    // The host's store and log, asked anew on every call; HostCannotAnswer
    // when there is no host or it gives none.
    ObjectStore& store() const;
    MessageLog& messageLog() const;
    // The definition of object `id` (1 to 2864) after buildAll.
    const CDDDefinition& definition(int32_t id) const;
    // Stores the definition of object `id`, deleting one it replaces.
    void storeDefinition(int32_t id, CDDDefinition* definition);
    bool isBuilt() const { return built_; }
    // The builder table entry of `id`, null where there is none.
    AttributeBuilder builder(int32_t id) const;

    // The current value of variable `id`, read from the host and owned by
    // `owned` (every mention of a variable is a read of its own).
    CDDCommonVariant& readValue(int context, int32_t id, AutoDeleteList& owned) const;
    // The same read, null where the host gives no value.
    CDDCommonVariant* readValueIfAny(int context, int32_t id, AutoDeleteList& owned) const;

    // Builds and writes ":   0,  0 : " + text to the host's message log.
    void reportError(const char* text, const CStrPP* objectName = nullptr) const;

private:
    CDDObject* calculateAttributes(int context, CDDObject* object);
    bool calculateValidity(int context, const CDDObject* object, enumDDObjectKind kind, const char* errorText);
    void fillBuilderTable();
    void afterInit();
    void registerAll();

    AttributeCalculationHost* host_ = nullptr;
    AttributeBuilder builderTable_[kTableSize] = {};
    CDDDefinition* definitionTable_[kTableSize] = {};
    bool built_ = false;
};
