// Binds the template to one block: the registration of every builder under
// the block's identifiers. An instance calls describeBlock<its descriptor>.
#pragma once

#include "blocks/analog_input/template.h"
#include "frame/description.h"
#include "validity/korvant.h"

namespace analog_input {

// The fail-safe value is valid while the fail-safe type has the block
// put it out (0), and in a block of the manufacturer-specific ident-number
// selection only while that selection holds.
template <const AnalogInput& Block>
inline constexpr conditions::Statement kFsafeValueRule =
    Block.manufacturerSelectionOnly
        ? validity::validIf(conditions::all(conditions::eq(Block.variables.fsafeType, 0), korvant::kManufacturerIdent))
        : validity::validIf(conditions::eq(Block.variables.fsafeType, 0));

// The validity rules of the block's objects; every other object of the
// block is always valid.
template <const AnalogInput& Block>
void describeRules(description::Catalogue& catalogue) {
    const Variables& v = Block.variables;
    const Menus& m = Block.menus;
    // The fail-safe value gets a rule in every block. With manufacturerSelectionOnly, the rule
    // also requires the manufacturer ident selection, so the value is valid only when fsafeType is
    // 0 and that selection holds.
    catalogue.rule(v.fsafeValue, kFsafeValueRule<Block>);
    if (Block.manufacturerSelectionOnly) {
        // The same manufacturer-selection rule goes to nine variables: target and actual mode, the
        // three output fields, the three simulation fields and the enable switch. Permitted and
        // normal mode get no rule and stay always valid.
        for (int32_t id : {v.modes.target, v.modes.actual, v.outValue, v.outQuality, v.outLimit, v.simulateValue,
                           v.simulateQuality, v.simulateLimit, v.simulationEnabled})
            catalogue.rule(id, validity::validInManufacturerSelection);
        // The simulation dialog gets invalidInProfileSelection instead of the
        // validInManufacturerSelection rule used for the variables above.
        catalogue.rule(m.simulationDialog, validity::invalidInProfileSelection);
    }
    // This check stands apart from manufacturerSelectionOnly, so a descriptor may set it alone. It
    // covers the alarm window, its four limit pages and the alarm-sum page.
    if (Block.alarmPagesInSelection) {
        catalogue.rule(m.alarmWindow, validity::validInManufacturerSelection);
        for (int32_t id : m.alarmPages) catalogue.rule(id, validity::validInManufacturerSelection);
        catalogue.rule(m.alarmSumPage, validity::validInManufacturerSelection);
    }
}

// Every builder, the method and the validity rules of the block.
template <const AnalogInput& Block>
void describeBlock(description::Catalogue& catalogue) {
    const Variables& v = Block.variables;
    const Menus& m = Block.menus;
    // Registers one builder under every identifier in the list.
    auto each = [&catalogue](std::initializer_list<int32_t> ids, AttributeBuilder builder) {
        for (int32_t id : ids) catalogue.builder(id, builder);
    };

    // One builder serves all three collections. collection compares the object's identifier with
    // the collection and the short collection, and gives any other identifier the blank
    // collection's members.
    each({m.collection, m.shortCollection, m.blankCollection}, bound<Block, collection>);
    // kPages and kPlainParameters hold the template block's identifiers; twin turns each one into
    // this block's counterpart before it is registered.
    for (int32_t role : kPages) catalogue.builder(twin(Block, role), bound<Block, page>);
    each({m.simulationDialog, m.simulationInputPage, m.simulationInputGroup, m.simulationOutputPage,
          m.simulationOutputGroup},
         bound<Block, simulationMenu>);

    for (int32_t role : kPlainParameters) catalogue.builder(twin(Block, role), bound<Block, plainParameter>);
    catalogue.method(Block.checkMethod, bound<Block, checkMethod>, description::entry<hysteresisCheckOf<Block>>);
    catalogue.builder(v.alarmHysteresis, bound<Block, hysteresis>);
    // All four limits, HiHi to LoLo, share the limit builder.
    for (int32_t id : v.limits) catalogue.builder(id, bound<Block, limit>);
    catalogue.builder(v.filterTime, bound<Block, filterTime>);
    catalogue.builder(v.channel, bound<Block, channel>);
    each({v.modes.target, v.modes.actual, v.modes.permitted, v.modes.normal}, bound<Block, mode>);
    each({v.alarmSums.current, v.alarmSums.unacknowledged, v.alarmSums.unreported, v.alarmSums.disabled},
         bound<Block, alarmSum>);
    catalogue.builder(v.outValue, bound<Block, outValue>);
    catalogue.builder(v.outQuality, bound<Block, outQuality>);
    catalogue.builder(v.outLimit, bound<Block, outLimit>);
    each({v.pvUpper, v.pvLower, v.outUpper, v.outLower}, bound<Block, rangeValue>);
    catalogue.builder(v.outUnit, bound<Block, outUnit>);
    catalogue.builder(Block.unitRelation, bound<Block, unitRelation>);
    catalogue.builder(v.decimalPoint, bound<Block, decimalPoint>);
    catalogue.builder(v.fsafeValue, bound<Block, fsafeValue>);
    // Each of the five record-field builders is registered once per limit, so one builder serves
    // the same field of all four alarm records.
    for (const AlarmRecord& record : v.records) {
        catalogue.builder(record.unacknowledged, bound<Block, recordUnacknowledged>);
        catalogue.builder(record.state, bound<Block, recordState>);
        catalogue.builder(record.timeStamp, bound<Block, recordTimeStamp>);
        catalogue.builder(record.subcode, bound<Block, recordSubcode>);
        catalogue.builder(record.value, bound<Block, recordValue>);
    }
    catalogue.builder(v.simulateValue, bound<Block, simulateValue>);
    catalogue.builder(v.simulateQuality, bound<Block, simulateQuality>);
    catalogue.builder(v.simulateLimit, bound<Block, simulateLimit>);
    each({v.dummy2Bytes, v.dummy1Byte, v.dummyFloat}, bound<Block, dummy>);

    // Without buildsBlockObject, no builder is registered here for the block object, although
    // every command still names it.
    if (Block.buildsBlockObject) catalogue.builder(Block.outside.blockObject, bound<Block, blockObject>);

    // describeCommands walks the command table and registers each nonzero read and write of a row
    // under this block's identifier. It passes the row's items swapped for this block's variables,
    // with bound command as the builder.
    describeCommands(catalogue, Block, bound<Block, command>);
    describeRules<Block>(catalogue);
}

}  // namespace analog_input
