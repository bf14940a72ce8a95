// The registration steps of buildAll: one definition per object, stored in
// the definition table, and one new library object of the object's kind
// handed to the host's store.
#pragma once

#include "frame/attribute_calculation.h"

namespace registry {

// Every registration step, in buildAll's order.
void registerAll(AttributeCalculation& self);

// The creators: each registers one object.
void addVariable(AttributeCalculation& self, CStrPP name, int32_t id, enumDDVariableType type, uint32_t classMask);
void addCommand(AttributeCalculation& self, CStrPP name, int32_t id);
void addMenu(AttributeCalculation& self, CStrPP name, int32_t id);
void addEditDisplay(AttributeCalculation& self, CStrPP name, int32_t id);
void addMethod(AttributeCalculation& self, CStrPP name, int32_t id);
void addRefresh(AttributeCalculation& self, CStrPP name, int32_t id);
void addUnit(AttributeCalculation& self, CStrPP name, int32_t id);
void addWriteAsOne(AttributeCalculation& self, CStrPP name, int32_t id);
void addArray(AttributeCalculation& self, CStrPP name, int32_t id);
void addCollection(AttributeCalculation& self, CStrPP name, int32_t id);
void addItemArray(AttributeCalculation& self, CStrPP name, int32_t id);
void addConnection(AttributeCalculation& self, CStrPP name, int32_t id);
void addBlock(AttributeCalculation& self, CStrPP name, int32_t id);
void addRecord(AttributeCalculation& self, CStrPP name, int32_t id);
void addVariableList(AttributeCalculation& self, CStrPP name, int32_t id);
void addResponseCodes(AttributeCalculation& self, CStrPP name, int32_t id);

}  // namespace registry
