// The block objects of the six function blocks whose number follows the
// ident-number selection: under the profile-specific selection (0) the blocks
// in use take the numbers 1 to 4, under any other value the manufacturer's
// numbering holds (profile/block_number.h). Every command of such a block
// addresses the block object, so the number decided here holds for all of
// them.
#include "profile/block_number.h"
#include "blocks/analog_input/instances.h"
#include "blocks/totalizer/totalizer.h"
#include "frame/builders.h"
#include "procedures/subsystems.h"

namespace procedures {
namespace {

struct SelectableBlock {
    int32_t id;
    profile::BlockNumber number;
};

// A block object and its number, both by the block's descriptor.
constexpr SelectableBlock totalizerBlock(const totalizer::Totalizer& t) { return {t.block.id, t.block.number}; }
constexpr SelectableBlock analogInputBlock(const analog_input::AnalogInput& block) {
    return {block.outside.blockObject, block.blockNumber};
}

constexpr SelectableBlock kBlocks[] = {
    totalizerBlock(totalizer::kTotalizer1),
    analogInputBlock(analog_input::kFunc6),   // temperature
    analogInputBlock(analog_input::kFunc12),  // volume flow
    analogInputBlock(analog_input::kFunc13),  // corrected volume flow
    analogInputBlock(analog_input::kFunc14),  // density
    analogInputBlock(analog_input::kFunc15),  // reference density
};

CDDObject* selectableBlock(AttributeCalculation& self, int context, CDDObject* object) {
    const SelectableBlock& row = build::rowOf(kBlocks, build::idOf(object));
    return profile::buildBlockObject(self, context, object, row.number);
}

}  // namespace

void describeBlockObjects(description::Catalogue& catalogue) { catalogue.family(kBlocks, selectableBlock); }

}  // namespace procedures
