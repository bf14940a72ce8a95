/*
 * Turns one table row into the ordered library calls of a unit relation, variable, command or
 * menu, and returns what the object's `done()` gives. `parameterCommand` finds the block parameter
 * whose read or write command is the object and passes it on to `fixedCommand`. `fixedVariable`
 * makes its calls through `putType` and `putHandling`, and `classesFirst` decides their order. Any
 * lookup that misses ends in `notInTable`.
 */
#include "frame/rows.h"

#include "registry/object_table.h"

#include <string>

namespace build {

CDDObject* unitRelation(AttributeCalculation& self, int context, CDDObject* object, const UnitRelation& relation) {
    Unit u(self, context, object);
    u.unit(relation.unit).reread(relation.reread);
    return u.done();
}

CDDObject* parameterCommand(AttributeCalculation& self, int context, CDDObject* object, int32_t block,
                            std::span<const BlockParameter> parameters) {
    int32_t id = idOf(object);
    for (const BlockParameter& parameter : parameters) {
        // A parameter matches when the object is its read or its write command. For example,
        // parameter {index 3, read 40, write 41} with object 41 gives a write on `onBlock(block,
        // 3)`.
        if (id != parameter.read && id != parameter.write) continue;
        return fixedCommand(self, context, object,
                            {id, id == parameter.read ? ddOperationRead : ddOperationWrite,
                             onBlock(block, parameter.index), parameter.items});
    }
    // No return follows, because `notInTable` is `[[noreturn]]` and always raises.
    notInTable(id);
}

namespace {

void putType(Variable& v, const FixedVariable& row) {
    switch (row.type) {
        case ddTypeInteger: v.signedInt(row.size); break;
        case ddTypeUnsigned: v.unsignedInt(row.size); break;
        case ddTypeFloat: v.floating(row.maxRange); break;
        case ddTypeEnumerated: v.enumerated(row.size, row.maxIndex); break;
        case ddTypeBitEnumerated: v.bitEnumerated(row.size, row.maxIndex); break;
        // A size of 0 sets the type without a size. Any other size is passed along with the type.
        default: row.size ? v.type(row.type, row.size) : v.type(row.type); break;
    }
    if (row.displayFormat) v.displayFormat(row.displayFormat);
    if (row.editFormat) v.editFormat(row.editFormat);
    if (row.minimum) v.minValue(row.minimum);
    if (row.maximum) v.maxValue(row.maximum);
    // The default is set on every row, even an empty `Value`. Only the other attributes are
    // skipped when unset.
    v.defaultValue(row.defaultValue);
    // A second display format, applied after the default.
    if (row.formatAfterDefault) v.displayFormat(row.formatAfterDefault);
    v.enumerators(row.enumerators).bitEnumerators(row.bits);
}

void putHandling(Variable& v, const FixedVariable& row) {
    // The first given wins: `writableWhen`, then `writableBy`, then the handling. `Handling::None`
    // sets nothing.
    if (row.writableWhen) v.writableWhen(*row.writableWhen);
    else if (row.writableBy) v.writableWhen(*row.writableBy);
    else if (row.handling == Handling::ReadOnly) v.readOnly();
    else if (row.handling == Handling::ReadWrite) v.readWrite();
}

}  // namespace

CDDObject* fixedVariable(AttributeCalculation& self, int context, CDDObject* object, const FixedVariable& row) {
    Variable v(self, context, object);
    // A `classesFirst` row puts its classes before the label, and its handling and unit before the
    // type.
    if (row.classesFirst) {
        v.classes(row.classes).label(row.label);
        if (row.help) v.help(row.help);
        putHandling(v, row);
        if (row.unit) v.constantUnit(row.unit);
        putType(v, row);
    } else {
        v.label(row.label);
        if (row.help) v.help(row.help);
        v.classes(row.classes);
        putType(v, row);
        if (row.unit) v.constantUnit(row.unit);
        putHandling(v, row);
    }
    // Empty action lists make no call at all.
    if (!row.postEdit.empty()) v.postEditActions(row.postEdit);
    if (!row.postRead.empty()) v.postReadActions(row.postRead);
    if (!row.preWrite.empty()) v.preWriteActions(row.preWrite);
    if (!row.postWrite.empty()) v.postWriteActions(row.postWrite);
    return v.done();
}

CDDObject* fixedCommand(AttributeCalculation& self, int context, CDDObject* object, const FixedCommand& command) {
    Command c(self, context, object);
    c.address(command.address);
    // Only a write passes `lists`, which places its reply list.
    command.operation == ddOperationRead ? c.read(command.items) : c.write(command.items, command.lists);
    return c.done();
}

CDDObject* fixedMenu(AttributeCalculation& self, int context, CDDObject* object, const FixedMenu& menu,
                     NoAnswer noAnswer) {
    using At = MenuAccess::At;
    Menu m(self, context, object, noAnswer);
    // `putAccess` is called at all three places, and only the place equal to `access.at` sets the
    // access. `kNoAccess` matches none of them.
    putAccess(m, menu.access, At::BeforeLabel);
    m.label(menu.label);
    if (menu.help) m.help(menu.help);
    putAccess(m, menu.access, At::AfterLabel);
    m.items(menu.items);
    putAccess(m, menu.access, At::AfterItems);
    return m.done();
}

void notInTable(int32_t id) { raiseWiringFault("object " + registry::objectInWords(id) + " is not in the table"); }

}  // namespace build
