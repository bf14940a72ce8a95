/*
 * Implements the library's definitions, definition lists and sets, and the object kinds built from
 * a definition. Each constructor, destructor and put, set or get call adds an entry to the call
 * log, and each kind can append its state to a JSON text. An object keeps its own copy of its
 * definition. Set calls that take a pointer own the part passed in and delete the previous one
 * unless it is the same pointer. Copy constructors deep-copy owned parts through copyOf, and
 * ddNewObjectOfKind picks the concrete class from the definition's kind.
 */
#include "ddobjects.h"

#include "json.h"
#include "trace_text.h"

#include <memory>
#include <string>

using ddlib::CallLog;
using ddlib::entry::Quoted;
using ddlib::entry::record;

namespace {

// A copy of what `part` points to, or null; the copy is new and the caller's.
// Copies own their parts through raw pointers: each part is copied last, or
// held until every copy has succeeded, so that a copy that fails part way
// (bad_alloc) leaves nothing behind.
template <class T>
std::unique_ptr<T> copyOf(const T* part) {
    // A null part stays null; otherwise T's copy constructor makes the copy. The unique_ptr frees
    // that copy if a later step in the caller's copy throws before the release.
    return std::unique_ptr<T>(part ? new T(*part) : nullptr);
}

const char* boolText(bool value) { return value ? "true" : "false"; }

// A relation's set of variables, by name, as the member `key` of a dump.
void writeVariablesJson(std::string& json, const char* key, const CDDVariableDefinitionSet* set) {
    // A null set writes nothing, so the key is absent; an empty set still writes the key, with the
    // texts of no names.
    if (!set) return;
    std::vector<std::string> names;
    // Names follow the set's insertion order, and repeated definitions give repeated names.
    for (const CDDDefinition& definition : set->items()) names.push_back(definition.nameBytes());
    json += ",\"" + std::string(key) + "\":" + ddlib::jsonTexts(names);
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
// Assigns only the items; counted_ is left as this list's own.
CDDNamedVariantList& CDDNamedVariantList::operator=(const CDDNamedVariantList& other) {
    items_ = other.items_;
    return *this;
}
CDDNamedVariantList::~CDDNamedVariantList() = default;

// The pointer points into the vector, so an Add that makes the vector grow can leave it dangling.
CDDNamedVariant* CDDNamedVariantList::getBegin() { return items_.empty() ? nullptr : &items_[0]; }

// Finds `current` by address, not by value. With three items the loop tests indexes 0 and 1, so
// the last item, or a pointer from another list, gives null.
CDDNamedVariant* CDDNamedVariantList::getNext(const CDDNamedVariant* current) {
    for (size_t i = 0; i + 1 < items_.size(); ++i)
        if (&items_[i] == current) return &items_[i + 1];
    return nullptr;
}

// The position arguments are ignored: every item is appended at the end.
void CDDNamedVariantList::Add(const CDDNamedVariant& item, int32_t, int32_t) {
    items_.push_back(item);
}

// ---------------------------------------------------------------------------

CDDDefinition::CDDDefinition() { record("new CDDDefinition()"); }

// Sets original_ to false, so the destructor records no deletion; this constructor records nothing
// either.
CDDDefinition::CDDDefinition(Part) { original_.value = false; }

CDDDefinition::CDDDefinition(DDLong id, const CStrPP& name, enumDDObjectKind kind)
    : id_(id), name_(name), kind_(kind) {
    record("new CDDDefinition(", id, ",", Quoted{name.bytes()}, ",", kind, ")");
}

CDDDefinition::CDDDefinition(const CDDDefinition& other) = default;

// Copies identifier, name, kind and parameters but not original_, so an assigned definition keeps
// its own choice of whether its deletion is recorded.
CDDDefinition& CDDDefinition::operator=(const CDDDefinition& other) {
    id_ = other.id_;
    name_ = other.name_;
    kind_ = other.kind_;
    parameters_ = other.parameters_;
    return *this;
}

CDDDefinition::~CDDDefinition() {
    // Only a definition whose original_ is true logs its deletion, which keeps Part definitions
    // out of the log.
    if (original_) record("delete CDDDefinition");
}

CStrPP CDDDefinition::getName() const { return name_; }

// ---------------------------------------------------------------------------

CDDDefinitionList::CDDDefinitionList() { record("new CDDDefinitionList()"); }
// The copy constructors of the lists and sets record no creation, unlike their default
// constructors.
CDDDefinitionList::CDDDefinitionList(const CDDDefinitionList& other) = default;
CDDDefinitionList::~CDDDefinitionList() {
    if (original_) record("delete CDDDefinitionList");
}
void CDDDefinitionList::Add(const CDDDefinition& definition, DDLong before, DDLong after) {
    // `before` and `after` appear only in the log entry; the definition is always appended after
    // the existing items.
    record("CDDDefinitionList.Add(", definition.nameBytes(), ",", before, ",", after, ")");
    items_.push_back(definition);
}

CDDDefinitionSet::CDDDefinitionSet() { record("new CDDDefinitionSet()"); }
CDDDefinitionSet::CDDDefinitionSet(const CDDDefinitionSet& other) = default;
CDDDefinitionSet::~CDDDefinitionSet() {
    if (original_) record("delete CDDDefinitionSet");
}
void CDDDefinitionSet::Insert(const CDDDefinition& definition) {
    // No check for an equal definition: inserting the same one twice keeps both copies.
    record("CDDDefinitionSet.Insert(", definition.nameBytes(), ")");
    items_.push_back(definition);
}

CDDVariableDefinitionSet::CDDVariableDefinitionSet() { record("new CDDVariableDefinitionSet()"); }
CDDVariableDefinitionSet::CDDVariableDefinitionSet(const CDDVariableDefinitionSet& other) = default;
CDDVariableDefinitionSet::~CDDVariableDefinitionSet() {
    if (original_) record("delete CDDVariableDefinitionSet");
}
void CDDVariableDefinitionSet::Insert(const CDDDefinition& definition) {
    record("CDDVariableDefinitionSet.Insert(", definition.nameBytes(), ")");
    items_.push_back(definition);
}

CDDTransactionRef::CDDTransactionRef(int transaction, const CDDDefinition& command)
    : transaction_(transaction), command_(command) {
    record("new CDDTransactionRef(", transaction, ",", command.nameBytes(), ")");
}
CDDTransactionRef::CDDTransactionRef(const CDDTransactionRef& other) = default;
CDDTransactionRef::~CDDTransactionRef() {
    if (original_) record("delete CDDTransactionRef");
}

// ---------------------------------------------------------------------------

CDDObject::CDDObject(const CDDDefinition& definition) : definition_(definition) {}
// A copy keeps the definition and the attributes-available state, and logs nothing.
CDDObject::CDDObject(const CDDObject& other)
    : definition_(other.definition_), available_(other.available_) {}
CDDObject::~CDDObject() = default;

// Unlike getDefinition, this const read adds no log entry, so the library's own JSON and log code
// can read the name silently.
const CDDDefinition* CDDObject::getcDefinition() const { return &definition_; }
CDDDefinition* CDDObject::getDefinition() {
    logCall("getDefinition");
    return &definition_;
}

void CDDObject::putAttributesAvailable(bool available) {
    logCall("putAttributesAvailable", available);
    available_ = available;
}

// For className() "CDDVariable" and a definition named "x", this gives "CDDVariable[x]".
std::string CDDObject::logName() const {
    return std::string(className()) + "[" + definition_.nameBytes() + "]";
}

template <class... Arguments>
void CDDObject::logCall(const char* operation, const Arguments&... arguments) const {
    // The text, including logName(), is built only while the log is enabled. The arguments are
    // written one after another between the parentheses, so callers pass their own "," separators.
    if (CallLog::enabled()) [[unlikely]]
        ddlib::entry::recordText(logName(), ".", operation, "(", arguments..., ")");
}

void CDDObject::logNew() const {
    if (CallLog::enabled()) CallLog::record("new " + logName());
}

void CDDObject::logDelete() const {
    if (CallLog::enabled()) CallLog::record("delete " + logName());
}

// Writes members with no enclosing braces; the caller supplies them and each derived writeJson
// appends its own members after these, each starting with a comma.
void CDDObject::writeJson(std::string& json) const {
    json += "\"id\":" + std::to_string(definition_.getID());
    json += ",\"name\":" + ddlib::jsonText(definition_.nameBytes());
    json += ",\"kind\":" + std::to_string(definition_.getKind());
    json += ",\"class\":\"";
    json += className();
    json += '"';
    // attributesAvailable appears only after putAttributesAvailable has been called, with either
    // value.
    if (available_) json += std::string(",\"attributesAvailable\":") + boolText(*available_);
}

// ---------------------------------------------------------------------------

CDDVariableClass::CDDVariableClass() = default;
CDDVariableClass::CDDVariableClass(const CDDVariableClass& other) = default;
CDDVariableClass::~CDDVariableClass() = default;

void CDDVariableClass::putClassInfo(enumDDVariableClassType code, bool on) {
    record("CDDVariableClass.putClassInfo(", code, ",", on, ")");
    // A later call with the same code replaces the earlier setting.
    flags_[code] = on;
}

bool CDDVariableClass::getClassInfo(enumDDVariableClassType code) const {
    auto it = flags_.find(code);
    // A code that was never put reads as false.
    return it != flags_.end() && it->second;
}

CDDMethodClass::CDDMethodClass() = default;
CDDMethodClass::CDDMethodClass(const CDDMethodClass& other) = default;
CDDMethodClass::~CDDMethodClass() = default;

void CDDMethodClass::putClassInfo(enumDDMethodClass code, bool on) {
    record("CDDMethodClass.putClassInfo(", code, ",", on, ")");
    flags_[code] = on;
}

bool CDDMethodClass::getClassInfo(enumDDMethodClass code) const {
    auto it = flags_.find(code);
    return it != flags_.end() && it->second;
}

// ---------------------------------------------------------------------------

CDDVariable::CDDVariable(const CDDDefinition& definition) : CDDObject(definition) { logNew(); }

CDDVariable::CDDVariable(const CDDVariable& other)
    : CDDObject(other),
      classes_(other.classes_),
      handling_(other.handling_),
      label_(other.label_),
      help_(other.help_),
      constantUnit_(other.constantUnit_),
      actions_(other.actions_) {
    // The owned type is copied last, after every other member, so a failing copy leaves no new
    // type behind.
    type_ = copyOf(other.type_).release();
}

CDDVariable::~CDDVariable() {
    logDelete();
    // The variable owns the type passed to setTypeInfo and deletes it here.
    delete type_;
}

void CDDVariable::setTypeInfo(CDDType* type) {
    if (type)
        logCall("setTypeInfo", "CDDType(", type->getType(), ")");
    else
        logCall("setTypeInfo", "null");
    // Passing the pointer already held keeps it; passing another pointer, or null, deletes the old
    // type first.
    if (type_ != type) delete type_;
    type_ = type;
}

void CDDVariable::putHandling(enumDDVariableHandlingType code, bool on) {
    logCall("putHandling", code, ",", on);
    handling_[code] = on;
}

CDDType* CDDVariable::getTypeInfo() {
    logCall("getTypeInfo");
    return type_;
}

CDDVariableClass* CDDVariable::getClass() {
    logCall("getClass");
    return &classes_;
}

bool CDDVariable::handling(enumDDVariableHandlingType code) const {
    auto it = handling_.find(code);
    // A handling code that was never put reads as false.
    return it != handling_.end() && it->second;
}

void CDDVariable::putLabel(const CStrPP& label) {
    logCall("putLabel", Quoted{label.bytes()});
    // label_ stays empty until the first putLabel and then holds the label's bytes, which
    // writeJson writes.
    label_ = label.bytes();
}

void CDDVariable::putHelp(const CStrPP& help) {
    logCall("putHelp", Quoted{help.bytes()});
    help_ = help.bytes();
}

void CDDVariable::putConstantUnit(const CStrPP& unit) {
    logCall("putConstantUnit", Quoted{unit.bytes()});
    constantUnit_ = unit.bytes();
}

// The new copy belongs to the caller and owns its own copy of the type.
CDDObject* CDDVariable::clone() const { return new CDDVariable(*this); }

void CDDVariable::writeJson(std::string& json) const {
    CDDObject::writeJson(json);
    if (label_) json += ",\"label\":" + ddlib::jsonText(*label_);
    if (help_) json += ",\"help\":" + ddlib::jsonText(*help_);
    // classes are written every time; handling only once a putHandling has been made, and type and
    // unit only once set.
    ddlib::appendFlags(json, "classes", classes_.written());
    if (!handling_.empty()) ddlib::appendFlags(json, "handling", handling_);
    if (type_) {
        json += ",\"type\":";
        type_->writeJson(json);
    }
    if (constantUnit_) json += ",\"constantUnit\":" + ddlib::jsonText(*constantUnit_);
    actions_.writeJson(json);
}

// --- Action lists ------------------------------------------------------------

DDActionLists::DDActionLists(const DDActionLists& other) {
    // A constructor that throws runs no destructor for its own object, so the catch deletes the
    // lists already copied and then rethrows.
    try {
        for (const auto& [kind, list] : other.lists_) {
            std::unique_ptr<CDDDefinitionList> copy = copyOf(list);
            lists_[kind] = copy.release();
        }
    } catch (...) {
        for (auto& entry : lists_) delete entry.second;
        throw;
    }
}

DDActionLists::~DDActionLists() {
    // The lists are owned here and deleted with this object.
    for (auto& entry : lists_) delete entry.second;
}

void DDActionLists::set(const CDDObject& owner, const char* kind, CDDDefinitionList* actions) {
    // For kind "Pre" and owner "CDDMenu[m]", the entry reads "CDDMenu[m].setPreActions()".
    if (CallLog::enabled()) CallLog::record(owner.logName() + ".set" + kind + "Actions()");
    // Indexing creates the slot when absent, so setting null still leaves a key, which writeJson
    // writes as an empty array.
    CDDDefinitionList*& slot = lists_[kind];
    // Same ownership rule as the other set calls: the list held is deleted unless it is the one
    // passed in.
    if (slot != actions) delete slot;
    slot = actions;
}

void DDActionLists::writeJson(std::string& json) const {
    if (lists_.empty()) return;
    json += ",\"actions\":{";
    // `first` keeps the comma from the first member of the actions object.
    bool first = true;
    for (const auto& [kind, list] : lists_) {
        std::vector<std::string> names;
        // A null list writes an empty array under its kind.
        if (list)
            for (const CDDDefinition& definition : list->items()) names.push_back(definition.nameBytes());
        json += (first ? "\"" : ",\"") + kind + "\":" + ddlib::jsonTexts(names);
        first = false;
    }
    json += "}";
}

CDDBlock::CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind)
    : CDDObject(definition), kind_(kind) {
    // The block's creation entry also carries the block kind it was constructed with.
    if (CallLog::enabled()) CallLog::record("new " + logName() + "(kind " + std::to_string(kind) + ")");
}
CDDBlock::CDDBlock(const CDDBlock& other) = default;
CDDBlock::~CDDBlock() { logDelete(); }
CDDObject* CDDBlock::clone() const { return new CDDBlock(*this); }

void CDDBlock::putType(enumDDBlockType type) {
    logCall("putType", type);
    type_ = type;
}

void CDDBlock::putNumber(int32_t number) {
    logCall("putNumber", number);
    number_ = number;
}

void CDDBlock::putBlockKind(enumDDBlockKind kind) {
    logCall("putBlockKind", kind);
    kind_ = kind;
}

void CDDBlock::writeJson(std::string& json) const {
    CDDObject::writeJson(json);
    if (type_) json += ",\"blockType\":" + std::to_string(*type_);
    if (number_) json += ",\"number\":" + std::to_string(*number_);
    // blockKind is always written; blockType and number only after putType or putNumber.
    json += ",\"blockKind\":" + std::to_string(kind_);
}

// --- Collection and unit relation ------------------------------------------

CDDCollection::CDDCollection(const CDDDefinition& definition) : CDDObject(definition) { logNew(); }

CDDCollection::CDDCollection(const CDDCollection& other)
    : CDDObject(other),
      label_(other.label_),
      members_(other.members_ ? new CDDMemberSet(*other.members_) : nullptr) {}

CDDCollection::~CDDCollection() {
    logDelete();
    delete members_;
}

void CDDCollection::putLabel(const CStrPP& label) {
    logCall("putLabel", Quoted{label.bytes()});
    label_ = label.bytes();
}

void CDDCollection::setMemberSet(CDDMemberSet* members) {
    logCall("setMemberSet");
    // Takes ownership of `members`; a different set held before is deleted.
    if (members_ != members) delete members_;
    members_ = members;
}

CDDMemberSet* CDDCollection::getMemberSet() {
    logCall("getMemberSet");
    return members_;
}

CDDObject* CDDCollection::clone() const { return new CDDCollection(*this); }

void CDDCollection::writeJson(std::string& json) const {
    CDDObject::writeJson(json);
    if (label_) json += ",\"label\":" + ddlib::jsonText(*label_);
    if (members_) {
        json += ",\"members\":[";
        // Members are written as a JSON array in the set's order, each through its own writeJson.
        for (size_t i = 0; i < members_->items().size(); ++i) {
            if (i) json += ",";
            members_->items()[i].writeJson(json);
        }
        json += "]";
    }
}

CDDUnit::CDDUnit(const CDDDefinition& definition) : CDDObject(definition) { logNew(); }

CDDUnit::CDDUnit(const CDDUnit& other)
    : CDDObject(other),
      unit_(other.unit_) {
    // reread is copied last, after the unit, for the same reason as in the variable's copy.
    reread_ = copyOf(other.reread_).release();
}

CDDUnit::~CDDUnit() {
    logDelete();
    delete reread_;
}

void CDDUnit::putUnit(const CDDDefinition& unit) {
    logCall("putUnit", unit.nameBytes());
    // Keeps a copy of the unit's definition; writeJson writes only its name.
    unit_ = unit;
}

void CDDUnit::setReread(CDDVariableDefinitionSet* variables) {
    logCall("setReread");
    // Takes ownership of `variables`; a different set held before is deleted.
    if (reread_ != variables) delete reread_;
    reread_ = variables;
}

CDDVariableDefinitionSet* CDDUnit::getReread() {
    logCall("getReread");
    return reread_;
}

CDDObject* CDDUnit::clone() const { return new CDDUnit(*this); }

void CDDUnit::writeJson(std::string& json) const {
    CDDObject::writeJson(json);
    if (unit_) json += ",\"unit\":" + ddlib::jsonText(unit_->nameBytes());
    writeVariablesJson(json, "reread", reread_);
}

CDDRefresh::CDDRefresh(const CDDDefinition& definition) : CDDObject(definition) { logNew(); }

CDDRefresh::CDDRefresh(const CDDRefresh& other) : CDDObject(other) {
    // Both sets are copied into unique_ptrs before either is released: if the second copy throws,
    // the first is freed.
    std::unique_ptr<CDDVariableDefinitionSet> reread = copyOf(other.reread_);
    std::unique_ptr<CDDVariableDefinitionSet> changed = copyOf(other.changed_);
    reread_ = reread.release();
    changed_ = changed.release();
}

CDDRefresh::~CDDRefresh() {
    logDelete();
    delete reread_;
    delete changed_;
}

void CDDRefresh::setReread(CDDVariableDefinitionSet* variables) {
    logCall("setReread");
    if (reread_ != variables) delete reread_;
    reread_ = variables;
}

void CDDRefresh::setChanged(CDDVariableDefinitionSet* variables) {
    logCall("setChanged");
    // Takes ownership; a different set held before is deleted, the same one is kept.
    if (changed_ != variables) delete changed_;
    changed_ = variables;
}

CDDVariableDefinitionSet* CDDRefresh::getReread() {
    logCall("getReread");
    return reread_;
}

CDDVariableDefinitionSet* CDDRefresh::getChanged() {
    logCall("getChanged");
    return changed_;
}

CDDObject* CDDRefresh::clone() const { return new CDDRefresh(*this); }

void CDDRefresh::writeJson(std::string& json) const {
    CDDObject::writeJson(json);
    writeVariablesJson(json, "reread", reread_);
    writeVariablesJson(json, "changed", changed_);
}

CDDMethod::CDDMethod(const CDDDefinition& definition) : CDDObject(definition) { logNew(); }
CDDMethod::CDDMethod(const CDDMethod& other) = default;
CDDMethod::~CDDMethod() { logDelete(); }

CDDMethodClass* CDDMethod::getClass() {
    logCall("getClass");
    return &classes_;
}

void CDDMethod::putValidity(bool valid) {
    logCall("putValidity", valid);
    // validity is written only once putValidity has been called.
    validity_ = valid;
}

void CDDMethod::putLabel(const CStrPP& label) {
    logCall("putLabel", Quoted{label.bytes()});
    label_ = label.bytes();
}

void CDDMethod::putHelp(const CStrPP& help) {
    logCall("putHelp", Quoted{help.bytes()});
    help_ = help.bytes();
}

void CDDMethod::putAccess(enumDDAccessType access) {
    logCall("putAccess", access);
    access_ = access;
}

CDDObject* CDDMethod::clone() const { return new CDDMethod(*this); }

void CDDMethod::writeJson(std::string& json) const {
    CDDObject::writeJson(json);
    if (label_) json += ",\"label\":" + ddlib::jsonText(*label_);
    if (help_) json += ",\"help\":" + ddlib::jsonText(*help_);
    if (access_) json += ",\"access\":" + std::to_string(*access_);
    // classes are always written, even with no class put.
    ddlib::appendFlags(json, "classes", classes_.written());
    if (validity_) json += std::string(",\"validity\":") + boolText(*validity_);
}

// --- Menu --------------------------------------------------------------------

CDDMenu::CDDMenu(const CDDDefinition& definition) : CDDObject(definition) { logNew(); }

CDDMenu::CDDMenu(const CDDMenu& other)
    : CDDObject(other),
      label_(other.label_),
      help_(other.help_),
      access_(other.access_),
      actions_(other.actions_) {
    // The owned item list is copied last, after the labels, access and action lists.
    items_ = copyOf(other.items_).release();
}

CDDMenu::~CDDMenu() {
    logDelete();
    delete items_;
}

void CDDMenu::putLabel(const CStrPP& label) {
    logCall("putLabel", Quoted{label.bytes()});
    label_ = label.bytes();
}

void CDDMenu::putHelp(const CStrPP& help) {
    logCall("putHelp", Quoted{help.bytes()});
    help_ = help.bytes();
}

void CDDMenu::putAccess(enumDDAccessType access) {
    logCall("putAccess", access);
    access_ = access;
}

void CDDMenu::setMenuItems(CDDMenuItemList* items) {
    logCall("setMenuItems");
    // Takes ownership of `items`; a different list held before is deleted.
    if (items_ != items) delete items_;
    items_ = items;
}

CDDMenuItemList* CDDMenu::getMenuItems() {
    logCall("getMenuItems");
    return items_;
}

CDDObject* CDDMenu::clone() const { return new CDDMenu(*this); }

void CDDMenu::writeJson(std::string& json) const {
    CDDObject::writeJson(json);
    if (label_) json += ",\"label\":" + ddlib::jsonText(*label_);
    if (help_) json += ",\"help\":" + ddlib::jsonText(*help_);
    if (access_) json += ",\"access\":" + std::to_string(*access_);
    if (items_) {
        json += ",\"items\":[";
        for (size_t i = 0; i < items_->items().size(); ++i) {
            if (i) json += ",";
            items_->items()[i].writeJson(json);
        }
        json += "]";
    }
    actions_.writeJson(json);
}

// --- Command -----------------------------------------------------------------

CDDCommand::CDDCommand(const CDDDefinition& definition) : CDDObject(definition) { logNew(); }

CDDCommand::CDDCommand(const CDDCommand& other)
    : CDDObject(other), block_(other.block_), operation_(other.operation_) {
    // The three owned parts stay in unique_ptrs until all three copies have succeeded, so a throw
    // frees those already made.
    std::unique_ptr<CDDIndex> index = copyOf(other.index_);
    std::unique_ptr<CDDSlot> slot = copyOf(other.slot_);
    std::unique_ptr<CDDTransactionSet> transactions = copyOf(other.transactions_);
    index_ = index.release();
    slot_ = slot.release();
    transactions_ = transactions.release();
}

CDDCommand::~CDDCommand() {
    logDelete();
    delete index_;
    delete slot_;
    delete transactions_;
}

void CDDCommand::putBlock(const CDDBlock& block) {
    logCall("putBlock", block.getcDefinition()->nameBytes());
    // Keeps a copy of the block's definition, not the block. The const read keeps a getDefinition
    // entry out of the log.
    block_ = *block.getcDefinition();
}

void CDDCommand::setIndex(CDDIndex* index) {
    // Logs the index value, or "null" when the index is cleared.
    if (index)
        logCall("setIndex", index->getIndex());
    else
        logCall("setIndex", "null");
    // Takes ownership of `index`; a different index held before is deleted.
    if (index_ != index) delete index_;
    index_ = index;
}

void CDDCommand::setSlot(CDDSlot* slot) {
    // Logs the slot value, or "null" when the slot is cleared.
    if (slot)
        logCall("setSlot", slot->getSlot());
    else
        logCall("setSlot", "null");
    if (slot_ != slot) delete slot_;
    slot_ = slot;
}

void CDDCommand::setTransactionSet(CDDTransactionSet* transactions) {
    logCall("setTransactionSet");
    if (transactions_ != transactions) delete transactions_;
    transactions_ = transactions;
}

CDDTransactionSet* CDDCommand::getTransactionSet() {
    logCall("getTransactionSet");
    return transactions_;
}

void CDDCommand::putOperation(enumDDCommandOperationType operation) {
    logCall("putOperation", operation);
    operation_ = operation;
}

CDDObject* CDDCommand::clone() const { return new CDDCommand(*this); }

void CDDCommand::writeJson(std::string& json) const {
    CDDObject::writeJson(json);
    if (block_) json += ",\"block\":" + ddlib::jsonText(block_->nameBytes());
    if (index_) json += ",\"index\":" + std::to_string(index_->getIndex());
    if (slot_) json += ",\"slot\":" + std::to_string(slot_->getSlot());
    // Each member is written only when set; an empty transaction set still writes an empty array.
    if (operation_) json += ",\"operation\":" + std::to_string(*operation_);
    if (transactions_) {
        json += ",\"transactions\":[";
        for (size_t i = 0; i < transactions_->items().size(); ++i) {
            if (i) json += ",";
            transactions_->items()[i].writeJson(json);
        }
        json += "]";
    }
}

// Defines the kinds that add no members of their own: the constructor logs creation, the
// destructor deletion, and clone uses the default copy.
#define DD_DEFINE_KIND(Name)                                                  \
    Name::Name(const CDDDefinition& definition) : CDDObject(definition) { logNew(); } \
    Name::Name(const Name& other) = default;                                  \
    Name::~Name() { logDelete(); }                                            \
    CDDObject* Name::clone() const { return new Name(*this); }

DD_DEFINE_KIND(CDDEditDisplay)
DD_DEFINE_KIND(CDDWriteAsOne)
DD_DEFINE_KIND(CDDArray)
DD_DEFINE_KIND(CDDItemArray)
DD_DEFINE_KIND(CDDConnection)
DD_DEFINE_KIND(CDDRecord)
DD_DEFINE_KIND(CDDVariableList)
DD_DEFINE_KIND(CDDResponseCodes)

#undef DD_DEFINE_KIND

CDDObject* ddNewObjectOfKind(const CDDDefinition& definition) {
    // Picks the class by the definition's kind. A block starts with block kind 0, which
    // putBlockKind can change later.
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
    // Any other kind value, such as a number cast to the enumeration that has no case, gives null,
    // so callers must check.
    return nullptr;
}
