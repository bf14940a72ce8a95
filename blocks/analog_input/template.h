// The analog-input block template: one builder per role, each taking the
// block's descriptor, and the rules that several roles share. describe.h
// binds them to a descriptor's identifiers.
#pragma once

#include "blocks/analog_input/descriptor.h"
#include "profile/texts.h"
#include "frame/method_run.h"

#include <array>
#include <cstddef>

namespace analog_input {

// A builder of the template: the block, then what every attribute builder takes.
using RoleBuilder = CDDObject* (*)(const AnalogInput& block, AttributeCalculation& self, int context,
                                   CDDObject* object);

// The builder of a role bound to one block.
template <const AnalogInput& Block, RoleBuilder Role>
CDDObject* bound(AttributeCalculation& self, int context, CDDObject* object) {
    return Role(Block, self, context, object);
}

// A builder asked for an object that its table does not hold: describe.h
// registered it under an identifier of the wrong role (build::notInTable).
using build::notInTable;

// The position of `id` among `ids`.
template <std::size_t N>
std::size_t positionOf(const int32_t (&ids)[N], int32_t id) {
    for (std::size_t i = 0; i < N; ++i)
        if (ids[i] == id) return i;
    notInTable(id);
}

// The row of a family table whose role names `id` in `block`.
template <class Row, std::size_t N>
const Row& rowOfRole(const Row (&rows)[N], const AnalogInput& block, int32_t id) {
    for (const Row& row : rows)
        if (block.variables.*row.role == id) return row;
    notInTable(id);
}

// Texts that several roles show.
inline constexpr const char* kOutputValueLabel =
    "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  |it|Valore di uscita  |es|Valor de salida";
extern const char* const kOutputValueHelp;
inline constexpr const char* kActualModeLabel = profile::kActualMode.label;
inline constexpr const char* kSimulationLabel =
    "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"_t;
inline constexpr const char* kFailSafeModeLabel =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  "
    "|es|Comportamiento en caso de fallo";
// The labels of the four limits, which their alarm pages carry too.
extern const char* const kLimitLabels[kLimits];

// --- Shared rules ---------------------------------------------------------------

// The help of the block's variable `id`: the block's own where its
// descriptor gives one for the variable's role (null: none at all), else
// `help`.
const char* helpOf(const AnalogInput& block, int32_t id, const char* help);
// The label and help of a variable of the block: the help is the block's
// own where its descriptor gives one for the variable's role (none at all
// where that is null), else `help`.
build::Variable& texts(build::Variable& v, const AnalogInput& block, const char* label, const char* help);

// The places where a menu of the block may put its access.
inline constexpr build::MenuAccess::At kBeforeLabel = build::MenuAccess::At::BeforeLabel;
inline constexpr build::MenuAccess::At kAfterItems = build::MenuAccess::At::AfterItems;

// The decimal-point display rule: the second display format of a
// floating-point variable of the block, from its own current value (read
// once, or twice when it is not above 999999999) and the block's decimal
// point (read once).
void decimalPointFormat(build::Variable& v, const AnalogInput& block);

// The manual-mode rule: whether the block's target mode is MAN (16), read
// anew for every attribute it decides.
conditions::Condition manualMode(const AnalogInput& block);

// The status byte's halves. The qualities: all 25, or the 23 of the reduced
// form, without "Bad: not connected" (2) and "Bad: last usable value" (5).
void addQualities(build::Variable& v, bool reduced);
// The limits: only "OK" and "Value constant" while the quality that goes with
// them is 32 or 48 (one read, or two when it is not 32), else all four.
void addLimits(build::Variable& v, int32_t quality);
// The post-edit action of a status variable.
inline constexpr int32_t kSetStatusLimit[] = {oid::method_set_status_limit_1};
// The post-edit actions of an output status variable: the status method in
// manual mode, none otherwise (one read).
build::Ints statusActions(build::Variable& v, const AnalogInput& block);

// --- Builders by role -------------------------------------------------------------

// The block object, where the block builds its own.
CDDObject* blockObject(const AnalogInput&, AttributeCalculation&, int, CDDObject*);

// Output value and status.
CDDObject* outValue(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* outQuality(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* outLimit(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* decimalPoint(const AnalogInput&, AttributeCalculation&, int, CDDObject*);

// Block modes.
CDDObject* mode(const AnalogInput&, AttributeCalculation&, int, CDDObject*);

// Scaling and units.
CDDObject* rangeValue(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* dummy(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* unitRelation(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* outUnit(const AnalogInput&, AttributeCalculation&, int, CDDObject*);

// Limits and the hysteresis check.
CDDObject* hysteresis(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* limit(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* checkMethod(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
void hysteresisCheck(const AnalogInput& block, MethodRun& run);
template <const AnalogInput& Block>
void hysteresisCheckOf(MethodRun& run) {
    hysteresisCheck(Block, run);
}

// Alarm sums and alarm records.
CDDObject* alarmSum(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* recordUnacknowledged(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* recordState(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* recordTimeStamp(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* recordSubcode(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* recordValue(const AnalogInput&, AttributeCalculation&, int, CDDObject*);

// Simulation.
CDDObject* simulateValue(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* simulateQuality(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* simulateLimit(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* simulationMenu(const AnalogInput&, AttributeCalculation&, int, CDDObject*);

// Channel, filter time and fail-safe.
CDDObject* filterTime(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* channel(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* fsafeValue(const AnalogInput&, AttributeCalculation&, int, CDDObject*);

// The parameters whose attributes are all fixed and of class 14 alone:
// block header, identification, batch, characterization, fail-safe type,
// simulation switch and output unit text. One family.
CDDObject* plainParameter(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
// Every variable of that family, by role.
extern const std::array<VariableRole, 24> kPlainParameters;

// Collections, display pages and parameter tabs.
CDDObject* collection(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* displayMenu(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* alarmMenu(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
CDDObject* tab(const AnalogInput&, AttributeCalculation&, int, CDDObject*);

}  // namespace analog_input
