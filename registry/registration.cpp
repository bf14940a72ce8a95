/*
 * Registers the object table's rows with the host. registerAll runs one step per kind in a fixed
 * order, and each step walks the whole table and passes every matching row to the creator for that
 * row's kind. Each creator first stores a new definition for the identifier through define, then
 * builds a library object of its kind from that definition and hands it to announce for the host's
 * store. Variables also get a type from the row's type code and one class flag per bit of the
 * row's class mask; blocks get block kind 0. Within one step rows go in identifier order; across
 * steps the order of registerAll decides.
 */
#include "registry/registration.h"

#include "registry/object_table.h"

#include <memory>

namespace registry {
namespace {

// Stores the object's definition and returns it for the object to be built from.
const CDDDefinition& define(ObjectAccess& self, const CStrPP& name, int32_t id, enumDDObjectKind kind) {
    // The definition is allocated here and its pointer is handed to storeDefinition under `id`.
    // The reference returned is that same heap instance, so the object built next is built from
    // the definition the table holds.
    auto* definition = new CDDDefinition(id, name, kind);
    self.storeDefinition(id, definition);
    return *definition;
}

// Hands the new object to the host's store, which copies what it keeps, and
// deletes the module's instance (also when the host throws).
void announce(ObjectAccess& self, std::unique_ptr<CDDObject> object) {
    self.store().addObject(object.get());
}

// Serves every kind whose constructor takes the definition alone. define runs first because the
// object is built from what it returns.
template <class Kind>
void addSimple(ObjectAccess& self, const CStrPP& name, int32_t id, enumDDObjectKind kind) {
    const CDDDefinition& definition = define(self, name, id, kind);
    announce(self, std::make_unique<Kind>(definition));
}

// Runs the creator of every table row whose kind is one of `kinds`, in
// identifier order.
template <size_t N>
void registerRows(ObjectAccess& self, const enumDDObjectKind (&kinds)[N]) {
    // The outer loop runs over rows and the inner one over `kinds`, so several kinds come out
    // merged in identifier order rather than kind after kind. A kind listed twice in `kinds` would
    // register each of its rows twice.
    for (const ObjectRow& row : kObjectTable) {
        for (enumDDObjectKind kind : kinds) {
            if (row.kind != kind) continue;
            // Each row is dispatched on its own kind to that kind's creator; only variables pass
            // on the row's type code and class mask.
            switch (kind) {
                case ddKindVariable: addVariable(self, CStrPP(row.name), row.id, row.typeCode, row.classMask); break;
                case ddKindCommand: addCommand(self, CStrPP(row.name), row.id); break;
                case ddKindMenu: addMenu(self, CStrPP(row.name), row.id); break;
                case ddKindEditDisplay: addEditDisplay(self, CStrPP(row.name), row.id); break;
                case ddKindMethod: addMethod(self, CStrPP(row.name), row.id); break;
                case ddKindRefresh: addRefresh(self, CStrPP(row.name), row.id); break;
                case ddKindUnit: addUnit(self, CStrPP(row.name), row.id); break;
                case ddKindWriteAsOne: addWriteAsOne(self, CStrPP(row.name), row.id); break;
                case ddKindArray: addArray(self, CStrPP(row.name), row.id); break;
                case ddKindCollection: addCollection(self, CStrPP(row.name), row.id); break;
                case ddKindItemArray: addItemArray(self, CStrPP(row.name), row.id); break;
                case ddKindConnection: addConnection(self, CStrPP(row.name), row.id); break;
                case ddKindBlock: addBlock(self, CStrPP(row.name), row.id); break;
                case ddKindRecord: addRecord(self, CStrPP(row.name), row.id); break;
                case ddKindVariableList: addVariableList(self, CStrPP(row.name), row.id); break;
                case ddKindResponseCodes: addResponseCodes(self, CStrPP(row.name), row.id); break;
            }
        }
    }
}

// The tables by kind. Variable lists, connections, item arrays, arrays,
// records and response codes have no rows in this description, and no
// table registers edit displays.
void registerVariableLists(ObjectAccess& self) { registerRows(self, {ddKindVariableList}); }
void registerBlocks(ObjectAccess& self) { registerRows(self, {ddKindBlock}); }
void registerConnections(ObjectAccess& self) { registerRows(self, {ddKindConnection}); }
void registerItemArrays(ObjectAccess& self) { registerRows(self, {ddKindItemArray}); }
void registerArrays(ObjectAccess& self) { registerRows(self, {ddKindArray}); }
void registerRecords(ObjectAccess& self) { registerRows(self, {ddKindRecord}); }
void registerVariables(ObjectAccess& self) { registerRows(self, {ddKindVariable}); }
void registerCommands(ObjectAccess& self) { registerRows(self, {ddKindCommand}); }
void registerMenus(ObjectAccess& self) { registerRows(self, {ddKindMenu}); }
void registerMethods(ObjectAccess& self) { registerRows(self, {ddKindMethod}); }
void registerCollections(ObjectAccess& self) { registerRows(self, {ddKindCollection}); }
// Unit and refresh relations in one identifier-ordered sequence.
void registerRelations(ObjectAccess& self) { registerRows(self, {ddKindUnit, ddKindRefresh}); }
void registerResponseCodes(ObjectAccess& self) { registerRows(self, {ddKindResponseCodes}); }

}  // namespace

// Each step scans the whole table again, so the thirteen steps make thirteen passes. The order of
// the steps, not the identifiers, decides which kind reaches the host first: for example, every
// block goes before any variable.
void registerAll(ObjectAccess& self) {
    registerVariableLists(self);
    registerBlocks(self);
    registerConnections(self);
    registerItemArrays(self);
    registerArrays(self);
    registerRecords(self);
    registerVariables(self);
    registerCommands(self);
    registerMenus(self);
    registerMethods(self);
    registerCollections(self);
    registerRelations(self);
    registerResponseCodes(self);
}

// Bit n of classMask becomes the flag of class n, written true or false. A mask of 0x4800 gives
// (0x4800 >> 11) & 1 = 1 and (0x4800 >> 14) & 1 = 1, so classes 11 and 14 are true and the other
// seventeen are false.
void addVariable(ObjectAccess& self, CStrPP name, int32_t id, enumDDVariableType type, uint32_t classMask) {
    const CDDDefinition& definition = define(self, name, id, ddKindVariable);
    auto variable = std::make_unique<CDDVariable>(definition);
    // The type code is the row's registration value; nothing else about the type is set here.
    variable->setTypeInfo(new CDDType(type));
    // All 19 class codes are written, in ascending order; bits 19 to 31 of
    // the mask are not read.
    for (int32_t code = 0; code < ddVariableClassCount; ++code)
        variable->getClass()->putClassInfo(static_cast<enumDDVariableClassType>(code), (classMask >> code) & 1u);
    // The variable is moved into announce only after its type and classes are set, so addObject
    // receives the finished object.
    announce(self, std::move(variable));
}

void addCommand(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDCommand>(self, name, id, ddKindCommand); }
void addMenu(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDMenu>(self, name, id, ddKindMenu); }
void addEditDisplay(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDEditDisplay>(self, name, id, ddKindEditDisplay); }
void addMethod(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDMethod>(self, name, id, ddKindMethod); }
void addRefresh(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDRefresh>(self, name, id, ddKindRefresh); }
void addUnit(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDUnit>(self, name, id, ddKindUnit); }
void addWriteAsOne(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDWriteAsOne>(self, name, id, ddKindWriteAsOne); }
void addArray(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDArray>(self, name, id, ddKindArray); }
void addCollection(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDCollection>(self, name, id, ddKindCollection); }
void addItemArray(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDItemArray>(self, name, id, ddKindItemArray); }
void addConnection(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDConnection>(self, name, id, ddKindConnection); }
void addRecord(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDRecord>(self, name, id, ddKindRecord); }
void addVariableList(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDVariableList>(self, name, id, ddKindVariableList); }
void addResponseCodes(ObjectAccess& self, CStrPP name, int32_t id) { addSimple<CDDResponseCodes>(self, name, id, ddKindResponseCodes); }

// Blocks take a block kind besides the definition, so they cannot go through addSimple.
void addBlock(ObjectAccess& self, CStrPP name, int32_t id) {
    const CDDDefinition& definition = define(self, name, id, ddKindBlock);
    // Every block is announced with block kind 0.
    announce(self, std::make_unique<CDDBlock>(definition, static_cast<enumDDBlockKind>(0)));
}

}  // namespace registry
