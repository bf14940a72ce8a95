// The block's output unit: an enumeration over the shared output-unit table
// with the block's own default, largest index and rows, the last row
// described by the block's output unit text as the host holds it now.
#include "blocks/analog_input/template.h"
#include "blocks/analog_input/unit_table.h"

namespace analog_input {

CDDObject* outUnit(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const OutputUnits& units = block.outputUnits;
    build::Variable v(self, context, object);
    texts(v, block, "Unit  |de|Einheit  |fr|Unité  |it|Unità  |es|Unidad"_t,
          "Engineering unit to be displayed with the Digital Value representation,   Minimum Span, Upper "
          "Range Value, Lower Range Value, Lower Sensor   Limit, and Upper Sensor Limit.  "
          "|de|Physikal. Einheit angezeigt mit dem digitalen Wert für min. Meßspanne,   Meßende, "
          "Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.  "
          "|fr|Unité physique affichée avec la valeur numérique pour la plage de   mesure min., la fin de "
          "la mesure, le début de la mesure, la limite   de l'étendue de mesure inférieure et la limite "
          "de l'étendue de mesure   supérieure.  "
          "|it|Unità visualizzata con il valore digitale per il campo min. di misurazione,   fine "
          "misurazione, inizio misurazione, soglia inferiore campo di misurazione   e soglia superiore "
          "campo di misurazione.  "
          "|es|Unidad física que se visualiza con el valor digital del alcance mínimo,   inicio y final "
          "de medida, límite inferior y límite superior del rango   de medida."_t);
    v.classes({11, 14}).enumerated(2, units.maxIndex).defaultValue(build::integer(units.defaultCode));
    for (const build::Enumerator& row : kUnitRows) {
        v.enumerator(row);
        if (row.value == kInsertAfterCode) v.enumerators(units.inserted);
    }
    v.enumerators(kSpecialUnitRows);
    // The host's one read, after every fixed row: the text goes unchanged,
    // empty too.
    v.enumeratorDescribedBy(kUnitTextCode, block.variables.outUnitText);
    v.enumerators(units.appended).readWrite();
    return v.done();
}

}  // namespace analog_input
