// Definitions of the description's objects, their named parameters, and the
// lists and sets of definitions that the module hands to objects and to the
// host. Part of the object-model library stand-in.
#pragma once

#include "ddenums.h"
#include "ddlib_api.h"
#include "strpp.h"
#include "trace.h"
#include "variant.h"

#include <cstdint>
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
#if !defined(DDLIB_MODULE_VIEW)
    CDDNamedVariant* getNext(const CDDNamedVariant* current);
#endif
    int getCount() const { return static_cast<int>(items_.size()); }
#if !defined(DDLIB_MODULE_VIEW)
    void Add(const CDDNamedVariant& item, int32_t before = -1, int32_t after = -1);
#endif

private:
    DDCounted<CDDNamedVariantList> counted_;
    std::vector<CDDNamedVariant> items_;
};

class DDLIB_API CDDDefinition {
public:
    static constexpr const char ddClassName[] = "CDDDefinition";
    // An empty definition (identifier -1, no name), as a bit enumerator's
    // method that names none.
    CDDDefinition();
    CDDDefinition(DDLong id, const CStrPP& name, enumDDObjectKind kind);
#if !defined(DDLIB_MODULE_VIEW)
    // The empty definition an object of the library holds as its own part:
    // neither its creation nor its deletion is a call.
    struct Part {};
    explicit CDDDefinition(Part);
#endif
    CDDDefinition(const CDDDefinition& other);
    CDDDefinition& operator=(const CDDDefinition& other);
    virtual ~CDDDefinition();

    DDLong getID() const { return id_; }
    CStrPP getName() const;
#if !defined(DDLIB_MODULE_VIEW)
    enumDDObjectKind getKind() const { return kind_; }
#endif
    CDDNamedVariantList* getNamedParameters() { return &parameters_; }
    const CDDNamedVariantList* getNamedParameters() const { return &parameters_; }

#if !defined(DDLIB_MODULE_VIEW)
    // Stand-in access.
    const std::string& nameBytes() const { return name_.bytes(); }
#endif

private:
    DDCounted<CDDDefinition> counted_;
    DDOriginal original_;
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
    void Add(const CDDDefinition& definition, DDLong before, DDLong after);
#if !defined(DDLIB_MODULE_VIEW)
    const std::vector<CDDDefinition>& items() const { return items_; }
#endif

private:
    DDCounted<CDDDefinitionList> counted_;
    DDOriginal original_;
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
#if !defined(DDLIB_MODULE_VIEW)
    const std::vector<CDDDefinition>& items() const { return items_; }
#endif

private:
    DDCounted<CDDDefinitionSet> counted_;
    DDOriginal original_;
    std::vector<CDDDefinition> items_;
};

class DDLIB_API CDDVariableDefinitionSet {
public:
    static constexpr const char ddClassName[] = "CDDVariableDefinitionSet";
    CDDVariableDefinitionSet();
    CDDVariableDefinitionSet(const CDDVariableDefinitionSet& other);
    virtual ~CDDVariableDefinitionSet();
    void Insert(const CDDDefinition& definition);
#if !defined(DDLIB_MODULE_VIEW)
    const std::vector<CDDDefinition>& items() const { return items_; }
#endif

private:
    DDCounted<CDDVariableDefinitionSet> counted_;
    DDOriginal original_;
    std::vector<CDDDefinition> items_;
};

// A command's transaction, named by the command and the transaction number.
class DDLIB_API CDDTransactionRef {
public:
    static constexpr const char ddClassName[] = "CDDTransactionRef";
    CDDTransactionRef(int transaction, const CDDDefinition& command);
    CDDTransactionRef(const CDDTransactionRef& other);
    virtual ~CDDTransactionRef();
#if !defined(DDLIB_MODULE_VIEW)
    int getTransaction() const { return transaction_; }
    const CDDDefinition& getCommand() const { return command_; }
#endif

private:
    DDCounted<CDDTransactionRef> counted_;
    DDOriginal original_;
    int transaction_;
    CDDDefinition command_;
};
