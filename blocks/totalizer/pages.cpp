// The pages, groups, windows, dialogs and tabs of the totalizer block. Every
// menu is fixed: no value of the device changes its label, access or items.
// Eight of them carry the block's name as their label, the four alarm-record
// pages the label of their limit.
#include "blocks/totalizer/texts.h"

#include <array>

namespace totalizer {
namespace {

using build::MenuItem;
using build::qualified;

constexpr int32_t kOnline = 0;
constexpr int32_t kOffline = 1;

constexpr MenuItem kOutDisplayItems[] = {oid::func2_TOT_total_value};
constexpr MenuItem kDiagnosisItems[] = {
    oid::func2_TOT_blk_object,       oid::func2_TOT_blk_parent_class, oid::func2_TOT_blk_class,
    oid::func2_TOT_blk_dd_reference, oid::func2_TOT_blk_dd_rev,       oid::func2_TOT_blk_profile,
    oid::func2_TOT_blk_profile_rev,  oid::func2_TOT_st_rev,           oid::func2_TOT_actual_mode,
};
constexpr MenuItem kAlarmWindowItems[] = {
    oid::Page_alarm_overview_func2, oid::Page_alarm_sum_func2,    oid::Page_alarm_hi_hi_alm_func2,
    oid::Page_alarm_hi_alm_func2,   oid::Page_alarm_lo_alm_func2, oid::Page_alarm_lo_lo_alm_func2,
};
// A record's page: all of the record but its time stamp, with the limit
// before the value.
constexpr MenuItem kHiHiAlarmItems[] = {
    oid::func2_TOT_hi_hi_alm_unacknowledged, oid::func2_TOT_hi_hi_alm_state, oid::func2_TOT_hi_hi_alm_subcode,
    qualified(oid::func2_TOT_hi_hi_lim, 1), oid::func2_TOT_hi_hi_alm_value,
};
constexpr MenuItem kHiAlarmItems[] = {
    oid::func2_TOT_hi_alm_unacknowledged, oid::func2_TOT_hi_alm_state, oid::func2_TOT_hi_alm_subcode,
    qualified(oid::func2_TOT_hi_lim, 1), oid::func2_TOT_hi_alm_value,
};
constexpr MenuItem kLoAlarmItems[] = {
    oid::func2_TOT_lo_alm_unacknowledged, oid::func2_TOT_lo_alm_state, oid::func2_TOT_lo_alm_subcode,
    qualified(oid::func2_TOT_lo_lim, 1), oid::func2_TOT_lo_alm_value,
};
constexpr MenuItem kLoLoAlarmItems[] = {
    oid::func2_TOT_lo_lo_alm_unacknowledged, oid::func2_TOT_lo_lo_alm_state, oid::func2_TOT_lo_lo_alm_subcode,
    qualified(oid::func2_TOT_lo_lo_lim, 1), oid::func2_TOT_lo_lo_alm_value,
};
constexpr MenuItem kAlarmSumItems[] = {
    oid::func2_TOT_current_state_alarm_sum, oid::func2_TOT_unacknowledged_state_alarm_sum,
    oid::func2_TOT_unreported_state_alarm_sum, oid::func2_TOT_disabled_state_alarm_sum,
};
// The preset value is the only variable without qualification.
constexpr MenuItem kResetItems[] = {
    qualified(oid::func2_TOT_total_value, 1),
    oid::func2_TOT_preset_tot,
    qualified(oid::func2_TOT_total_status_quality, 1),
    qualified(oid::func2_TOT_total_status_limit, 1),
    qualified(oid::func2_TOT_mode_tot, 1),
    qualified(oid::func2_TOT_channel, 1),
    oid::func2_reset_totalizer,
    oid::func2_preset_totalizer,
};
constexpr MenuItem kDisplayItems[] = {oid::Val_display_func2, oid::Group_display_func2_out,
                                      oid::Group_display_func2_in};
constexpr MenuItem kDisplayGroupItems[] = {
    oid::Val_display_func2,
    qualified(oid::func2_TOT_total_status_quality, 1),
    qualified(oid::func2_TOT_total_status_limit, 1),
};
constexpr MenuItem kOutputGroupItems[] = {
    oid::func2_TOT_actual_mode,
    qualified(oid::func2_TOT_total_status_quality, 1),
    qualified(oid::func2_TOT_total_status_limit, 1),
    build::member(oid::func2_short, "alarm_sum"),
};
constexpr MenuItem kInputGroupItems[] = {qualified(oid::func2_TOT_channel, 1)};
constexpr MenuItem kSimulationItems[] = {
    oid::func2_TOT_target_mode, oid::func2_TOT_actual_mode, oid::func2_TOT_total_value,
    oid::func2_TOT_total_status_quality, oid::func2_TOT_total_status_limit,
};
constexpr MenuItem kSimulationPageItems[] = {oid::func2_TOT_target_mode, oid::func2_TOT_actual_mode,
                                             oid::Group_simulate_output_func2};
constexpr MenuItem kSimulationGroupItems[] = {oid::func2_TOT_total_value, oid::func2_TOT_total_status_quality,
                                              oid::func2_TOT_total_status_limit};
// The parameter tab shows the channel copy, the reset page and the input
// group the block's channel.
constexpr MenuItem kTabItems[] = {
    oid::func2_TOT_st_rev,     oid::func2_TOT_channel_new, oid::func2_TOT_unit_tot,
    oid::func2_TOT_mode_tot,   oid::func2_TOT_preset_tot,  oid::func2_TOT_fail_tot,
    oid::Tab_s_func2_tot_batch_info, oid::Tab_s_func2_tot_limits,
};
constexpr MenuItem kBatchItems[] = {oid::func2_TOT_batch_id, oid::func2_TOT_batch_unit,
                                    oid::func2_TOT_batch_operation, oid::func2_TOT_batch_phase};
constexpr MenuItem kLimitItems[] = {oid::func2_TOT_lo_lo_lim, oid::func2_TOT_lo_lim, oid::func2_TOT_hi_lim,
                                    oid::func2_TOT_hi_hi_lim, oid::func2_TOT_alarm_hys};
constexpr MenuItem kTotalizerSimulationItems[] = {oid::Page_simulation_output_func2_TOT};
constexpr MenuItem kTotalizerSimulationPageItems[] = {oid::func2_TOT_target_mode, oid::func2_TOT_actual_mode,
                                                      oid::Group_simulate_output_func2_TOT};

constexpr const char* kTotalizerSimulation =
    "Simulation (Totalizer)  |de|Simulation (Zählwerk)  |fr|Simulation (Compteur)  "
    "|it|Simulazione (contatore)  |es|Simulación (Totalizador)"_t;

// A page: its role, its label (null: the instance's block label), its
// access and its items by role.
struct Page {
    int32_t id;
    const char* label;
    int32_t access;
    std::span<const MenuItem> items;
};

constexpr Page kPages[] = {
    {oid::Val_func2_out_display, nullptr, kOffline, kOutDisplayItems},
    {oid::Page_diagnosis_func2, nullptr, kOnline, kDiagnosisItems},
    {oid::OnlineWindow_S_alarm_func2, nullptr, kOnline, kAlarmWindowItems},
    {oid::Page_alarm_hi_hi_alm_func2, kHiHiLimLabel, kOnline, kHiHiAlarmItems},
    {oid::Page_alarm_hi_alm_func2, kHiLimLabel, kOnline, kHiAlarmItems},
    {oid::Page_alarm_lo_alm_func2, kLoLimLabel, kOnline, kLoAlarmItems},
    {oid::Page_alarm_lo_lo_alm_func2, kLoLoLimLabel, kOnline, kLoLoAlarmItems},
    {oid::Page_alarm_sum_func2, kAlarmSummary, kOnline, kAlarmSumItems},
    {oid::Page_reset_func2, nullptr, kOnline, kResetItems},
    {oid::Page_display_func2, nullptr, kOffline, kDisplayItems},
    {oid::Group_display_func2, nullptr, kOffline, kDisplayGroupItems},
    {oid::Val_display_func2,
     "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador"_t,
     kOffline, kOutDisplayItems},
    {oid::Group_display_func2_out, "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida", kOffline,
     kOutputGroupItems},
    {oid::Group_display_func2_in, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"_t, kOffline,
     kInputGroupItems},
    {oid::OnlineDialog_simulation_func2, nullptr, kOnline, kSimulationItems},
    {oid::Page_simulation_output_func2,
     "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
     "|es|Simulación (salida)"_t,
     kOffline, kSimulationPageItems},
    {oid::Group_simulate_output_func2, kOutputValue, kOffline, kSimulationGroupItems},
    {oid::Tab_s_func2, nullptr, kOffline, kTabItems},
    {oid::Tab_s_func2_tot_batch_info,
     "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  "
     "|es|Información batch"_t,
     kOffline, kBatchItems},
    {oid::Tab_s_func2_tot_limits,
     "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  "
     "|es|Límites de salida"_t,
     kOffline, kLimitItems},
    {oid::OnlineDialog_simulation_func2_TOT, kTotalizerSimulation, kOffline, kTotalizerSimulationItems},
    {oid::Page_simulation_output_func2_TOT, kTotalizerSimulation, kOffline, kTotalizerSimulationPageItems},
    {oid::Group_simulate_output_func2_TOT, kOutputValue, kOffline, kSimulationGroupItems},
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
        row.access == kOffline ? f.totalizer.offlineAccessAt : f.totalizer.onlineAccessAt, row.access};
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
