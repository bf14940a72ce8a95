// The simulation menu of every function block but func1, which the
// simulation role offers for the blocks the device exposes. An analog-input
// block's menu gathers its simulation switch, simulated value and status,
// fail-safe settings, modes and output; a totalizer's its total with the
// quality of its status and its modes.
#include "frame/rows.h"
#include "menus/describe.h"
#include "menus/function_blocks.h"

namespace menus {
namespace {

// Roles: the templates' first blocks' variables (menus/function_blocks.h).
constexpr const analog_input::Variables& ai = kAnalogInputRoles.variables;
constexpr const totalizer::Variables& tot = kTotalizerRoles.variables;

// An analog-input block's simulation menu (its descriptor names it): its
// label and the block.
struct AnalogInputSimulation {
    int32_t id;
    const char* label;
    const analog_input::AnalogInput& block;

    constexpr AnalogInputSimulation(const char* label, const analog_input::AnalogInput& block)
        : id(block.outside.simulationMenu), label(label), block(block) {}
};

// A totalizer block's simulation menu (its descriptor names it): its label
// and the totalizer.
struct TotalizerSimulation {
    int32_t id;
    const char* label;
    const totalizer::Totalizer& totalizer;

    constexpr TotalizerSimulation(const char* label, const totalizer::Totalizer& totalizer)
        : id(totalizer.outside.simulationMenu), label(label), totalizer(totalizer) {}
};

constexpr AnalogInputSimulation kAnalogInputs[] = {
    {"Simulation Massflow|de|Simulation Massefluss", analog_input::kFunc5},
    {"Simulation Temperature|de|Simulation Temperatur", analog_input::kFunc6},
    {"Simulation Vol.Flow|de|Simulation Volumenfluss", analog_input::kFunc12},
    {"Simulation Corr. Vol.flow|de|Simulation Normvolumenfluss",
     analog_input::kFunc13},
    {"Simulation Density|de|Simulation Dichte", analog_input::kFunc14},
    {"Simulation Ref. Density|de|Simulation Normdichte", analog_input::kFunc15},
};

constexpr TotalizerSimulation kTotalizers[] = {
    {"Simulation Totalizer 1|de|Simulation Summenzähler 1"_t, totalizer::kTotalizer1},
    {"Simulation Totalizer 2|de|Simulation Summenzähler 2"_t, totalizer::kTotalizer2},
    {"Simulation Totalizer 3|de|Simulation Summenzähler 3"_t, totalizer::kTotalizer3},
};

// The items of an analog-input block's menu: the simulation switch, the
// simulated value and its quality, the fail-safe type and value, the target
// and actual modes, the output value and its quality.
constexpr int32_t kAnalogInputItems[] = {
    ai.simulationEnabled, ai.simulateValue, ai.simulateQuality,
    ai.fsafeType,         ai.fsafeValue,    ai.modes.target,
    ai.modes.actual,        ai.outValue,      ai.outQuality,
};
// The items of a totalizer's menu: the total and its quality, the target
// and actual modes.
constexpr int32_t kTotalizerItems[] = {tot.totalValue, tot.totalQuality, tot.modes.target, tot.modes.actual};

// Access 0, the label, then the items: access stands before the label on
// these menus.
CDDObject* simulationMenu(AttributeCalculation& self, int context, CDDObject* object, const char* label,
                          std::span<const int32_t> items) {
    build::Menu m(self, context, object);
    m.access(ddAccessOnline).label(label).items(items);
    return m.done();
}

CDDObject* analogInputSimulation(AttributeCalculation& self, int context, CDDObject* object) {
    const AnalogInputSimulation& row = build::rowOf(kAnalogInputs, build::idOf(object));
    return simulationMenu(self, context, object, row.label, itemsOf(row.block, kAnalogInputItems));
}

CDDObject* totalizerSimulation(AttributeCalculation& self, int context, CDDObject* object) {
    const TotalizerSimulation& row = build::rowOf(kTotalizers, build::idOf(object));
    return simulationMenu(self, context, object, row.label, itemsOf(row.totalizer, kTotalizerItems));
}

}  // namespace

// The menu of a block that is there only in the manufacturer-specific
// ident-number selection is valid only there.
void describeSimulationMenus(description::Catalogue& catalogue) {
    catalogue.family(kAnalogInputs, analogInputSimulation);
    catalogue.family(kTotalizers, totalizerSimulation);
    for (const AnalogInputSimulation& row : kAnalogInputs)
        if (row.block.manufacturerSelectionOnly) catalogue.rule(row.id, validity::validInManufacturerSelection);
    for (const TotalizerSimulation& row : kTotalizers)
        if (row.totalizer.manufacturerSelectionOnly) catalogue.rule(row.id, validity::validInManufacturerSelection);
}

}  // namespace menus
