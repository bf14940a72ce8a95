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

// A totalizer's block object and number, both by its descriptor.
constexpr SelectableBlock totalizerBlock(const totalizer::Totalizer& t) { return {t.block.id, t.block.number}; }
// An analog-input block's object by its descriptor, with its number.
constexpr SelectableBlock analogInputBlock(const analog_input::AnalogInput& block, profile::BlockNumber number) {
    return {block.outside.blockObject, number};
}

constexpr SelectableBlock kBlocks[] = {
    totalizerBlock(totalizer::kTotalizer1),
    analogInputBlock(analog_input::kFunc6, {6, 3}),   // temperature
    analogInputBlock(analog_input::kFunc12, {2, 5}),  // volume flow
    analogInputBlock(analog_input::kFunc13, {3, 6}),  // corrected volume flow
    analogInputBlock(analog_input::kFunc14, {4, 2}),  // density
    analogInputBlock(analog_input::kFunc15, {5, 7}),  // reference density
};

CDDObject* selectableBlock(AttributeCalculation& self, int context, CDDObject* object) {
    const SelectableBlock& row = build::rowOf(kBlocks, build::idOf(object));
    build::Block b(self, context, object);
    b.type(ddBlockFunction);
    b.number(profile::blockNumber(b, row.number)).kind(0);
    return b.done();
}

}  // namespace

void describeBlockObjects(description::Catalogue& catalogue) { catalogue.family(kBlocks, selectableBlock); }

}  // namespace procedures
