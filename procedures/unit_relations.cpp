// The transducer block's unit relations: for each unit variable, the values
// shown in that unit, which the host reads again when the unit changes; and
// the low-flow cut-off, whose switch-on value is shown in the unit of the
// process value it is assigned to. That relation takes its unit variable
// from the current assignment, a placeholder while the cut-off is off; after
// the assignment is edited, the flow units and the switch-on value are read
// again from the device.
#include "frame/rows.h"
#include "procedures/describe.h"
#include "procedures/methods.h"

namespace procedures {
namespace {

template <int32_t... Ids>
constexpr int32_t kList[] = {Ids...};

// The mass-flow unit has two relations: the values, and the limits.
constexpr build::UnitRelation kRelations[] = {
    {oid::TB_UNIT_volume_flow_unit, oid::trans1_volume_flow_units,
     kList<oid::trans1_volume_flow_value, oid::trans1_volume_flow_lower_limit, oid::trans1_volume_flow_upper_limit>},
    {oid::TB_UNIT_MASSFLOW, oid::trans1_mass_flow_units,
     kList<oid::trans1_calc_mass_flow, oid::trans1_mass_flow_value>},
    {oid::TB_UNIT_CORR_VOL_FLOW, oid::trans1_unit_corr_vol_flow, kList<oid::trans1_corr_vol_flow_value>},
    {oid::TB_UNIT_ref_density, oid::trans1_unit_ref_density,
     kList<oid::trans1_ref_density_value, oid::trans1_fix_ref_density>},
    {oid::TB_UNIT_temperature, oid::trans1_temperature_units,
     kList<oid::trans1_temperature_value, oid::trans1_meas_tube_temp_min, oid::trans1_meas_tube_temp_max,
           oid::trans1_carrier_temp_min, oid::trans1_carrier_temp_max, oid::trans1_ref_temperature>},
    {oid::Bug_No_1948, oid::trans1_mass_flow_units,
     kList<oid::trans1_mass_flow_hi_limit, oid::trans1_mass_flow_lo_limit>},
};

// --- The low-flow cut-off ---------------------------------------------------------------------

// The unit while the cut-off is off: one value without a text.
using build::kLocalClass;
constexpr build::Enumerator kNoUnit[] = {{0, ""}};
constexpr build::FixedVariable kPlaceholder[] = {
    {oid::dummy_cr_1942, "", nullptr, kLocalClass, ddTypeEnumerated, 1, 0, {}, build::Handling::None, kNoUnit},
};

// The unit variable of the assigned process value: one read of the
// assignment, compared with 0 to 3 in turn. The assignment offers no other
// value; should the device report one, the switch-on value is shown without
// a unit, as while the cut-off is off.
constexpr conditions::Statement kAssignedUnit = conditions::caseOf(
    oid::trans1_assign_low_flow_cutoff, conditions::on(0, conditions::set(oid::dummy_cr_1942)),
    conditions::on(1, conditions::set(oid::trans1_mass_flow_units)),
    conditions::on(2, conditions::set(oid::trans1_volume_flow_units)),
    conditions::on(3, conditions::set(oid::trans1_unit_corr_vol_flow)),
    conditions::otherwise(conditions::set(oid::dummy_cr_1942)));

CDDObject* cutOffUnit(AttributeCalculation& self, int context, CDDObject* object) {
    build::Unit u(self, context, object);
    u.unit(u.choose(kAssignedUnit)).reread({oid::trans1_on_value_low_flow_cutoff});
    return u.done();
}

constexpr build::FixedCommand kAssignmentRead[] = {
    {oid::read_trans1_assign_low_flow_cutoff, ddOperationRead, build::onBlock(oid::transducer_block_1, 71),
     build::whole<oid::trans1_assign_low_flow_cutoff>},
};

// After the assignment is edited: the three flow units, whatever the new
// assignment, and the switch-on value. Nothing is saved.
void rereadCutOff(MethodRun& run) {
    for (int32_t command : {oid::read_trans1_mass_flow_units, oid::read_trans1_volume_flow_units,
                            oid::read_trans1_unit_corr_vol_flow, oid::read_trans1_on_value_low_flow_cutoff})
        run.readCommand(command);
}

}  // namespace

void describeUnitRelations(description::Catalogue& catalogue) {
    catalogue.family(kRelations, build::unitRelationOf<kRelations>);
    catalogue.commands(kAssignmentRead, build::fixedCommandOf<kAssignmentRead>);
    catalogue.family(kPlaceholder, build::fixedVariableOf<kPlaceholder>);
    catalogue.builder(oid::Bug_No_1942, cutOffUnit);
    catalogue.method(oid::Meth_CR_1942, method<ddAccessOffline, 14>, description::entry<rereadCutOff>);
}

}  // namespace procedures
