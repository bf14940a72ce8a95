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
    // Built empty; its value, description and help are put one by one.
    CDDEnumerator();
    CDDEnumerator(const CDDEnumerator& other);
    virtual ~CDDEnumerator();
    void putValue(DDLong value);
    void putDescription(const CStrPP& description);
    void putHelp(const CStrPP& help);
#if !defined(DDLIB_MODULE_VIEW)
    int32_t getValue() const { return value_; }
    CStrPP getDescription() const { return description_; }
    CStrPP getHelp() const { return help_; }
#endif
    void writeJson(std::string& json) const;

private:
    DDCounted<CDDEnumerator> counted_;
    DDOriginal original_;
    int32_t value_ = 0;
    CStrPP description_;
    CStrPP help_;
};

class DDLIB_API CDDBitEnumerator {
public:
    static constexpr const char ddClassName[] = "CDDBitEnumerator";
    // Built from its mask (a 32-bit long: the top bit makes it negative).
    explicit CDDBitEnumerator(DDLong mask);
    CDDBitEnumerator(const CDDBitEnumerator& other);
    virtual ~CDDBitEnumerator();
    void putDescription(const CStrPP& description);
    void putHelp(const CStrPP& help);
    // The method run for the bit; copies the definition.
    void putMethod(const CDDDefinition& method);
#if !defined(DDLIB_MODULE_VIEW)
    int32_t getMask() const { return mask_; }
#endif
    void writeJson(std::string& json) const;

private:
    DDCounted<CDDBitEnumerator> counted_;
    DDOriginal original_;
    int32_t mask_;
    CStrPP description_;
    CStrPP help_;
    std::optional<CDDDefinition> method_;
};

class DDLIB_API CDDDedicatedValue {
public:
    static constexpr const char ddClassName[] = "CDDDedicatedValue";
    // Built from its value; description and help are put after.
    explicit CDDDedicatedValue(const CDDCommonVariant& value);
    CDDDedicatedValue(const CDDDedicatedValue& other);
    virtual ~CDDDedicatedValue();
    void putDescription(const CStrPP& description);
    void putHelp(const CStrPP& help);
    void writeJson(std::string& json) const;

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
#if !defined(DDLIB_MODULE_VIEW)
    const std::vector<Item>& items() const { return items_; }
#endif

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

#if !defined(DDLIB_MODULE_VIEW)
    enumDDVariableType getType() const { return type_; }
#endif
    void putSize(int32_t size);
    void putScalingFactor(double factor);
    void putDisplayFormat(const CStrPP& format);
    void putEditFormat(const CStrPP& format);
    // -1: no range; n: ranges 0 to n.
    void putMaxRangeNo(int32_t range);
    void putMinValues(int32_t range, const CDDCommonVariant& value);
    void putMaxValues(int32_t range, const CDDCommonVariant& value);
    void putMaxEnumIndex(DDLong index);
    void putMaxBitEnumIndex(DDLong index);
    void putDefaultValue(const CDDCommonVariant& value);
    void putInitialValue(const CDDCommonVariant& value);
    // The sets, owned by the type.
    CDDEnumeratorSet* getEnumeratorSet();
    CDDBitEnumeratorSet* getBitEnumeratorSet();
    CDDDedicatedValueSet* getDedicatedValues();

#if !defined(DDLIB_MODULE_VIEW)
    // Stand-in access, for tests and the inspector (not logged).
    const CDDEnumeratorSet& enumerators() const { return enumerators_; }
    const CDDBitEnumeratorSet& bitEnumerators() const { return bitEnumerators_; }
    const CDDDedicatedValueSet& dedicatedValues() const { return dedicatedValues_; }
    const std::optional<CDDCommonVariant>& defaultValue() const { return defaultValue_; }
#endif

    void writeJson(std::string& json) const;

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
    std::optional<CDDCommonVariant> defaultValue_;
    std::optional<CDDCommonVariant> initialValue_;
    CDDEnumeratorSet enumerators_;
    CDDBitEnumeratorSet bitEnumerators_;
    CDDDedicatedValueSet dedicatedValues_;
};

// ---------------------------------------------------------------------------
// Command layout and transactions

class DDLIB_API CDDIndex {
public:
    static constexpr const char ddClassName[] = "CDDIndex";
    explicit CDDIndex(DDLong index);
    CDDIndex(const CDDIndex& other);
    virtual ~CDDIndex();
#if !defined(DDLIB_MODULE_VIEW)
    int32_t getIndex() const { return index_; }
#endif

private:
    DDCounted<CDDIndex> counted_;
    DDOriginal original_;
    int32_t index_;
};

class DDLIB_API CDDSlot {
public:
    static constexpr const char ddClassName[] = "CDDSlot";
    explicit CDDSlot(DDLong slot);
    CDDSlot(const CDDSlot& other);
    virtual ~CDDSlot();
#if !defined(DDLIB_MODULE_VIEW)
    int32_t getSlot() const { return slot_; }
#endif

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
#if !defined(DDLIB_MODULE_VIEW)
    // Stand-in access (not logged).
    const CDDDefinition* definition() const { return definition_ ? &*definition_ : nullptr; }
#endif

private:
    DDCounted<CDDReference> counted_;
    std::optional<CDDDefinition> definition_;
};

class DDLIB_API CDDDataItem {
public:
    static constexpr const char ddClassName[] = "CDDDataItem";
    // Built empty; the kind, the reference or constant value and the mask
    // are put after.
    CDDDataItem();
    CDDDataItem(const CDDDataItem& other);
    virtual ~CDDDataItem();
    void putKind(enumDDDataItemType kind);
    // The item's reference, owned by the item.
    CDDReference* getReference();
    void putMask(DDLong mask);
    void putConstantValue(const CDDCommonVariant& value);
#if !defined(DDLIB_MODULE_VIEW)
    // Stand-in access (not logged).
    std::optional<enumDDDataItemType> kind() const { return kind_; }
    const CDDReference& reference() const { return reference_; }
#endif
    void writeJson(std::string& json) const;

private:
    DDCounted<CDDDataItem> counted_;
    DDOriginal original_;
    std::optional<enumDDDataItemType> kind_;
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
    void Add(const CDDDataItem& item, DDLong before, DDLong after);
#if !defined(DDLIB_MODULE_VIEW)
    const std::vector<CDDDataItem>& items() const { return items_; }
#endif

private:
    DDCounted<CDDDataItemList> counted_;
    DDOriginal original_;
    std::vector<CDDDataItem> items_;
};

class DDLIB_API CDDTransaction {
public:
    static constexpr const char ddClassName[] = "CDDTransaction";
    explicit CDDTransaction(int number);
    CDDTransaction(const CDDTransaction& other);
    CDDTransaction& operator=(const CDDTransaction&) = delete;
    virtual ~CDDTransaction();
#if !defined(DDLIB_MODULE_VIEW)
    int32_t getNumber() const { return number_; }
#endif
    // Take over the list; a list set before is deleted.
    void setRequest(CDDDataItemList* list);
    void setReply(CDDDataItemList* list);
    CDDDataItemList* getRequest();
    CDDDataItemList* getReply();
#if !defined(DDLIB_MODULE_VIEW)
    // Stand-in access (not logged).
    const CDDDataItemList* request() const { return request_; }
    const CDDDataItemList* reply() const { return reply_; }
#endif
    void writeJson(std::string& json) const;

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
#if !defined(DDLIB_MODULE_VIEW)
    const std::vector<CDDTransaction>& items() const { return items_; }
#endif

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
#if !defined(DDLIB_MODULE_VIEW)
    const CDDDefinition& getItem() const { return item_; }
#endif
    void writeJson(std::string& json) const;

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
    void Add(const CDDMenuItem& item, DDLong before, DDLong after);
#if !defined(DDLIB_MODULE_VIEW)
    const std::vector<CDDMenuItem>& items() const { return items_; }
#endif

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
    CStrPP getDescription() const;
    CStrPP getHelp() const;
#if !defined(DDLIB_MODULE_VIEW)
    // Stand-in access (not logged): the name, and the object the member
    // names (null before putDefinition).
    const CStrPP& name() const { return name_; }
    const CDDDefinition* definition() const { return definition_ ? &*definition_ : nullptr; }
#endif
    void writeJson(std::string& json) const;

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
#if !defined(DDLIB_MODULE_VIEW)
    const std::vector<CDDNamedVariant>& items() const { return items_; }
#endif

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
