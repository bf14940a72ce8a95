// The block's simulation: the simulated value and status, and the
// simulation dialog with its two pages and two groups.
#include "blocks/analog_input/template.h"
#include "profile/status_byte.h"

namespace analog_input {
namespace {

// Shared by the simulation-value variable and the offline input group, which uses it as its label.
constexpr const char* kSimulationValueLabel =
    "Simulation Value  |de|Simulationswert  |fr|Valeur de simulation  |it|Valore di simulazione  "
    "|es|Valor de simulación"_t;


}  // namespace

CDDObject* simulateValue(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    texts(v, block, kSimulationValueLabel,
          "Simulation Value: Instead of the transmitter output value, the simulation   value is used as "
          "the input to the function block.  "
          "|de|Simulationswert: Anstatt des Meßumformer-Ausgangs wird der Simulationswert   als Eingang "
          "für den Funktionsblock verwendet.  "
          "|fr|Valeur de simulation : la valeur de simulation est utilisée en tant   qu'entrée du bloc "
          "fonctionnel à la place de la sortie du transmetteur.  "
          "|it|Valore di simulazione: Anziché il valore d'uscita del trasduttore   viene utilizzato il "
          "valore di simulazione come ingresso per il blocco   funzionale.  "
          "|es|Valor de simulación: el lugar del valor inicial del transductor de   medida, el valor de "
          "simulación es usa como la entrada al bloque funcional. "_t);
    // Readable and writable at any mode with a default of 0.0; no manual-mode condition gates it.
    v.classes(build::kOutputSettingClasses).floating(-1).defaultValue(build::real(0.0)).readWrite();
    return v.done();
}

// Unlike the output status, the simulated status offers the reduced
// qualities and its post-edit action whatever the block's mode.
CDDObject* simulateQuality(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    texts(v, block, profile::kQualityLabel, profile::kSimulatedStatusHelp).classes(build::kOutputSettingClasses);
    v.enumerated(1, 0).defaultValue(build::integer(0));
    // true always offers the reduced qualities, where the output status does so only in manual
    // mode.
    profile::addQualities(v, true);
    // The status method runs after every edit, unconditionally.
    v.postEditActions(kSetStatusLimit).readWrite();
    return v.done();
}

CDDObject* simulateLimit(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    texts(v, block, profile::kLimitLabel, profile::kSimulatedStatusHelp).classes(build::kOutputSettingClasses);
    v.enumerated(1, 3);
    // The limits offered depend on this block's own simulated-quality variable, passed by its
    // identifier.
    profile::addLimits(v, block.variables.simulateQuality);
    v.postEditActions(kSetStatusLimit).readWrite();
    return v.done();
}

// The dialog and its pages set the access of the block's online pages; the
// groups set the offline access before their labels.
CDDObject* simulationMenu(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const Variables& b = block.variables;
    const Menus& menus = block.menus;
    const int32_t id = build::idOf(object);
    build::Menu m(self, context, object);
    // Both groups return before any online access is written, so they carry only ddAccessOffline,
    // set ahead of their labels.
    if (id == menus.simulationInputGroup) {
        m.access(ddAccessOffline)
            .label(kSimulationValueLabel)
            .items({b.simulateValue, b.simulateQuality, b.simulateLimit});
        return m.done();
    }
    if (id == menus.simulationOutputGroup) {
        m.access(ddAccessOffline).label(kOutputValueLabel).items({b.outValue, b.outQuality, b.outLimit});
        return m.done();
    }
    // Written once here, before the label, and again after the items; the block's
    // onlinePagesAccess fills both places on the dialog and both pages.
    build::putAccess(m, block.onlinePagesAccess, kBeforeLabel);
    if (id == menus.simulationDialog) {
        m.label(block.blockLabel).items({menus.simulationInputPage, menus.simulationOutputPage});
    } else if (id == menus.simulationInputPage) {
        m.label("Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  "
                "|it|Simulazione (valore di misura)  |es|Simulación (valor medido)"_t);
        m.items({b.simulationEnabled, b.simulateValue, b.simulateQuality, b.simulateLimit});
    } else {
        m.label(profile::kSimulationOutputPageLabel);
        // Target and actual mode sit beside the output value, so the page shows the mode together
        // with the simulated output it yields.
        m.items({b.modes.target, b.modes.actual, b.outValue, b.outQuality, b.outLimit});
    }
    build::putAccess(m, block.onlinePagesAccess, kAfterItems);
    return m.done();
}

}  // namespace analog_input
