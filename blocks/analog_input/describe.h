// Binds the template to one block: the block's parameter map, from which its
// 49 commands are built, and the registration of every builder under the
// block's identifiers. An instance calls describe<its descriptor>.
#pragma once

#include "blocks/analog_input/template.h"
#include "frame/description.h"
#include "profile/status_byte.h"

namespace analog_input {

// The block's parameters as its commands address them: the index relative
// to the block, the variables carried in item order, the read and the write
// command (0 where there is none).
template <const AnalogInput& Block>
struct ParameterMap {
    static constexpr const Variables& v = Block.variables;
    static constexpr const Commands& c = Block.commands;
    using Item = build::DataItem;

    static constexpr Item header[] = {
        {v.blkReserve},       {v.blkObject},          {v.blkParentClass},   {v.blkClass},
        {v.blkDdReference},   {v.blkDdRevision},      {v.blkProfile},       {v.blkProfileRevision},
        {v.blkExecutionTime}, {v.blkNumParameters},   {v.blkIndexView1},    {v.blkNumViewLists},
    };
    static constexpr Item staticRevision[] = {{v.staticRevision}};
    static constexpr Item tagDesc[] = {{v.tagDesc}};
    static constexpr Item strategy[] = {{v.strategy}};
    static constexpr Item alertKey[] = {{v.alertKey}};
    static constexpr Item targetMode[] = {{v.targetMode}};
    static constexpr Item mode[] = {{v.actualMode}, {v.permittedMode}, {v.normalMode}};
    static constexpr Item alarmSums[] = {
        {v.currentAlarmSum}, {v.unacknowledgedAlarmSum}, {v.unreportedAlarmSum}, {v.disabledAlarmSum}};
    static constexpr Item batch[] = {{v.batchId}, {v.batchUnit}, {v.batchOperation}, {v.batchPhase}};
    static constexpr Item out[] = {
        {v.outValue}, {v.outQuality, profile::kQualityMask}, {v.outLimit, profile::kLimitMask}};
    static constexpr Item pv[] = {{v.pvUpper}, {v.pvLower}};
    // The output scale: each read delivers two fields into the block's
    // variables and two into dummies; the write sends all four.
    static constexpr Item outScaleRanges[] = {{v.outUpper}, {v.outLower}, {v.dummy2Bytes}, {v.dummy1Byte}};
    static constexpr Item outScaleUnit[] = {{v.dummyFloat}, {v.dummyFloat}, {v.outUnit}, {v.decimalPoint}};
    static constexpr Item outScale[] = {{v.outUpper}, {v.outLower}, {v.outUnit}, {v.decimalPoint}};
    static constexpr Item linType[] = {{v.linType}};
    static constexpr Item channel[] = {{v.channel}};
    static constexpr Item filterTime[] = {{v.filterTime}};
    static constexpr Item fsafeType[] = {{v.fsafeType}};
    static constexpr Item fsafeValue[] = {{v.fsafeValue}};
    static constexpr Item hysteresis[] = {{v.alarmHysteresis}};
    static constexpr Item limits[kLimits][1] = {{{v.limits[HiHi]}}, {{v.limits[Hi]}}, {{v.limits[Lo]}},
                                                {{v.limits[LoLo]}}};
    static constexpr Item records[kLimits][5] = {
#define ANALOG_INPUT_RECORD(r) \
    {{v.records[r].unacknowledged}, {v.records[r].state}, {v.records[r].timeStamp}, {v.records[r].subcode}, \
     {v.records[r].value}}
        ANALOG_INPUT_RECORD(HiHi), ANALOG_INPUT_RECORD(Hi), ANALOG_INPUT_RECORD(Lo), ANALOG_INPUT_RECORD(LoLo),
#undef ANALOG_INPUT_RECORD
    };
    static constexpr Item simulate[] = {{v.simulateQuality, profile::kQualityMask},
                                        {v.simulateLimit, profile::kLimitMask},
                                        {v.simulateValue},
                                        {v.simulationEnabled}};
    static constexpr Item unitText[] = {{v.outUnitText}};

    static constexpr build::BlockParameter rows[] = {
        {0, header, c.readHeader},
        {1, staticRevision, c.readStaticRevision},
        {2, tagDesc, c.readTagDesc, c.writeTagDesc},
        {3, strategy, c.readStrategy, c.writeStrategy},
        {4, alertKey, c.readAlertKey, c.writeAlertKey},
        {5, targetMode, c.readTargetMode, c.writeTargetMode},
        {6, mode, c.readMode},
        {7, alarmSums, c.readAlarmSums},
        {8, batch, c.readBatch, c.writeBatch},
        {10, out, c.readOut, c.writeOut},
        {11, pv, c.readPv, c.writePv},
        {12, outScaleRanges, c.readOutScale},
        {12, outScaleUnit, c.readOutScale2},
        {12, outScale, 0, c.writeOutScale},
        {13, linType, c.readLinType, c.writeLinType},
        {14, channel, c.readChannel, c.writeChannel},
        {16, filterTime, c.readFilterTime, c.writeFilterTime},
        {17, fsafeType, c.readFSafeType, c.writeFSafeType},
        {18, fsafeValue, c.readFSafeValue, c.writeFSafeValue},
        {19, hysteresis, c.readHysteresis, c.writeHysteresis},
        {21, limits[HiHi], c.readLimits[HiHi], c.writeLimits[HiHi]},
        {23, limits[Hi], c.readLimits[Hi], c.writeLimits[Hi]},
        {25, limits[Lo], c.readLimits[Lo], c.writeLimits[Lo]},
        {27, limits[LoLo], c.readLimits[LoLo], c.writeLimits[LoLo]},
        {30, records[HiHi], c.readAlarmRecords[HiHi]},
        {31, records[Hi], c.readAlarmRecords[Hi]},
        {32, records[Lo], c.readAlarmRecords[Lo]},
        {33, records[LoLo], c.readAlarmRecords[LoLo]},
        {34, simulate, c.readSimulate, c.writeSimulate},
        {35, unitText, c.readUnitText, c.writeUnitText},
    };
};

// Every builder and the method of the block.
template <const AnalogInput& Block>
void describe(description::Catalogue& catalogue) {
    const Variables& v = Block.variables;
    const Menus& m = Block.menus;
    auto each = [&catalogue](std::initializer_list<int32_t> ids, AttributeBuilder builder) {
        for (int32_t id : ids) catalogue.builder(id, builder);
    };

    each({m.collection, m.shortCollection, m.blankCollection}, bound<Block, collection>);
    for (int32_t role : kPages) catalogue.builder(twin(Block, role), bound<Block, page>);
    each({m.simulationDialog, m.simulationInputPage, m.simulationInputGroup, m.simulationOutputPage,
          m.simulationOutputGroup},
         bound<Block, simulationMenu>);

    for (VariableRole role : kPlainParameters) catalogue.builder(v.*role, bound<Block, plainParameter>);
    catalogue.method(Block.checkMethod, bound<Block, checkMethod>, description::entry<hysteresisCheckOf<Block>>);
    catalogue.builder(v.alarmHysteresis, bound<Block, hysteresis>);
    for (int32_t id : v.limits) catalogue.builder(id, bound<Block, limit>);
    catalogue.builder(v.filterTime, bound<Block, filterTime>);
    catalogue.builder(v.channel, bound<Block, channel>);
    each({v.targetMode, v.actualMode, v.permittedMode, v.normalMode}, bound<Block, mode>);
    each({v.currentAlarmSum, v.unacknowledgedAlarmSum, v.unreportedAlarmSum, v.disabledAlarmSum},
         bound<Block, alarmSum>);
    catalogue.builder(v.outValue, bound<Block, outValue>);
    catalogue.builder(v.outQuality, bound<Block, outQuality>);
    catalogue.builder(v.outLimit, bound<Block, outLimit>);
    each({v.pvUpper, v.pvLower, v.outUpper, v.outLower}, bound<Block, rangeValue>);
    catalogue.builder(v.outUnit, bound<Block, outUnit>);
    catalogue.builder(Block.unitRelation, bound<Block, unitRelation>);
    catalogue.builder(v.decimalPoint, bound<Block, decimalPoint>);
    catalogue.builder(v.fsafeValue, bound<Block, fsafeValue>);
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

    if (Block.blockNumber) catalogue.builder(Block.outside.blockObject, bound<Block, blockObject>);

    using Map = ParameterMap<Block>;
    catalogue.commands(Map::rows, build::parameterCommandOf<Block.outside.blockObject, Map::rows>);
}

}  // namespace analog_input
