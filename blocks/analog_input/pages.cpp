// How the block is shown: its value and bar displays, diagnosis page, alarm
// window with its pages, display page with its groups, and its parameter tab
// with the six sub-tabs. One family of rows fed to one builder; a row names
// the objects of its role in the template's first block, and the builder
// takes the block's own from its descriptor (`twin`). No page reads a value.
#include "blocks/analog_input/template.h"

namespace analog_input {
namespace {

using build::MenuItem;
using build::qualified;

constexpr const Variables& v = kTemplateBlock.variables;
constexpr const Menus& m = kTemplateBlock.menus;

constexpr MenuItem kValueDisplayItems[] = {v.outValue};
constexpr MenuItem kBarDisplayItems[] = {qualified(v.outValue, 1), qualified(v.outLower, 1),
                                         qualified(v.outUpper, 1)};
constexpr MenuItem kDiagnosisItems[] = {
    v.header.blkObject,     v.header.blkParentClass, v.header.blkClass,           v.header.blkDdReference,
    v.header.blkDdRevision, v.header.blkProfile,     v.header.blkProfileRevision, v.header.staticRevision,
    v.modes.actual,         qualified(v.simulationEnabled, 1),
};
constexpr MenuItem kAlarmWindowItems[] = {
    kTemplateBlock.outside.alarmOverview, m.alarmSumPage, m.alarmPages[HiHi], m.alarmPages[Hi], m.alarmPages[Lo],
    m.alarmPages[LoLo],
};
constexpr MenuItem kAlarmSumItems[] = {v.alarmSums.current, v.alarmSums.unacknowledged, v.alarmSums.unreported,
                                       v.alarmSums.disabled};
// One alarm: its record without the time stamp, its limit fourth.
constexpr std::array<MenuItem, 5> alarmItems(Limit alarm) {
    const AlarmRecord& record = v.records[alarm];
    return {{record.unacknowledged, record.state, record.subcode, qualified(v.limits[alarm], 1), record.value}};
}
constexpr std::array<MenuItem, 5> kAlarmItems[kLimits] = {alarmItems(HiHi), alarmItems(Hi), alarmItems(Lo),
                                                          alarmItems(LoLo)};
constexpr MenuItem kDisplayPageItems[] = {m.barDisplay, m.displayGroupOut, m.displayGroupIn};
constexpr MenuItem kDisplayGroupItems[] = {m.barDisplay, qualified(v.outQuality, 1), qualified(v.outLimit, 1)};
constexpr MenuItem kOutputGroupItems[] = {v.modes.actual, qualified(v.outQuality, 1), qualified(v.outLimit, 1),
                                          build::member(m.shortCollection, "alarm_sum")};
// The channel (first) only where the block shows it on its pages.
constexpr MenuItem kInputGroupItems[] = {qualified(v.channel, 1), qualified(v.simulationEnabled, 1)};
constexpr MenuItem kTabItems[] = {v.header.staticRevision, v.channel,     v.outUnit,     v.outUnitText,
                                  v.filterTime,     m.batchTab,    m.pvRangeTab,  m.outScaleTab,
                                  m.limitsTab,      m.fsafeTab,    m.interfaceTab};
constexpr MenuItem kBatchItems[] = {v.batch.id, v.batch.unit, v.batch.operation, v.batch.phase};
constexpr MenuItem kPvRangeItems[] = {v.pvLower, v.pvUpper};
constexpr MenuItem kOutScaleItems[] = {v.outLower, v.outUpper};
constexpr MenuItem kFailSafeItems[] = {v.fsafeType, v.fsafeValue};
constexpr MenuItem kLimitItems[] = {v.limits[LoLo], v.limits[Lo], v.limits[Hi], v.limits[HiHi], v.alarmHysteresis};
constexpr MenuItem kInterfaceItems[] = {v.decimalPoint};

// A menu: its role, its label (null: the block's name), its help (null:
// none), where its access lies (null: the offline access before the label)
// and its items by role.
struct Page {
    int32_t id;
    const char* label;
    const char* help;
    build::MenuAccess AnalogInput::*access;
    std::span<const MenuItem> items;
};

constexpr build::MenuAccess AnalogInput::*kOnlinePages = &AnalogInput::onlinePagesAccess;
constexpr build::MenuAccess AnalogInput::*kAlarmPages = &AnalogInput::alarmPagesAccess;

constexpr Page kPageRows[] = {
    {m.valueDisplay, nullptr, kOutputValueHelp, nullptr, kValueDisplayItems},
    {m.barDisplay, kOutputValueLabel, kOutputValueHelp, nullptr, kBarDisplayItems},
    {m.diagnosisPage, nullptr, nullptr, kOnlinePages, kDiagnosisItems},
    {m.alarmWindow, nullptr, nullptr, kAlarmPages, kAlarmWindowItems},
    {m.alarmPages[HiHi], kLimitLabels[HiHi], nullptr, kAlarmPages, kAlarmItems[HiHi]},
    {m.alarmPages[Hi], kLimitLabels[Hi], nullptr, kAlarmPages, kAlarmItems[Hi]},
    {m.alarmPages[Lo], kLimitLabels[Lo], nullptr, kAlarmPages, kAlarmItems[Lo]},
    {m.alarmPages[LoLo], kLimitLabels[LoLo], nullptr, kAlarmPages, kAlarmItems[LoLo]},
    {m.alarmSumPage, kAlarmSummaryLabel, nullptr, kAlarmPages, kAlarmSumItems},
    {m.displayPage, nullptr, nullptr, nullptr, kDisplayPageItems},
    {m.displayGroup, nullptr, nullptr, nullptr, kDisplayGroupItems},
    {m.displayGroupOut, profile::kOutputGroupLabel, nullptr, nullptr, kOutputGroupItems},
    {m.displayGroupIn, profile::kInputGroupLabel, nullptr, nullptr, kInputGroupItems},
    {m.tab, nullptr, nullptr, nullptr, kTabItems},
    {m.batchTab, profile::kBatchPageLabel, nullptr, nullptr, kBatchItems},
    {m.pvRangeTab,
     "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
     "|es|Escala v. medidos"_t,
     nullptr, nullptr, kPvRangeItems},
    {m.outScaleTab,
     "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
     "|es|Escala de salida",
     nullptr, nullptr, kOutScaleItems},
    {m.fsafeTab, kFailSafeModeLabel, nullptr, nullptr, kFailSafeItems},
    {m.limitsTab, profile::kLimitsPageLabel, nullptr, nullptr, kLimitItems},
    {m.interfaceTab,
     "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
     "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"_t,
     nullptr, nullptr, kInterfaceItems},
};

}  // namespace

const std::array<int32_t, 20> kPages = rolesOf(kPageRows, &Page::id);

// The access where the row puts it, the label, the help, a new item list
// with the block's objects of the row's items (the channel only where the
// block shows it), then the access after the items where the row puts it.
CDDObject* page(const AnalogInput& block, AttributeCalculation& self, int context, CDDObject* object) {
    const Page& row = build::templateRow(kPageRows, roleOf(block, build::idOf(object)));
    const build::MenuAccess access = row.access ? block.*row.access : build::accessBeforeLabel(ddAccessOffline);
    build::Menu menu(self, context, object);
    build::putAccess(menu, access, kBeforeLabel);
    menu.label(row.label ? row.label : block.blockLabel);
    if (row.help) menu.help(row.help);
    menu.items({});
    for (const MenuItem& item : row.items)
        if (item.id != v.channel || block.channelOnPages)
            menu.item({twin(block, item.id), item.qualification, item.member});
    build::putAccess(menu, access, kAfterItems);
    return menu.done();
}

}  // namespace analog_input
