// The parts of the description's objects: a variable's type with its
// enumerations, a command's layout and transaction, a menu's items. Part of
// the object-model library stand-in: each part keeps what is put into it,
// logs the calls made on it, and Add and Insert copy.
#pragma once

#include "dddefinition.h"
#include "ddenums.h"
#include "ddlib_api.h"
#include "strpp.h"
#include "trace.h"
#include "variant.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Enumerations

class DDLIB_API CDDEnumerator {
public:
    static constexpr const char ddClassName[] = "CDDEnumerator";
    CDDEnumerator(int32_t value, const CStrPP& description, const CStrPP& help);
    CDDEnumerator(const CDDEnumerator& other);
    virtual ~CDDEnumerator();
    int32_t getValue() const { return value_; }
    CStrPP getDescription() const { return description_; }
    CStrPP getHelp() const { return help_; }
    void describe(std::string& json) const;

private:
    DDCounted<CDDEnumerator> counted_;
    DDOriginal original_;
    int32_t value_;
    CStrPP description_;
    CStrPP help_;
};

class DDLIB_API CDDBitEnumerator {
public:
    static constexpr const char ddClassName[] = "CDDBitEnumerator";
    CDDBitEnumerator(uint32_t mask, const CStrPP& description, const CStrPP& help);
    CDDBitEnumerator(const CDDBitEnumerator& other);
    virtual ~CDDBitEnumerator();
    // The method run for the bit; copies the definition.
    void putMethod(const CDDDefinition& method);
    uint32_t getMask() const { return mask_; }
    void describe(std::string& json) const;

private:
    DDCounted<CDDBitEnumerator> counted_;
    DDOriginal original_;
    uint32_t mask_;
    CStrPP description_;
    CStrPP help_;
    std::optional<CDDDefinition> method_;
};

class DDLIB_API CDDDedicatedValue {
public:
    static constexpr const char ddClassName[] = "CDDDedicatedValue";
    CDDDedicatedValue(const CDDCommonVariant& value, const CStrPP& description, const CStrPP& help);
    CDDDedicatedValue(const CDDDedicatedValue& other);
    virtual ~CDDDedicatedValue();
    void describe(std::string& json) const;

private:
    DDCounted<CDDDedicatedValue> counted_;
    DDOriginal original_;
    CDDCommonVariant value_;
    CStrPP description_;
    CStrPP help_;
};

// Sets of enumerators, bit enumerators, dedicated values and collection
// members: Add copies and keeps the order of adding.
template <class Item, class Self>
class DDItemSet {
public:
    void Add(const Item& item) {
        if (ddlib::CallLog::enabled()) ddlib::CallLog::record(std::string(Self::ddClassName) + ".Add()");
        items_.push_back(item);
    }
    const std::vector<Item>& items() const { return items_; }

protected:
    std::vector<Item>& ownItems() { return items_; }

private:
    std::vector<Item> items_;
};

class DDLIB_API CDDEnumeratorSet : public DDItemSet<CDDEnumerator, CDDEnumeratorSet> {
public:
    static constexpr const char ddClassName[] = "CDDEnumeratorSet";
    CDDEnumeratorSet();
    CDDEnumeratorSet(const CDDEnumeratorSet& other);
    virtual ~CDDEnumeratorSet();

private:
    DDCounted<CDDEnumeratorSet> counted_;
};

class DDLIB_API CDDBitEnumeratorSet : public DDItemSet<CDDBitEnumerator, CDDBitEnumeratorSet> {
public:
    static constexpr const char ddClassName[] = "CDDBitEnumeratorSet";
    CDDBitEnumeratorSet();
    CDDBitEnumeratorSet(const CDDBitEnumeratorSet& other);
    virtual ~CDDBitEnumeratorSet();

private:
    DDCounted<CDDBitEnumeratorSet> counted_;
};

class DDLIB_API CDDDedicatedValueSet : public DDItemSet<CDDDedicatedValue, CDDDedicatedValueSet> {
public:
    static constexpr const char ddClassName[] = "CDDDedicatedValueSet";
    CDDDedicatedValueSet();
    CDDDedicatedValueSet(const CDDDedicatedValueSet& other);
    virtual ~CDDDedicatedValueSet();

private:
    DDCounted<CDDDedicatedValueSet> counted_;
};

// ---------------------------------------------------------------------------
// A variable's type

class DDLIB_API CDDType {
public:
    static constexpr const char ddClassName[] = "CDDType";
    explicit CDDType(enumDDVariableType type);
    CDDType(const CDDType& other);
    virtual ~CDDType();

    enumDDVariableType getType() const { return type_; }
    void putSize(int32_t size);
    void putScalingFactor(double factor);
    void putDisplayFormat(const CStrPP& format);
    void putEditFormat(const CStrPP& format);
    // -1: no range; n: ranges 0 to n.
    void putMaxRangeNo(int32_t range);
    void putMinValues(int32_t range, const CDDCommonVariant& value);
    void putMaxValues(int32_t range, const CDDCommonVariant& value);
    void putMaxEnumIndex(int32_t index);
    void putMaxBitEnumIndex(int32_t index);
    CDDEnumeratorSet* getEnumeratorSet() { return &enumerators_; }
    CDDBitEnumeratorSet* getBitEnumeratorSet() { return &bitEnumerators_; }
    CDDDedicatedValueSet* getDedicatedValueSet() { return &dedicatedValues_; }
    const CDDEnumeratorSet* getEnumeratorSet() const { return &enumerators_; }

    void describe(std::string& json) const;

private:
    DDCounted<CDDType> counted_;
    DDOriginal original_;
    enumDDVariableType type_;
    std::optional<int32_t> size_;
    std::optional<double> scalingFactor_;
    std::vector<std::string> displayFormats_;
    std::vector<std::string> editFormats_;
    std::optional<int32_t> maxRangeNo_;
    std::map<int32_t, CDDCommonVariant> minValues_;
    std::map<int32_t, CDDCommonVariant> maxValues_;
    std::optional<int32_t> maxEnumIndex_;
    std::optional<int32_t> maxBitEnumIndex_;
    CDDEnumeratorSet enumerators_;
    CDDBitEnumeratorSet bitEnumerators_;
    CDDDedicatedValueSet dedicatedValues_;
};

// ---------------------------------------------------------------------------
// Command layout and transactions

class DDLIB_API CDDIndex {
public:
    static constexpr const char ddClassName[] = "CDDIndex";
    explicit CDDIndex(int32_t index);
    CDDIndex(const CDDIndex& other);
    virtual ~CDDIndex();
    int32_t getIndex() const { return index_; }

private:
    DDCounted<CDDIndex> counted_;
    DDOriginal original_;
    int32_t index_;
};

class DDLIB_API CDDSlot {
public:
    static constexpr const char ddClassName[] = "CDDSlot";
    explicit CDDSlot(int32_t slot);
    CDDSlot(const CDDSlot& other);
    virtual ~CDDSlot();
    int32_t getSlot() const { return slot_; }

private:
    DDCounted<CDDSlot> counted_;
    DDOriginal original_;
    int32_t slot_;
};

class DDLIB_API CDDReference {
public:
    static constexpr const char ddClassName[] = "CDDReference";
    CDDReference();
    CDDReference(const CDDReference& other);
    virtual ~CDDReference();
    void putDefinition(const CDDDefinition& definition);
    const CDDDefinition* getDefinition() const { return definition_ ? &*definition_ : nullptr; }

private:
    DDCounted<CDDReference> counted_;
    std::optional<CDDDefinition> definition_;
};

class DDLIB_API CDDDataItem {
public:
    static constexpr const char ddClassName[] = "CDDDataItem";
    explicit CDDDataItem(enumDDDataItemType kind);
    CDDDataItem(const CDDDataItem& other);
    virtual ~CDDDataItem();
    enumDDDataItemType getKind() const { return kind_; }
    CDDReference* getReference() { return &reference_; }
    const CDDReference* getReference() const { return &reference_; }
    void putMask(int32_t mask);
    void putConstant(const CDDCommonVariant& value);
    void describe(std::string& json) const;

private:
    DDCounted<CDDDataItem> counted_;
    DDOriginal original_;
    enumDDDataItemType kind_;
    CDDReference reference_;
    std::optional<int32_t> mask_;
    std::optional<CDDCommonVariant> constant_;
};

class DDLIB_API CDDDataItemList {
public:
    static constexpr const char ddClassName[] = "CDDDataItemList";
    CDDDataItemList();
    CDDDataItemList(const CDDDataItemList& other);
    virtual ~CDDDataItemList();
    void Add(const CDDDataItem& item, int32_t before, int32_t after);
    const std::vector<CDDDataItem>& items() const { return items_; }

private:
    DDCounted<CDDDataItemList> counted_;
    DDOriginal original_;
    std::vector<CDDDataItem> items_;
};

class DDLIB_API CDDTransaction {
public:
    static constexpr const char ddClassName[] = "CDDTransaction";
    explicit CDDTransaction(int32_t number);
    CDDTransaction(const CDDTransaction& other);
    CDDTransaction& operator=(const CDDTransaction&) = delete;
    virtual ~CDDTransaction();
    int32_t getNumber() const { return number_; }
    // Take over the list; a list set before is deleted.
    void setRequest(CDDDataItemList* list);
    void setReply(CDDDataItemList* list);
    CDDDataItemList* getRequest() { return request_; }
    CDDDataItemList* getReply() { return reply_; }
    void describe(std::string& json) const;

private:
    DDCounted<CDDTransaction> counted_;
    DDOriginal original_;
    int32_t number_;
    CDDDataItemList* request_ = nullptr;
    CDDDataItemList* reply_ = nullptr;
};

class DDLIB_API CDDTransactionSet {
public:
    static constexpr const char ddClassName[] = "CDDTransactionSet";
    CDDTransactionSet();
    CDDTransactionSet(const CDDTransactionSet& other);
    virtual ~CDDTransactionSet();
    void Insert(const CDDTransaction& transaction);
    const std::vector<CDDTransaction>& items() const { return items_; }

private:
    DDCounted<CDDTransactionSet> counted_;
    DDOriginal original_;
    std::vector<CDDTransaction> items_;
};

// ---------------------------------------------------------------------------
// Menu items

class DDLIB_API CDDMenuItem {
public:
    static constexpr const char ddClassName[] = "CDDMenuItem";
    // An item that names nothing until putDefinition (a collection member).
    CDDMenuItem();
    explicit CDDMenuItem(const CDDDefinition& item);
    CDDMenuItem(const CDDMenuItem& other);
    virtual ~CDDMenuItem();
    // Copies the definition of the object the item names.
    void putDefinition(const CDDDefinition& item);
    void putQualification(enumDDMenuItemQualificationType qualification, bool on);
    void putDescription(const CStrPP& description);
    void putHelp(const CStrPP& help);
    const CDDDefinition& getItem() const { return item_; }
    void describe(std::string& json) const;

private:
    DDCounted<CDDMenuItem> counted_;
    DDOriginal original_;
    CDDDefinition item_;
    std::map<int32_t, bool> qualifications_;
    std::optional<std::string> description_;
    std::optional<std::string> help_;
};

class DDLIB_API CDDMenuItemList {
public:
    static constexpr const char ddClassName[] = "CDDMenuItemList";
    CDDMenuItemList();
    CDDMenuItemList(const CDDMenuItemList& other);
    virtual ~CDDMenuItemList();
    void Add(const CDDMenuItem& item, int32_t before, int32_t after);
    const std::vector<CDDMenuItem>& items() const { return items_; }

private:
    DDCounted<CDDMenuItemList> counted_;
    DDOriginal original_;
    std::vector<CDDMenuItem> items_;
};

// ---------------------------------------------------------------------------
// Collection members

// A member of a collection: its name, the object it names, a description
// and a help.
class DDLIB_API CDDMember {
public:
    static constexpr const char ddClassName[] = "CDDMember";
    explicit CDDMember(CStrPP name);
    CDDMember(const CDDMember& other);
    virtual ~CDDMember();
    // Copies the definition.
    void putDefinition(const CDDDefinition& definition);
    void putDescription(const CStrPP& description);
    void putHelp(const CStrPP& help);
    CStrPP getName() const { return name_; }
    // The object the member names; null before putDefinition.
    const CDDDefinition* getDefinition() const { return definition_ ? &*definition_ : nullptr; }
    CStrPP getDescription() const { return description_; }
    CStrPP getHelp() const { return help_; }
    void describe(std::string& json) const;

private:
    DDCounted<CDDMember> counted_;
    DDOriginal original_;
    CStrPP name_;
    std::optional<CDDDefinition> definition_;
    CStrPP description_;
    CStrPP help_;
};

// The members of a collection: Add copies and keeps the order of adding;
// getItem finds a member by its name.
class DDLIB_API CDDMemberSet : public DDItemSet<CDDMember, CDDMemberSet> {
public:
    static constexpr const char ddClassName[] = "CDDMemberSet";
    CDDMemberSet();
    CDDMemberSet(const CDDMemberSet& other);
    virtual ~CDDMemberSet();
    // The member named `name`, owned by the set, or null where there is none.
    CDDMember* getItem(const CStrPP& name);

private:
    DDCounted<CDDMemberSet> counted_;
    DDOriginal original_;
};

// ---------------------------------------------------------------------------
// Named values: the (name, value) pairs a method body hands its runtime.

class DDLIB_API CVBCollection {
public:
    static constexpr const char ddClassName[] = "CVBCollection";
    CVBCollection();
    CVBCollection(const CVBCollection& other);
    virtual ~CVBCollection();
    // Copies the name and the value.
    void Add(const CStrPP& name, const CDDCommonVariant& value);
    const std::vector<CDDNamedVariant>& items() const { return items_; }

private:
    DDCounted<CVBCollection> counted_;
    DDOriginal original_;
    std::vector<CDDNamedVariant> items_;
};

namespace ddlib {
// JSON helpers shared by the dumps of parts and objects.
DDLIB_API void appendFlags(std::string& json, const char* key, const std::map<int32_t, bool>& flags);
DDLIB_API std::string jsonTexts(const std::vector<std::string>& texts);
}  // namespace ddlib
