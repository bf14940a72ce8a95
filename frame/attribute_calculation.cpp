#include "frame/attribute_calculation.h"

#include "frame/description.h"
#include "handover/handover.h"
#include "registry/object_table.h"
#include "registry/registration.h"
#include "validity/validity.h"

#include <memory>
#include <string>

namespace {

constexpr const char kErrorPrefix[] = ":   0,  0 : ";

int32_t identifierOf(const CDDObject* object) {
    const CDDDefinition* definition = object->getcDefinition();
    return definition ? definition->getID() : -1;
}

// Writes a wiring fault that ended `request` (for object `id`; 0 for none)
// to the host's log. Out of line, so that each request's answer holds no
// copy of the text's making.
void reportWiringFault(const AttributeCalculation& calculation, const char* request, int32_t id, const char* fault) {
    std::string text = kWiringFaultText;
    text.append(request).append(")");
    if (id) text.append(" for object ").append(registry::objectInWords(id));
    text.append(": ").append(fault);
    calculation.reportError(text.c_str());
}

}  // namespace

AttributeCalculation::AttributeCalculation() = default;

AttributeCalculation::AttributeCalculation(const description::Catalogue& description) : catalogue_(&description) {}

AttributeCalculation::~AttributeCalculation() {
    for (CDDDefinition*& definition : definitionTable_) {
        delete definition;
        definition = nullptr;
    }
    host_ = nullptr;
}

// The builders, rules and method entries stay in the builder catalogue, made
// once per process: every request looks its object up there.
void AttributeCalculation::init(AttributeCalculationHost* host) { host_ = host; }

const description::Catalogue& AttributeCalculation::catalogue() const {
    return catalogue_ ? *catalogue_ : description::catalogue();
}

// Every request of the host ends here, so that no exception of the module's
// own reaches the host: a host that gives no answer ends the request
// quietly; a wiring fault ends it the same way but is no state of the host's,
// so it goes to the host's log, where an integrator sees it and where the
// tests fail on it. Whatever else ends the request (the host's exception of
// any type and name, the library's bad_alloc) passes on to the host.
template <class Answer, class Work>
Answer AttributeCalculation::answer(const char* request, int32_t id, Answer neutral, Work&& work) {
    Answer answered = neutral;
    const OwnException ended = catchOwnExceptions([&] { answered = work(); },
                                                  [&](const char* fault) { reportWiringFault(*this, request, id, fault); });
    return ended == OwnException::None ? answered : neutral;
}

bool AttributeCalculation::isValid() { return true; }

void AttributeCalculation::detachHost() { host_ = nullptr; }

void AttributeCalculation::buildAll() {
    // Without a host there is no one to announce the objects to. A host
    // without a store cannot take the description; what was registered
    // before stays with this object until it is destroyed.
    if (!host_) return;
    answer("build all", 0, false, [&] {
        registry::registerAll(*this);
        built_ = true;
        handover::registerTransactionVariables(*this, catalogue().transactions());
        handover::registerVariableDependents(*this, description::dependentsTable());
        return true;
    });
}

// --- Attributes ------------------------------------------------------------

CDDObject* AttributeCalculation::calculateAttributes(int context, CDDObject* object) {
    if (!object) return object;
    int32_t id = identifierOf(object);
    // A negative identifier, one outside the description, or a request the
    // object is not ready for leaves the object as it is.
    if (!registry::isObjectId(id) || !host_ || !built_) return object;
    return answer("calculate attributes", id, object, [&] {
        AttributeBuilder build = catalogue().builderOf(id);
        return build ? build(*this, context, object) : object;
    });
}

CDDObject* AttributeCalculation::calculateVariableAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateCommandAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateMenuAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateEditDisplayAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateMethodAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateRefreshAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateUnitAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateWriteAsOneAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateArrayAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateCollectionAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateItemArrayAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateConnectionAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateBlockAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateRecordAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateVariableListAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateResponseCodesAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateObjectAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }
CDDObject* AttributeCalculation::calculateMoreObjectAttributes(int c, CDDObject* o) { return calculateAttributes(c, o); }

// --- Validity --------------------------------------------------------------

bool AttributeCalculation::calculateValidity(int context, const CDDObject* object, enumDDObjectKind kind,
                                             const char* errorText) {
    if (!object) return false;
    int32_t id = identifierOf(object);
    if (id < 0 || !host_ || !built_) return false;
    return answer("calculate validity", id, false, [&] {
        if (!registry::isOfKind(id, kind)) {
            CStrPP name = object->getcDefinition()->getName();
            reportError(errorText, &name);
            return false;
        }
        return validity::evaluate(*this, context, catalogue().ruleOf(id));
    });
}

bool AttributeCalculation::calculateVariableValidity(int context, const CDDObject* object) {
    return calculateValidity(context, object, ddKindVariable,
                             "illegal object ID (calculate Variable validity) for object ");
}

bool AttributeCalculation::calculateMethodValidity(int context, const CDDObject* object) {
    return calculateValidity(context, object, ddKindMethod, "illegal object ID (calculate Method validity) for object ");
}

bool AttributeCalculation::calculateMenuValidity(int context, const CDDObject* object) {
    return calculateValidity(context, object, ddKindMenu, "illegal object ID (calculate Menu validity) for object ");
}

// --- Methods ---------------------------------------------------------------

int AttributeCalculation::executeMethod(int context, CDDMethod* method, int argument, bool continueOnFailure) {
    if (!method) return -1;
    int32_t id = identifierOf(method);
    if (id < 0 || !host_ || !built_) return -1;
    return answer("execute", id, -1, [&] {
        MethodEntry entry = registry::isObjectId(id) ? catalogue().methodOf(id) : nullptr;
        if (!entry) {
            reportError("illegal method ID (execute)");
            return -1;
        }
        return entry(*this, context, method, argument, continueOnFailure);
    });
}

// --- The store, the definitions and the values ------------------------------

ObjectStore& AttributeCalculation::store() const {
    ObjectStore* store = host_ ? host_->getObjectStore() : nullptr;
    if (!store) raiseHostCannotAnswer();
    return *store;
}

const CDDDefinition& AttributeCalculation::definition(int32_t id) const {
    const CDDDefinition* definition = registry::isObjectId(id) ? definitionTable_[id] : nullptr;
    if (!definition) raiseHostCannotAnswer();
    return *definition;
}

void AttributeCalculation::storeDefinition(int32_t id, CDDDefinition* definition) {
    if (!registry::isObjectId(id)) {
        delete definition;
        return;
    }
    delete definitionTable_[id];
    definitionTable_[id] = definition;
}

CDDCommonVariant& AttributeCalculation::readValue(int context, int32_t id, AutoDeleteList& owned) const {
    CDDCommonVariant* value = readValueIfAny(context, id, owned);
    if (!value) raiseHostCannotAnswer();
    return *value;
}

CDDCommonVariant* AttributeCalculation::readValueIfAny(int context, int32_t id, AutoDeleteList& owned) const {
    const CDDDefinition& variable = definition(id);
    return owned.add(store().getVariableValue(context, &variable));
}

void AttributeCalculation::reportError(const char* text, const CStrPP* objectName) const {
    CStrPP message(kErrorPrefix);
    message.AddStr(text);
    if (objectName) message.AddStr(*objectName);
    MessageLog* log = host_ ? host_->getMessageLog() : nullptr;
    if (log) log->writeMessage(message);
}
