// The block's scales: the process-value and the output range, the dummy
// variables that take the fields of the output-scale record a read does not
// deliver, and the unit relation that makes the output unit the unit of the
// scaled values.
#include "blocks/analog_input/template.h"

namespace analog_input {
namespace {

// Shared by both upper rows, the process value and the output, so the two range pairs carry the
// same labels and differ only in their help.
constexpr const char* kUpperLabel = "Upper Value  |de|Endwert  |fr|Valeur finale  |it|Valore finale  |es|Valor final";
constexpr const char* kLowerLabel =
    "Lower Value  |de|Anfangswert  |fr|Valeur initiale  |it|Valore iniziale  |es|Valor inicial";

// Roles: the template block's variable identifiers. kRanges names its rows by these, and
// rangeValue maps any block's object back to them through roleOf.
constexpr const Variables& v = kTemplateBlock.variables;

// A range value by its role.
struct RangeRow {
    // The role, as the template block's identifier of the range variable; rangeValue matches it
    // against the role found for the asked object.
    int32_t id;
    const char* label;
    const char* help;
    // A member pointer into the descriptor, so each block supplies its own default; for example,
    // the process upper row reads block.pvUpperDefault.
    build::Value AnalogInput::*defaultValue;
};

// One row per range variable: process upper, process lower, output upper, output lower. rangeValue
// picks a row by role, never by position.
constexpr RangeRow kRanges[] = {
    {v.pvUpper, kUpperLabel,
     "Defines the operational upper range value of the input value (100%)   in engineering units.  "
     "|de|Bestimmt den Betriebsendpunkt der Eingangsgröße (100%) in physikalischer Einheit.  "
     "|fr|Détermine le point final de fonctionnement de la grandeur d'entrée   (100%) en unité physique.  "
     "|it|Determina il valore finale di esercizio della grandezza di ingresso   (100%) in unità fisica.  "
     "|es|Define el alcance final de operación del valor de entrada (100%)   en unidades técnicas. "_t,
     &AnalogInput::pvUpperDefault},
    {v.pvLower, kLowerLabel,
     "Defines the operational lower range value of the input value (0%)   in engineering units.  "
     "|de|Bestimmt den Betriebsanfangspunkt der Eingangsgröße (0%) in physikalischer Einheit.  "
     "|fr|Détermine le point de départ de fonctionnement de la grandeur d'entrée   (0%) en unité "
     "physique.  "
     "|it|Determina il valore iniziale di esercizio della grandezza di ingresso   (0%) in unità fisica.  "
     "|es|Define el alcance inicial de operación del valor de entrada (0%)   en unidades técnicas. "_t,
     &AnalogInput::pvLowerDefault},
    {v.outUpper, kUpperLabel,
     "Upper Value (Output Signal Range): Upper range value of the process   variable (100%) in "
     "engineering units.  "
     "|de|Endwert (Ausgangssignal): Bestimmt den Betriebsendpunkt des Ausgangswertes   (100%) in "
     "physikalischer Einheit.  "
     "|fr|Valeur finale (sortie) : détermine le point final de fonctionnement   de la grandeur de "
     "sortie (100%) en unité physique.  "
     "|it|Valore finale (uscita): Determina il punto finale di esercizio del   valore di uscita "
     "(100%) in unità fisica.  "
     "|es|Valor final (señal de salida): define el alcance final del valor   de salida (100%) en "
     "unidades técnicas. "_t,
     &AnalogInput::outUpperDefault},
    {v.outLower, kLowerLabel,
     "Lower Value (Output Signal Range): Lower range value of the process   variable (0%) in "
     "engineering units.  "
     "|de|Anfangswert (Ausgangssignal): Bestimmt den Betriebsanfangspunkt des   Ausgangswertes (0%) "
     "in physikalischer Einheit.  "
     "|fr|Valeur initiale (sortie) : détermine le point de départ de fonctionnement   de la Valeur "
     "de sortie (0%) en unité physique.  "
     "|it|Valore iniziale (Uscita): Determina il punto iniziale di esercizio   del valore di uscita "
     "(0%) in unità fisica.  "
     "|es|Valor inicial (señal de salida): define el alcance inicial del valor   de salida (0%) en "
     "unidades técnicas. "_t,
     &AnalogInput::outLowerDefault},
};


}  // namespace

CDDObject* rangeValue(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    // The object's identifier becomes its role, and templateRow picks the row whose id equals that
    // role. For example, any block's output-upper variable maps to v.outUpper and gets the third
    // row.
    const RangeRow& row = build::templateRow(kRanges, roleOf(block, build::idOf(object)));
    build::Variable v(self, context, object);
    // texts may swap the row's help for the block's own help for this role, or drop it where the
    // descriptor gives null.
    texts(v, block, row.label, row.help).classes(build::kBlockParameterClass);
    // The default comes from the block through the row's member pointer, so blocks that share the
    // template can differ in their ranges.
    v.floating(-1).defaultValue(block.*row.defaultValue).readWrite();
    return v.done();
}

// An empty label, class 14 and the type of the record field the dummy
// stands in for; no help, no handling.
CDDObject* dummy(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    // Compared with the block's own identifiers, not its roles, since the two integer dummies are
    // told apart by block.variables directly.
    const int32_t id = build::idOf(object);
    build::Variable v(self, context, object);
    v.label().classes(build::kBlockParameterClass);
    // Two-byte and one-byte unsigned for the two named dummies; any other dummy falls back to
    // floating, the type of the record field it takes the place of.
    if (id == block.variables.dummy2Bytes)
        v.unsignedInt(2);
    else if (id == block.variables.dummy1Byte)
        v.unsignedInt(1);
    else
        v.floating(-1);
    return v.done();
}

CDDObject* unitRelation(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const Variables& b = block.variables;
    build::Unit u(self, context, object);
    u.unit(b.outUnit);
    // When outUnit changes, the host rereads these thirteen values in that unit: the output, its
    // range, the hysteresis, the four limits, the four alarm record values and the fail-safe
    // value. The process-value range is not among them.
    u.reread({b.outValue, b.outUpper, b.outLower, b.alarmHysteresis, b.limits[HiHi], b.limits[Hi], b.limits[Lo],
              b.limits[LoLo], b.records[HiHi].value, b.records[Hi].value, b.records[Lo].value,
              b.records[LoLo].value, b.fsafeValue});
    return u.done();
}

}  // namespace analog_input
