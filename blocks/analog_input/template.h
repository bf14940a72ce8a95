// The analog-input block template: one builder per role, each taking the
// block's descriptor, and the rules that several roles share. describe_block.h
// binds them to a descriptor's identifiers.
#pragma once

#include "blocks/analog_input/descriptor.h"
#include "blocks/analog_input/roles.h"
#include "frame/description.h"
#include "frame/method_run.h"
#include "core/text.h"
#include "profile/function_block_texts.h"
#include "profile/limit_labels.h"

#include <array>
#include <bit>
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

// A builder asked for an object that its table does not hold: describe_block.h
// registered it under an identifier of the wrong role (build::notInTable).
using build::notInTable;

// --- Roles ----------------------------------------------------------------------

// A table of the template names a block's objects by role (roles.h): a row's
// `id` is the object of its role in the template's first block.

// The roles of a family table's rows, for describe_block.h to register the
// family's builder under the block's objects of those roles (twin).
template <class Row, std::size_t N, class Role>
constexpr std::array<Role, N> rolesOf(const Row (&rows)[N], Role Row::*role) {
    std::array<Role, N> roles{};
    for (std::size_t i = 0; i < N; ++i) roles[i] = rows[i].*role;
    return roles;
}

// The position of `id` among `ids`.
template <std::size_t N>
std::size_t positionOf(const int32_t (&ids)[N], int32_t id) {
    for (std::size_t i = 0; i < N; ++i)
        if (ids[i] == id) return i;
    notInTable(id);
}

// Texts that several roles show.
using profile::kOutputValueLabel;
inline constexpr const char* kOutputValueHelp =
    "Output Value: Process variable (including transfer function and damping   settings). In MAN "
    "mode the output value may be specified by an operator.  "
    "|de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).   Im "
    "MAN-Modus wird der Ausgangswert vom Anwender definiert.  "
    "|fr|Valeur de sortie : grandeur de processus (y compris caractéristique   et réglages "
    "d'amorti). en mode MAN, la valeur de sortie est définie   par l'utilisateur.  "
    "|it|Valore di uscita: grandezza di processo (incluse le curve caratteri    stiche e le "
    "impostazioni di smorzamento). In modalità MAN il valore   di uscita viene definito dall'utiente.  "
    "|es|Valor de salida: variable de proceso (incluye ajustes de características   y atenuación). "
    "En el modo MAN, el valor de salida lo especifica el   operador. "_t;
inline constexpr const char* kSimulationLabel =
    "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"_t;
inline constexpr const char* kFailSafeModeLabel =
    "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  "
    "|es|Comportamiento en caso de fallo";
// The label of the alarm summary page, which the short collection's member
// carries as its description.
using profile::kAlarmSummaryLabel;
// The labels of the four limits, which their alarm pages carry too.
inline constexpr const char* kLimitLabels[kLimits] = {profile::kHiHiLimLabel, profile::kHiLimLabel,
                                                       profile::kLoLimLabel, profile::kLoLoLimLabel};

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

// The manual-mode rule: whether the block's target mode is MAN, read anew
// for every attribute it decides.
conditions::Condition manualMode(const AnalogInput& block);

// The status byte's halves offer the qualities and limits by the profile's
// rules (profile/status_byte.h): the reduced qualities in manual mode.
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
extern const std::array<int32_t, 24> kPlainParameters;

// The block's read and write commands: one family. describeCommands lists
// each with the block's variables its transaction carries.
CDDObject* command(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
void describeCommands(description::Catalogue& catalogue, const AnalogInput& block, AttributeBuilder builder);

// Collections.
CDDObject* collection(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
// The displays, the diagnosis page, the alarm window and its pages, the
// display page and its groups, and the parameter tab with its sub-tabs: one
// family of rows.
CDDObject* page(const AnalogInput&, AttributeCalculation&, int, CDDObject*);
// Every menu of that family, by role.
extern const std::array<int32_t, 20> kPages;

}  // namespace analog_input
