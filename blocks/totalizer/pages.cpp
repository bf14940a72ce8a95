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
    v.blkObject,  v.blkParentClass,     v.blkClass,       v.blkDdReference, v.blkDdRevision,
    v.blkProfile, v.blkProfileRevision, v.staticRevision, v.actualMode,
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
constexpr MenuItem kAlarmSumItems[] = {v.currentAlarmSum, v.unacknowledgedAlarmSum, v.unreportedAlarmSum,
                                       v.disabledAlarmSum};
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
    v.actualMode,
    qualified(v.totalQuality, 1),
    qualified(v.totalLimit, 1),
    build::member(m.shortCollection, "alarm_sum"),
};
constexpr MenuItem kInputGroupItems[] = {qualified(v.channel, 1)};
constexpr MenuItem kSimulationItems[] = {v.targetMode, v.actualMode, v.totalValue, v.totalQuality, v.totalLimit};
constexpr MenuItem kSimulationPageItems[] = {v.targetMode, v.actualMode, m.simulationOutputGroup};
constexpr MenuItem kSimulationGroupItems[] = {v.totalValue, v.totalQuality, v.totalLimit};
// The parameter tab shows the channel copy, the reset page and the input
// group the block's channel.
constexpr MenuItem kTabItems[] = {
    v.staticRevision, kTemplateBlock.outside.channelCopy, v.unit, v.modeTotal, v.presetTotal, v.failTotal,
    m.batchTab,       m.limitsTab,
};
constexpr MenuItem kBatchItems[] = {v.batchId, v.batchUnit, v.batchOperation, v.batchPhase};
constexpr MenuItem kLimitItems[] = {v.limits[LoLo], v.limits[Lo], v.limits[Hi], v.limits[HiHi], v.alarmHysteresis};
constexpr MenuItem kTotalizerSimulationItems[] = {m.totalizerSimulationPage};
constexpr MenuItem kTotalizerSimulationPageItems[] = {v.targetMode, v.actualMode, m.totalizerSimulationGroup};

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
    {m.alarmSumPage, kAlarmSummary, ddAccessOnline, kAlarmSumItems},
    {m.resetPage, nullptr, ddAccessOnline, kResetItems},
    {m.displayPage, nullptr, ddAccessOffline, kDisplayItems},
    {m.displayGroup, nullptr, ddAccessOffline, kDisplayGroupItems},
    {m.totalDisplay,
     "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador"_t,
     ddAccessOffline, kOutDisplayItems},
    {m.displayGroupOut, "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida", ddAccessOffline,
     kOutputGroupItems},
    {m.displayGroupIn, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"_t, ddAccessOffline,
     kInputGroupItems},
    {m.simulationDialog, nullptr, ddAccessOnline, kSimulationItems},
    {m.simulationOutputPage,
     "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
     "|es|Simulación (salida)"_t,
     ddAccessOffline, kSimulationPageItems},
    {m.simulationOutputGroup, kOutputValue, ddAccessOffline, kSimulationGroupItems},
    {m.tab, nullptr, ddAccessOffline, kTabItems},
    {m.batchTab,
     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
     "|es|Información batch"_t,
     ddAccessOffline, kBatchItems},
    {m.limitsTab,
     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
     "|es|Límites de salida"_t,
     ddAccessOffline, kLimitItems},
    {m.totalizerSimulationDialog, kTotalizerSimulation, ddAccessOffline, kTotalizerSimulationItems},
    {m.totalizerSimulationPage, kTotalizerSimulation, ddAccessOffline, kTotalizerSimulationPageItems},
    {m.totalizerSimulationGroup, kOutputValue, ddAccessOffline, kSimulationGroupItems},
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
