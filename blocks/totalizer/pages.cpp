// The pages, groups, windows, dialogs and tabs of the totalizer block. Every
// menu is fixed: no value of the device changes its label, access or items.
// Eight of them carry the block's name as their label, the four alarm-record
// pages the label of their limit.
#include "blocks/totalizer/texts.h"

#include <array>

namespace totalizer {
namespace {

// Roles: Totalizer 1's objects (totalizer.h).
constexpr const Variables& v = kTemplateBlock.variables;
constexpr const Menus& m = kTemplateBlock.menus;

using build::MenuItem;
using build::qualified;


constexpr MenuItem kOutDisplayItems[] = {v.totalValue};
constexpr MenuItem kDiagnosisItems[] = {
    v.header.blkObject,     v.header.blkParentClass, v.header.blkClass,           v.header.blkDdReference,
    v.header.blkDdRevision, v.header.blkProfile,     v.header.blkProfileRevision, v.header.staticRevision,
    v.modes.actual,
};
constexpr MenuItem kAlarmWindowItems[] = {
    kTemplateBlock.outside.alarmOverview, m.alarmSumPage, m.alarmPages[HiHi], m.alarmPages[Hi], m.alarmPages[Lo],
    m.alarmPages[LoLo],
};
// A record's page: all of the record but its time stamp, with the limit
// before the value.
constexpr std::array<MenuItem, 5> alarmItems(Limit alarm) {
    const AlarmRecord& record = v.records[alarm];
    return {{record.unacknowledged, record.state, record.subcode, qualified(v.limits[alarm], 1), record.value}};
}
constexpr std::array<MenuItem, 5> kAlarmItems[kLimits] = {alarmItems(HiHi), alarmItems(Hi), alarmItems(Lo),
                                                          alarmItems(LoLo)};
constexpr MenuItem kAlarmSumItems[] = {v.alarmSums.current, v.alarmSums.unacknowledged, v.alarmSums.unreported,
                                       v.alarmSums.disabled};
// The preset value is the only variable without qualification.
constexpr MenuItem kResetItems[] = {
    qualified(v.totalValue, 1),
    v.presetTotal,
    qualified(v.totalQuality, 1),
    qualified(v.totalLimit, 1),
    qualified(v.modeTotal, 1),
    qualified(v.channel, 1),
    kTemplateBlock.methods.reset,
    kTemplateBlock.methods.preset,
};
constexpr MenuItem kDisplayItems[] = {m.totalDisplay, m.displayGroupOut, m.displayGroupIn};
constexpr MenuItem kDisplayGroupItems[] = {m.totalDisplay, qualified(v.totalQuality, 1), qualified(v.totalLimit, 1)};
constexpr MenuItem kOutputGroupItems[] = {
    v.modes.actual,
    qualified(v.totalQuality, 1),
    qualified(v.totalLimit, 1),
    build::member(m.shortCollection, "alarm_sum"),
};
constexpr MenuItem kInputGroupItems[] = {qualified(v.channel, 1)};
constexpr MenuItem kSimulationItems[] = {v.modes.target, v.modes.actual, v.totalValue, v.totalQuality, v.totalLimit};
constexpr MenuItem kSimulationPageItems[] = {v.modes.target, v.modes.actual, m.simulationOutputGroup};
constexpr MenuItem kSimulationGroupItems[] = {v.totalValue, v.totalQuality, v.totalLimit};
// The parameter tab shows the channel copy, the reset page and the input
// group the block's channel.
constexpr MenuItem kTabItems[] = {
    v.header.staticRevision, kTemplateBlock.outside.channelCopy, v.unit, v.modeTotal, v.presetTotal, v.failTotal,
    m.batchTab,       m.limitsTab,
};
constexpr MenuItem kBatchItems[] = {v.batch.id, v.batch.unit, v.batch.operation, v.batch.phase};
constexpr MenuItem kLimitItems[] = {v.limits[LoLo], v.limits[Lo], v.limits[Hi], v.limits[HiHi], v.alarmHysteresis};
constexpr MenuItem kTotalizerSimulationItems[] = {m.totalizerSimulationPage};
constexpr MenuItem kTotalizerSimulationPageItems[] = {v.modes.target, v.modes.actual, m.totalizerSimulationGroup};

constexpr const char* kTotalizerSimulation =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  "
    "|it|Simulazione (contatore)  |es|Simulación (Totalizador)"_t;

// A page: its role, its label (null: the instance's block label), its
// access and its items by role.
struct Page {
    int32_t id;
    const char* label;
    enumDDAccessType access;
    std::span<const MenuItem> items;
};

constexpr Page kPages[] = {
    {m.valueDisplay, nullptr, ddAccessOffline, kOutDisplayItems},
    {m.diagnosisPage, nullptr, ddAccessOnline, kDiagnosisItems},
    {m.alarmWindow, nullptr, ddAccessOnline, kAlarmWindowItems},
    {m.alarmPages[HiHi], kHiHiLimLabel, ddAccessOnline, kAlarmItems[HiHi]},
    {m.alarmPages[Hi], kHiLimLabel, ddAccessOnline, kAlarmItems[Hi]},
    {m.alarmPages[Lo], kLoLimLabel, ddAccessOnline, kAlarmItems[Lo]},
    {m.alarmPages[LoLo], kLoLoLimLabel, ddAccessOnline, kAlarmItems[LoLo]},
    {m.alarmSumPage, kAlarmSummaryLabel, ddAccessOnline, kAlarmSumItems},
    {m.resetPage, nullptr, ddAccessOnline, kResetItems},
    {m.displayPage, nullptr, ddAccessOffline, kDisplayItems},
    {m.displayGroup, nullptr, ddAccessOffline, kDisplayGroupItems},
    {m.totalDisplay,
     "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador"_t,
     ddAccessOffline, kOutDisplayItems},
    {m.displayGroupOut, profile::kOutputGroupLabel, ddAccessOffline, kOutputGroupItems},
    {m.displayGroupIn, profile::kInputGroupLabel, ddAccessOffline, kInputGroupItems},
    {m.simulationDialog, nullptr, ddAccessOnline, kSimulationItems},
    {m.simulationOutputPage, profile::kSimulationOutputPageLabel, ddAccessOffline, kSimulationPageItems},
    {m.simulationOutputGroup, kOutputValueLabel, ddAccessOffline, kSimulationGroupItems},
    {m.tab, nullptr, ddAccessOffline, kTabItems},
    {m.batchTab, profile::kBatchPageLabel, ddAccessOffline, kBatchItems},
    {m.limitsTab, profile::kLimitsPageLabel, ddAccessOffline, kLimitItems},
    {m.totalizerSimulationDialog, kTotalizerSimulation, ddAccessOffline, kTotalizerSimulationItems},
    {m.totalizerSimulationPage, kTotalizerSimulation, ddAccessOffline, kTotalizerSimulationPageItems},
    {m.totalizerSimulationGroup, kOutputValueLabel, ddAccessOffline, kSimulationGroupItems},
};

// The label, the access code and the items of the instance: an item names
// the instance's object of its role, a member item the instance's
// collection.
CDDObject* page(AttributeCalculation& self, int context, CDDObject* object) {
    const Filled f(object);
    const Page& row = build::templateRow(kPages, f.role);
    const char* label = row.label ? row.label : f.totalizer.blockLabel;
    using At = build::MenuAccess::At;
    const build::MenuAccess access = {
        row.access == ddAccessOffline ? f.totalizer.offlineAccessAt : f.totalizer.onlineAccessAt, row.access};
    build::Menu m(self, context, object);
    build::putAccess(m, access, At::BeforeLabel);
    m.label(label);
    build::putAccess(m, access, At::AfterLabel);
    m.items({});
    for (const MenuItem& item : row.items) m.item({f.twin(item.id), item.qualification, item.member});
    build::putAccess(m, access, At::AfterItems);
    return m.done();
}

}  // namespace

void describePages(description::Catalogue& catalogue, const Totalizer& t) { family(catalogue, t, kPages, page); }

}  // namespace totalizer
