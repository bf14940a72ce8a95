#include "frame/description.h"

#include "registry/object_table.h"

#include <stdexcept>
#include <string>

namespace description {

void Catalogue::list(int32_t id) {
    if (listed_.test(id))
        throw std::logic_error("the builder catalogue lists object " + std::to_string(id) + " (" +
                               registry::findRow(id)->name + ") twice");
    listed_.set(id);
}

void Catalogue::builder(int32_t id, AttributeBuilder build) {
    if (!registry::isObjectId(id)) return;
    list(id);
    builders_[id] = build;
}

void Catalogue::command(int32_t id, AttributeBuilder build, enumDDCommandOperationType operation,
                        std::span<const build::DataItem> items) {
    if (!registry::isOfKind(id, ddKindCommand)) return;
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
    if (!registry::isOfKind(id, ddKindMethod)) return;
    list(id);
    builders_[id] = build;
    methods_[id] = run;
}

const Catalogue& catalogue() {
    static const Catalogue collected = [] {
        Catalogue all;
        describeAll(all);
        return all;
    }();
    return collected;
}

MethodEntry methodEntry(int32_t id) { return registry::isObjectId(id) ? catalogue().methodOf(id) : nullptr; }

}  // namespace description
