// Items of the transducer block's settings that lie among the device-wide
// objects: the mode of the density adjustment with the two values of its
// second point (set point and the measurement of the second fluid), which the
// device holds in slot 1 at absolute indexes rather than in the transducer
// block; the overvoltage time; and the replacement of nominal-diameter codes
// when the unit of the nominal size is edited.
#include "frame/rows.h"
#include "procedures/describe.h"
#include "procedures/methods.h"
#include "procedures/slot_parameters.h"

namespace procedures {
namespace {

using build::whole;

using build::kBlockParameterClass;
constexpr build::Enumerator kModes[] = {{0, "Cancel|de|Abbrechen"}, {1, "1-Point|de|1-Punkt"}};

// No handling of its own.
constexpr build::FixedVariable kMode[] = {
    {oid::trans1_mode_dens_adjust, "Dens.Adj.Mode  |de|Mode Dichteabgleich", nullptr, kBlockParameterClass,
     ddTypeEnumerated, 1, 1, {}, build::Handling::None, kModes},
};

constexpr SlotParameter kSecondPoint[] = {
    {220, whole<oid::trans1_mode_dens_adjust>, oid::read_trans1_mode_dens_adjust, oid::write_trans1_mode_dens_adjust},
    {221, whole<oid::trans1_density_ref_2_value>, oid::read_trans1_density_ref_2_value,
     oid::write_trans1_density_ref_2_value},
    {222, whole<oid::trans1_service_testpoint_2_assign>, oid::read_trans1_service_testpoint_2_assign,
     oid::write_trans1_service_testpoint_2_assign},
};

// Milliseconds from 0 to 100; the default is written as an integer.
CDDObject* overvoltageTime(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Overvolt.time  |de|Übersp.Zeit Feld  |fr|Temps surtension champ  |it|Tempo pulizia"_t);
    v.help("Overvoltage time").classes(build::kBlockParameterClass).floating(0).defaultValue(build::integer(1));
    v.minValue(build::real(0.0)).maxValue(build::real(100.0)).constantUnit("ms").readWrite();
    return v.done();
}

CDDObject* diameterMethod(AttributeCalculation& self, int context, CDDObject* object) {
    build::Method m(self, context, object);
    m.methodClass(14).label("method_Diameter_replace").access(ddAccessOffline).validity();
    return m.done();
}

constexpr int kInch = 1019;

// Code 33 becomes 32 whatever the unit, 38 becomes 37 in inches; both tests
// look at the code as it was read first.
void replaceDiameter(MethodRun& run) {
    const CStrPP diameterName = run.nameOf(oid::trans1_nominal_diameter);
    const int diameter = run.getInt(diameterName);
    if (diameter == 33) run.putInt(diameterName, 32);
    const int unit = run.getInt(oid::trans1_nominal_size_units);
    if (unit == kInch && diameter == 38) run.putInt(diameterName, 37);
    run.runtime().saveValues();
}

}  // namespace

void describeDensityAdjustment(description::Catalogue& catalogue) {
    catalogue.family(kMode, build::fixedVariableOf<kMode>);
    catalogue.commands(kSecondPoint, slotCommandOf<kSecondPoint>);
    catalogue.method(oid::method_Diameter_replace, diameterMethod, description::entry<replaceDiameter>);
    catalogue.builder(oid::trans1_shot_time, overvoltageTime);
}

}  // namespace procedures
