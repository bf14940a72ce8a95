// The object model of a device description: the stand-in of the closed
// library that the host and the module share. It keeps every attribute that
// the module sets so that tests and the inspector can read objects back, and
// it records the calls made on its objects when the call log is on.
//
// Ownership follows the library: set operations take over their pointer, put
// operations copy their argument, Add and Insert copy, get operations give a
// pointer into the owner or a copy of a text.
#pragma once

#include "dddefinition.h"
#include "ddenums.h"
#include "ddlib_api.h"
#include "ddparts.h"
#include "strpp.h"
#include "trace.h"
#include "variant.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// Objects

class CDDObject;

// The action lists of a variable or menu, by their kind ("PreEdit", ...).
class DDLIB_API DDActionLists {
public:
    DDActionLists() = default;
    DDActionLists(const DDActionLists& other);
    DDActionLists& operator=(const DDActionLists&) = delete;
    ~DDActionLists();
    void set(const CDDObject& owner, const char* kind, CDDDefinitionList* actions);
    void writeJson(std::string& json) const;

private:
    std::map<std::string, CDDDefinitionList*> lists_;
};

class DDLIB_API CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDObject";
    explicit CDDObject(const CDDDefinition& definition);
    CDDObject(const CDDObject& other);
    CDDObject& operator=(const CDDObject&) = delete;
    virtual ~CDDObject();

    virtual const CDDDefinition* getcDefinition() const;
    virtual CDDDefinition* getDefinition();
    void putAttributesAvailable(bool available);

    // Stand-in operations: the host's copy, the class name, and the
    // object's attributes written onto `json` as the members of a JSON
    // object (without its braces).
    virtual CDDObject* clone() const = 0;
    virtual const char* className() const = 0;
    virtual void writeJson(std::string& json) const;
#if !defined(DDLIB_MODULE_VIEW)
    std::optional<bool> attributesAvailable() const { return available_; }
#endif
    // "CDDVariable[name]", as the call log names the object.
    std::string logName() const;

protected:
    // Records "Class[name].operation(arguments)" where the call log is on;
    // the arguments are pieces of the entry, formatted only then.
    template <class... Arguments>
    void logCall(const char* operation, const Arguments&... arguments) const;
    void logNew() const;
    void logDelete() const;

private:
    DDCounted<CDDObject> counted_;
    CDDDefinition definition_;
    std::optional<bool> available_;
};

// Class flags of a variable or method: each code that was written keeps the
// value last written.
class DDLIB_API CDDVariableClass {
public:
    static constexpr const char ddClassName[] = "CDDVariableClass";
    CDDVariableClass();
    CDDVariableClass(const CDDVariableClass& other);
    virtual ~CDDVariableClass();
    void putClassInfo(enumDDVariableClassType code, bool on);
#if !defined(DDLIB_MODULE_VIEW)
    bool getClassInfo(enumDDVariableClassType code) const;
    const std::map<int32_t, bool>& written() const { return flags_; }
#endif

private:
    DDCounted<CDDVariableClass> counted_;
    std::map<int32_t, bool> flags_;
};

class DDLIB_API CDDMethodClass {
public:
    static constexpr const char ddClassName[] = "CDDMethodClass";
    CDDMethodClass();
    CDDMethodClass(const CDDMethodClass& other);
    virtual ~CDDMethodClass();
    void putClassInfo(enumDDMethodClass code, bool on);
#if !defined(DDLIB_MODULE_VIEW)
    bool getClassInfo(enumDDMethodClass code) const;
    const std::map<int32_t, bool>& written() const { return flags_; }
#endif

private:
    DDCounted<CDDMethodClass> counted_;
    std::map<int32_t, bool> flags_;
};

class DDLIB_API CDDVariable : public CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDVariable";
    explicit CDDVariable(const CDDDefinition& definition);
    CDDVariable(const CDDVariable& other);
    ~CDDVariable() override;

    // Takes over the type; a type set before is deleted.
    void setTypeInfo(CDDType* type);
    CDDType* getTypeInfo();
    CDDVariableClass* getClass();
    void putHandling(enumDDVariableHandlingType code, bool on);
    void putLabel(const CStrPP& label);
    void putHelp(const CStrPP& help);
    void putConstantUnit(const CStrPP& unit);
    // The action lists take over their list; a list set before is deleted.
    void setPreEditActions(CDDDefinitionList* actions) { actions_.set(*this, "PreEdit", actions); }
    void setPostEditActions(CDDDefinitionList* actions) { actions_.set(*this, "PostEdit", actions); }
    void setPreWriteActions(CDDDefinitionList* actions) { actions_.set(*this, "PreWrite", actions); }
    void setPostReadActions(CDDDefinitionList* actions) { actions_.set(*this, "PostRead", actions); }
    void setPostWriteActions(CDDDefinitionList* actions) { actions_.set(*this, "PostWrite", actions); }

    CDDObject* clone() const override;
    const char* className() const override { return ddClassName; }
    void writeJson(std::string& json) const override;
#if !defined(DDLIB_MODULE_VIEW)
    // Stand-in access (not logged).
    const CDDType* type() const { return type_; }
    const CDDVariableClass& classes() const { return classes_; }
    bool handling(enumDDVariableHandlingType code) const;
#endif

private:
    DDCounted<CDDVariable> counted_;
    CDDType* type_ = nullptr;
    CDDVariableClass classes_;
    std::map<int32_t, bool> handling_;
    std::optional<std::string> label_;
    std::optional<std::string> help_;
    std::optional<std::string> constantUnit_;
    DDActionLists actions_;
};

class DDLIB_API CDDBlock : public CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDBlock";
    CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind);
    CDDBlock(const CDDBlock& other);
    ~CDDBlock() override;
    void putType(enumDDBlockType type);
    void putNumber(int32_t number);
    void putBlockKind(enumDDBlockKind kind);
#if !defined(DDLIB_MODULE_VIEW)
    enumDDBlockKind getBlockKind() const { return kind_; }
#endif

    CDDObject* clone() const override;
    const char* className() const override { return ddClassName; }
    void writeJson(std::string& json) const override;

private:
    DDCounted<CDDBlock> counted_;
    enumDDBlockKind kind_;
    std::optional<int32_t> type_;
    std::optional<int32_t> number_;
};

class DDLIB_API CDDMethod : public CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDMethod";
    explicit CDDMethod(const CDDDefinition& definition);
    CDDMethod(const CDDMethod& other);
    ~CDDMethod() override;
    CDDMethodClass* getClass();
#if !defined(DDLIB_MODULE_VIEW)
    // Stand-in access (not logged).
    const CDDMethodClass& classes() const { return classes_; }
#endif
    void putValidity(bool valid);
    void putLabel(const CStrPP& label);
    void putHelp(const CStrPP& help);
    void putAccess(enumDDAccessType access);

    CDDObject* clone() const override;
    const char* className() const override { return ddClassName; }
    void writeJson(std::string& json) const override;

private:
    DDCounted<CDDMethod> counted_;
    CDDMethodClass classes_;
    std::optional<bool> validity_;
    std::optional<std::string> label_;
    std::optional<std::string> help_;
    std::optional<int32_t> access_;
};

class DDLIB_API CDDMenu : public CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDMenu";
    explicit CDDMenu(const CDDDefinition& definition);
    CDDMenu(const CDDMenu& other);
    ~CDDMenu() override;
    void putLabel(const CStrPP& label);
    void putHelp(const CStrPP& help);
    void putAccess(enumDDAccessType access);
    // Takes over the list; a list set before is deleted.
    void setMenuItems(CDDMenuItemList* items);
    CDDMenuItemList* getMenuItems();
    void setPreReadActions(CDDDefinitionList* actions) { actions_.set(*this, "PreRead", actions); }
    void setPostReadActions(CDDDefinitionList* actions) { actions_.set(*this, "PostRead", actions); }
    void setPreWriteActions(CDDDefinitionList* actions) { actions_.set(*this, "PreWrite", actions); }
    void setPostWriteActions(CDDDefinitionList* actions) { actions_.set(*this, "PostWrite", actions); }

    CDDObject* clone() const override;
    const char* className() const override { return ddClassName; }
    void writeJson(std::string& json) const override;

private:
    DDCounted<CDDMenu> counted_;
    std::optional<std::string> label_;
    std::optional<std::string> help_;
    std::optional<int32_t> access_;
    CDDMenuItemList* items_ = nullptr;
    DDActionLists actions_;
};

class DDLIB_API CDDCommand : public CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDCommand";
    explicit CDDCommand(const CDDDefinition& definition);
    CDDCommand(const CDDCommand& other);
    ~CDDCommand() override;
    // Copies what it keeps of the block.
    void putBlock(const CDDBlock& block);
    // Take over their part; one set before is deleted.
    void setIndex(CDDIndex* index);
    void setSlot(CDDSlot* slot);
    void setTransactionSet(CDDTransactionSet* transactions);
    CDDTransactionSet* getTransactionSet();
    void putOperation(enumDDCommandOperationType operation);

    CDDObject* clone() const override;
    const char* className() const override { return ddClassName; }
    void writeJson(std::string& json) const override;

private:
    DDCounted<CDDCommand> counted_;
    std::optional<CDDDefinition> block_;
    CDDIndex* index_ = nullptr;
    CDDSlot* slot_ = nullptr;
    CDDTransactionSet* transactions_ = nullptr;
    std::optional<int32_t> operation_;
};

// A collection: named members, each naming an object of the description.
class DDLIB_API CDDCollection : public CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDCollection";
    explicit CDDCollection(const CDDDefinition& definition);
    CDDCollection(const CDDCollection& other);
    ~CDDCollection() override;
    void putLabel(const CStrPP& label);
    // Takes over the set; a set before is deleted.
    void setMemberSet(CDDMemberSet* members);
    // The members; null before setMemberSet.
    CDDMemberSet* getMemberSet();

    CDDObject* clone() const override;
    const char* className() const override { return ddClassName; }
    void writeJson(std::string& json) const override;

private:
    DDCounted<CDDCollection> counted_;
    std::optional<std::string> label_;
    CDDMemberSet* members_ = nullptr;
};

// A unit relation: the unit variable and the variables the host reads again
// when the unit changes.
class DDLIB_API CDDUnit : public CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDUnit";
    explicit CDDUnit(const CDDDefinition& definition);
    CDDUnit(const CDDUnit& other);
    ~CDDUnit() override;
    // Copies the definition.
    void putUnit(const CDDDefinition& unit);
    // Takes over the set; a set before is deleted.
    void setReread(CDDVariableDefinitionSet* variables);
    // The re-read set; null before setReread.
    CDDVariableDefinitionSet* getReread();

    CDDObject* clone() const override;
    const char* className() const override { return ddClassName; }
    void writeJson(std::string& json) const override;

private:
    DDCounted<CDDUnit> counted_;
    std::optional<CDDDefinition> unit_;
    CDDVariableDefinitionSet* reread_ = nullptr;
};

// A refresh relation: the variables the host reads again, and the variables
// whose change makes it do so.
class DDLIB_API CDDRefresh : public CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDRefresh";
    explicit CDDRefresh(const CDDDefinition& definition);
    CDDRefresh(const CDDRefresh& other);
    ~CDDRefresh() override;
    // Take over their set; a set before is deleted.
    void setReread(CDDVariableDefinitionSet* variables);
    void setChanged(CDDVariableDefinitionSet* variables);
    // The sets; null before they are set.
    CDDVariableDefinitionSet* getReread();
    CDDVariableDefinitionSet* getChanged();

    CDDObject* clone() const override;
    const char* className() const override { return ddClassName; }
    void writeJson(std::string& json) const override;

private:
    DDCounted<CDDRefresh> counted_;
    CDDVariableDefinitionSet* reread_ = nullptr;
    CDDVariableDefinitionSet* changed_ = nullptr;
};

// Kinds this description does not use: they carry their definition and the
// availability flag.
#define DD_DECLARE_KIND(Name)                                                  \
    class DDLIB_API Name : public CDDObject {                                  \
    public:                                                                    \
        static constexpr const char ddClassName[] = #Name;                     \
        explicit Name(const CDDDefinition& definition);                        \
        Name(const Name& other);                                               \
        ~Name() override;                                                      \
        CDDObject* clone() const override;                                     \
        const char* className() const override { return ddClassName; }        \
                                                                               \
    private:                                                                   \
        DDCounted<Name> counted_;                                              \
    };

DD_DECLARE_KIND(CDDEditDisplay)
DD_DECLARE_KIND(CDDWriteAsOne)
DD_DECLARE_KIND(CDDArray)
DD_DECLARE_KIND(CDDItemArray)
DD_DECLARE_KIND(CDDConnection)
DD_DECLARE_KIND(CDDRecord)
DD_DECLARE_KIND(CDDVariableList)
DD_DECLARE_KIND(CDDResponseCodes)

#undef DD_DECLARE_KIND

// Builds the library object of a definition's kind, as the host's store does
// for blocks, collections and members (a block with kind 0). Stand-in only.
DDLIB_API CDDObject* ddNewObjectOfKind(const CDDDefinition& definition);
