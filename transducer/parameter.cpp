/*
 * Builds one placeholder row into a local, read-only, one-byte enumerated variable with default 0,
 * adding help and enumerator 0 only where the row gives them.
 */
#include "transducer/parameter.h"

namespace transducer {

CDDObject* placeholder(AttributeCalculation& self, int context, CDDObject* object, const Placeholder& row) {
    build::Variable v(self, context, object);
    v.label(row.label);
    if (row.help) v.help(row.help);
    v.classes(kLocalClass).enumerated(1, 0).defaultValue(0);
    if (row.pointer) v.enumerator({0, row.pointer});
    v.readOnly();
    return v.done();
}

}  // namespace transducer
