// What the transducer block's methods share: the builder of a method that
// has nothing but its label, class 14, its access and its validity.
#pragma once

#include "frame/rows.h"
#include "frame/description.h"

namespace transducer {

// A method of the block: its entry, and what its builder puts: the label,
// class 14 and the access, the access right after the label
// (`accessFirst`) or after the class, then the validity.
struct BlockMethod {
    int32_t id;
    MethodEntry run;
    bool accessFirst = false;
    const char* label = "";
    enumDDAccessType access = ddAccessOffline;
};

CDDObject* blockMethod(AttributeCalculation& self, int context, CDDObject* object, const BlockMethod& method);

template <const auto& Rows>
CDDObject* blockMethodOf(AttributeCalculation& self, int context, CDDObject* object) {
    return blockMethod(self, context, object, build::rowOf(Rows, build::idOf(object)));
}

// The builder and the entry of every method of the table `Rows`.
template <const auto& Rows>
void describeBlockMethods(description::Catalogue& catalogue) {
    for (const BlockMethod& row : Rows) catalogue.method(row.id, blockMethodOf<Rows>, row.run);
}

}  // namespace transducer
