// The block's output unit: an enumeration over the shared output-unit table
// with the block's own default, largest index and rows, the last row
// described by the block's output unit text as the host holds it now.
#include "blocks/analog_input/template.h"
#include "profile/output_units.h"
#include "profile/texts.h"

namespace analog_input {

CDDObject* outUnit(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const OutputUnits& units = block.outputUnits;
    build::Variable v(self, context, object);
    texts(v, block, profile::kUnit.label, profile::kUnit.help);
    v.classes(build::kOutputSettingClasses)
        .enumerated(2, units.maxIndex)
        .defaultValue(build::integer(units.defaultCode));
    for (const build::Enumerator& row : profile::kUnitRows) {
        v.enumerator(row);
        if (row.value == profile::kInsertAfterCode) v.enumerators(units.inserted);
    }
    v.enumerators(profile::kSpecialUnitRows);
    // The host's one read, after every fixed row: the text goes unchanged,
    // empty too.
    v.enumeratorDescribedBy(profile::kUnitTextCode, block.variables.outUnitText);
    v.enumerators(units.appended).readWrite();
    return v.done();
}

}  // namespace analog_input
