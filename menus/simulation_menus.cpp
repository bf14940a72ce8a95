// The simulation menu of every function block but func1, which the
// simulation role offers for the blocks the device exposes. An analog-input
// block's menu gathers its simulation switch, simulated value and status,
// fail-safe settings, modes and output; a totalizer's its total with the
// quality of its status and its modes.
#include "frame/builders.h"
#include "menus/subsystems.h"

namespace menus {
namespace {

// An analog-input block's simulation menu.
struct AnalogInputSimulation {
    int32_t id;
    const char* label;
    int32_t simulationEnabled;
    int32_t simulateValue;
    int32_t simulateQuality;
    int32_t failSafeType;
    int32_t failSafeValue;
    int32_t targetMode;
    int32_t actualMode;
    int32_t out;
    int32_t outQuality;
};

// A totalizer block's simulation menu.
struct TotalizerSimulation {
    int32_t id;
    const char* label;
    int32_t total;
    int32_t totalQuality;
    int32_t targetMode;
    int32_t actualMode;
};

constexpr AnalogInputSimulation kAnalogInputs[] = {
    {oid::DTM_simulation_func5_AI, "Simulation Massflow|de|Simulation Massefluss", oid::func5_AI_simulation_enabled,
     oid::func5_AI_simulate_value, oid::func5_AI_simulate_status_quality, oid::func5_AI_FSafeType,
     oid::func5_AI_FSafeValue, oid::func5_AI_target_mode, oid::func5_AI_actual_mode, oid::func5_AI_out_value,
     oid::func5_AI_out_status_quality},
    {oid::DTM_simulation_func6_AI, "Simulation Temperature|de|Simulation Temperatur",
     oid::func6_AI_simulation_enabled, oid::func6_AI_simulate_value, oid::func6_AI_simulate_status_quality,
     oid::func6_AI_FSafeType, oid::func6_AI_FSafeValue, oid::func6_AI_target_mode, oid::func6_AI_actual_mode,
     oid::func6_AI_out_value, oid::func6_AI_out_status_quality},
    {oid::DTM_simulation_func12_AI, "Simulation Vol.Flow|de|Simulation Volumenfluss",
     oid::func12_AI_simulation_enabled, oid::func12_AI_simulate_value, oid::func12_AI_simulate_status_quality,
     oid::func12_AI_FSafeType, oid::func12_AI_FSafeValue, oid::func12_AI_target_mode, oid::func12_AI_actual_mode,
     oid::func12_AI_out_value, oid::func12_AI_out_status_quality},
    {oid::DTM_simulation_func13_AI, "Simulation Corr. Vol.flow|de|Simulation Normvolumenfluss",
     oid::func13_AI_simulation_enabled, oid::func13_AI_simulate_value, oid::func13_AI_simulate_status_quality,
     oid::func13_AI_FSafeType, oid::func13_AI_FSafeValue, oid::func13_AI_target_mode, oid::func13_AI_actual_mode,
     oid::func13_AI_out_value, oid::func13_AI_out_status_quality},
    {oid::DTM_simulation_func14_AI, "Simulation Density|de|Simulation Dichte", oid::func14_AI_simulation_enabled,
     oid::func14_AI_simulate_value, oid::func14_AI_simulate_status_quality, oid::func14_AI_FSafeType,
     oid::func14_AI_FSafeValue, oid::func14_AI_target_mode, oid::func14_AI_actual_mode, oid::func14_AI_out_value,
     oid::func14_AI_out_status_quality},
    {oid::DTM_simulation_func15_AI, "Simulation Ref. Density|de|Simulation Normdichte",
     oid::func15_AI_simulation_enabled, oid::func15_AI_simulate_value, oid::func15_AI_simulate_status_quality,
     oid::func15_AI_FSafeType, oid::func15_AI_FSafeValue, oid::func15_AI_target_mode, oid::func15_AI_actual_mode,
     oid::func15_AI_out_value, oid::func15_AI_out_status_quality},
};

constexpr TotalizerSimulation kTotalizers[] = {
    {oid::DTM_simulation_func2_TOT, "Simulation Totalizer 1|de|Simulation Summenzähler 1"_t,
     oid::func2_TOT_total_value, oid::func2_TOT_total_status_quality, oid::func2_TOT_target_mode,
     oid::func2_TOT_actual_mode},
    {oid::DTM_simulation_func3_TOT, "Simulation Totalizer 2|de|Simulation Summenzähler 2"_t,
     oid::func3_TOT_total_value, oid::func3_TOT_total_status_quality, oid::func3_TOT_target_mode,
     oid::func3_TOT_actual_mode},
    {oid::DTM_simulation_func4_TOT, "Simulation Totalizer 3|de|Simulation Summenzähler 3"_t,
     oid::func4_TOT_total_value, oid::func4_TOT_total_status_quality, oid::func4_TOT_target_mode,
     oid::func4_TOT_actual_mode},
};

// Access 0, the label, then the items: access stands before the label on
// these menus.
CDDObject* simulationMenu(AttributeCalculation& self, int context, CDDObject* object, const char* label,
                          std::span<const int32_t> items) {
    build::Menu m(self, context, object);
    m.access(0).label(label).items(items);
    return m.done();
}

CDDObject* analogInputSimulation(AttributeCalculation& self, int context, CDDObject* object) {
    const AnalogInputSimulation& row = build::rowOf(kAnalogInputs, build::idOf(object));
    const int32_t items[] = {row.simulationEnabled, row.simulateValue, row.simulateQuality,
                             row.failSafeType,      row.failSafeValue, row.targetMode,
                             row.actualMode,        row.out,           row.outQuality};
    return simulationMenu(self, context, object, row.label, items);
}

CDDObject* totalizerSimulation(AttributeCalculation& self, int context, CDDObject* object) {
    const TotalizerSimulation& row = build::rowOf(kTotalizers, build::idOf(object));
    const int32_t items[] = {row.total, row.totalQuality, row.targetMode, row.actualMode};
    return simulationMenu(self, context, object, row.label, items);
}

}  // namespace

void describeSimulationMenus(description::Catalogue& catalogue) {
    catalogue.family(kAnalogInputs, analogInputSimulation);
    catalogue.family(kTotalizers, totalizerSimulation);
}

}  // namespace menus
