// The builder every procedure method shares: an empty label, its class, its
// access, and the validity that calculateMethodValidity gives.
#pragma once

#include "frame/builders.h"

namespace procedures {

template <int32_t Access, int32_t MethodClass>
CDDObject* method(AttributeCalculation& self, int context, CDDObject* object) {
    build::Method m(self, context, object);
    m.label("").methodClass(MethodClass).access(Access).validity();
    return m.done();
}

// Access 0 (online) or 1 (offline); class 14, or 2 for the pass actions that
// raise and restore the access status.
constexpr int32_t kOnline = 0;
constexpr int32_t kOffline = 1;

}  // namespace procedures
