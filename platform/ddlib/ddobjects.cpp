#include "ddobjects.h"

#include "json.h"

#include <string>

using ddlib::CallLog;
using ddlib::quote;

namespace {

void record(const std::string& entry) {
    if (CallLog::enabled()) CallLog::record(entry);
}

const char* boolText(bool value) { return value ? "true" : "false"; }

void appendFlags(std::string& json, const char* key, const std::map<int32_t, bool>& flags) {
    // Codes set true, ascending, and every code written, with its value.
    json += ",\"";
    json += key;
    json += "\":[";
    bool first = true;
    for (const auto& [code, on] : flags) {
        if (!on) continue;
        if (!first) json += ',';
        json += std::to_string(code);
        first = false;
    }
    json += ']';
}

}  // namespace

// ---------------------------------------------------------------------------

CDDNamedVariant::CDDNamedVariant(const CStrPP& name, const CDDCommonVariant& value)
    : CDDCommonVariant(value), name_(name) {}
CDDNamedVariant::CDDNamedVariant(const CDDNamedVariant& other) = default;
CDDNamedVariant::~CDDNamedVariant() = default;
CStrPP CDDNamedVariant::getName() const { return name_; }

CDDNamedVariantList::CDDNamedVariantList() = default;
CDDNamedVariantList::CDDNamedVariantList(const CDDNamedVariantList& other) = default;
CDDNamedVariantList& CDDNamedVariantList::operator=(const CDDNamedVariantList& other) {
    items_ = other.items_;
    return *this;
}
CDDNamedVariantList::~CDDNamedVariantList() = default;

CDDNamedVariant* CDDNamedVariantList::getBegin() { return items_.empty() ? nullptr : &items_[0]; }

CDDNamedVariant* CDDNamedVariantList::getNext(const CDDNamedVariant* current) {
    for (size_t i = 0; i + 1 < items_.size(); ++i)
        if (&items_[i] == current) return &items_[i + 1];
    return nullptr;
}

void CDDNamedVariantList::Add(const CDDNamedVariant& item, int32_t, int32_t) {
    items_.push_back(item);
}

// ---------------------------------------------------------------------------

CDDDefinition::CDDDefinition() = default;

CDDDefinition::CDDDefinition(int32_t id, const CStrPP& name, enumDDObjectKind kind)
    : id_(id), name_(name), kind_(kind) {
    record("new CDDDefinition(" + std::to_string(id) + "," + quote(name.bytes()) + "," +
           std::to_string(kind) + ")");
}

CDDDefinition::CDDDefinition(const CDDDefinition& other) = default;

CDDDefinition& CDDDefinition::operator=(const CDDDefinition& other) {
    id_ = other.id_;
    name_ = other.name_;
    kind_ = other.kind_;
    parameters_ = other.parameters_;
    return *this;
}

CDDDefinition::~CDDDefinition() = default;

CStrPP CDDDefinition::getName() const { return name_; }

// ---------------------------------------------------------------------------

CDDDefinitionList::CDDDefinitionList() { record("new CDDDefinitionList()"); }
CDDDefinitionList::CDDDefinitionList(const CDDDefinitionList& other) = default;
CDDDefinitionList::~CDDDefinitionList() { record("delete CDDDefinitionList"); }
void CDDDefinitionList::Add(const CDDDefinition& definition, int32_t before, int32_t after) {
    record("CDDDefinitionList.Add(" + definition.nameBytes() + "," + std::to_string(before) + "," +
           std::to_string(after) + ")");
    items_.push_back(definition);
}

CDDDefinitionSet::CDDDefinitionSet() { record("new CDDDefinitionSet()"); }
CDDDefinitionSet::CDDDefinitionSet(const CDDDefinitionSet& other) = default;
CDDDefinitionSet::~CDDDefinitionSet() { record("delete CDDDefinitionSet"); }
void CDDDefinitionSet::Insert(const CDDDefinition& definition) {
    record("CDDDefinitionSet.Insert(" + definition.nameBytes() + ")");
    items_.push_back(definition);
}

CDDVariableDefinitionSet::CDDVariableDefinitionSet() { record("new CDDVariableDefinitionSet()"); }
CDDVariableDefinitionSet::CDDVariableDefinitionSet(const CDDVariableDefinitionSet& other) = default;
CDDVariableDefinitionSet::~CDDVariableDefinitionSet() { record("delete CDDVariableDefinitionSet"); }
void CDDVariableDefinitionSet::Insert(const CDDDefinition& definition) {
    record("CDDVariableDefinitionSet.Insert(" + definition.nameBytes() + ")");
    items_.push_back(definition);
}

CDDTransactionRef::CDDTransactionRef(int transaction, const CDDDefinition& command)
    : transaction_(transaction), command_(command) {
    record("new CDDTransactionRef(" + std::to_string(transaction) + "," + command.nameBytes() + ")");
}
CDDTransactionRef::CDDTransactionRef(const CDDTransactionRef& other) = default;
CDDTransactionRef::~CDDTransactionRef() { record("delete CDDTransactionRef"); }

// ---------------------------------------------------------------------------

CDDObject::CDDObject(const CDDDefinition& definition) : definition_(definition) {}
CDDObject::CDDObject(const CDDObject& other)
    : definition_(other.definition_), available_(other.available_) {}
CDDObject::~CDDObject() = default;

const CDDDefinition* CDDObject::getcDefinition() const { return &definition_; }
CDDDefinition* CDDObject::getDefinition() { return &definition_; }

void CDDObject::putAttributesAvailable(bool available) {
    logCall("putAttributesAvailable", boolText(available));
    available_ = available;
}

std::string CDDObject::logName() const {
    return std::string(className()) + "[" + definition_.nameBytes() + "]";
}

void CDDObject::logCall(const char* operation, const std::string& arguments) const {
    if (CallLog::enabled()) CallLog::record(logName() + "." + operation + "(" + arguments + ")");
}

void CDDObject::logNew() const {
    if (CallLog::enabled()) CallLog::record("new " + logName());
}

void CDDObject::logDelete() const {
    if (CallLog::enabled()) CallLog::record("delete " + logName());
}

void CDDObject::describe(std::string& json) const {
    json += "\"id\":" + std::to_string(definition_.getID());
    json += ",\"name\":" + ddlib::jsonText(definition_.nameBytes());
    json += ",\"kind\":" + std::to_string(definition_.getKind());
    json += ",\"class\":\"";
    json += className();
    json += '"';
    if (available_) json += std::string(",\"attributesAvailable\":") + boolText(*available_);
}

// ---------------------------------------------------------------------------

CDDVariableClass::CDDVariableClass() = default;
CDDVariableClass::CDDVariableClass(const CDDVariableClass& other) = default;
CDDVariableClass::~CDDVariableClass() = default;

void CDDVariableClass::putClassInfo(enumDDVariableClassType code, bool on) {
    record("CDDVariableClass.putClassInfo(" + std::to_string(code) + "," + boolText(on) + ")");
    flags_[code] = on;
}

bool CDDVariableClass::getClassInfo(enumDDVariableClassType code) const {
    auto it = flags_.find(code);
    return it != flags_.end() && it->second;
}

CDDMethodClass::CDDMethodClass() = default;
CDDMethodClass::CDDMethodClass(const CDDMethodClass& other) = default;
CDDMethodClass::~CDDMethodClass() = default;

void CDDMethodClass::putClassInfo(enumDDMethodClass code, bool on) {
    record("CDDMethodClass.putClassInfo(" + std::to_string(code) + "," + boolText(on) + ")");
    flags_[code] = on;
}

bool CDDMethodClass::getClassInfo(enumDDMethodClass code) const {
    auto it = flags_.find(code);
    return it != flags_.end() && it->second;
}

CDDType::CDDType(enumDDVariableType type) : type_(type) {
    record("new CDDType(" + std::to_string(type) + ")");
}
CDDType::CDDType(const CDDType& other) = default;
CDDType::~CDDType() { record("delete CDDType"); }

// ---------------------------------------------------------------------------

CDDVariable::CDDVariable(const CDDDefinition& definition) : CDDObject(definition) { logNew(); }

CDDVariable::CDDVariable(const CDDVariable& other)
    : CDDObject(other),
      type_(other.type_ ? new CDDType(*other.type_) : nullptr),
      classes_(other.classes_),
      handling_(other.handling_),
      label_(other.label_),
      help_(other.help_) {}

CDDVariable::~CDDVariable() {
    logDelete();
    delete type_;
}

void CDDVariable::setTypeInfo(CDDType* type) {
    logCall("setTypeInfo", type ? "CDDType(" + std::to_string(type->getType()) + ")" : "null");
    if (type_ != type) delete type_;
    type_ = type;
}

void CDDVariable::putHandling(enumDDVariableHandlingType code, bool on) {
    logCall("putHandling", std::to_string(code) + "," + boolText(on));
    handling_[code] = on;
}

bool CDDVariable::getHandling(enumDDVariableHandlingType code) const {
    auto it = handling_.find(code);
    return it != handling_.end() && it->second;
}

void CDDVariable::putLabel(const CStrPP& label) {
    logCall("putLabel", quote(label.bytes()));
    label_ = label.bytes();
}

void CDDVariable::putHelp(const CStrPP& help) {
    logCall("putHelp", quote(help.bytes()));
    help_ = help.bytes();
}

CDDObject* CDDVariable::clone() const { return new CDDVariable(*this); }

void CDDVariable::describe(std::string& json) const {
    CDDObject::describe(json);
    if (type_) json += ",\"typeCode\":" + std::to_string(type_->getType());
    appendFlags(json, "classes", classes_.written());
    if (!handling_.empty()) appendFlags(json, "handling", handling_);
    if (label_) json += ",\"label\":" + ddlib::jsonText(*label_);
    if (help_) json += ",\"help\":" + ddlib::jsonText(*help_);
}

CDDBlock::CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind)
    : CDDObject(definition), kind_(kind) {
    if (CallLog::enabled()) CallLog::record("new " + logName() + "(kind " + std::to_string(kind) + ")");
}
CDDBlock::CDDBlock(const CDDBlock& other) = default;
CDDBlock::~CDDBlock() { logDelete(); }
CDDObject* CDDBlock::clone() const { return new CDDBlock(*this); }

void CDDBlock::describe(std::string& json) const {
    CDDObject::describe(json);
    json += ",\"blockKind\":" + std::to_string(kind_);
}

CDDMethod::CDDMethod(const CDDDefinition& definition) : CDDObject(definition) { logNew(); }
CDDMethod::CDDMethod(const CDDMethod& other) = default;
CDDMethod::~CDDMethod() { logDelete(); }

void CDDMethod::putValidity(bool valid) {
    logCall("putValidity", boolText(valid));
    validity_ = valid;
}

void CDDMethod::putLabel(const CStrPP& label) {
    logCall("putLabel", quote(label.bytes()));
    label_ = label.bytes();
}

CDDObject* CDDMethod::clone() const { return new CDDMethod(*this); }

void CDDMethod::describe(std::string& json) const {
    CDDObject::describe(json);
    appendFlags(json, "classes", classes_.written());
    if (validity_) json += std::string(",\"validity\":") + boolText(*validity_);
    if (label_) json += ",\"label\":" + ddlib::jsonText(*label_);
}

#define DD_DEFINE_KIND(Name)                                                  \
    Name::Name(const CDDDefinition& definition) : CDDObject(definition) { logNew(); } \
    Name::Name(const Name& other) = default;                                  \
    Name::~Name() { logDelete(); }                                            \
    CDDObject* Name::clone() const { return new Name(*this); }

DD_DEFINE_KIND(CDDCommand)
DD_DEFINE_KIND(CDDMenu)
DD_DEFINE_KIND(CDDCollection)
DD_DEFINE_KIND(CDDRefresh)
DD_DEFINE_KIND(CDDUnit)
DD_DEFINE_KIND(CDDEditDisplay)
DD_DEFINE_KIND(CDDWriteAsOne)
DD_DEFINE_KIND(CDDArray)
DD_DEFINE_KIND(CDDItemArray)
DD_DEFINE_KIND(CDDConnection)
DD_DEFINE_KIND(CDDRecord)
DD_DEFINE_KIND(CDDVariableList)
DD_DEFINE_KIND(CDDResponseCodes)

#undef DD_DEFINE_KIND

#define DD_DEFINE_PART(Name)                 \
    Name::Name() = default;                  \
    Name::Name(const Name& other) = default; \
    Name::~Name() = default;

DD_DEFINE_PART(CDDEnumerator)
DD_DEFINE_PART(CDDBitEnumerator)
DD_DEFINE_PART(CDDDedicatedValue)
DD_DEFINE_PART(CDDEnumeratorSet)
DD_DEFINE_PART(CDDBitEnumeratorSet)
DD_DEFINE_PART(CDDDedicatedValueSet)
DD_DEFINE_PART(CDDIndex)
DD_DEFINE_PART(CDDSlot)
DD_DEFINE_PART(CDDTransactionSet)
DD_DEFINE_PART(CDDTransaction)
DD_DEFINE_PART(CDDDataItemList)
DD_DEFINE_PART(CDDDataItem)
DD_DEFINE_PART(CDDReference)
DD_DEFINE_PART(CDDMenuItemList)
DD_DEFINE_PART(CDDMenuItem)
DD_DEFINE_PART(CDDMemberSet)
DD_DEFINE_PART(CDDMember)
DD_DEFINE_PART(CVBCollection)

#undef DD_DEFINE_PART

CDDObject* ddNewObjectOfKind(const CDDDefinition& definition) {
    switch (definition.getKind()) {
        case ddKindVariable: return new CDDVariable(definition);
        case ddKindCommand: return new CDDCommand(definition);
        case ddKindMenu: return new CDDMenu(definition);
        case ddKindEditDisplay: return new CDDEditDisplay(definition);
        case ddKindMethod: return new CDDMethod(definition);
        case ddKindRefresh: return new CDDRefresh(definition);
        case ddKindUnit: return new CDDUnit(definition);
        case ddKindWriteAsOne: return new CDDWriteAsOne(definition);
        case ddKindArray: return new CDDArray(definition);
        case ddKindCollection: return new CDDCollection(definition);
        case ddKindItemArray: return new CDDItemArray(definition);
        case ddKindConnection: return new CDDConnection(definition);
        case ddKindBlock: return new CDDBlock(definition, static_cast<enumDDBlockKind>(0));
        case ddKindRecord: return new CDDRecord(definition);
        case ddKindVariableList: return new CDDVariableList(definition);
        case ddKindResponseCodes: return new CDDResponseCodes(definition);
    }
    return nullptr;
}
