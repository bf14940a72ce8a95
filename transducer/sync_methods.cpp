// The methods whose only work is to make one variable equal to another. The
// host runs them as edit, read and write actions of the variables that name
// them: pairs of transducer variables that name one device parameter twice.
// A copy reads A by item name and writes B; some bodies are empty, one only
// reads. The totalizers' channel copies are the device-wide procedures'
// (procedures/channel_selection.cpp).
#include "transducer/sync_methods.h"

#include "transducer/describe.h"

namespace transducer {
namespace {

// B := A, through the run's get and put of one kind of value; the value
// passes unchanged, the put's answer is not used.
template <class Value, Value (MethodRun::*Get)(int32_t), bool (MethodRun::*Put)(int32_t, Value), int32_t A,
          int32_t B>
void copy(MethodRun& run) {
    Value value = (run.*Get)(A);
    (run.*Put)(B, value);
    run.runtime().saveValues();
}

template <int32_t A, int32_t B>
constexpr MethodEntry integerCopy = description::entry<copy<int, &MethodRun::getInt, &MethodRun::putInt, A, B>>;
template <int32_t A, int32_t B>
constexpr MethodEntry floatCopy = description::entry<copy<float, &MethodRun::getFloat, &MethodRun::putFloat, A, B>>;

// Reads the low-flow on-value and writes nothing.
void readOnValue(MethodRun& run) {
    run.getFloat(oid::trans1_on_value_low_flow_cutoff);
    run.runtime().saveValues();
}

using description::entry;
constexpr MethodEntry kEmpty = entry<description::emptyBody>;

// No label text, class 14, offline access; some put the access right
// after the label.
constexpr BlockMethod kSyncMethods[] = {
    {oid::method_integer_sync__trans1_zero_point_adjust_WITH_local_trans1_zero_point_adjust,
     integerCopy<oid::trans1_zero_point_adjust, oid::local_trans1_zero_point_adjust>, true},
    {oid::method_integer_sync__trans1_install_direction_sensor_WITH_trans1_flow_direction,
     integerCopy<oid::trans1_install_direction_sensor, oid::trans1_flow_direction>},
    {oid::method_integer_sync__trans1_flow_direction_WITH_trans1_install_direction_sensor,
     integerCopy<oid::trans1_flow_direction, oid::trans1_install_direction_sensor>},
    {oid::method_integer_sync__trans1_service_testpoint_assign_WITH_local_trans1_service_testpoint_assign,
     integerCopy<oid::trans1_service_testpoint_assign, oid::local_trans1_service_testpoint_assign>, true},
    {oid::method_integer_sync__trans1_service_testpoint_2_assign_WITH_local_trans1_service_testpoint_2_assign,
     integerCopy<oid::trans1_service_testpoint_2_assign, oid::local_trans1_service_testpoint_2_assign>, true},
    {oid::method_integer_sync__trans1_density_adjust_assign_WITH_local_trans1_density_adjust_assign,
     integerCopy<oid::trans1_density_adjust_assign, oid::local_trans1_density_adjust_assign>, true},
    {oid::method_integer_sync__trans1_restore_origin_WITH_local_trans1_restore_origin,
     integerCopy<oid::trans1_restore_origin, oid::local_trans1_restore_origin>, true},
    {oid::method_float_sync__trans1_k_factor_positive_WITH_trans1_calibration_factor, kEmpty},
    {oid::method_float_sync__trans1_on_value_low_flow_cutoff_WITH_trans1_low_flow_cutoff, entry<readOnValue>},
    {oid::method_float_sync__trans1_zero_point_tv_WITH_trans1_zero_point,
     floatCopy<oid::trans1_zero_point_tv, oid::trans1_zero_point>},
    {oid::method_float_sync__trans1_low_flow_cutoff_WITH_trans1_on_value_low_flow_cutoff, kEmpty},
    {oid::method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive, kEmpty},
    {oid::method_float_sync__trans1_zero_point_WITH_trans1_zero_point_tv,
     floatCopy<oid::trans1_zero_point, oid::trans1_zero_point_tv>},
    {oid::method_float_sync__trans1_k_factor_WITH_trans1_calibration_factor, kEmpty},
    {oid::method_float_sync_trans1_zero_point_tv_WITH_trans1_zero_point,
     floatCopy<oid::trans1_zero_point_tv, oid::trans1_zero_point>},
    {oid::method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor, kEmpty},
    {oid::mass_flow_units_sync, kEmpty, true},
};

}  // namespace

CDDObject* blockMethod(AttributeCalculation& self, int context, CDDObject* object, const BlockMethod& method) {
    build::Method m(self, context, object);
    m.label(method.label);
    if (method.accessFirst) m.access(method.access).methodClass(14);
    else m.methodClass(14).access(method.access);
    m.validity();
    return m.done();
}

void describeSyncMethods(description::Catalogue& catalogue) { describeBlockMethods<kSyncMethods>(catalogue); }

}  // namespace transducer
