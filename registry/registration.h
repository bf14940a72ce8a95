// The registration steps of buildAll: one definition per object, stored in
// the definition table, and one new library object of the object's kind
// handed to the host's store.
#pragma once

#include "core/object_access.h"

namespace registry {

// Every registration step, in buildAll's order.
void registerAll(ObjectAccess& self);

// The creators: each registers one object.
void addVariable(ObjectAccess& self, CStrPP name, int32_t id, enumDDVariableType type, uint32_t classMask);
void addCommand(ObjectAccess& self, CStrPP name, int32_t id);
void addMenu(ObjectAccess& self, CStrPP name, int32_t id);
void addEditDisplay(ObjectAccess& self, CStrPP name, int32_t id);
void addMethod(ObjectAccess& self, CStrPP name, int32_t id);
void addRefresh(ObjectAccess& self, CStrPP name, int32_t id);
void addUnit(ObjectAccess& self, CStrPP name, int32_t id);
void addWriteAsOne(ObjectAccess& self, CStrPP name, int32_t id);
void addArray(ObjectAccess& self, CStrPP name, int32_t id);
void addCollection(ObjectAccess& self, CStrPP name, int32_t id);
void addItemArray(ObjectAccess& self, CStrPP name, int32_t id);
void addConnection(ObjectAccess& self, CStrPP name, int32_t id);
void addBlock(ObjectAccess& self, CStrPP name, int32_t id);
void addRecord(ObjectAccess& self, CStrPP name, int32_t id);
void addVariableList(ObjectAccess& self, CStrPP name, int32_t id);
void addResponseCodes(ObjectAccess& self, CStrPP name, int32_t id);

}  // namespace registry
