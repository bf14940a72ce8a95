// The number of a function block's block object: fixed, or following the
// PROFIBUS ident-number selection, under which the blocks in use take the
// profile's numbers. One rule for the device-wide block objects and for the
// ones a block template builds.
#pragma once

#include "frame/builders.h"
#include "registry/object_ids.h"
#include "validity/korvant.h"

#include <cstdint>

namespace profile {

// `number`, or, where `profileSpecific` is not -1, that number while
// `phys_ident_number` selects the profile's ident number and `number`
// otherwise.
struct BlockNumber {
    int32_t number;
    int32_t profileSpecific = -1;
};

// The number on the host's current selection: a fixed number reads nothing;
// otherwise the selection is read once. The description builds the constant
// before it reads the selection, and drops it once they are compared.
inline int32_t blockNumber(build::Builder& b, const BlockNumber& rule) {
    if (rule.profileSpecific == -1) return rule.number;
    const CDDCommonVariant profile(korvant::ident::kProfile);
    return b.value(oid::phys_ident_number) == profile ? rule.profileSpecific : rule.number;
}

// The builder of a function block's block object: the type function block,
// the number by `rule` on the host's current selection, kind 0.
inline CDDObject* buildBlockObject(AttributeCalculation& self, int context, CDDObject* object,
                                   const BlockNumber& rule) {
    build::Block b(self, context, object);
    b.type(ddBlockFunction);
    b.number(blockNumber(b, rule)).kind(0);
    return b.done();
}

}  // namespace profile
