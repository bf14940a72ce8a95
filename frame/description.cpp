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
