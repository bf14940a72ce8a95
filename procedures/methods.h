// What the procedure methods share: their builder (an empty label, the
// class, the access, and the validity that calculateMethodValidity gives),
// and the copy of one integer variable into another that most bodies begin with.
#pragma once

#include "frame/builders.h"
#include "frame/method_run.h"

namespace procedures {

// `to` := `from`, by item name; the put's answer is not used.
inline void copyInt(MethodRun& run, int32_t from, int32_t to) { run.putInt(to, run.getInt(from)); }

template <int32_t Access, int32_t MethodClass>
CDDObject* method(AttributeCalculation& self, int context, CDDObject* object) {
    build::Method m(self, context, object);
    m.label("").methodClass(MethodClass).access(Access).validity();
    return m.done();
}

// Access 0 (online) or 1 (offline); class 14, or 2 for the pass actions that
// raise and restore the access status and for the status-limit reset.
constexpr int32_t kOnline = 0;
constexpr int32_t kOffline = 1;

}  // namespace procedures
