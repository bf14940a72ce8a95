// The block's 49 commands: one table of the block's parameters by role, and
// one builder that addresses the block's own block object and carries the
// block's own variables.
#include "blocks/analog_input/template.h"
#include "profile/status_byte.h"

#include <algorithm>

namespace analog_input {
namespace {

// The block's parameters as its commands address them, by role: the index
// relative to the block, the variables carried in item order, the read and
// the write command (0 where there is none).
struct ParameterMap {
    static constexpr const Variables& v = kTemplateBlock.variables;
    static constexpr const Commands& c = kTemplateBlock.commands;
    using Item = build::DataItem;

    static constexpr const profile::BlockHeader& h = v.header;
    static constexpr Item header[] = {
        {h.blkReserve},       {h.blkObject},          {h.blkParentClass},   {h.blkClass},
        {h.blkDdReference},   {h.blkDdRevision},      {h.blkProfile},       {h.blkProfileRevision},
        {h.blkExecutionTime}, {h.blkNumParameters},   {h.blkIndexView1},    {h.blkNumViewLists},
    };
    static constexpr Item staticRevision[] = {{v.header.staticRevision}};
    static constexpr Item tagDesc[] = {{v.header.tagDesc}};
    static constexpr Item strategy[] = {{v.header.strategy}};
    static constexpr Item alertKey[] = {{v.header.alertKey}};
    static constexpr Item targetMode[] = {{v.modes.target}};
    static constexpr Item mode[] = {{v.modes.actual}, {v.modes.permitted}, {v.modes.normal}};
    static constexpr Item alarmSums[] = {
        {v.alarmSums.current}, {v.alarmSums.unacknowledged}, {v.alarmSums.unreported}, {v.alarmSums.disabled}};
    static constexpr Item batch[] = {{v.batch.id}, {v.batch.unit}, {v.batch.operation}, {v.batch.phase}};
    static constexpr Item out[] = {
        {v.outValue}, {v.outQuality, profile::kQualityMask}, {v.outLimit, profile::kLimitMask}};
    static constexpr Item pv[] = {{v.pvUpper}, {v.pvLower}};
    // The output scale: each read delivers two fields into the block's
    // variables and two into dummies; the write sends all four. The second
    // read names the float dummy twice, kept because the host sees its list.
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

constexpr const auto& kParameters = ParameterMap::rows;

// The most data items that one command carries: the block header record.
constexpr std::size_t kMostItems = 12;
static_assert(std::ranges::all_of(kParameters, [](const build::BlockParameter& p) { return p.items.size() <= kMostItems; }));

// The block's own variables of a row's items.
class BlockItems {
public:
    BlockItems(const AnalogInput& block, const build::BlockParameter& parameter) : size_(parameter.items.size()) {
        for (std::size_t i = 0; i < size_; ++i) {
            items_[i] = parameter.items[i];
            items_[i].variable = twin(block, parameter.items[i].variable);
        }
    }
    operator std::span<const build::DataItem>() const { return {items_.data(), size_}; }  // NOLINT: a list

private:
    std::array<build::DataItem, kMostItems> items_{};
    std::size_t size_;
};

}  // namespace

// The block, the index, the operation, transaction 0 with the block's own
// variables of the row's items.
CDDObject* command(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const int32_t id = build::idOf(object);
    const int32_t role = roleOf(block, id);
    for (const build::BlockParameter& parameter : kParameters) {
        if (role != parameter.read && role != parameter.write) continue;
        // The row's items point into `carried`, which outlives the fill.
        const BlockItems carried(block, parameter);
        const build::FixedCommand row = {id, role == parameter.read ? ddOperationRead : ddOperationWrite,
                                         build::onBlock(block.outside.blockObject, parameter.index), carried};
        return build::fixedCommand(self, context, object, row);
    }
    notInTable(role);
}

void describeCommands(description::Catalogue& catalogue, const AnalogInput& block, AttributeBuilder builder) {
    for (const build::BlockParameter& parameter : kParameters) {
        const BlockItems carried(block, parameter);
        if (parameter.read) catalogue.command(twin(block, parameter.read), builder, ddOperationRead, carried);
        if (parameter.write) catalogue.command(twin(block, parameter.write), builder, ddOperationWrite, carried);
    }
}

}  // namespace analog_input
