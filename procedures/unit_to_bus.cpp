// The unit-to-bus transfer: the analog-input blocks' output scaling takes the
// transducer's unit of the block's process value and the range of the
// block's own process-value scaling. The physical block starts it when its
// parameter `phys_pa_set_unit_to_bus` is written, and the write command
// always carries the constant 1, never the variable's value. Three ways:
//
//   - `meth_set_unit_to_bus` (the procedures menu): after a confirmation,
//     sets the variable to 1 in the data set; it sends no command;
//   - online, editing `phys_pa_set_unit_to_bus_online`: the write command,
//     then the output scaling of the blocks read back from the device;
//   - offline, editing `phys_pa_set_unit_to_bus_offline`: the units and
//     ranges copied among the host's values.
//
// Mass flow, temperature and density always take part; volume flow,
// corrected volume flow and reference density only while the ident-number
// selection is not the profile-specific one (0).
#include "frame/rows.h"
#include "procedures/analog_inputs.h"
#include "procedures/describe.h"
#include "procedures/methods.h"

namespace procedures {
namespace {

using build::Enumerator;

// --- The physical block's parameter and its two commands ------------------------------------

using build::kBlockParameterClass;
constexpr Enumerator kStates[] = {{0, "0"}, {1, "1"}};

constexpr build::FixedVariable kParameter[] = {
    {oid::phys_pa_set_unit_to_bus, nullptr, nullptr, kBlockParameterClass, ddTypeEnumerated, 1, 1, {},
     build::Handling::ReadOnly, kStates},
};

constexpr int32_t kParameterIndex = 40;
constexpr build::DataItem kOne[] = {build::constantItem(build::integer(1))};

constexpr build::FixedCommand kCommands[] = {
    {oid::read_phys_pa_set_unit_to_bus, ddOperationRead, build::onBlock(oid::physical_block, kParameterIndex),
     build::whole<oid::phys_pa_set_unit_to_bus>},
    {oid::write_phys_pa_set_unit_to_bus, ddOperationWrite, build::onBlock(oid::physical_block, kParameterIndex), kOne},
};

// --- The two local starters -----------------------------------------------------------------

constexpr const char* kSetUnitToBus = "Set unit to bus  |de|Setze Einheit";

struct Starter {
    int32_t id;
    int32_t postEdit;
};

constexpr Starter kStarters[] = {
    {oid::phys_pa_set_unit_to_bus_offline, oid::set_unit_to_bus_offline_post_edit},
    {oid::phys_pa_set_unit_to_bus_online, oid::set_unit_to_bus_online_post_edit},
};

// One value to choose, 1: the edit is the confirmation.
CDDObject* starter(AttributeCalculation& self, int context, CDDObject* object) {
    const Starter& row = build::rowOf(kStarters, build::idOf(object));
    build::Variable v(self, context, object);
    v.label(kSetUnitToBus).help(kSetUnitToBus).classes(build::kLocalClass);
    v.enumerated(1, 1).enumerator({1, "confirm|de|Bestätigen"_t}).readWrite().postEditActions({row.postEdit});
    return v.done();
}

// --- The three methods ----------------------------------------------------------------------

struct TransferMethod {
    int32_t id;
    const char* label;
    enumDDAccessType access;
};

constexpr TransferMethod kMethods[] = {
    {oid::meth_set_unit_to_bus, "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus",
     ddAccessOnline},
    {oid::set_unit_to_bus_offline_post_edit, kSetUnitToBus, ddAccessOffline},
    {oid::set_unit_to_bus_online_post_edit, kSetUnitToBus, ddAccessOnline},
};

CDDObject* transferMethod(AttributeCalculation& self, int context, CDDObject* object) {
    const TransferMethod& row = build::rowOf(kMethods, build::idOf(object));
    build::Method m(self, context, object);
    m.methodClass(14).label(row.label).access(row.access).validity();
    return m.done();
}

constexpr const char* kApplyTheUnit = "Apply the unit!  |de|Übernehmen Sie die Einheit, \nindem Sie 'OK' drücken!"_t;

// After the confirmation the data set's parameter is 1; the abort method
// tells the user when the method is aborted. The local `ret` is never
// assigned: the runtime receives it at 0.
void setUnitToBus(MethodRun& run) {
    MethodRuntime& runtime = run.runtime();
    const int ret = 0;
    run.addAbortMethod(oid::meth_abort);
    run.namedValues({{"ret", ret}});
    run.displayMessage(kApplyTheUnit);
    run.putInt(oid::phys_pa_set_unit_to_bus, 1);
    runtime.saveValues();
}

// The two reads of a block's output scaling: unit and decimal point first,
// then the range.
struct OutputScale {
    int32_t unitRead;
    int32_t rangeRead;
};

// The reads of a block's output scaling, from its descriptor.
constexpr OutputScale scaleOf(const analog_input::AnalogInput& block) {
    return {block.commands.readOutScale2, block.commands.readOutScale};
}

constexpr OutputScale kMassFlowScale = scaleOf(analog_input::kFunc5);
// While the ident-number selection is not 0.
constexpr OutputScale kManufacturerScales[] = {
    scaleOf(analog_input::kFunc12),
    scaleOf(analog_input::kFunc13),
    scaleOf(analog_input::kFunc15),
};
constexpr OutputScale kLastScales[] = {
    scaleOf(analog_input::kFunc14),
    scaleOf(analog_input::kFunc6),
};

void readScale(MethodRun& run, const OutputScale& scale) {
    run.readCommand(scale.unitRead);
    run.readCommand(scale.rangeRead);
}

// The device transfers; the blocks' new scaling is read back. Nothing is saved.
void setUnitToBusOnline(MethodRun& run) {
    run.writeCommand(oid::write_phys_pa_set_unit_to_bus);
    readScale(run, kMassFlowScale);
    if (run.getInt(oid::phys_ident_number) != 0)
        for (const OutputScale& scale : kManufacturerScales) readScale(run, scale);
    for (const OutputScale& scale : kLastScales) readScale(run, scale);
}

// One value copied among the host's values: a unit (integer) or a range value
// (floating point), unchanged.
struct Copy {
    int32_t from;
    int32_t to;
    bool unit;
};

// The transducer's unit, then the process-value range as the output range,
// block by block.
constexpr Copy kAlwaysCopied[] = {
    {oid::trans1_mass_flow_units, kMassFlow.outUnit, true},
    {kMassFlow.pvLower, kMassFlow.outLower, false},
    {kMassFlow.pvUpper, kMassFlow.outUpper, false},
    {oid::trans1_temperature_units, kTemperature.outUnit, true},
    {kTemperature.pvLower, kTemperature.outLower, false},
    {kTemperature.pvUpper, kTemperature.outUpper, false},
    {oid::trans1_density_units, kDensity.outUnit, true},
    {kDensity.pvLower, kDensity.outLower, false},
    {kDensity.pvUpper, kDensity.outUpper, false},
};
// While the ident-number selection is not 0.
constexpr Copy kManufacturerCopied[] = {
    {oid::trans1_volume_flow_units, kVolumeFlow.outUnit, true},
    {kVolumeFlow.pvLower, kVolumeFlow.outLower, false},
    {kVolumeFlow.pvUpper, kVolumeFlow.outUpper, false},
    {oid::trans1_unit_corr_vol_flow, kCorrectedVolumeFlow.outUnit, true},
    {kCorrectedVolumeFlow.pvLower, kCorrectedVolumeFlow.outLower, false},
    {kCorrectedVolumeFlow.pvUpper, kCorrectedVolumeFlow.outUpper, false},
    {oid::trans1_unit_ref_density, kReferenceDensity.outUnit, true},
    {kReferenceDensity.pvLower, kReferenceDensity.outLower, false},
    {kReferenceDensity.pvUpper, kReferenceDensity.outUpper, false},
};

void copy(MethodRun& run, const Copy& row) {
    if (row.unit)
        run.putInt(row.to, run.getInt(row.from));
    else
        run.putFloat(row.to, run.getFloat(row.from));
}

// Offline: the transfer among the host's values; nothing reaches the device.
void setUnitToBusOffline(MethodRun& run) {
    for (const Copy& row : kAlwaysCopied) copy(run, row);
    if (run.getInt(oid::phys_ident_number) != 0)
        for (const Copy& row : kManufacturerCopied) copy(run, row);
    run.runtime().saveValues();
}

}  // namespace

void describeUnitToBus(description::Catalogue& catalogue) {
    using description::entry;
    catalogue.method(oid::meth_set_unit_to_bus, transferMethod, entry<setUnitToBus>);
    catalogue.family(kParameter, build::fixedVariableOf<kParameter>);
    catalogue.commands(kCommands, build::fixedCommandOf<kCommands>);
    catalogue.method(oid::set_unit_to_bus_offline_post_edit, transferMethod, entry<setUnitToBusOffline>);
    catalogue.method(oid::set_unit_to_bus_online_post_edit, transferMethod, entry<setUnitToBusOnline>);
    catalogue.family(kStarters, starter);
}

}  // namespace procedures
