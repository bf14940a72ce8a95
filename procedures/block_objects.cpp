// The block objects of the six function blocks whose number follows the
// ident-number selection: under the profile-specific selection (0) the blocks
// in use take the numbers 1 to 4, under any other value the manufacturer's
// numbering holds. Every command of such a block addresses the block object,
// so the number decided here holds for all of them.
#include "frame/builders.h"
#include "procedures/subsystems.h"

namespace procedures {
namespace {

struct SelectableBlock {
    int32_t id;
    int32_t profileNumber;  // while phys_ident_number is 0
    int32_t number;         // otherwise
};

constexpr SelectableBlock kBlocks[] = {
    {oid::function_block_2, 4, 7},   // totalizer 1
    {oid::function_block_6, 3, 6},   // temperature
    {oid::function_block_12, 5, 2},  // volume flow
    {oid::function_block_13, 6, 3},  // corrected volume flow
    {oid::function_block_14, 2, 4},  // density
    {oid::function_block_15, 7, 5},  // reference density
};

// The description builds the constant before it reads the selection, and
// drops it once they are compared.
bool profileSpecific(build::Builder& b) {
    const CDDCommonVariant profile(0);
    return b.value(oid::phys_ident_number) == profile;
}

CDDObject* selectableBlock(AttributeCalculation& self, int context, CDDObject* object) {
    const SelectableBlock& row = build::rowOf(kBlocks, build::idOf(object));
    build::Block b(self, context, object);
    b.type(ddBlockFunction);
    b.number(profileSpecific(b) ? row.profileNumber : row.number).kind(0);
    return b.done();
}

}  // namespace

void describeBlockObjects(description::Parts& parts) { parts.family(kBlocks, selectableBlock); }

}  // namespace procedures
