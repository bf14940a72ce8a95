// The small menus that each show one measured value of the transducer block
// or the status of one, and the unit relation that has the host read the
// density values again when the density unit changes.
#include "frame/rows.h"
#include "transducer/describe.h"
#include "validity/korvant.h"

namespace transducer {
namespace {

using build::MenuItem;

constexpr MenuItem kVolumeFlowStatus[] = {oid::trans1_volume_flow_status_quality,
                                          oid::trans1_volume_flow_status_limit};
constexpr MenuItem kDensity[] = {oid::trans1_density};
constexpr MenuItem kTemperature[] = {oid::trans1_temperature_value};

constexpr build::FixedMenu kDisplayGroups[] = {
    {oid::Group_display_volume_flow, korvant::measurand::kVolumeFlow, kVolumeFlowStatus},
    {oid::Val_density_display, "Density value  |de|Dichtewert", kDensity},
    {oid::Val_temperature_display, "Temperature  |de|Temperatur", kTemperature},
};

// The values that only Korvant 30 measures: the menu holds its value while
// the host's model variant is 8, and no item otherwise.
struct Korvant30Value {
    int32_t id;
    const char* label;
    int32_t value;
};

constexpr Korvant30Value kKorvant30Values[] = {
    {oid::Val_corr_vol_flow_value, korvant::measurand::kCorrectedVolumeFlow, oid::trans1_corr_vol_flow_value},
    {oid::Val_ref_density_value, "Ref.density  |de|Normdichte", oid::trans1_ref_density_value},
};

CDDObject* korvant30Value(AttributeCalculation& self, int context, CDDObject* object) {
    const Korvant30Value& row = build::rowOf(kKorvant30Values, build::idOf(object));
    build::Menu m(self, context, object);
    m.access(ddAccessOffline).label(row.label).items();
    if (m.holds(korvant::kKorvant30)) m.item(row.value);
    return m.done();
}

constexpr int32_t kDensityValues[] = {
    oid::trans1_density,
    oid::trans1_empty_pipe_adjust_value,
    oid::trans1_full_pipe_adjust_value,
    oid::trans1_density_ref_value,
    oid::trans1_density_ref_upper_range_value,
    oid::trans1_density_ref_lower_range_value,
};

constexpr build::UnitRelation kDensityUnit[] = {{oid::TB_UNIT_DENSITY, oid::trans1_density_units, kDensityValues}};

}  // namespace

void describeDisplayGroups(description::Catalogue& catalogue) {
    catalogue.family(kDisplayGroups, build::fixedMenuOf<kDisplayGroups>);
    catalogue.family(kKorvant30Values, korvant30Value);
    catalogue.family(kDensityUnit, build::unitRelationOf<kDensityUnit>);
}

}  // namespace transducer
