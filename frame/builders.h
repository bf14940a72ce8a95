// The vocabulary in which every attribute builder is written. Each helper
// makes its library calls at once, in the order the builder writes them, and
// owns the call sequences that every builder of its kind shares:
//
//   - a label or help is first set to the empty text, then to its text; a
//     help that the description does not give is not set at all;
//   - classes are cleared (the ten codes of clearVariableClasses or
//     clearMethodClasses) before the object's own are set;
//   - handling is cleared (clearVariableHandling) before it is set: read,
//     then write when always writable; write, then read when write access
//     depends on a condition;
//   - a read command sets both lists of its transaction and then fills the
//     reply; a write command fills the request before it sets the reply;
//   - the objects the host hands over (a block, a value, a collection and
//     its member's object) and the temporaries that go to a copying call are
//     deleted by the builder; a bit enumerator's empty method definition
//     lives until the builder returns;
//   - a member item copies its texts from a second copy of the collection;
//     a member the host cannot find keeps no definition and no texts;
//   - where the host gives no value or no collection, the builder stops
//     (HostCannotAnswer), or, built with NoAnswer::GoesOn, goes on: the
//     comparison fails, the member item stays without what is missing;
//   - `done` marks the attributes available and returns the object.
//
//     build::Variable v(self, context, object);
//     v.label("Delay Read  |de|Lese-Verzögerung"_t).help("..."_t).classes(kLocalClass);
//     v.unsignedInt(4).defaultValue(0).constantUnit("ms");
//     return v.done();
#pragma once

#include "frame/attribute_calculation.h"
#include "core/text.h"
#include "registry/object_ids.h"
#include "validity/conditions.h"
// The device's codes and conditions come with the vocabulary, so that the
// precompiled header evaluates them once for every builder.
#include "validity/korvant.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace build {

// What every builder has: the module, the request's context, and the owner
// of what the builder obtains from the host.
class Builder {
public:
    Builder(AttributeCalculation& self, int context, NoAnswer noAnswer = NoAnswer::Stops)
        : self_(self), context_(context), noAnswer_(noAnswer) {}
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    AttributeCalculation& self() const { return self_; }
    int context() const { return context_; }
    AutoDeleteList& owned() { return owned_; }
    const CDDDefinition& definition(int32_t id) const { return self_.definition(id); }
    // Reads the current value of a variable: one host request per call.
    CDDCommonVariant& value(int32_t variable) { return self_.readValue(context_, variable, owned_); }
    // Whether a condition holds on the host's current values (one read per
    // test that evaluation reaches; a value the host does not give stops the
    // builder or, with NoAnswer::GoesOn, fails its test).
    bool holds(const conditions::Condition& condition) {
        return conditions::holds(condition, self_, context_, owned_, noAnswer_);
    }
    // The outcome that `statement` sets on the host's current values,
    // `initial` where it sets none (one read per test and per CASE reached).
    conditions::Outcome choose(const conditions::Statement& statement, conditions::Outcome initial = 0) {
        return conditions::run(statement, initial, self_, context_, owned_);
    }

protected:
    AttributeCalculation& self_;
    int context_;
    NoAnswer noAnswer_;
    AutoDeleteList owned_;
};

// One enumerator: value, description, help.
struct Enumerator {
    int32_t value;
    const char* description;
    const char* help = "";
};

// One bit of a bit enumeration: mask, description, help. The library takes
// the mask as a 32-bit long, so 0x80000000 reaches it as -2147483648.
struct BitEnumerator {
    uint32_t mask;
    const char* description;
    const char* help = "";
};

// A constant of the description in the kind it was written: an integer, a
// double, a text, or none where the description gives none.
struct Value {
    enum class Kind : uint8_t { None, Integer, Double, Text };
    Kind kind = Kind::None;
    int32_t integer = 0;
    double real = 0.0;
    const char* chars = nullptr;

    explicit operator bool() const { return kind != Kind::None; }
    CDDCommonVariant variant() const;
};
constexpr Value integer(int32_t value) { return {Value::Kind::Integer, value}; }
constexpr Value real(double value) { return {Value::Kind::Double, 0, value}; }
constexpr Value text(const char* chars) { return {Value::Kind::Text, 0, 0.0, chars}; }

// One dedicated value of a number type: the value, description, help.
struct DedicatedValue {
    Value value;
    const char* description;
    const char* help = "";
};

// Numbers (class codes, method identifiers) from a braced list or a table.
class Ints {
public:
    Ints(std::initializer_list<int32_t> values) : values_(values.begin(), values.size()) {}
    constexpr Ints(std::span<const int32_t> values) : values_(values) {}  // NOLINT: a table is a list
    template <std::size_t N>
    constexpr Ints(const int32_t (&values)[N]) : values_(values) {}  // NOLINT
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    bool empty() const { return values_.empty(); }

private:
    std::span<const int32_t> values_;
};

// A variable's class codes, switched on in the order given. The description
// uses seven sets, each named here; a builder names its set, never the codes.
using ClassSet = std::span<const int32_t>;
// A block parameter; a row's classes unless it gives others.
inline constexpr int32_t kBlockParameterClass[] = {14};
// A block parameter that the device changes by itself.
inline constexpr int32_t kDynamicParameterClasses[] = {ddClassDynamic, 14};
// A local variable, which the host keeps and no command carries.
inline constexpr int32_t kLocalClass[] = {ddClassLocal};
// A service parameter: the gas and pressure settings and the troubleshooting
// selection.
inline constexpr int32_t kServiceClass[] = {2};
// The diagnostic copies of the ident number and of the write locking.
inline constexpr int32_t kDiagnosticClass[] = {10};
// A function block's output value and its status.
inline constexpr int32_t kOutputClasses[] = {ddClassDynamic, 15};
// A block parameter that sets what a block puts out: an analog-input block's
// simulation values and output unit, the transducer block's volume-flow
// range limits.
inline constexpr int32_t kOutputSettingClasses[] = {11, 14};

class Variable : public Builder {
public:
    Variable(AttributeCalculation& self, int context, CDDObject* object);

    CDDVariable& object() { return variable_; }
    // The type set last.
    CDDType& type();

    // The empty label, then `text` if there is one.
    Variable& label(const char* text = nullptr);
    // The empty label, then the condition read from the host, then
    // `whenHolds` or `otherwise`.
    Variable& label(const conditions::Condition& condition, const char* whenHolds, const char* otherwise);
    // The empty help, then `text`.
    Variable& help(const char* text);
    // clearVariableClasses, then each code of the set true in its order.
    Variable& classes(ClassSet codes);
    // clearVariableHandling, then read.
    Variable& readOnly();
    // clearVariableHandling, then read and write.
    Variable& readWrite();
    // clearVariableHandling, then the condition read from the host, then
    // write (while it holds) and read.
    Variable& writableWhen(const conditions::Condition& condition);
    // The same, where a decision that one test cannot hold decides: the
    // statement runs on the host's values from the outcome 0, and the
    // outcome 1 makes the variable writable.
    Variable& writableWhen(const conditions::Statement& decision);

    // A new type of `code`, without a size (floating point) or with one.
    Variable& type(enumDDVariableType code);
    Variable& type(enumDDVariableType code, int32_t size);
    Variable& scalingFactor(double factor);
    Variable& displayFormat(const char* format);
    Variable& editFormat(const char* format);
    Variable& maxRangeNo(int32_t range);
    Variable& maxEnumIndex(int32_t index);
    Variable& maxBitEnumIndex(int32_t index);
    // Integers: the type, scaling 1.0, "%d" or "%u" for display and edit, no range.
    Variable& signedInt(int32_t size);
    Variable& unsignedInt(int32_t size);
    // Floating point: the type (no size), scaling 1.0, "%G" for display and
    // edit, and the range number (-1 no range, 0 one range).
    Variable& floating(int32_t maxRange = -1);
    // An enumerated type of `size` with its largest enumerator index.
    Variable& enumerated(int32_t size, int32_t maxIndex);
    // A bit-enumerated type of `size` with its largest bit-enumerator index.
    Variable& bitEnumerated(int32_t size, int32_t maxIndex);
    // Enumerators added to the type's set, each a temporary deleted after the copy.
    Variable& enumerator(const Enumerator& enumerator);
    Variable& enumerators(std::span<const Enumerator> enumerators);
    // Bit enumerators likewise; each names an empty method definition that
    // the builder owns until it returns.
    Variable& bitEnumerator(const BitEnumerator& bit);
    Variable& bitEnumerators(std::span<const BitEnumerator> bits);
    // One enumerator whose description is the current value of `variable`
    // as text, unchanged (one host read between its value and its
    // description), with an empty help.
    Variable& enumeratorDescribedBy(int32_t value, int32_t variable);
    // Dedicated values likewise: built from the value, then description and
    // help, added to the type's set, deleted after the copy.
    Variable& dedicatedValue(const DedicatedValue& value);
    Variable& dedicatedValues(std::span<const DedicatedValue> values);

    // A default value (put on the type, so after the type) of the kind the
    // description wrote; a Value that is none sets nothing.
    Variable& defaultValue(const CDDCommonVariant& value);
    Variable& defaultValue(const Value& value);
    // An initial value, put on the type as the default is.
    Variable& initialValue(const CDDCommonVariant& value);
    // The limits of a range (range 0 unless given): a constant of the
    // description, or a value computed from the host's current values.
    Variable& minValue(const Value& value, int32_t range = 0);
    Variable& maxValue(const Value& value, int32_t range = 0);
    Variable& minValue(const CDDCommonVariant& value, int32_t range = 0);
    Variable& maxValue(const CDDCommonVariant& value, int32_t range = 0);
    // The empty unit, then `unit`.
    Variable& constantUnit(const char* unit);

    // Action lists of method definitions, in the order given.
    Variable& preEditActions(Ints methods);
    Variable& postEditActions(Ints methods);
    Variable& preWriteActions(Ints methods);
    Variable& postReadActions(Ints methods);
    Variable& postWriteActions(Ints methods);
    // A new post-edit list, then the condition read from the host, the
    // methods added while it holds; the list, empty or not, set last.
    Variable& postEditActionsWhen(const conditions::Condition& condition, Ints methods);

    CDDObject* done();

private:
    CDDVariable& variable_;
};

// A data item of a command: the variable it carries and the part of it;
// or, where `constant` is given, a constant (no variable, no mask).
struct DataItem {
    int32_t variable;
    int32_t mask = 0;
    Value constant = {};
};
constexpr DataItem constantItem(const Value& value) { return {0, 0, value}; }

// Where a write command sets its reply list: after the request is filled
// (the usual order), or with the request, before the items, as a read does.
enum class WriteLists : uint8_t { ItemsFirst, ListsFirst };

// Where a command finds its parameter: a block of the description (asked
// of the host) and an index relative to it, or a slot and an absolute index
// within it.
struct CommandAddress {
    int32_t block = 0;  // 0 for a slot
    int32_t slot = 0;
    int32_t index = 0;
};
constexpr CommandAddress onBlock(int32_t block, int32_t relativeIndex) { return {block, 0, relativeIndex}; }
constexpr CommandAddress inSlot(int32_t slot, int32_t absoluteIndex) { return {0, slot, absoluteIndex}; }

class Command : public Builder {
public:
    Command(AttributeCalculation& self, int context, CDDObject* object);

    // The block from the host (getBlock), copied into the command.
    Command& block(int32_t blockId);
    // A new slot (no host request): the command then takes an absolute index.
    Command& slot(int32_t slotNumber);
    // The parameter's index: relative to the block, or absolute within the slot.
    Command& index(int32_t index);
    // The block and relative index, or the slot and absolute index, of `address`.
    Command& address(const CommandAddress& address);
    // Operation read, and transaction 0 carrying `reply`.
    Command& read(std::initializer_list<DataItem> reply);
    Command& read(std::span<const DataItem> reply);
    // Operation write, and transaction 0 carrying `request`; both lists set
    // before the items where `lists` says so.
    Command& write(std::initializer_list<DataItem> request, WriteLists lists = WriteLists::ItemsFirst);
    Command& write(std::span<const DataItem> request, WriteLists lists = WriteLists::ItemsFirst);

    CDDObject* done();

private:
    void addItems(CDDTransaction& transaction, bool toReply, std::span<const DataItem> items);

    CDDCommand& command_;
};

// An item of a menu: an object, given a qualification (1 or 3) or none (0);
// or a member of a collection, named by the collection and its member name.
struct MenuItem {
    int32_t id;
    int32_t qualification = 0;
    const char* member = nullptr;

    constexpr MenuItem() : MenuItem(0) {}
    constexpr MenuItem(int32_t item, int32_t qualification = 0, const char* member = nullptr)  // NOLINT
        : id(item), qualification(qualification), member(member) {}
};
constexpr MenuItem qualified(int32_t item, int32_t qualification) { return {item, qualification}; }
constexpr MenuItem member(int32_t collection, const char* name, int32_t qualification = 0) {
    return {collection, qualification, name};
}

// A row of a menu whose items follow the host's current values: the
// condition under which the row adds its items (none: always), decided anew
// when the row is reached, and the items. A row may lie inside the last
// plain row before it: an `inner` row is reached only while that row's
// condition held, and an `otherwise` row adds its items when that row held
// and the inner row right before it did not (its alternative, no read).
struct ItemRow {
    enum class Place : uint8_t { Row, Inner, Otherwise };
    const conditions::Condition* when = nullptr;
    std::span<const MenuItem> items;
    Place place = Place::Row;
};

class Menu : public Builder {
public:
    // With NoAnswer::GoesOn, a value the host does not give fails its
    // comparison, and a member item whose collection the host does not give
    // is added without definition, description and help.
    Menu(AttributeCalculation& self, int context, CDDObject* object, NoAnswer noAnswer = NoAnswer::Stops);

    Menu& access(enumDDAccessType access);
    // The empty label, then `text` if there is one.
    Menu& label(const char* text = nullptr);
    // The empty label, then the condition read from the host, then
    // `whenHolds` or `otherwise`.
    Menu& label(const conditions::Condition& condition, const char* whenHolds, const char* otherwise);
    // The empty label, then the current value of `variable` read from the
    // host and set as the label in its text form; a value the host does not
    // give stops the builder or, with NoAnswer::GoesOn, leaves the empty label.
    Menu& labelOf(int32_t variable);
    // The empty help, then `text`.
    Menu& help(const char* text);
    // A new item list for the menu, then the items, in order.
    Menu& items(std::initializer_list<int32_t> items = {});
    Menu& items(std::span<const int32_t> items);
    Menu& items(std::span<const MenuItem> items);
    // More items on the list, in order.
    Menu& append(std::span<const MenuItem> items);
    // One more item on the list: the item, its qualification, the copy
    // added, the item deleted. A member item names the object the host
    // gives for the member (getCollection, getCollectionMember) and copies
    // the member's description and help from a second copy of the
    // collection; a member the host cannot find keeps neither.
    Menu& item(const MenuItem& item);
    // A new item list for the menu, then the rows, in order: each row's
    // condition read where the row is reached, its items added while it holds.
    Menu& rows(std::span<const ItemRow> rows);

    // Action lists of method definitions, in the order given.
    Menu& preReadActions(Ints methods);
    Menu& postReadActions(Ints methods);
    Menu& preWriteActions(Ints methods);
    Menu& postWriteActions(Ints methods);

    CDDObject* done();

private:
    void memberItem(CDDMenuItem& item, const MenuItem& member);

    CDDMenu& menu_;
};

// A member of a collection: its name, the object it names, its description
// and its help (empty unless given).
struct Member {
    const char* name;
    int32_t id;
    const char* description;
    const char* help = "";
};

class Collection : public Builder {
public:
    Collection(AttributeCalculation& self, int context, CDDObject* object);

    // The empty label, then `text` if there is one.
    Collection& label(const char* text = nullptr);
    // A new member set for the collection, then each member: built from its
    // name, given the object's definition, its description and its help,
    // copied into the set and deleted.
    Collection& members(std::span<const Member> members);

    CDDObject* done();

private:
    CDDCollection& collection_;
};

class Block : public Builder {
public:
    Block(AttributeCalculation& self, int context, CDDObject* object);

    Block& type(enumDDBlockType type);
    Block& number(int32_t number);
    Block& kind(int32_t kind);

    CDDObject* done();

private:
    CDDBlock& block_;
};

class Unit : public Builder {
public:
    Unit(AttributeCalculation& self, int context, CDDObject* object);

    // The unit variable.
    Unit& unit(int32_t variable);
    // A new re-read set for the relation, then the variables, in order.
    Unit& reread(Ints variables);

    CDDObject* done();

private:
    CDDUnit& unit_;
};

class Refresh : public Builder {
public:
    Refresh(AttributeCalculation& self, int context, CDDObject* object);

    // A new re-read set for the relation, then the variables, in order.
    Refresh& reread(Ints variables);
    // A new changed set for the relation, then the variables, in order.
    Refresh& changed(Ints variables);

    CDDObject* done();

private:
    CDDRefresh& refresh_;
};

class Method : public Builder {
public:
    Method(AttributeCalculation& self, int context, CDDObject* object);

    Method& access(enumDDAccessType access);
    // clearMethodClasses, then `code` true.
    Method& methodClass(int32_t code);
    // The method's one label.
    Method& label(const char* text);
    // The method's one help (no empty text before it).
    Method& help(const char* text);
    // What calculateMethodValidity answers for this method.
    Method& validity();

    CDDObject* done();

private:
    CDDObject* object_;
    CDDMethod& method_;
};

// The common method builder: access, class, label, validity.
CDDObject* method(AttributeCalculation& self, int context, CDDObject* object, const char* label,
                  enumDDAccessType access = ddAccessOffline, int32_t methodClass = 14);

// The identifier of the object a builder fills.
inline int32_t idOf(const CDDObject* object) { return object->getcDefinition()->getID(); }

}  // namespace build

// The clearing helpers that every builder shares.
void clearVariableClasses(CDDVariableClass* classes);
void clearVariableHandling(CDDVariable* variable);
void clearMethodClasses(CDDMethodClass* classes);
