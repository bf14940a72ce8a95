// The service test points (oscillation frequency, exciter current, carrier
// tube temperature), which the tool reads, and the monitoring settings (mode,
// oscillation amplitude, amplifier gain), which it reads and writes; all in
// slot 1 at absolute indexes. No method uses them and no builder reads a
// current value; only the validity of amplitude and gain follows the
// monitoring mode.
#include "frame/rows.h"
#include "procedures/describe.h"
#include "procedures/slot_parameters.h"

namespace procedures {
namespace {

using build::whole;

// A floating-point value: read-only or without handling of its own, a range
// where it has one, a constant unit where it has one.
struct ServiceValue {
    int32_t id;
    const char* label;
    bool readOnly;
    build::Value lowest = {};
    build::Value highest = {};
    const char* unit = nullptr;
};

constexpr ServiceValue kValues[] = {
    {oid::oscill_frequency, "Oscill. Freq.", true, {}, {}, "Hz"},
    {oid::exciter_curr, "Exciter Curr.", true, {}, {}, "mA"},
    {oid::carr_tube_temp, "Carr.Tube Temp", true},
    {oid::osc_amplitude, "Osc. Amplitude", false, build::real(25.0), build::real(150.0)},
    {oid::gain_amplifier, "Gain Amplifier", false, build::real(50.0), build::real(150.0)},
};

CDDObject* serviceValue(AttributeCalculation& self, int context, CDDObject* object) {
    const ServiceValue& row = build::rowOf(kValues, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(row.label).classes(build::kBlockParameterClass).floating(row.lowest ? 0 : -1);
    if (row.lowest) v.minValue(row.lowest).maxValue(row.highest);
    if (row.readOnly) v.readOnly();
    if (row.unit) v.constantUnit(row.unit);
    return v.done();
}

using build::kBlockParameterClass;
constexpr build::Enumerator kOffOn[] = {{0, "Off"}, {1, "On"}};

// No handling of its own.
constexpr build::FixedVariable kMode[] = {
    {oid::monit_mode, "Monitoring mode", nullptr, kBlockParameterClass, ddTypeEnumerated, 1, 1, {},
     build::Handling::None, kOffOn},
};

// The carrier tube temperature lies at 184; nothing lies at 180 to 183.
constexpr SlotParameter kParameters[] = {
    {175, whole<oid::oscill_frequency>, oid::read_oscill_frequency},
    {176, whole<oid::exciter_curr>, oid::read_exciter_curr},
    {184, whole<oid::carr_tube_temp>, oid::read_carr_tube_temp},
    {177, whole<oid::monit_mode>, oid::read_monit_mode, oid::write_monit_mode},
    {178, whole<oid::osc_amplitude>, oid::read_monit_osc_amplitude, oid::write_monit_osc_amplitude},
    {179, whole<oid::gain_amplifier>, oid::read_monit_gain_amplifier, oid::write_monit_gain_amplifier},
};

}  // namespace

void describeServiceTestPoints(description::Catalogue& catalogue) {
    catalogue.family(kValues, serviceValue);
    catalogue.family(kMode, build::fixedVariableOf<kMode>);
    catalogue.commands(kParameters, slotCommandOf<kParameters>);
}

}  // namespace procedures
