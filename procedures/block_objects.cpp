// The block objects of the six function blocks whose number follows the
// ident-number selection: under the profile-specific selection (0) the blocks
// in use take the numbers 1 to 4, under any other value the manufacturer's
// numbering holds (profile/block_number.h). Every command of such a block
// addresses the block object, so the number decided here holds for all of
// them.
#include "profile/block_number.h"
#include "blocks/totalizer/totalizer.h"
#include "frame/builders.h"
#include "procedures/subsystems.h"

namespace procedures {
namespace {

struct SelectableBlock {
    int32_t id;
    profile::BlockNumber number;
};

constexpr SelectableBlock kBlocks[] = {
    {totalizer::kTotalizer1.block.id, totalizer::kTotalizer1.block.number},  // totalizer 1, by its descriptor
    {oid::function_block_6, {6, 3}},   // temperature
    {oid::function_block_12, {2, 5}},  // volume flow
    {oid::function_block_13, {3, 6}},  // corrected volume flow
    {oid::function_block_14, {4, 2}},  // density
    {oid::function_block_15, {5, 7}},  // reference density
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
