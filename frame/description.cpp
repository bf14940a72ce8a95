#include "frame/description.h"

#include "registry/object_table.h"

#include <string>

namespace description {

namespace {

// An identifier the table lacks, or an object of another kind than the list
// says, is a fault of the lists, as a second listing is.
void expectObject(int32_t id, bool ofKind, const char* what) {
    if (!registry::isObjectId(id))
        raiseWiringFault("the builder catalogue is given object " + std::to_string(id) + ", which the table lacks");
    if (!ofKind)
        raiseWiringFault("the builder catalogue is given object " + registry::objectInWords(id) + " as " + what);
}

}  // namespace

void Catalogue::list(int32_t id) {
    if (listed_.test(id))
        raiseWiringFault("the builder catalogue lists object " + registry::objectInWords(id) + " twice");
    listed_.set(id);
}

void Catalogue::builder(int32_t id, AttributeBuilder build) {
    expectObject(id, true, "an object");
    list(id);
    builders_[id] = build;
}

void Catalogue::command(int32_t id, AttributeBuilder build, enumDDCommandOperationType operation,
                        std::span<const build::DataItem> items) {
    expectObject(id, registry::isOfKind(id, ddKindCommand), "a command");
    builder(id, build);
    Carried& carried = carriedBy_[id];
    carried = {static_cast<uint32_t>(carried_.size()), 0,
               operation == ddOperationRead ? handover::CarriedIn::reply : handover::CarriedIn::request, true};
    // A constant carries no variable; a mask does not count.
    for (const build::DataItem& item : items) {
        if (item.constant) continue;
        carried_.push_back(item.variable);
        ++carried.count;
    }
}

std::vector<handover::TransactionRow> Catalogue::transactions() const {
    std::vector<handover::TransactionRow> table;
    for (int32_t id = 1; id <= kObjectCount; ++id) {
        const Carried& carried = carriedBy_[id];
        if (carried.listed)
            table.push_back({id, carried.in, std::span<const int32_t>(carried_).subspan(carried.first, carried.count)});
    }
    return table;
}

void Catalogue::method(int32_t id, AttributeBuilder build, MethodEntry run) {
    expectObject(id, registry::isOfKind(id, ddKindMethod), "a method");
    list(id);
    builders_[id] = build;
    methods_[id] = run;
}

void Catalogue::rule(int32_t id, const conditions::Statement& body) {
    expectObject(id, registry::isOfKind(id, ddKindVariable) || registry::isOfKind(id, ddKindMethod) ||
                         registry::isOfKind(id, ddKindMenu),
                 "a variable, method or menu with a validity rule");
    if (rules_[id])
        raiseWiringFault("the builder catalogue is given a second validity rule of object " +
                         registry::objectInWords(id));
    rules_[id] = &body;
}

void Catalogue::rules(std::span<const validity::Rule> table) {
    for (const validity::Rule& rule : table) this->rule(rule.id, rule.body);
}

const Catalogue& catalogue() {
    static const Catalogue collected = [] {
        Catalogue all;
        // The rules of the objects outside the function blocks stand in one
        // table; the function block templates list theirs with their builders.
        all.rules(validity::deviceWideRules());
        describeAll(all);
        return all;
    }();
    return collected;
}

MethodEntry methodEntry(int32_t id) { return registry::isObjectId(id) ? catalogue().methodOf(id) : nullptr; }

}  // namespace description
