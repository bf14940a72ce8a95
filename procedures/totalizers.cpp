/*
 * Maps an identifier back to its totalizer's row in kTotalizerObjects, so each bookkeeping method
 * and memory builder finds its own totalizer's objects.
 */
#include "procedures/totalizers.h"

#include <algorithm>

namespace procedures {

const TotalizerObjects& totalizerObjectsOf(int32_t id) {
    for (const TotalizerObjects& t : kTotalizerObjects) {
        // Nineteen identifiers per row are searched; the block, the unit, its two commands, the
        // block's channel and afterWrite are not among them.
        const int32_t named[] = {t.selector,
                                 t.diagnosticCopy,
                                 t.readSelector,
                                 t.writeSelector,
                                 t.readDiagnosticCopy,
                                 t.save,
                                 t.correctUnit,
                                 t.afterRead,
                                 t.copyChannel,
                                 t.copyIntoChannel,
                                 t.restore,
                                 t.saveAndRestore,
                                 t.flags[0],
                                 t.flags[1],
                                 t.flags[2],
                                 t.bookkeeping.channel,
                                 t.bookkeeping.massFlowUnit,
                                 t.bookkeeping.volumeFlowUnit,
                                 t.bookkeeping.correctedVolumeFlowUnit};
        // Rows are tried in table order, so the first row listing the id wins.
        if (std::find(std::begin(named), std::end(named), id) != std::end(named)) return t;
    }
    build::notInTable(id);
}

}  // namespace procedures
