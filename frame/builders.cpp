/*
 * Fluent builders that fill device-description objects from the library (variables, commands,
 * menus, methods, collections, blocks, units and refreshes) with their attributes. Each builder
 * takes the AttributeCalculation and a context and casts the host's object to its own kind. Each
 * setter returns the builder, so a rule chains calls and ends with done(), which marks the
 * attributes available and hands the object back. Text setters mostly write an empty string before
 * the new text. List and set setters replace the whole list with a new one rather than adding to
 * it. Referenced objects are reached through definition(id), store results are kept in owned_, and
 * holds/choose evaluate the conditions that pick labels, handling and menu rows.
 */
#include "frame/rows.h"

#include <memory>
#include <string>

namespace {

// The ten class codes that are cleared before an object sets its own.
constexpr int32_t kClearedClasses[] = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};

// The object as the kind its builder fills; an object of another kind is
// left as it is.
template <class T>
T& as(CDDObject* object) {
    // A failed cast, meaning the object is not of the kind this builder fills, goes to
    // raiseHostCannotAnswer before the reference is formed.
    auto* typed = dynamic_cast<T*>(object);
    if (!typed) raiseHostCannotAnswer();
    return *typed;
}

// A new action list of the methods' definitions, in the order given.
CDDDefinitionList* actionList(const build::Builder& builder, build::Ints methods) {
    // The list stays in a unique_ptr until every Add has returned, so if definition() throws
    // partway the partial list is freed; release hands the raw pointer to the caller's setter.
    auto list = std::make_unique<CDDDefinitionList>();
    for (int32_t method : methods) list->Add(builder.definition(method), -1, -1);
    return list.release();
}

}  // namespace

// Sets every code in kClearedClasses to false, in the array's order; codes outside that array keep
// whatever the object already had.
void clearVariableClasses(CDDVariableClass* classes) {
    for (int32_t code : kClearedClasses) classes->putClassInfo(static_cast<enumDDVariableClassType>(code), false);
}

// Both handling flags go false, so each caller starts from no access and then turns on only the
// flags it wants.
void clearVariableHandling(CDDVariable* variable) {
    variable->putHandling(ddHandlingWrite, false);
    variable->putHandling(ddHandlingRead, false);
}

void clearMethodClasses(CDDMethodClass* classes) {
    for (int32_t code : kClearedClasses) classes->putClassInfo(static_cast<enumDDMethodClass>(code), false);
}

namespace build {

// Double gives the real field and Text gives chars; every other kind, including an unset one,
// falls to the integer field.
CDDCommonVariant Value::variant() const {
    switch (kind) {
        case Kind::Double: return CDDCommonVariant(real);
        case Kind::Text: return CDDCommonVariant(chars);
        default: return CDDCommonVariant(integer);
    }
}

// --- Variable ------------------------------------------------------------------

Variable::Variable(AttributeCalculation& self, int context, CDDObject* object)
    : Builder(self, context), variable_(as<CDDVariable>(object)) {}

// Returns the type already on the variable, whether set by type(code) or given by the host; with
// none present the format, range and enumerator setters cannot work, so this raises.
CDDType& Variable::type() {
    CDDType* type = variable_.getTypeInfo();
    if (!type) raiseHostCannotAnswer();
    return *type;
}

// The label is first cleared to an empty string, so a null text leaves the variable with an empty
// label, not its previous one.
Variable& Variable::label(const char* text) {
    variable_.putLabel(CStrPP(""));
    if (text) variable_.putLabel(CStrPP(text));
    return *this;
}

// The condition is evaluated once at build time; the label then holds exactly one of the two
// texts.
Variable& Variable::label(const conditions::Condition& condition, const char* whenHolds, const char* otherwise) {
    variable_.putLabel(CStrPP(""));
    variable_.putLabel(CStrPP(holds(condition) ? whenHolds : otherwise));
    return *this;
}

Variable& Variable::help(const char* text) {
    variable_.putHelp(CStrPP(""));
    variable_.putHelp(CStrPP(text));
    return *this;
}

// Clears the ten shared codes first, then sets each given code true. Example: classes({2, 5})
// clears 2, 15, 14, 9, 10, 11, 16, 13, 18 and 12, then sets 2 and 5; a code given twice is simply
// set twice.
Variable& Variable::classes(ClassSet codes) {
    clearVariableClasses(variable_.getClass());
    for (int32_t code : codes) variable_.getClass()->putClassInfo(static_cast<enumDDVariableClassType>(code), true);
    return *this;
}

Variable& Variable::readOnly() {
    clearVariableHandling(&variable_);
    variable_.putHandling(ddHandlingRead, true);
    return *this;
}

Variable& Variable::readWrite() {
    clearVariableHandling(&variable_);
    variable_.putHandling(ddHandlingRead, true);
    variable_.putHandling(ddHandlingWrite, true);
    return *this;
}

// Read is always granted; write is added only when the condition holds at build time, so the
// result is read-only or read-write.
Variable& Variable::writableWhen(const conditions::Condition& condition) {
    clearVariableHandling(&variable_);
    if (holds(condition)) variable_.putHandling(ddHandlingWrite, true);
    variable_.putHandling(ddHandlingRead, true);
    return *this;
}

// Only a decision result of exactly 1 grants write access; 0, -1 or any other value leaves the
// variable read-only.
Variable& Variable::writableWhen(const conditions::Statement& decision) {
    clearVariableHandling(&variable_);
    if (choose(decision) == 1) variable_.putHandling(ddHandlingWrite, true);
    variable_.putHandling(ddHandlingRead, true);
    return *this;
}

// Installs a fresh CDDType, so any size, formats, ranges or enumerators set before this call are
// lost; this call has to come first in a chain.
Variable& Variable::type(enumDDVariableType code) {
    variable_.setTypeInfo(new CDDType(code));
    return *this;
}

// The size goes onto the type that type(code) has just installed.
Variable& Variable::type(enumDDVariableType code, int32_t size) {
    type(code);
    type().putSize(size);
    return *this;
}

Variable& Variable::scalingFactor(double factor) {
    type().putScalingFactor(factor);
    return *this;
}

Variable& Variable::displayFormat(const char* format) {
    type().putDisplayFormat(CStrPP(format));
    return *this;
}

Variable& Variable::editFormat(const char* format) {
    type().putEditFormat(CStrPP(format));
    return *this;
}

Variable& Variable::maxRangeNo(int32_t range) {
    type().putMaxRangeNo(range);
    return *this;
}

Variable& Variable::maxEnumIndex(int32_t index) {
    type().putMaxEnumIndex(index);
    return *this;
}

Variable& Variable::maxBitEnumIndex(int32_t index) {
    type().putMaxBitEnumIndex(index);
    return *this;
}

// Example: signedInt(4) gives an integer type of size 4, scaling 1.0, "%d" for display and edit,
// and maxRangeNo -1.
Variable& Variable::signedInt(int32_t size) {
    return type(ddTypeInteger, size).scalingFactor(1.0).displayFormat("%d").editFormat("%d").maxRangeNo(-1);
}

Variable& Variable::unsignedInt(int32_t size) {
    return type(ddTypeUnsigned, size).scalingFactor(1.0).displayFormat("%u").editFormat("%u").maxRangeNo(-1);
}

// A float gets no size here; its range count comes from the caller, unlike the integer forms,
// which fix it at -1.
Variable& Variable::floating(int32_t maxRange) {
    return type(ddTypeFloat).scalingFactor(1.0).displayFormat("%G").editFormat("%G").maxRangeNo(maxRange);
}

Variable& Variable::enumerated(int32_t size, int32_t maxIndex) {
    return type(ddTypeEnumerated, size).maxEnumIndex(maxIndex);
}

Variable& Variable::bitEnumerated(int32_t size, int32_t maxIndex) {
    return type(ddTypeBitEnumerated, size).maxBitEnumIndex(maxIndex);
}

// Builds an enumerator holding the row's value, description and help. The set receives it by
// reference, and the unique_ptr deletes this object when the function returns.
Variable& Variable::enumerator(const Enumerator& enumerator) {
    auto item = std::make_unique<CDDEnumerator>();
    item->putValue(enumerator.value);
    item->putDescription(CStrPP(enumerator.description));
    item->putHelp(CStrPP(enumerator.help));
    type().getEnumeratorSet()->Add(*item);
    return *this;
}

Variable& Variable::enumerators(std::span<const Enumerator> enumerators) {
    for (const Enumerator& item : enumerators) enumerator(item);
    return *this;
}

Variable& Variable::bitEnumerator(const BitEnumerator& bit) {
    // The library's long is 32 bits: the top bit reaches it as a negative mask.
    auto item = std::make_unique<CDDBitEnumerator>(static_cast<int32_t>(bit.mask));
    item->putDescription(CStrPP(bit.description));
    item->putHelp(CStrPP(bit.help));
    // Each bit enumerator gets a new, empty CDDDefinition as its method; the definition is
    // registered in owned_.
    item->putMethod(*owned_.add(new CDDDefinition()));
    type().getBitEnumeratorSet()->Add(*item);
    return *this;
}

Variable& Variable::bitEnumerators(std::span<const BitEnumerator> bits) {
    for (const BitEnumerator& bit : bits) bitEnumerator(bit);
    return *this;
}

// The description is the current value of another variable, read at build time as a string; help
// is left empty.
Variable& Variable::enumeratorDescribedBy(int32_t enumeratorValue, int32_t variable) {
    auto item = std::make_unique<CDDEnumerator>();
    item->putValue(enumeratorValue);
    item->putDescription(value(variable).getString());
    item->putHelp(CStrPP(""));
    type().getEnumeratorSet()->Add(*item);
    return *this;
}

// The dedicated value's variant comes from Value::variant, so its kind follows the Value's kind.
Variable& Variable::dedicatedValue(const DedicatedValue& dedicated) {
    auto item = std::make_unique<CDDDedicatedValue>(dedicated.value.variant());
    item->putDescription(CStrPP(dedicated.description));
    item->putHelp(CStrPP(dedicated.help));
    type().getDedicatedValues()->Add(*item);
    return *this;
}

Variable& Variable::dedicatedValues(std::span<const DedicatedValue> values) {
    for (const DedicatedValue& value : values) dedicatedValue(value);
    return *this;
}

Variable& Variable::defaultValue(const CDDCommonVariant& value) {
    type().putDefaultValue(value);
    return *this;
}

// Writes only when the Value tests true; an empty Value keeps any earlier default, whereas the
// variant overload above always writes.
Variable& Variable::defaultValue(const Value& value) {
    if (value) type().putDefaultValue(value.variant());
    return *this;
}

Variable& Variable::initialValue(const CDDCommonVariant& value) {
    type().putInitialValue(value);
    return *this;
}

Variable& Variable::minValue(const Value& value, int32_t range) { return minValue(value.variant(), range); }

Variable& Variable::maxValue(const Value& value, int32_t range) { return maxValue(value.variant(), range); }

// `range` selects which range's minimum is set; maxValue does the same for the maximum.
Variable& Variable::minValue(const CDDCommonVariant& value, int32_t range) {
    type().putMinValues(range, value);
    return *this;
}

Variable& Variable::maxValue(const CDDCommonVariant& value, int32_t range) {
    type().putMaxValues(range, value);
    return *this;
}

// Cleared to empty first, then set, as with the labels.
Variable& Variable::constantUnit(const char* unit) {
    variable_.putConstantUnit(CStrPP(""));
    variable_.putConstantUnit(CStrPP(unit));
    return *this;
}

// Each action setter replaces the whole list with the given methods' definitions in order; an
// empty list of methods installs an empty list.
Variable& Variable::preEditActions(Ints methods) {
    variable_.setPreEditActions(actionList(*this, methods));
    return *this;
}

Variable& Variable::postEditActions(Ints methods) {
    variable_.setPostEditActions(actionList(*this, methods));
    return *this;
}

Variable& Variable::preWriteActions(Ints methods) {
    variable_.setPreWriteActions(actionList(*this, methods));
    return *this;
}

Variable& Variable::postReadActions(Ints methods) {
    variable_.setPostReadActions(actionList(*this, methods));
    return *this;
}

Variable& Variable::postWriteActions(Ints methods) {
    variable_.setPostWriteActions(actionList(*this, methods));
    return *this;
}

// A list is always installed. When the condition fails it is empty, which also drops any post-edit
// actions set earlier on this variable.
Variable& Variable::postEditActionsWhen(const conditions::Condition& condition, Ints methods) {
    auto list = std::make_unique<CDDDefinitionList>();
    if (holds(condition))
        for (int32_t method : methods) list->Add(definition(method), -1, -1);
    variable_.setPostEditActions(list.release());
    return *this;
}

// done() only flags the attributes as available and returns the same object the builder was given.
CDDObject* Variable::done() {
    variable_.putAttributesAvailable(true);
    return &variable_;
}

// --- Command -------------------------------------------------------------------

Command::Command(AttributeCalculation& self, int context, CDDObject* object)
    : Builder(self, context), command_(as<CDDCommand>(object)) {}

Command& Command::block(int32_t blockId) {
    // The block comes from the store for blockId's definition and is registered in owned_; a null
    // result means the host gave no block, so the build cannot go on.
    CDDBlock* block = owned_.add(self_.store().getBlock(context_, &definition(blockId)));
    if (!block) raiseHostCannotAnswer();
    command_.putBlock(*block);
    return *this;
}

Command& Command::slot(int32_t slotNumber) {
    command_.setSlot(new CDDSlot(slotNumber));
    return *this;
}

Command& Command::index(int32_t index) {
    command_.setIndex(new CDDIndex(index));
    return *this;
}

Command& Command::address(const CommandAddress& address) {
    // A nonzero block id selects block() and the slot is ignored; otherwise the slot is used, and
    // the index is set in both cases. Example: {block 0, slot 3, index 7} gives slot 3 and index
    // 7.
    address.block ? block(address.block) : slot(address.slot);
    return index(address.index);
}

// Each item is added to the list that the transaction gives for it, asked
// anew once the item is complete.
void Command::addItems(CDDTransaction& transaction, bool toReply, std::span<const DataItem> items) {
    // A row whose constant tests true becomes a constant item carrying that value; any other row
    // becomes a reference to its variable's definition, with the row's mask.
    for (const DataItem& item : items) {
        auto dataItem = std::make_unique<CDDDataItem>();
        if (item.constant) {
            dataItem->putKind(ddDataItemConstant);
            dataItem->putConstantValue(item.constant.variant());
        } else {
            dataItem->putKind(ddDataItemReference);
            dataItem->getReference()->putDefinition(definition(item.variable));
            dataItem->putMask(item.mask);
        }
        (toReply ? transaction.getReply() : transaction.getRequest())->Add(*dataItem, -1, -1);
    }
}

Command& Command::read(std::initializer_list<DataItem> reply) {
    return read(std::span<const DataItem>(reply.begin(), reply.size()));
}

Command& Command::write(std::initializer_list<DataItem> request, WriteLists lists) {
    return write(std::span<const DataItem>(request.begin(), request.size()), lists);
}

Command& Command::read(std::span<const DataItem> reply) {
    // Replaces any earlier transaction set with one holding transaction 0. Its request list stays
    // empty and its reply list receives the items.
    command_.putOperation(ddOperationRead);
    command_.setTransactionSet(new CDDTransactionSet());
    auto transaction = std::make_unique<CDDTransaction>(0);
    transaction->setRequest(new CDDDataItemList());
    transaction->setReply(new CDDDataItemList());
    addItems(*transaction, true, reply);
    command_.getTransactionSet()->Insert(*transaction);
    return *this;
}

Command& Command::write(std::span<const DataItem> request, WriteLists lists) {
    // The reply list is installed before the request items for ListsFirst and after them for
    // ItemsFirst; with any other WriteLists value no reply list is installed.
    command_.putOperation(ddOperationWrite);
    command_.setTransactionSet(new CDDTransactionSet());
    auto transaction = std::make_unique<CDDTransaction>(0);
    transaction->setRequest(new CDDDataItemList());
    if (lists == WriteLists::ListsFirst) transaction->setReply(new CDDDataItemList());
    addItems(*transaction, false, request);
    if (lists == WriteLists::ItemsFirst) transaction->setReply(new CDDDataItemList());
    command_.getTransactionSet()->Insert(*transaction);
    return *this;
}

CDDObject* Command::done() {
    command_.putAttributesAvailable(true);
    return &command_;
}

// --- Menu ----------------------------------------------------------------------

Menu::Menu(AttributeCalculation& self, int context, CDDObject* object, NoAnswer noAnswer)
    : Builder(self, context, noAnswer), menu_(as<CDDMenu>(object)) {}

Menu& Menu::access(enumDDAccessType access) {
    menu_.putAccess(access);
    return *this;
}

Menu& Menu::label(const char* text) {
    menu_.putLabel(CStrPP(""));
    if (text) menu_.putLabel(CStrPP(text));
    return *this;
}

Menu& Menu::label(const conditions::Condition& condition, const char* whenHolds, const char* otherwise) {
    menu_.putLabel(CStrPP(""));
    menu_.putLabel(CStrPP(holds(condition) ? whenHolds : otherwise));
    return *this;
}

Menu& Menu::labelOf(int32_t variable) {
    menu_.putLabel(CStrPP(""));
    // With NoAnswer::GoesOn a value the host does not have comes back null and the label stays
    // empty; otherwise readValue is asked for a reference.
    const CDDCommonVariant* value = noAnswer_ == NoAnswer::GoesOn ? self_.readValueIfAny(context_, variable, owned_)
                                                                  : &self_.readValue(context_, variable, owned_);
    if (value) menu_.putLabel(value->getString());
    return *this;
}

Menu& Menu::help(const char* text) {
    menu_.putHelp(CStrPP(""));
    menu_.putHelp(CStrPP(text));
    return *this;
}

// Replaces the menu's item list, then adds each id through item().
Menu& Menu::items(std::span<const int32_t> items) {
    menu_.setMenuItems(new CDDMenuItemList());
    for (int32_t id : items) item(id);
    return *this;
}

Menu& Menu::items(std::initializer_list<int32_t> items) {
    return this->items(std::span<const int32_t>(items.begin(), items.size()));
}

// Replaces the list and then appends. append alone adds to whatever list is already there, so it
// needs a list installed first.
Menu& Menu::items(std::span<const MenuItem> items) {
    menu_.setMenuItems(new CDDMenuItemList());
    return append(items);
}

Menu& Menu::append(std::span<const MenuItem> items) {
    for (const MenuItem& row : items) item(row);
    return *this;
}

Menu& Menu::item(const MenuItem& row) {
    // A member row starts with no definition, because memberItem sets one only if the member is
    // found; other rows carry row.id's definition from the start.
    auto item = row.member ? std::make_unique<CDDMenuItem>() : std::make_unique<CDDMenuItem>(definition(row.id));
    if (row.member) memberItem(*item, row);
    // A nonzero qualification code turns that one qualification on; zero adds none.
    if (row.qualification)
        item->putQualification(static_cast<enumDDMenuItemQualificationType>(row.qualification), true);
    menu_.getMenuItems()->Add(*item, -1, -1);
    return *this;
}

// Rows form groups. A Row is added when its condition holds or it has none, and it resets the
// inner flag. An Inner is added only under a Row that was added and when its own condition holds.
// An Otherwise is added only under an added Row whose last Inner failed. Example: Row(no
// condition), Inner(false), Otherwise adds the Row and the Otherwise items; under a failing Row,
// nothing that follows until the next Row is added.
Menu& Menu::rows(std::span<const ItemRow> rows) {
    menu_.setMenuItems(new CDDMenuItemList());
    bool row = true, inner = true;
    for (const ItemRow& each : rows) {
        bool adds = false;
        switch (each.place) {
            case ItemRow::Place::Row:
                adds = row = !each.when || holds(*each.when);
                inner = true;
                break;
            case ItemRow::Place::Inner:
                adds = inner = row && (!each.when || holds(*each.when));
                break;
            case ItemRow::Place::Otherwise:
                // Directly after a Row with no Inner, inner is still true, so an Otherwise there
                // adds nothing.
                adds = row && !inner;
                break;
        }
        if (adds)
            for (const MenuItem& entry : each.items) item(entry);
    }
    return *this;
}

Menu& Menu::preReadActions(Ints methods) {
    menu_.setPreReadActions(actionList(*this, methods));
    return *this;
}

Menu& Menu::postReadActions(Ints methods) {
    menu_.setPostReadActions(actionList(*this, methods));
    return *this;
}

Menu& Menu::preWriteActions(Ints methods) {
    menu_.setPreWriteActions(actionList(*this, methods));
    return *this;
}

Menu& Menu::postWriteActions(Ints methods) {
    menu_.setPostWriteActions(actionList(*this, methods));
    return *this;
}

void Menu::memberItem(CDDMenuItem& item, const MenuItem& row) {
    const CDDDefinition& collectionDefinition = definition(row.id);
    // The collection is fetched once to find the member object. With NoAnswer::Stops a missing
    // collection raises; with GoesOn the item is left without a definition or texts.
    CDDCollection* collection = owned_.add(self_.store().getCollection(context_, &collectionDefinition));
    if (!collection && noAnswer_ == NoAnswer::Stops) raiseHostCannotAnswer();
    // A member the host cannot find (or of a collection it does not give)
    // names no object and has no texts to copy.
    CDDObject* object =
        collection ? owned_.add(self_.store().getCollectionMember(context_, collection, CStrPP(row.member))) : nullptr;
    if (object) item.putDefinition(*object->getDefinition());
    // A second fetch of the same collection supplies the member's description and help; the
    // unique_ptr deletes it when the function returns.
    std::unique_ptr<CDDCollection> texts(self_.store().getCollection(context_, &collectionDefinition));
    if (!texts && noAnswer_ == NoAnswer::Stops) raiseHostCannotAnswer();
    CDDMemberSet* members = texts ? texts->getMemberSet() : nullptr;
    // A member name missing from the set leaves the item's description and help unset, without any
    // error.
    if (const CDDMember* member = members ? members->getItem(CStrPP(row.member)) : nullptr) {
        item.putDescription(member->getDescription());
        item.putHelp(member->getHelp());
    }
}

CDDObject* Menu::done() {
    menu_.putAttributesAvailable(true);
    return &menu_;
}

// --- Method --------------------------------------------------------------------

Method::Method(AttributeCalculation& self, int context, CDDObject* object)
    : Builder(self, context), object_(object), method_(as<CDDMethod>(object)) {}

Method& Method::access(enumDDAccessType access) {
    method_.putAccess(access);
    return *this;
}

Method& Method::methodClass(int32_t code) {
    // Clears the ten shared codes and then sets exactly one class.
    clearMethodClasses(method_.getClass());
    method_.getClass()->putClassInfo(static_cast<enumDDMethodClass>(code), true);
    return *this;
}

Method& Method::label(const char* text) {
    // Unlike the Variable and Menu labels, the label is written straight away, with no clearing
    // write first.
    method_.putLabel(CStrPP(text));
    return *this;
}

Method& Method::help(const char* text) {
    method_.putHelp(CStrPP(text));
    return *this;
}

Method& Method::validity() {
    // Through the object's own operation, as the host would ask.
    AttributeCalculationInterface& module = self_;
    // The result of the validity request is stored on the method.
    method_.putValidity(module.calculateMethodValidity(context_, object_));
    return *this;
}

CDDObject* Method::done() {
    method_.putAttributesAvailable(true);
    return &method_;
}

// --- Collection ----------------------------------------------------------------

Collection::Collection(AttributeCalculation& self, int context, CDDObject* object)
    : Builder(self, context), collection_(as<CDDCollection>(object)) {}

Collection& Collection::label(const char* text) {
    collection_.putLabel(CStrPP(""));
    if (text) collection_.putLabel(CStrPP(text));
    return *this;
}

Collection& Collection::members(std::span<const Member> members) {
    // Replaces any existing member set; each row gives the member's name, the definition of its
    // id, its description and its help.
    collection_.setMemberSet(new CDDMemberSet());
    for (const Member& row : members) {
        auto member = std::make_unique<CDDMember>(CStrPP(row.name));
        member->putDefinition(definition(row.id));
        member->putDescription(CStrPP(row.description));
        member->putHelp(CStrPP(row.help));
        collection_.getMemberSet()->Add(*member);
    }
    return *this;
}

CDDObject* Collection::done() {
    collection_.putAttributesAvailable(true);
    return &collection_;
}

// --- Block and unit relation --------------------------------------------------

Block::Block(AttributeCalculation& self, int context, CDDObject* object)
    : Builder(self, context), block_(as<CDDBlock>(object)) {}

Block& Block::type(enumDDBlockType type) {
    block_.putType(type);
    return *this;
}

Block& Block::number(int32_t number) {
    block_.putNumber(number);
    return *this;
}

Block& Block::kind(int32_t kind) {
    block_.putBlockKind(static_cast<enumDDBlockKind>(kind));
    return *this;
}

CDDObject* Block::done() {
    block_.putAttributesAvailable(true);
    return &block_;
}

Unit::Unit(AttributeCalculation& self, int context, CDDObject* object)
    : Builder(self, context), unit_(as<CDDUnit>(object)) {}

Unit& Unit::unit(int32_t variable) {
    unit_.putUnit(definition(variable));
    return *this;
}

Unit& Unit::reread(Ints variables) {
    // A new set replaces any earlier reread set and then receives each variable's definition; the
    // Refresh setters below do the same for their sets.
    unit_.setReread(new CDDVariableDefinitionSet());
    for (int32_t variable : variables) unit_.getReread()->Insert(definition(variable));
    return *this;
}

CDDObject* Unit::done() {
    unit_.putAttributesAvailable(true);
    return &unit_;
}

Refresh::Refresh(AttributeCalculation& self, int context, CDDObject* object)
    : Builder(self, context), refresh_(as<CDDRefresh>(object)) {}

Refresh& Refresh::reread(Ints variables) {
    refresh_.setReread(new CDDVariableDefinitionSet());
    for (int32_t variable : variables) refresh_.getReread()->Insert(definition(variable));
    return *this;
}

Refresh& Refresh::changed(Ints variables) {
    refresh_.setChanged(new CDDVariableDefinitionSet());
    for (int32_t variable : variables) refresh_.getChanged()->Insert(definition(variable));
    return *this;
}

CDDObject* Refresh::done() {
    refresh_.putAttributesAvailable(true);
    return &refresh_;
}

CDDObject* method(AttributeCalculation& self, int context, CDDObject* object, const char* label,
                  enumDDAccessType access, int32_t methodClass) {
    // The steps run in a fixed order: access, class, label and then validity, which is taken last
    // through calculateMethodValidity for this same object.
    Method m(self, context, object);
    m.access(access).methodClass(methodClass).label(label).validity();
    return m.done();
}

}  // namespace build
