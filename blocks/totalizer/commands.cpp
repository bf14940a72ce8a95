// The read and write commands of the totalizer block: the standard
// parameters at the relative indices 0 to 8 and the totalizer's own from 10
// to 25, each on the instance's block object. The alarm records (22 to 25)
// are read only, as are the block object record, the static revision, the
// mode record and the alarm summary.
#include "blocks/totalizer/template.h"
#include "profile/status_byte.h"

#include <array>
#include <span>

namespace totalizer {
namespace {

// Roles: Totalizer 1's objects (totalizer.h).
constexpr const Variables& v = kTemplateBlock.variables;
constexpr const Commands& c = kTemplateBlock.commands;

using build::BlockParameter;
using build::whole;

// An alarm record's five variables, carried whole.
template <Limit L>
constexpr const auto& record = whole<v.records[L].unacknowledged, v.records[L].state, v.records[L].timeStamp,
                                    v.records[L].subcode, v.records[L].value>;

constexpr BlockParameter kParameters[] = {
    {0,
     whole<v.header.blkReserve, v.header.blkObject, v.header.blkParentClass, v.header.blkClass,
           v.header.blkDdReference, v.header.blkDdRevision, v.header.blkProfile, v.header.blkProfileRevision,
           v.header.blkExecutionTime, v.header.blkNumParameters, v.header.blkIndexView1, v.header.blkNumViewLists>,
     c.readHeader},
    {1, whole<v.header.staticRevision>, c.readStaticRevision},
    {2, whole<v.header.tagDesc>, c.readTagDesc, c.writeTagDesc},
    {3, whole<v.header.strategy>, c.readStrategy, c.writeStrategy},
    {4, whole<v.header.alertKey>, c.readAlertKey, c.writeAlertKey},
    {5, whole<v.modes.target>, c.readTargetMode, c.writeTargetMode},
    {6, whole<v.modes.actual, v.modes.permitted, v.modes.normal>, c.readMode},
    {7, whole<v.alarmSums.current, v.alarmSums.unacknowledged, v.alarmSums.unreported, v.alarmSums.disabled>,
     c.readAlarmSums},
    {8, whole<v.batch.id, v.batch.unit, v.batch.operation, v.batch.phase>, c.readBatch, c.writeBatch},
    {10, profile::withStatus<v.totalValue, v.totalQuality, v.totalLimit>, c.readTotal, c.writeTotal},
    {11, whole<v.unit>, c.readUnit, c.writeUnit},
    {12, whole<v.channel>, c.readChannel, c.writeChannel},
    {13, whole<v.setTotal>, c.readSetTotal, c.writeSetTotal},
    {14, whole<v.modeTotal>, c.readModeTotal, c.writeModeTotal},
    {15, whole<v.failTotal>, c.readFailTotal, c.writeFailTotal},
    {16, whole<v.presetTotal>, c.readPresetTotal, c.writePresetTotal},
    {17, whole<v.alarmHysteresis>, c.readHysteresis, c.writeHysteresis},
    {18, whole<v.limits[HiHi]>, c.readLimits[HiHi], c.writeLimits[HiHi]},
    {19, whole<v.limits[Hi]>, c.readLimits[Hi], c.writeLimits[Hi]},
    {20, whole<v.limits[Lo]>, c.readLimits[Lo], c.writeLimits[Lo]},
    {21, whole<v.limits[LoLo]>, c.readLimits[LoLo], c.writeLimits[LoLo]},
    {22, record<HiHi>, c.readAlarmRecords[HiHi]},
    {23, record<Hi>, c.readAlarmRecords[Hi]},
    {24, record<Lo>, c.readAlarmRecords[Lo]},
    {25, record<LoLo>, c.readAlarmRecords[LoLo]},
};

// The most data items that one command carries: the block object record.
constexpr std::size_t kMostItems = 12;

// A parameter's data items with the instance's variables.
class InstanceItems {
public:
    InstanceItems(const Totalizer& t, const BlockParameter& parameter) : size_(parameter.items.size()) {
        for (std::size_t i = 0; i < size_; ++i)
            items_.at(i) = {twin(t, parameter.items[i].variable), parameter.items[i].mask};
    }
    operator std::span<const build::DataItem>() const { return {items_.data(), size_}; }  // NOLINT: a list

private:
    std::array<build::DataItem, kMostItems> items_{};
    std::size_t size_;
};

// The block, the index, the operation, transaction 0 with the instance's variables.
CDDObject* command(AttributeCalculation& self, int context, CDDObject* object) {
    const Filled f(object);
    for (const BlockParameter& parameter : kParameters) {
        if (f.role != parameter.read && f.role != parameter.write) continue;
        const InstanceItems carried(f.totalizer, parameter);
        build::Command c(self, context, object);
        c.block(f.totalizer.outside.blockObject).index(parameter.index);
        f.role == parameter.read ? c.read(carried) : c.write(carried);
        return c.done();
    }
    build::notInTable(f.role);  // the builder table sends only the block's commands
}

}  // namespace

void describeCommands(description::Catalogue& catalogue, const Totalizer& t) {
    for (const BlockParameter& parameter : kParameters) {
        const InstanceItems carried(t, parameter);
        if (parameter.read) catalogue.command(twin(t, parameter.read), totalizer::command, ddOperationRead, carried);
        if (parameter.write) catalogue.command(twin(t, parameter.write), totalizer::command, ddOperationWrite, carried);
    }
}

}  // namespace totalizer
