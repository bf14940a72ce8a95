#include "transducer/parameter.h"

namespace transducer {
namespace {

void putType(build::Variable& v, const Parameter& row) {
    switch (row.type) {
        case ParameterType::Float: v.floating(row.maxRange); break;
        case ParameterType::Enumerated: v.enumerated(row.size, row.maxIndex); break;
        case ParameterType::Unsigned: v.unsignedInt(row.size); break;
        case ParameterType::Signed: v.signedInt(row.size); break;
    }
    if (row.displayFormat) v.displayFormat(row.displayFormat);
    if (row.editFormat) v.editFormat(row.editFormat);
    if (row.minimum) v.minValue(row.minimum);
    if (row.maximum) v.maxValue(row.maximum);
    v.defaultValue(row.defaultValue).enumerators(row.enumerators);
}

void putHandling(build::Variable& v, const Parameter& row) {
    if (row.writableWhen) {
        v.writableWhen(*row.writableWhen);
        return;
    }
    if (row.writableBy) {
        v.writableWhen(*row.writableBy);
        return;
    }
    switch (row.handling) {
        case Handling::None: break;
        case Handling::Read: v.readOnly(); break;
        case Handling::ReadWrite: v.readWrite(); break;
    }
}

}  // namespace

CDDObject* parameter(AttributeCalculation& self, int context, CDDObject* object, const Parameter& row) {
    build::Variable v(self, context, object);
    if (row.classesFirst) {
        v.classes(row.classes).label(row.label);
        if (row.help) v.help(row.help);
        putHandling(v, row);
        if (row.unit) v.constantUnit(row.unit);
        putType(v, row);
    } else {
        v.label(row.label);
        if (row.help) v.help(row.help);
        v.classes(row.classes);
        putType(v, row);
        if (row.unit) v.constantUnit(row.unit);
        putHandling(v, row);
    }
    if (!row.postEdit.empty()) v.postEditActions(row.postEdit);
    if (!row.postRead.empty()) v.postReadActions(row.postRead);
    if (!row.preWrite.empty()) v.preWriteActions(row.preWrite);
    if (!row.postWrite.empty()) v.postWriteActions(row.postWrite);
    return v.done();
}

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
