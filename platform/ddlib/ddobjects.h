// The object model of a device description: the stand-in of the closed
// library that the host and the module share. It keeps every attribute that
// the module sets so that tests and the inspector can read objects back, and
// it records the calls made on its objects when the call log is on.
//
// Ownership follows the library: set operations take over their pointer, put
// operations copy their argument, Add and Insert copy, get operations give a
// pointer into the owner or a copy of a text.
#pragma once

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
// Definitions and named parameters

class DDLIB_API CDDNamedVariant : public CDDCommonVariant {
public:
    static constexpr const char ddClassName[] = "CDDNamedVariant";
    CDDNamedVariant(const CStrPP& name, const CDDCommonVariant& value);
    CDDNamedVariant(const CDDNamedVariant& other);
    ~CDDNamedVariant() override;
    CStrPP getName() const;

private:
    DDCounted<CDDNamedVariant> counted_;
    CStrPP name_;
};

class DDLIB_API CDDNamedVariantList {
public:
    static constexpr const char ddClassName[] = "CDDNamedVariantList";
    CDDNamedVariantList();
    CDDNamedVariantList(const CDDNamedVariantList& other);
    CDDNamedVariantList& operator=(const CDDNamedVariantList& other);
    virtual ~CDDNamedVariantList();

    // The first parameter, or null for an empty list.
    CDDNamedVariant* getBegin();
    // The parameter after `current`, or null.
    CDDNamedVariant* getNext(const CDDNamedVariant* current);
    int getCount() const { return static_cast<int>(items_.size()); }
    void Add(const CDDNamedVariant& item, int32_t before = -1, int32_t after = -1);

private:
    DDCounted<CDDNamedVariantList> counted_;
    std::vector<CDDNamedVariant> items_;
};

class DDLIB_API CDDDefinition {
public:
    static constexpr const char ddClassName[] = "CDDDefinition";
    CDDDefinition();
    CDDDefinition(int32_t id, const CStrPP& name, enumDDObjectKind kind);
    CDDDefinition(const CDDDefinition& other);
    CDDDefinition& operator=(const CDDDefinition& other);
    virtual ~CDDDefinition();

    int32_t getID() const { return id_; }
    CStrPP getName() const;
    enumDDObjectKind getKind() const { return kind_; }
    CDDNamedVariantList* getNamedParameters() { return &parameters_; }
    const CDDNamedVariantList* getNamedParameters() const { return &parameters_; }

    // Stand-in access.
    const std::string& nameBytes() const { return name_.bytes(); }

private:
    DDCounted<CDDDefinition> counted_;
    int32_t id_ = -1;
    CStrPP name_;
    enumDDObjectKind kind_ = ddKindVariable;
    CDDNamedVariantList parameters_;
};

// ---------------------------------------------------------------------------
// Definition lists and sets

// A list of definitions (action lists): Add copies and keeps order and
// duplicates.
class DDLIB_API CDDDefinitionList {
public:
    static constexpr const char ddClassName[] = "CDDDefinitionList";
    CDDDefinitionList();
    CDDDefinitionList(const CDDDefinitionList& other);
    virtual ~CDDDefinitionList();
    void Add(const CDDDefinition& definition, int32_t before, int32_t after);
    const std::vector<CDDDefinition>& items() const { return items_; }

private:
    DDCounted<CDDDefinitionList> counted_;
    std::vector<CDDDefinition> items_;
};

// A set of definitions as the hand-over passes it: Insert copies and keeps
// order and repeats.
class DDLIB_API CDDDefinitionSet {
public:
    static constexpr const char ddClassName[] = "CDDDefinitionSet";
    CDDDefinitionSet();
    CDDDefinitionSet(const CDDDefinitionSet& other);
    virtual ~CDDDefinitionSet();
    void Insert(const CDDDefinition& definition);
    const std::vector<CDDDefinition>& items() const { return items_; }

private:
    DDCounted<CDDDefinitionSet> counted_;
    std::vector<CDDDefinition> items_;
};

class DDLIB_API CDDVariableDefinitionSet {
public:
    static constexpr const char ddClassName[] = "CDDVariableDefinitionSet";
    CDDVariableDefinitionSet();
    CDDVariableDefinitionSet(const CDDVariableDefinitionSet& other);
    virtual ~CDDVariableDefinitionSet();
    void Insert(const CDDDefinition& definition);
    const std::vector<CDDDefinition>& items() const { return items_; }

private:
    DDCounted<CDDVariableDefinitionSet> counted_;
    std::vector<CDDDefinition> items_;
};

// A command's transaction, named by the command and the transaction number.
class DDLIB_API CDDTransactionRef {
public:
    static constexpr const char ddClassName[] = "CDDTransactionRef";
    CDDTransactionRef(int transaction, const CDDDefinition& command);
    CDDTransactionRef(const CDDTransactionRef& other);
    virtual ~CDDTransactionRef();
    int getTransaction() const { return transaction_; }
    const CDDDefinition& getCommand() const { return command_; }

private:
    DDCounted<CDDTransactionRef> counted_;
    int transaction_;
    CDDDefinition command_;
};

// ---------------------------------------------------------------------------
// Objects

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

    // Stand-in operations: the host's copy, the class name, and a dump of
    // the object's attributes as the members of a JSON object.
    virtual CDDObject* clone() const = 0;
    virtual const char* className() const = 0;
    virtual void describe(std::string& json) const;
    std::optional<bool> attributesAvailable() const { return available_; }
    // "CDDVariable[name]", as the call log names the object.
    std::string logName() const;

protected:
    void logCall(const char* operation, const std::string& arguments) const;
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
    bool getClassInfo(enumDDVariableClassType code) const;
    const std::map<int32_t, bool>& written() const { return flags_; }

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
    bool getClassInfo(enumDDMethodClass code) const;
    const std::map<int32_t, bool>& written() const { return flags_; }

private:
    DDCounted<CDDMethodClass> counted_;
    std::map<int32_t, bool> flags_;
};

class DDLIB_API CDDType {
public:
    static constexpr const char ddClassName[] = "CDDType";
    explicit CDDType(enumDDVariableType type);
    CDDType(const CDDType& other);
    virtual ~CDDType();
    enumDDVariableType getType() const { return type_; }

private:
    DDCounted<CDDType> counted_;
    enumDDVariableType type_;
};

class DDLIB_API CDDVariable : public CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDVariable";
    explicit CDDVariable(const CDDDefinition& definition);
    CDDVariable(const CDDVariable& other);
    ~CDDVariable() override;

    // Takes over the type; a type set before is deleted.
    void setTypeInfo(CDDType* type);
    CDDType* getTypeInfo() { return type_; }
    const CDDType* getTypeInfo() const { return type_; }
    CDDVariableClass* getClass() { return &classes_; }
    const CDDVariableClass* getClass() const { return &classes_; }
    void putHandling(enumDDVariableHandlingType code, bool on);
    bool getHandling(enumDDVariableHandlingType code) const;
    void putLabel(const CStrPP& label);
    void putHelp(const CStrPP& help);

    CDDObject* clone() const override;
    const char* className() const override { return ddClassName; }
    void describe(std::string& json) const override;

private:
    DDCounted<CDDVariable> counted_;
    CDDType* type_ = nullptr;
    CDDVariableClass classes_;
    std::map<int32_t, bool> handling_;
    std::optional<std::string> label_;
    std::optional<std::string> help_;
};

class DDLIB_API CDDBlock : public CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDBlock";
    CDDBlock(const CDDDefinition& definition, enumDDBlockKind kind);
    CDDBlock(const CDDBlock& other);
    ~CDDBlock() override;
    enumDDBlockKind getBlockKind() const { return kind_; }

    CDDObject* clone() const override;
    const char* className() const override { return ddClassName; }
    void describe(std::string& json) const override;

private:
    DDCounted<CDDBlock> counted_;
    enumDDBlockKind kind_;
};

class DDLIB_API CDDMethod : public CDDObject {
public:
    static constexpr const char ddClassName[] = "CDDMethod";
    explicit CDDMethod(const CDDDefinition& definition);
    CDDMethod(const CDDMethod& other);
    ~CDDMethod() override;
    CDDMethodClass* getClass() { return &classes_; }
    const CDDMethodClass* getClass() const { return &classes_; }
    void putValidity(bool valid);
    void putLabel(const CStrPP& label);

    CDDObject* clone() const override;
    const char* className() const override { return ddClassName; }
    void describe(std::string& json) const override;

private:
    DDCounted<CDDMethod> counted_;
    CDDMethodClass classes_;
    std::optional<bool> validity_;
    std::optional<std::string> label_;
};

// Kinds whose attributes come with the builders that fill them; for now they
// carry their definition and the availability flag.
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

DD_DECLARE_KIND(CDDCommand)
DD_DECLARE_KIND(CDDMenu)
DD_DECLARE_KIND(CDDCollection)
DD_DECLARE_KIND(CDDRefresh)
DD_DECLARE_KIND(CDDUnit)
DD_DECLARE_KIND(CDDEditDisplay)
DD_DECLARE_KIND(CDDWriteAsOne)
DD_DECLARE_KIND(CDDArray)
DD_DECLARE_KIND(CDDItemArray)
DD_DECLARE_KIND(CDDConnection)
DD_DECLARE_KIND(CDDRecord)
DD_DECLARE_KIND(CDDVariableList)
DD_DECLARE_KIND(CDDResponseCodes)

#undef DD_DECLARE_KIND

// ---------------------------------------------------------------------------
// Parts of objects whose operations come with the builders that use them:
// enumerations, command layout, menu items, collection members and the
// method runtime's named values.

#define DD_DECLARE_PART(Name)                                                  \
    class DDLIB_API Name {                                                     \
    public:                                                                    \
        static constexpr const char ddClassName[] = #Name;                     \
        Name();                                                                \
        Name(const Name& other);                                               \
        virtual ~Name();                                                       \
                                                                               \
    private:                                                                   \
        DDCounted<Name> counted_;                                              \
    };

DD_DECLARE_PART(CDDEnumerator)
DD_DECLARE_PART(CDDBitEnumerator)
DD_DECLARE_PART(CDDDedicatedValue)
DD_DECLARE_PART(CDDEnumeratorSet)
DD_DECLARE_PART(CDDBitEnumeratorSet)
DD_DECLARE_PART(CDDDedicatedValueSet)
DD_DECLARE_PART(CDDIndex)
DD_DECLARE_PART(CDDSlot)
DD_DECLARE_PART(CDDTransactionSet)
DD_DECLARE_PART(CDDTransaction)
DD_DECLARE_PART(CDDDataItemList)
DD_DECLARE_PART(CDDDataItem)
DD_DECLARE_PART(CDDReference)
DD_DECLARE_PART(CDDMenuItemList)
DD_DECLARE_PART(CDDMenuItem)
DD_DECLARE_PART(CDDMemberSet)
DD_DECLARE_PART(CDDMember)
DD_DECLARE_PART(CVBCollection)

#undef DD_DECLARE_PART

// Builds the library object of a definition's kind, as the host's store does
// for blocks, collections and members (a block with kind 0). Stand-in only.
DDLIB_API CDDObject* ddNewObjectOfKind(const CDDDefinition& definition);
