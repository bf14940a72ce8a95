#include "frame/description.h"

#include "registry/object_table.h"

namespace description {

void Parts::builder(int32_t id, AttributeBuilder build) {
    if (registry::isObjectId(id)) builders_[id] = build;
}

void Parts::method(int32_t id, AttributeBuilder build, MethodEntry run) {
    if (!registry::isOfKind(id, ddKindMethod)) return;
    builders_[id] = build;
    methods_[id] = run;
}

const Parts& parts() {
    static const Parts collected = [] {
        Parts all;
        describeAll(all);
        return all;
    }();
    return collected;
}

MethodEntry methodEntry(int32_t id) { return registry::isObjectId(id) ? parts().methodOf(id) : nullptr; }

}  // namespace description
