/*
 * Implements the parts that hang under the description objects: enumerations, the variable type,
 * the command layout of data items and transactions, menu items, collection members and named
 * values. Every put, get, Add and Insert shown here first passes its call to record and only then
 * stores or returns its value, so entries come in the order the module made the calls. Each part
 * with a writeJson appends one complete JSON value, and containers call writeJson on their
 * elements in stored order. Transactions own their request and reply lists through pointers; every
 * other part is held by value and copied member by member.
 */
#include "ddparts.h"

#include "json.h"
#include "trace_text.h"

#include <memory>

using ddlib::entry::VariantText;
using ddlib::entry::Quoted;
using ddlib::entry::Real;
using ddlib::entry::record;

namespace {

// Writes a variant through its text form, so every variant kind, whether a number or a text,
// reaches JSON through the same jsonText call.
std::string variantJson(const CDDCommonVariant& value) { return ddlib::jsonText(value.toText()); }

}  // namespace

namespace ddlib {

// Appends one member, comma first, so the caller must already have written a member of the object.
// For example, flags {1:true, 2:false, 4:true} under key "q" add ,"q":[1,4], and a map whose flags
// are all false still adds ,"q":[].
void appendFlags(std::string& json, const char* key, const std::map<int32_t, bool>& flags) {
    // The codes set true, ascending.
    json += ",\"";
    json += key;
    json += "\":[";
    // The comma goes before every code but the first written; a skipped false flag must not leave
    // a stray comma, so this tracks written codes rather than the loop position.
    bool first = true;
    for (const auto& [code, on] : flags) {
        if (!on) continue;
        if (!first) json += ',';
        json += std::to_string(code);
        first = false;
    }
    json += ']';
}

// Builds a JSON array of texts in the given order, for example {"a","b"} gives ["a","b"]; an empty
// vector gives [].
std::string jsonTexts(const std::vector<std::string>& texts) {
    std::string json = "[";
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i) json += ',';
        json += jsonText(texts[i]);
    }
    return json + "]";
}

}  // namespace ddlib

// --- Enumerations ------------------------------------------------------------

CDDEnumerator::CDDEnumerator() { record("new CDDEnumerator()"); }
CDDEnumerator::CDDEnumerator(const CDDEnumerator& other) = default;
CDDEnumerator::~CDDEnumerator() {
    // Only an object whose original_ is set logs its deletion; copies take original_ from their
    // source through the defaulted copy.
    if (original_) record("delete CDDEnumerator");
}

void CDDEnumerator::putValue(DDLong value) {
    record("CDDEnumerator.putValue(", value, ")");
    // The value is stored as int32_t, and writeJson prints that narrowed value.
    value_ = static_cast<int32_t>(value);
}

void CDDEnumerator::putDescription(const CStrPP& description) {
    record("CDDEnumerator.putDescription(", Quoted{description.bytes()}, ")");
    description_ = description;
}

void CDDEnumerator::putHelp(const CStrPP& help) {
    record("CDDEnumerator.putHelp(", Quoted{help.bytes()}, ")");
    help_ = help;
}

// All three members are always written, so a description or help that was never put appears with
// the text of a default CStrPP.
void CDDEnumerator::writeJson(std::string& json) const {
    json += "{\"value\":" + std::to_string(value_) + ",\"description\":" + ddlib::jsonText(description_.bytes()) +
            ",\"help\":" + ddlib::jsonText(help_.bytes()) + "}";
}

CDDBitEnumerator::CDDBitEnumerator(DDLong mask) : mask_(static_cast<int32_t>(mask)) {
    record("new CDDBitEnumerator(", mask_, ")");
}
CDDBitEnumerator::CDDBitEnumerator(const CDDBitEnumerator& other) = default;
CDDBitEnumerator::~CDDBitEnumerator() {
    if (original_) record("delete CDDBitEnumerator");
}

void CDDBitEnumerator::putDescription(const CStrPP& description) {
    record("CDDBitEnumerator.putDescription(", Quoted{description.bytes()}, ")");
    description_ = description;
}

void CDDBitEnumerator::putHelp(const CStrPP& help) {
    record("CDDBitEnumerator.putHelp(", Quoted{help.bytes()}, ")");
    help_ = help;
}

void CDDBitEnumerator::putMethod(const CDDDefinition& method) {
    record("CDDBitEnumerator.putMethod(", method.nameBytes(), ")");
    method_ = method;
}

// The method member appears only after putMethod; mask, description and help are always written.
void CDDBitEnumerator::writeJson(std::string& json) const {
    json += "{\"mask\":" + std::to_string(mask_) + ",\"description\":" + ddlib::jsonText(description_.bytes()) +
            ",\"help\":" + ddlib::jsonText(help_.bytes());
    if (method_) json += ",\"method\":" + ddlib::jsonText(method_->nameBytes());
    json += "}";
}

CDDDedicatedValue::CDDDedicatedValue(const CDDCommonVariant& value) : value_(value) {
    record("new CDDDedicatedValue(", VariantText{value}, ")");
}
CDDDedicatedValue::CDDDedicatedValue(const CDDDedicatedValue& other) = default;
CDDDedicatedValue::~CDDDedicatedValue() {
    if (original_) record("delete CDDDedicatedValue");
}

void CDDDedicatedValue::putDescription(const CStrPP& description) {
    record("CDDDedicatedValue.putDescription(", Quoted{description.bytes()}, ")");
    description_ = description;
}

void CDDDedicatedValue::putHelp(const CStrPP& help) {
    record("CDDDedicatedValue.putHelp(", Quoted{help.bytes()}, ")");
    help_ = help;
}

void CDDDedicatedValue::writeJson(std::string& json) const {
    json += "{\"value\":" + variantJson(value_) + ",\"description\":" + ddlib::jsonText(description_.bytes()) +
            ",\"help\":" + ddlib::jsonText(help_.bytes()) + "}";
}

// The sets keep no logging of their own; copying one copies its elements by value.
CDDEnumeratorSet::CDDEnumeratorSet() = default;
CDDEnumeratorSet::CDDEnumeratorSet(const CDDEnumeratorSet& other) = default;
CDDEnumeratorSet::~CDDEnumeratorSet() = default;
CDDBitEnumeratorSet::CDDBitEnumeratorSet() = default;
CDDBitEnumeratorSet::CDDBitEnumeratorSet(const CDDBitEnumeratorSet& other) = default;
CDDBitEnumeratorSet::~CDDBitEnumeratorSet() = default;
CDDDedicatedValueSet::CDDDedicatedValueSet() = default;
CDDDedicatedValueSet::CDDDedicatedValueSet(const CDDDedicatedValueSet& other) = default;
CDDDedicatedValueSet::~CDDDedicatedValueSet() = default;

// --- Type ----------------------------------------------------------------------

CDDType::CDDType(enumDDVariableType type) : type_(type) { record("new CDDType(", type, ")"); }
CDDType::CDDType(const CDDType& other) = default;
CDDType::~CDDType() {
    if (original_) record("delete CDDType");
}

void CDDType::putSize(int32_t size) {
    record("CDDType.putSize(", size, ")");
    size_ = size;
}

void CDDType::putScalingFactor(double factor) {
    record("CDDType.putScalingFactor(", Real{factor}, ")");
    scalingFactor_ = factor;
}

void CDDType::putDisplayFormat(const CStrPP& format) {
    record("CDDType.putDisplayFormat(", Quoted{format.bytes()}, ")");
    // Each call appends, so repeated display formats pile up in call order instead of replacing
    // one another.
    displayFormats_.push_back(format.bytes());
}

void CDDType::putEditFormat(const CStrPP& format) {
    record("CDDType.putEditFormat(", Quoted{format.bytes()}, ")");
    editFormats_.push_back(format.bytes());
}

void CDDType::putMaxRangeNo(int32_t range) {
    record("CDDType.putMaxRangeNo(", range, ")");
    maxRangeNo_ = range;
}

void CDDType::putMinValues(int32_t range, const CDDCommonVariant& value) {
    record("CDDType.putMinValues(", range, ",", VariantText{value}, ")");
    // Values are kept per range number, and a second put for the same range replaces the first, so
    // putMinValues(0, a) then putMinValues(0, b) leaves only b for range 0.
    minValues_.insert_or_assign(range, value);
}

void CDDType::putMaxValues(int32_t range, const CDDCommonVariant& value) {
    record("CDDType.putMaxValues(", range, ",", VariantText{value}, ")");
    maxValues_.insert_or_assign(range, value);
}

void CDDType::putMaxEnumIndex(DDLong index) {
    record("CDDType.putMaxEnumIndex(", index, ")");
    maxEnumIndex_ = static_cast<int32_t>(index);
}

void CDDType::putMaxBitEnumIndex(DDLong index) {
    record("CDDType.putMaxBitEnumIndex(", index, ")");
    maxBitEnumIndex_ = static_cast<int32_t>(index);
}

void CDDType::putDefaultValue(const CDDCommonVariant& value) {
    record("CDDType.putDefaultValue(", VariantText{value}, ")");
    defaultValue_ = value;
}

void CDDType::putInitialValue(const CDDCommonVariant& value) {
    record("CDDType.putInitialValue(", VariantText{value}, ")");
    initialValue_ = value;
}

// Returns a pointer into this type, valid only while the type lives; elements added through it are
// written by writeJson.
CDDEnumeratorSet* CDDType::getEnumeratorSet() {
    record("CDDType.getEnumeratorSet()");
    return &enumerators_;
}

CDDBitEnumeratorSet* CDDType::getBitEnumeratorSet() {
    record("CDDType.getBitEnumeratorSet()");
    return &bitEnumerators_;
}

CDDDedicatedValueSet* CDDType::getDedicatedValues() {
    record("CDDType.getDedicatedValues()");
    return &dedicatedValues_;
}

// Only code is always written; every other member appears only once it was put, or, for lists and
// ranges, once it holds an entry.
void CDDType::writeJson(std::string& json) const {
    json += "{\"code\":" + std::to_string(type_);
    if (size_) json += ",\"size\":" + std::to_string(*size_);
    if (scalingFactor_) json += ",\"scalingFactor\":" + ddlib::doubleText(*scalingFactor_);
    if (!displayFormats_.empty()) json += ",\"displayFormats\":" + ddlib::jsonTexts(displayFormats_);
    if (!editFormats_.empty()) json += ",\"editFormats\":" + ddlib::jsonTexts(editFormats_);
    if (maxRangeNo_) json += ",\"maxRangeNo\":" + std::to_string(*maxRangeNo_);
    // JSON keys must be texts, so range numbers become quoted keys: ranges 0 and 2 give
    // {"0":…,"2":…} in ascending order, since the map is ordered.
    auto ranges = [&](const char* key, const std::map<int32_t, CDDCommonVariant>& values) {
        if (values.empty()) return;
        json += ",\"" + std::string(key) + "\":{";
        bool first = true;
        for (const auto& [range, value] : values) {
            json += (first ? "\"" : ",\"") + std::to_string(range) + "\":" + variantJson(value);
            first = false;
        }
        json += "}";
    };
    ranges("minValues", minValues_);
    ranges("maxValues", maxValues_);
    if (maxEnumIndex_) json += ",\"maxEnumIndex\":" + std::to_string(*maxEnumIndex_);
    if (maxBitEnumIndex_) json += ",\"maxBitEnumIndex\":" + std::to_string(*maxBitEnumIndex_);
    // Writes each element of a set through its own writeJson, and nothing at all for an empty set.
    auto list = [&](const char* key, const auto& items) {
        if (items.empty()) return;
        json += ",\"" + std::string(key) + "\":[";
        for (size_t i = 0; i < items.size(); ++i) {
            if (i) json += ",";
            items[i].writeJson(json);
        }
        json += "]";
    };
    list("enumerators", enumerators_.items());
    list("bitEnumerators", bitEnumerators_.items());
    list("dedicatedValues", dedicatedValues_.items());
    if (defaultValue_) json += ",\"defaultValue\":" + variantJson(*defaultValue_);
    if (initialValue_) json += ",\"initialValue\":" + variantJson(*initialValue_);
    json += "}";
}

// --- Command layout ----------------------------------------------------------

CDDIndex::CDDIndex(DDLong index) : index_(static_cast<int32_t>(index)) { record("new CDDIndex(", index, ")"); }
CDDIndex::CDDIndex(const CDDIndex& other) = default;
CDDIndex::~CDDIndex() {
    if (original_) record("delete CDDIndex");
}

CDDSlot::CDDSlot(DDLong slot) : slot_(static_cast<int32_t>(slot)) { record("new CDDSlot(", slot, ")"); }
CDDSlot::CDDSlot(const CDDSlot& other) = default;
CDDSlot::~CDDSlot() {
    if (original_) record("delete CDDSlot");
}

CDDReference::CDDReference() = default;
CDDReference::CDDReference(const CDDReference& other) = default;
CDDReference::~CDDReference() = default;

void CDDReference::putDefinition(const CDDDefinition& definition) {
    record("CDDReference.putDefinition(", definition.nameBytes(), ")");
    definition_ = definition;
}

CDDDataItem::CDDDataItem() { record("new CDDDataItem()"); }
CDDDataItem::CDDDataItem(const CDDDataItem& other) = default;
CDDDataItem::~CDDDataItem() {
    if (original_) record("delete CDDDataItem");
}

void CDDDataItem::putKind(enumDDDataItemType kind) {
    record("CDDDataItem.putKind(", kind, ")");
    kind_ = kind;
}

CDDReference* CDDDataItem::getReference() {
    record("CDDDataItem.getReference()");
    return &reference_;
}

void CDDDataItem::putMask(DDLong mask) {
    record("CDDDataItem.putMask(", mask, ")");
    mask_ = static_cast<int32_t>(mask);
}

void CDDDataItem::putConstantValue(const CDDCommonVariant& value) {
    record("CDDDataItem.putConstantValue(", VariantText{value}, ")");
    constant_ = value;
}

void CDDDataItem::writeJson(std::string& json) const {
    // A data item whose kind was never put writes "kind":null rather than leaving the member out,
    // so kind is always present.
    json += "{\"kind\":" + (kind_ ? std::to_string(*kind_) : std::string("null"));
    // The variable member comes from the reference, and only when a definition was put into it.
    if (const CDDDefinition* definition = reference_.definition())
        json += ",\"variable\":" + ddlib::jsonText(definition->nameBytes());
    if (mask_) json += ",\"mask\":" + std::to_string(*mask_);
    if (constant_) json += ",\"constant\":" + variantJson(*constant_);
    json += "}";
}

CDDDataItemList::CDDDataItemList() { record("new CDDDataItemList()"); }
CDDDataItemList::CDDDataItemList(const CDDDataItemList& other) = default;
CDDDataItemList::~CDDDataItemList() {
    if (original_) record("delete CDDDataItemList");
}

// The item is copied onto the end of the list; before and after go only into the log entry.
void CDDDataItemList::Add(const CDDDataItem& item, DDLong before, DDLong after) {
    record("CDDDataItemList.Add(", before, ",", after, ")");
    items_.push_back(item);
}

CDDTransaction::CDDTransaction(int number) : number_(number) {
    record("new CDDTransaction(", number, ")");
}

// The copy is deep: each transaction owns its own request and reply lists, so deleting one copy
// leaves the other's lists intact.
CDDTransaction::CDDTransaction(const CDDTransaction& other) : original_(other.original_), number_(other.number_) {
    // Both lists are held until both copies have succeeded (a copy may fail
    // with bad_alloc).
    std::unique_ptr<CDDDataItemList> request(other.request_ ? new CDDDataItemList(*other.request_) : nullptr);
    std::unique_ptr<CDDDataItemList> reply(other.reply_ ? new CDDDataItemList(*other.reply_) : nullptr);
    // Ownership passes to the members only after both allocations succeeded; an exception from the
    // second copy frees the first through its unique_ptr.
    request_ = request.release();
    reply_ = reply.release();
}

CDDTransaction::~CDDTransaction() {
    if (original_) record("delete CDDTransaction");
    // The transaction owns both lists, so a list handed to setRequest or setReply must not be
    // deleted by the caller.
    delete request_;
    delete reply_;
}

void CDDTransaction::setRequest(CDDDataItemList* list) {
    record("CDDTransaction.setRequest()");
    // Setting the list already held must not delete it, since that would leave request_ pointing
    // at freed memory; any other earlier list is deleted and the new one is taken over.
    if (request_ != list) delete request_;
    request_ = list;
}

void CDDTransaction::setReply(CDDDataItemList* list) {
    record("CDDTransaction.setReply()");
    if (reply_ != list) delete reply_;
    reply_ = list;
}

// Returns the owned list or null before setRequest; the caller must not delete it.
CDDDataItemList* CDDTransaction::getRequest() {
    record("CDDTransaction.getRequest()");
    return request_;
}

CDDDataItemList* CDDTransaction::getReply() {
    record("CDDTransaction.getReply()");
    return reply_;
}

void CDDTransaction::writeJson(std::string& json) const {
    // A list that was never set is left out; a set but empty list gives [].
    auto items = [&](const char* key, const CDDDataItemList* list) {
        if (!list) return;
        json += ",\"" + std::string(key) + "\":[";
        for (size_t i = 0; i < list->items().size(); ++i) {
            if (i) json += ",";
            list->items()[i].writeJson(json);
        }
        json += "]";
    };
    json += "{\"number\":" + std::to_string(number_);
    items("request", request_);
    items("reply", reply_);
    json += "}";
}

CDDTransactionSet::CDDTransactionSet() { record("new CDDTransactionSet()"); }
CDDTransactionSet::CDDTransactionSet(const CDDTransactionSet& other) = default;
CDDTransactionSet::~CDDTransactionSet() {
    if (original_) record("delete CDDTransactionSet");
}

// The transaction is copied, and its copy constructor copies its request and reply lists too, so
// the caller keeps its own transaction and lists.
void CDDTransactionSet::Insert(const CDDTransaction& transaction) {
    record("CDDTransactionSet.Insert(", transaction.getNumber(), ")");
    items_.push_back(transaction);
}

// --- Menu items --------------------------------------------------------------

CDDMenuItem::CDDMenuItem() : item_(CDDDefinition::Part{}) { record("new CDDMenuItem()"); }
CDDMenuItem::CDDMenuItem(const CDDDefinition& item) : item_(item) {
    record("new CDDMenuItem(", item.nameBytes(), ")");
}
CDDMenuItem::CDDMenuItem(const CDDMenuItem& other) = default;
CDDMenuItem::~CDDMenuItem() {
    if (original_) record("delete CDDMenuItem");
}

void CDDMenuItem::putDefinition(const CDDDefinition& item) {
    record("CDDMenuItem.putDefinition(", item.nameBytes(), ")");
    item_ = item;
}

void CDDMenuItem::putQualification(enumDDMenuItemQualificationType qualification, bool on) {
    record("CDDMenuItem.putQualification(", qualification, ",", on, ")");
    // Each qualification keeps the value last written; writeJson lists only those set true.
    qualifications_[qualification] = on;
}

void CDDMenuItem::putDescription(const CStrPP& description) {
    record("CDDMenuItem.putDescription(", Quoted{description.bytes()}, ")");
    // Description and help are kept as optional bytes here, so writeJson can leave out the ones
    // never put, unlike the enumerators, which always write theirs.
    description_ = description.bytes();
}

void CDDMenuItem::putHelp(const CStrPP& help) {
    record("CDDMenuItem.putHelp(", Quoted{help.bytes()}, ")");
    help_ = help.bytes();
}

void CDDMenuItem::writeJson(std::string& json) const {
    json += "{\"item\":" + ddlib::jsonText(item_.nameBytes());
    // Qualifications are left out only when none were written; if all were written false, an empty
    // array appears.
    if (!qualifications_.empty()) ddlib::appendFlags(json, "qualifications", qualifications_);
    if (description_) json += ",\"description\":" + ddlib::jsonText(*description_);
    if (help_) json += ",\"help\":" + ddlib::jsonText(*help_);
    json += "}";
}

CDDMenuItemList::CDDMenuItemList() { record("new CDDMenuItemList()"); }
CDDMenuItemList::CDDMenuItemList(const CDDMenuItemList& other) = default;
CDDMenuItemList::~CDDMenuItemList() {
    if (original_) record("delete CDDMenuItemList");
}

void CDDMenuItemList::Add(const CDDMenuItem& item, DDLong before, DDLong after) {
    // The log entry names the item's definition; as with data items, before and after only reach
    // the log and the item is appended.
    record("CDDMenuItemList.Add(", item.getItem().nameBytes(), ",", before, ",", after, ")");
    items_.push_back(item);
}

// --- Collection members ------------------------------------------------------

CDDMember::CDDMember(CStrPP name) : name_(name) { record("new CDDMember(", Quoted{name_.bytes()}, ")"); }
CDDMember::CDDMember(const CDDMember& other) = default;
CDDMember::~CDDMember() {
    if (original_) record("delete CDDMember");
}

void CDDMember::putDefinition(const CDDDefinition& definition) {
    record("CDDMember.putDefinition(", definition.nameBytes(), ")");
    definition_ = definition;
}

void CDDMember::putDescription(const CStrPP& description) {
    record("CDDMember.putDescription(", Quoted{description.bytes()}, ")");
    description_ = description;
}

void CDDMember::putHelp(const CStrPP& help) {
    record("CDDMember.putHelp(", Quoted{help.bytes()}, ")");
    help_ = help;
}

// Returns a copy of the text, not a reference into the member, so changing the result leaves the
// member unchanged.
CStrPP CDDMember::getDescription() const {
    record("CDDMember.getDescription()");
    return description_;
}

CStrPP CDDMember::getHelp() const {
    record("CDDMember.getHelp()");
    return help_;
}

// Name, description and help are always written; item appears only after putDefinition.
void CDDMember::writeJson(std::string& json) const {
    json += "{\"name\":" + ddlib::jsonText(name_.bytes());
    if (definition_) json += ",\"item\":" + ddlib::jsonText(definition_->nameBytes());
    json += ",\"description\":" + ddlib::jsonText(description_.bytes()) +
            ",\"help\":" + ddlib::jsonText(help_.bytes()) + "}";
}

CDDMemberSet::CDDMemberSet() { record("new CDDMemberSet()"); }
CDDMemberSet::CDDMemberSet(const CDDMemberSet& other) = default;
CDDMemberSet::~CDDMemberSet() {
    if (original_) record("delete CDDMemberSet");
}

// A linear search by exact byte equality of names, giving the first match, so with duplicate names
// the earliest member wins; null when no member has the name. The pointer points into the set and
// stays valid only as long as the set's storage is not changed.
CDDMember* CDDMemberSet::getItem(const CStrPP& name) {
    record("CDDMemberSet.getItem(", Quoted{name.bytes()}, ")");
    for (CDDMember& member : ownItems())
        if (member.name().bytes() == name.bytes()) return &member;
    return nullptr;
}

// --- Named values --------------------------------------------------------------

CVBCollection::CVBCollection() { record("new CVBCollection()"); }
CVBCollection::CVBCollection(const CVBCollection& other) = default;
CVBCollection::~CVBCollection() {
    if (original_) record("delete CVBCollection");
}

void CVBCollection::Add(const CStrPP& name, const CDDCommonVariant& value) {
    record("CVBCollection.Add(", Quoted{name.bytes()}, ",", VariantText{value}, ")");
    // Pairs are appended in call order and a repeated name is kept as a second entry, not merged.
    items_.emplace_back(name, value);
}
