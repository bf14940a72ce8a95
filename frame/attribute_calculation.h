// AttributeCalculation: the object through which the host drives the device
// description. It sends each request to the object's builder, rule or method
// entry in the builder catalogue (frame/description.h), and owns the
// definition table through which every builder, rule and method body reaches
// the other objects.
#pragma once

#include "core/object_access.h"
#include "frame/attribute_calculation_interface.h"
#include "registry/object_table.h"

#include <cstdint>

class AttributeCalculation;
namespace description {
class Catalogue;
}

using registry::kObjectCount;
constexpr int32_t kTableSize = kObjectCount + 1;  // entry 0 belongs to no object

// The attribute builder of one object: fills the object and returns it.
using AttributeBuilder = CDDObject* (*)(AttributeCalculation& self, int context, CDDObject* object);
// The entry of one method: runs it and returns the runtime's result.
using MethodEntry = int (*)(AttributeCalculation& self, int context, CDDMethod* method, int argument,
                            bool continueOnFailure);

// What a wiring fault's line in the host's message log says first, after
// the module's prefix: "wiring fault (calculate attributes) for object ...".
inline constexpr char kWiringFaultText[] = "wiring fault (";

class AttributeCalculation final : public AttributeCalculationInterface, public ObjectAccess {
public:
    // A module whose description is its subsystems' builder catalogue
    // (description::catalogue()).
    AttributeCalculation();
    // A module whose description is `description`, which outlives it: a
    // test's own wiring.
    explicit AttributeCalculation(const description::Catalogue& description);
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

    // The objects, the store and the values (ObjectAccess). The definitions
    // are there after buildAll.
    ObjectStore& store() const override;
    const CDDDefinition& definition(int32_t id) const override;
    void storeDefinition(int32_t id, CDDDefinition* definition) override;
    CDDCommonVariant& readValue(int context, int32_t id, AutoDeleteList& owned) const override;
    CDDCommonVariant* readValueIfAny(int context, int32_t id, AutoDeleteList& owned) const override;

    // Builds and writes ":   0,  0 : " + text to the host's message log.
    void reportError(const char* text, const CStrPP* objectName = nullptr) const;

private:
    CDDObject* calculateAttributes(int context, CDDObject* object);
    bool calculateValidity(int context, const CDDObject* object, enumDDObjectKind kind, const char* errorText);
    // The module's answer to one request of the host, `work`: `neutral`
    // where the host gives no answer or the module's own wiring fails, the
    // wiring fault written to the host's log, naming the request and the
    // object asked for (`id`; 0 for none).
    template <class Answer, class Work>
    Answer answer(const char* request, int32_t id, Answer neutral, Work&& work);
    const description::Catalogue& catalogue() const;

    const description::Catalogue* catalogue_ = nullptr;
    AttributeCalculationHost* host_ = nullptr;
    CDDDefinition* definitionTable_[kTableSize] = {};
    bool built_ = false;
};
