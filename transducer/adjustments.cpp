// The density adjustment of the sensor: the two density set values, the
// triggers that start a fluid measurement, the density adjustment and the
// restoring of the factory calibration, the local copies of the triggers
// (the zero-point trigger's among them), and the methods that read a
// trigger back from the device after it was written.
#include "transducer/describe.h"
#include "transducer/parameter.h"
#include "transducer/sync_methods.h"

namespace transducer {
namespace {

using build::Enumerator;
using build::integer;
// A trigger starts its function with 1.
constexpr Enumerator kTrigger[] = {{1, "Start  |de|Start"}, {0, "abort  |de|abbrechen"}};
constexpr Enumerator kNotAvailableHere[] = {{0, kNotAvailable}};

constexpr FixedVariable trigger(int32_t id, build::ClassSet classes, const char* label, const char* help) {
    return {.id = id,
            .label = label,
            .help = help,
            .classes = classes,
            .type = ddTypeEnumerated,
            .defaultValue = integer(1),
            .handling = Handling::ReadWrite,
            .enumerators = kTrigger};
}

constexpr FixedVariable trigger(int32_t id, const char* label, const char* help, std::span<const int32_t> preWrite,
                            std::span<const int32_t> postWrite) {
    FixedVariable row = trigger(id, kBlockParameterClass, label, help);
    row.preWrite = preWrite;
    row.postWrite = postWrite;
    return row;
}

constexpr const char* kMeasuringPointHelp = " trans_service_testpoint_assign_help";
constexpr const char* kDensityAdjustLabel = "Density adjust  |de|Dichteabgleich";
constexpr const char* kDensityAdjustHelp = " trans_density_adjust_assign_help";
constexpr const char* kRestoreOriginLabel = "Restore original  |de|Orig.Wiederherst";

constexpr int32_t kAfterMeasuringPoint[] = {oid::method_read_trans1_service_testpoint_assign};
constexpr int32_t kBeforeSecondMeasuringPoint[] = {
    oid::method_integer_sync__trans1_service_testpoint_2_assign_WITH_local_trans1_service_testpoint_2_assign};
constexpr int32_t kAfterDensityAdjust[] = {oid::method_read_trans1_density_adjust_assign};
constexpr int32_t kAfterRestoreOrigin[] = {oid::method_read_trans1_restore_origin};

constexpr FixedVariable kAdjustments[] = {
    trigger(oid::local_trans1_zero_point_adjust, kLocalClass, "Zeropoint adjust  |de|Nullpunkt abgl.",
            " trans_zeropoint_adjust_help"),
    trigger(oid::trans1_service_testpoint_assign, "Measure fluid 1|de|Messflüssigkeit 1"_t, kMeasuringPointHelp, {},
            kAfterMeasuringPoint),
    trigger(oid::local_trans1_service_testpoint_assign, kLocalClass, "Analyzing.Meas.point  |de|Messst.ausmessen",
            kMeasuringPointHelp),
    // The second measurement is not offered over PROFIBUS.
    {.id = oid::local_trans1_service_testpoint_2_assign,
     .label = "Analyzing.Meas.point 2  |de|Messst.ausmessen 2",
     .help = kMeasuringPointHelp,
     .classes = kLocalClass,
     .type = ddTypeEnumerated,
     .defaultValue = integer(0),
     .handling = Handling::ReadOnly,
     .enumerators = kNotAvailableHere},
    trigger(oid::trans1_service_testpoint_2_assign, "Measure fluid 2|de|Messflüssigkeit 2"_t, kMeasuringPointHelp,
            kBeforeSecondMeasuringPoint, {}),
    trigger(oid::trans1_density_adjust_assign, kDensityAdjustLabel, kDensityAdjustHelp, {}, kAfterDensityAdjust),
    trigger(oid::local_trans1_density_adjust_assign, kLocalClass, kDensityAdjustLabel, kDensityAdjustHelp),
    trigger(oid::trans1_restore_origin, kRestoreOriginLabel, kRestoreOriginHelp, {}, kAfterRestoreOrigin),
    trigger(oid::local_trans1_restore_origin, kLocalClass, kRestoreOriginLabel, kRestoreOriginHelp),
};

// --- The density set values ---------------------------------------------------------

struct SetValue {
    int32_t id;
    const char* label;
};

constexpr SetValue kSetValues[] = {
    {oid::trans1_density_ref_value, "Density setvalue 1|de|Dichtepunkt 1"},
    {oid::trans1_density_ref_2_value, "Density setpoint 2|de|Dichtepunkt 2"},
};

// The range reaches from 0.9 times the band's lower limit to 1.1 times its
// upper limit, wider than the band itself; the default is the density. All
// three are the host's current values, read anew on every fill.
CDDObject* densitySetValue(AttributeCalculation& self, int context, CDDObject* object) {
    const SetValue& row = build::rowOf(kSetValues, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(row.label).help(" trans_density_ref_value_help").classes(kBlockParameterClass);
    v.floating(0).displayFormat("16.4f");
    const CDDCommonVariant& upper = v.value(oid::trans1_density_ref_upper_range_value);
    const CDDCommonVariant& lower = v.value(oid::trans1_density_ref_lower_range_value);
    const CDDCommonVariant& density = v.value(oid::trans1_density);
    v.maxValue(upper * CDDCommonVariant(1.1)).minValue(lower * CDDCommonVariant(0.9)).defaultValue(density);
    v.readWrite();
    return v.done();
}

// --- Read-back methods --------------------------------------------------------------

template <int32_t Command>
void readBack(MethodRun& run) {
    run.readCommand(Command);
}

using description::entry;

constexpr BlockMethod kReadBacks[] = {
    {oid::method_read_trans1_service_testpoint_assign, entry<readBack<oid::read_trans1_service_testpoint_assign>>,
     true},
    {oid::method_read_trans1_density_adjust_assign, entry<readBack<oid::read_trans1_density_adjust_assign>>, true},
    {oid::method_read_trans1_restore_origin, entry<readBack<oid::read_trans1_restore_origin>>, true},
};

}  // namespace

void describeAdjustments(description::Catalogue& catalogue) {
    catalogue.family(kAdjustments, build::fixedVariableOf<kAdjustments>);
    catalogue.family(kSetValues, densitySetValue);
    describeBlockMethods<kReadBacks>(catalogue);
}

}  // namespace transducer
