#include "frame/description.h"

#include "registry/object_table.h"

namespace description {

void Catalogue::builder(int32_t id, AttributeBuilder build) {
    if (registry::isObjectId(id)) builders_[id] = build;
}

void Catalogue::method(int32_t id, AttributeBuilder build, MethodEntry run) {
    if (!registry::isOfKind(id, ddKindMethod)) return;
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
