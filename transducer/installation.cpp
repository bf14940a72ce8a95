// How the sensor is built into the pipe: the installation direction (the
// flow direction's other view of the same device parameter), the actual
// diameter, and the nominal diameter offered in the current length unit,
// whose edit sets the numeric nominal size.
#include "frame/builders.h"
#include "transducer/describe.h"
#include "validity/korvant.h"

#include <span>

namespace transducer {
namespace {

using build::Enumerator;

constexpr int32_t kMillimetre = 1013;
constexpr int32_t kInch = 1019;

constexpr Enumerator kInstallDirections[] = {
    {0, "Normal  |de|Normal  |fr|Normal  |it|Normale"},
    {1, "Inverse  |de|Invers  |fr|Inverse  |it|Inverso"},
};

CDDObject* installDirection(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Instl.dir.sensor  |de|Einbauricht.Aufn  |fr|Sens installation capteur  "
            "|it|Installazione direzione sensore");
    v.help("Installation direction sensor").classes(build::kBlockParameterClass).enumerated(1, 0).defaultValue(0);
    v.enumerators(kInstallDirections);
    v.postEditActions({oid::method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction});
    v.readWrite();
    return v.done();
}

CDDObject* actualDiameter(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label(" trans_actual_diameter").help(" trans_actual_diameter_help").classes(build::kBlockParameterClass);
    v.floating().defaultValue(0).readWrite();
    return v.done();
}

// The standard pipe sizes: the enumerator value, its description in
// millimetres and in inches, and the nominal size it stands for in each
// unit. An FB size has the sizes of the size before it.
struct Diameter {
    int32_t value;
    const char* millimetres;
    const char* inches;
    float sizeInMillimetres;
    float sizeInInches;
};

constexpr Diameter nominalDiameterSizeTable[] = {
    {0, "DN 1", "1/24\"", 1.0f, 1.0f / 24.0f},
    {1, "DN 2", "1/12\"", 2.0f, 1.0f / 12.0f},
    {4, "DN 4", "5/32\"", 4.0f, 0.15625f},
    {6, "DN 8", "5/16\"", 8.0f, 0.3125f},
    {8, "DN 15", "1/2\"", 15.0f, 0.5f},
    {9, "DN 15 FB", "1/2\" FB", 15.0f, 0.5f},
    {11, "DN 25", "1\"", 25.0f, 1.0f},
    {12, "DN 25 FB", "1\" FB", 25.0f, 1.0f},
    {14, "DN 40", "1 1/2\"", 40.0f, 1.5f},
    {15, "DN 40 FB", "1 1/2\" FB", 40.0f, 1.5f},
    {16, "DN 50", "2\"", 50.0f, 2.0f},
    {17, "DN 50 FB", "2\" FB", 50.0f, 2.0f},
    {19, "DN 80", "3\"", 80.0f, 3.0f},
    {20, "DN 100", "4\"", 100.0f, 4.0f},
};

// Offered in the unit that the host holds: inches, millimetres, or (any
// other unit) no enumerator at all. Writable at service access only.
CDDObject* nominalDiameter(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Nominal diameter  |de|Nennweite  |fr|Diamètre nominal  |it|Diametro nominale"_t);
    v.help("Nominal diameter").classes(build::kBlockParameterClass).enumerated(1, 0).defaultValue(11);
    const CDDCommonVariant& unit = v.value(oid::trans1_nominal_size_units);
    bool inches = unit == CDDCommonVariant(kInch);
    if (inches || unit == CDDCommonVariant(kMillimetre))
        for (const Diameter& diameter : nominalDiameterSizeTable)
            v.enumerator({diameter.value, inches ? diameter.inches : diameter.millimetres});
    v.postEditActions({oid::method_sync__nominal_diameter__with__nominal_size});
    v.writableWhen(korvant::kServiceAccess);
    return v.done();
}

CDDObject* nominalDiameterMethod(AttributeCalculation& self, int context, CDDObject* object) {
    build::Method m(self, context, object);
    m.label("").access(ddAccessOffline).methodClass(14).validity();
    return m.done();
}

// Writes the nominal size of the chosen diameter in the current unit; a unit
// or a diameter without a size writes nothing.
void nominalDiameterPostEdit(MethodRun& run) {
    int unit = run.getInt(oid::trans1_nominal_size_units);
    int chosen = run.getInt(oid::trans1_nominal_diameter);
    if (unit != kMillimetre && unit != kInch) return;
    for (const Diameter& diameter : nominalDiameterSizeTable)
        if (diameter.value == chosen)
            run.putFloat(oid::trans1_nominal_size, unit == kInch ? diameter.sizeInInches : diameter.sizeInMillimetres);
}

}  // namespace

void describeInstallation(description::Catalogue& catalogue) {
    catalogue.builder(oid::trans1_install_direction_sensor, installDirection);
    catalogue.builder(oid::trans1_actual_diameter, actualDiameter);
    catalogue.builder(oid::trans1_nominal_diameter, nominalDiameter);
    catalogue.method(oid::method_sync__nominal_diameter__with__nominal_size, nominalDiameterMethod,
                 description::entry<nominalDiameterPostEdit>);
}

}  // namespace transducer
