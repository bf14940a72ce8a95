// What the procedure methods share: their builder (an empty label, the
// class, the access, and the validity that calculateMethodValidity gives),
// and the copy of one integer variable into another that most bodies begin with.
#pragma once

#include "frame/builders.h"
#include "frame/method_run.h"

namespace procedures {

// `to` := `from`, by item name; the put's answer is not used.
inline void copyInt(MethodRun& run, int32_t from, int32_t to) { run.putInt(to, run.getInt(from)); }

// A method with the empty label and its access and class: class 14, or 2 for
// the pass actions that raise and restore the access status and for the
// status-limit reset.
template <enumDDAccessType Access, int32_t MethodClass>
CDDObject* method(AttributeCalculation& self, int context, CDDObject* object) {
    build::Method m(self, context, object);
    m.label("").methodClass(MethodClass).access(Access).validity();
    return m.done();
}

}  // namespace procedures
