// Families: objects that differ only in their data, written as tables of rows
// with one builder for all. Each row kind below says what a row gives, and
// its builder puts that into the library calls of the vocabulary
// (frame/builders.h) in one fixed order; a family's builder finds its row by
// the identifier of the object it fills. A lookup that misses is a wiring
// fault of the module's own (notInTable).
#pragma once

#include "frame/builders.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace build {

// A builder, rule or method body that looks object `id` up in its table and
// does not find it: a registration under an identifier its table lacks. A
// fault of the module's own wiring, never of the host (the builder catalogue
// sends each builder only the identifiers listed with it): a WiringFault
// that names the object, which the operation the host called writes to the
// host's log (AttributeCalculation). Every lookup of the module ends so.
[[noreturn]] void notInTable(int32_t id);

// The row of a family table (an array of rows, or a std::array made at
// compile time) whose `id` is `id`.
template <class Rows>
const auto& rowOf(const Rows& rows, int32_t id) {
    for (const auto& row : rows)
        if (row.id == id) return row;
    notInTable(id);
}

// The row of a block template's table for `role`, the row's `id`.
template <class Row, std::size_t N>
const Row& templateRow(const Row (&rows)[N], int32_t role) {
    for (const Row& row : rows)
        if (row.id == role) return row;
    notInTable(role);
}

// A method that the description fixes whole but for its label: the common
// method builder with offline access and class 14.
struct FixedMethod {
    int32_t id;
    const char* label;
};

// The builder of every method of the table `Rows`.
template <const auto& Rows>
CDDObject* fixedMethodOf(AttributeCalculation& self, int context, CDDObject* object) {
    return method(self, context, object, rowOf(Rows, idOf(object)).label);
}

// A menu's access and where its builder sets it: before the label, after
// the label (and the help), after the items, or not at all.
struct MenuAccess {
    enum class At : uint8_t { BeforeLabel, AfterLabel, AfterItems, None };
    At at = At::BeforeLabel;
    enumDDAccessType code = ddAccessOffline;
};
constexpr MenuAccess accessBeforeLabel(enumDDAccessType code) { return {MenuAccess::At::BeforeLabel, code}; }
constexpr MenuAccess accessAfterLabel(enumDDAccessType code) { return {MenuAccess::At::AfterLabel, code}; }
constexpr MenuAccess accessAfterItems(enumDDAccessType code) { return {MenuAccess::At::AfterItems, code}; }
inline constexpr MenuAccess kNoAccess{MenuAccess::At::None, ddAccessOnline};

// Sets `access` on the menu if its place is `at`: a builder calls it at every
// place where the menu may put its access.
inline void putAccess(Menu& m, MenuAccess access, MenuAccess::At at) {
    if (access.at == at) m.access(access.code);
}

// A menu that the description fixes whole: its label, items (plain,
// qualified or members), access with its place (offline access before the
// label unless given) and help (none unless given).
struct FixedMenu {
    int32_t id;
    const char* label;
    std::span<const MenuItem> items;
    MenuAccess access = accessBeforeLabel(ddAccessOffline);
    const char* help = nullptr;
};

// The label, the help, a new item list with the items, and the access where
// the row places it.
CDDObject* fixedMenu(AttributeCalculation& self, int context, CDDObject* object, const FixedMenu& menu,
                     NoAnswer noAnswer = NoAnswer::Stops);

// The builder of every menu of the table `Rows`.
template <const auto& Rows, NoAnswer IfNoAnswer = NoAnswer::Stops>
CDDObject* fixedMenuOf(AttributeCalculation& self, int context, CDDObject* object) {
    return fixedMenu(self, context, object, rowOf(Rows, idOf(object)), IfNoAnswer);
}

// The handling of a variable that the description fixes whole: read only,
// always writable, or none set at all.
enum class Handling : uint8_t { ReadOnly, ReadWrite, None };

// A variable as a row of a table: every attribute the row gives, in the kind
// the description writes it, and one builder that puts them in one order.
// Its label (the empty text alone where null); its help (none set where
// null); its classes; its type of `size` (an integer type with scaling 1.0,
// its formats and no range; a floating-point type with no size and the range
// number `maxRange`; a (bit) enumeration with its largest index; another type
// with its size, or with nothing where the size is 0, as a time stamp); the
// type's own display and edit formats; the range's minimum and maximum; the
// default; a second display format that goes after the default; its (bit)
// enumerators; a constant unit (the empty text included; none where null);
// its handling, or its write access decided anew on every fill by a
// condition or by a decision whose outcome 1 makes it writable; its action
// lists. A row marked `classesFirst` puts the classes before the label, and
// the handling and the constant unit before the type.
//
// Rows that give the first attributes in order name no field; the others
// name theirs (`.id = ..., .label = ...`), in the order declared here.
struct FixedVariable {
    int32_t id;
    // No label: the empty label alone; no help: none put.
    const char* label = nullptr;
    const char* help = nullptr;
    ClassSet classes = kBlockParameterClass;
    enumDDVariableType type = ddTypeFloat;
    int32_t size = 1;
    int32_t maxIndex = 0;
    Value defaultValue = {};
    Handling handling = Handling::ReadOnly;
    std::span<const Enumerator> enumerators = {};
    std::span<const BitEnumerator> bits = {};
    const char* formatAfterDefault = nullptr;
    bool classesFirst = false;
    int32_t maxRange = -1;
    const char* displayFormat = nullptr;
    const char* editFormat = nullptr;
    Value minimum = {};
    Value maximum = {};
    const char* unit = nullptr;
    const conditions::Condition* writableWhen = nullptr;
    const conditions::Statement* writableBy = nullptr;
    std::span<const int32_t> postEdit = {};
    std::span<const int32_t> postRead = {};
    std::span<const int32_t> preWrite = {};
    std::span<const int32_t> postWrite = {};
};

// Label, help, classes; the type with its formats, range, default, second
// display format and (bit) enumerators; the constant unit; the handling; the
// action lists (see FixedVariable for a row that puts its classes first).
CDDObject* fixedVariable(AttributeCalculation& self, int context, CDDObject* object, const FixedVariable& variable);

// The builder of every variable of the table `Rows`.
template <const auto& Rows>
CDDObject* fixedVariableOf(AttributeCalculation& self, int context, CDDObject* object) {
    return fixedVariable(self, context, object, rowOf(Rows, idOf(object)));
}

// A unit relation that the description fixes whole: the unit variable and
// the variables read again when it changes.
struct UnitRelation {
    int32_t id;
    int32_t unit;
    std::span<const int32_t> reread;
};

CDDObject* unitRelation(AttributeCalculation& self, int context, CDDObject* object, const UnitRelation& relation);

template <const auto& Rows>
CDDObject* unitRelationOf(AttributeCalculation& self, int context, CDDObject* object) {
    return unitRelation(self, context, object, rowOf(Rows, idOf(object)));
}

// A command that the description fixes whole: its operation, its address and
// the data items its one transaction carries (the reply of a read, the
// request of a write), and where a write sets its reply list.
struct FixedCommand {
    int32_t id;
    enumDDCommandOperationType operation;
    CommandAddress address;
    std::span<const DataItem> items;
    WriteLists lists = WriteLists::ItemsFirst;
};

// The address, the index, the operation, transaction 0 with the items.
CDDObject* fixedCommand(AttributeCalculation& self, int context, CDDObject* object, const FixedCommand& command);

// The builder of every command of the table `Rows`.
template <const auto& Rows>
CDDObject* fixedCommandOf(AttributeCalculation& self, int context, CDDObject* object) {
    return fixedCommand(self, context, object, rowOf(Rows, idOf(object)));
}

// One parameter of a block as its commands address it: the index relative
// to the block, the data items that its read and its write command carry,
// and the two commands (0 where the parameter has none).
struct BlockParameter {
    int32_t index;
    std::span<const DataItem> items;
    int32_t read = 0;
    int32_t write = 0;
};

// The data items of variables carried whole (mask 0), in the order given.
template <int32_t... Variables>
inline constexpr DataItem whole[] = {DataItem{Variables}...};

// The read or write command of one of `parameters` on `block`: the block,
// the index, the operation, transaction 0 with the items.
CDDObject* parameterCommand(AttributeCalculation& self, int context, CDDObject* object, int32_t block,
                            std::span<const BlockParameter> parameters);

template <int32_t BlockId, const auto& Parameters>
CDDObject* parameterCommandOf(AttributeCalculation& self, int context, CDDObject* object) {
    return parameterCommand(self, context, object, BlockId, Parameters);
}

}  // namespace build
