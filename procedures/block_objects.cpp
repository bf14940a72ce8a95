// The block objects of the function blocks that do not build their own: the
// blocks whose number follows the ident-number selection, under the
// profile-specific selection (0) the numbers 1 to 4, under any other value
// the manufacturer's numbering (profile/block_number.h). Every command of
// such a block addresses the block object, so the number decided here holds
// for all of them. Which blocks they are, and their numbers, their
// descriptors say.
#include "blocks/analog_input/instances.h"
#include "blocks/totalizer/totalizer.h"
#include "frame/rows.h"
#include "procedures/describe.h"
#include "profile/block_number.h"

#include <array>

namespace procedures {
namespace {

struct SelectableBlock {
    int32_t id;
    profile::BlockNumber number;
};

constexpr std::size_t kBuiltHere = [] {
    std::size_t count = 0;
    for (const analog_input::AnalogInput* block : analog_input::kBlocks) count += !block->buildsBlockObject;
    for (const totalizer::Totalizer* t : totalizer::kTotalizers) count += !t->buildsBlockObject;
    return count;
}();

constexpr std::array<SelectableBlock, kBuiltHere> kBlocks = [] {
    std::array<SelectableBlock, kBuiltHere> blocks{};
    std::size_t next = 0;
    for (const analog_input::AnalogInput* block : analog_input::kBlocks)
        if (!block->buildsBlockObject) blocks[next++] = {block->outside.blockObject, block->blockNumber};
    for (const totalizer::Totalizer* t : totalizer::kTotalizers)
        if (!t->buildsBlockObject) blocks[next++] = {t->outside.blockObject, t->blockNumber};
    return blocks;
}();

CDDObject* selectableBlock(AttributeCalculation& self, int context, CDDObject* object) {
    const SelectableBlock& row = build::rowOf(kBlocks, build::idOf(object));
    return profile::buildBlockObject(self, context, object, row.number);
}

}  // namespace

void describeBlockObjects(description::Catalogue& catalogue) {
    for (const SelectableBlock& row : kBlocks) catalogue.builder(row.id, selectableBlock);
}

}  // namespace procedures
