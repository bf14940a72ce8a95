// The item lists that a page of the offline service matrix shares with its
// online twin: the same variables and members, in the same order, with the
// same qualifications; and the pages whose twins take the same steps, each
// written once for both matrices. A page's access and its sub-pages are its
// own.
#pragma once

#include "blocks/totalizer/totalizer.h"
#include "menus/page_items.h"

namespace menus {

// The version information: sensor, amplifier and I/O module.
inline constexpr build::MenuItem kSensorVersionItems[] = {par("std_Service_V6H0"), par("std_Service_V6H1"),
                                                          par("std_phys_hw_rev_sensor", 1)};
inline constexpr build::MenuItem kSensorVersionServiceItems[] = {par("std_phys_hw_ident_sensor", 1),
                                                                 par("std_phys_prod_num_sensor", 1)};
inline constexpr build::MenuItem kSensorItems[] = {par("std_Service_V6H0", 1), par("std_Service_V6H1", 1)};
inline constexpr build::MenuItem kSensorServiceItems[] = {
    par("std_phys_hw_rev_sensor", 1), par("std_phys_hw_ident_sensor", 1), par("std_phys_prod_num_sensor", 1)};
inline constexpr build::MenuItem kAmplifierHardwareItems[] = {par("std_Service_V7H0", 1),
                                                              par("std_phys_hw_ident_amp", 1)};
inline constexpr build::MenuItem kAmplifierSoftwareItems[] = {par("std_phys_sw_ident_amp", 1),
                                                              par("std_phys_prod_num_amp", 1)};
inline constexpr build::MenuItem kIoModuleItems[] = {par("std_Service_V8H1", 1), par("std_phys_hw_ident_io", 1),
                                                     par("std_phys_io_type", 1), par("std_Service_V8H3", 1)};
inline constexpr build::MenuItem kIoModuleServiceItems[] = {par("std_phys_sw_ident_io", 1),
                                                            par("std_phys_prod_num_io", 1)};
inline constexpr build::MenuItem kAmpVersionServiceItems[] = {
    par("std_Service_V7H0", 1),      par("std_phys_hw_ident_amp", 1), par("std_Service_V7H2", 1),
    par("std_phys_sw_ident_amp", 1), par("std_phys_prod_num_amp", 1), par("std_phys_io_type", 1),
    par("std_Service_V8H1", 1),      par("std_phys_hw_ident_io", 1),  par("std_Service_V8H3", 1),
    par("std_phys_sw_ident_io", 1),  par("std_phys_prod_num_io", 1),
};
inline constexpr build::MenuItem kAmpVersionItems[] = {par("std_Service_V7H2", 1), par("std_phys_io_type", 1),
                                                       par("std_Service_V8H3", 1)};

// The process parameters: low-flow cut-off, empty-pipe detection, pressure
// correction and the reference parameters of the corrected volume.
inline constexpr build::MenuItem kProcessConfigurationItems[] = {
    par("std_DevMat_V3H0"), par("std_DevMat_V3H2"), par("std_DevMat_V3H3"), par("std_DevMat_V3H3_VH_K10_30")};
inline constexpr build::MenuItem kEmptyPipeItems[] = {
    par("std_trans1_empty_pipe_detection"), par("std_DevMat_V3H5_VH_K10_30"), par("std_DevMat_V3H6_VH_K10_30"),
    par("std_trans1_epd_response_time")};
inline constexpr build::MenuItem kPressureCorrectionItems[] = {par("dummy_pressure_mode"), par("dummy_pressure")};
inline constexpr build::MenuItem kReferenceParameterItems[] = {
    oid::trans1_corr_vol_calc_mode, oid::trans1_exp_coeff_lin, oid::trans1_exp_coeff_quad, oid::trans1_ref_temperature,
    oid::trans1_fix_ref_density};

// The sensor data: flow coefficients, temperature limits and the original
// density coefficients.
inline constexpr build::MenuItem kFlowCoefficientItems[] = {
    oid::trans1_flow_coef_temp_KM, oid::trans1_flow_coef_temp_KM2, oid::trans1_flow_coef_temp_KT,
    oid::trans1_flow_coef_cal_temp_KD1, oid::trans1_flow_coef_cal_temp_KD2};
inline constexpr build::MenuItem kAdditionalCoefficientItems[] = {
    oid::trans1_meas_tube_temp_min, oid::trans1_meas_tube_temp_max, oid::trans1_carrier_temp_min,
    oid::trans1_carrier_temp_max,   oid::trans1_dens_coef_C0_ori,   oid::trans1_dens_coef_C1_ori,
    oid::trans1_dens_coef_C2_ori,   oid::trans1_dens_coef_C3_ori,   oid::trans1_dens_coef_C4_ori,
    oid::trans1_dens_coef_C5_ori,
};

// The supervision: its configuration, and what service access adds.
inline constexpr build::MenuItem kSupervisionServiceItems[] = {oid::phys_troubleshooting, par("std_Operating_hours")};
inline constexpr build::MenuItem kSupervisionConfigurationItems[] = {par("std_Service_V0H3")};

// The system units: those a Korvant 10 shows on one page, and the
// configuration and additional settings.
inline constexpr build::MenuItem kSystemUnits[] = {
    oid::trans1_mass_flow_units,   par("std_DevMat_V1H1"), oid::trans1_density_units,
    oid::trans1_temperature_units, par("std_DevMat_V1H4"), par("dummy_pressure_unit"),
};
inline constexpr build::MenuItem kUnitConfigurationItems[] = {par("std_DevMat_V1H0"), par("std_DevMat_V1H1"),
                                                              oid::trans1_unit_corr_vol_flow};
inline constexpr build::MenuItem kAdditionalUnitItems[] = {oid::trans1_density_units, par("trans1_unit_ref_density"),
                                                           oid::trans1_temperature_units, par("std_DevMat_V1H4"),
                                                           par("dummy_pressure_unit")};

// The display control: operation, test display, user interface, and the
// basic settings by model variant.
inline constexpr build::MenuItem kKorvant10AccessItems[] = {par("std_DevMat_V2H0"), par("std_DevMat_V2H1"),
                                                            par("std_DevMat_V2H2")};
inline constexpr build::MenuItem kKorvant30DisplayItems[] = {par("std_Disp_V3H1"), par("std_Disp_contrast")};
inline constexpr build::MenuItem kDisplayOperationItems[] = {par("std_Disp_V3H0"), oid::local_access_code,
                                                             oid::local_define_private_code, par("std_DevMat_V2H2")};
inline constexpr build::MenuItem kDisplayTestItems[] = {par("std_Test_Anzeige")};
inline constexpr build::MenuItem kUserInterfaceItems[] = {
    par("std_trans_hmi_assign_line"),
    par("std_Zuordnung_Zeile2"),
    par("std_Disp_V4H2"),
    oid::phys_hmi_100pc_value,
    oid::phys_hmi_100pc_value_for_massflow,
    par("std_Disp_V3H1"),
    par("std_Test_Anzeige"),
    par("std_Disp_contrast"),
};

// The display lines, each a row of members by column (assignment, 100 %
// value, format, display mode); the main line has plain 100 % values.
inline constexpr build::MenuItem kMainLineItems[] = {par("std_Disp_V4H0"), oid::phys_hmi_100pc_value,
                                                     oid::phys_hmi_100pc_value_for_massflow, par("std_Disp_V4H2")};
inline constexpr build::MenuItem kMainLineMultiplexItems[] = {par("std_Disp_V5H0"), oid::phys_hmi_mult_100pc_value,
                                                              par("std_Disp_V5H2")};
inline constexpr build::MenuItem kAddLineItems[] = {par("std_Disp_V6H0"), par("std_Disp_V6H1"), par("std_Disp_V6H2"),
                                                    par("std_Disp_V6H3")};
inline constexpr build::MenuItem kAddLineMultiplexItems[] = {par("std_Disp_V7H0"), par("std_Disp_V7H1"),
                                                             par("std_Disp_V7H2"), par("std_Disp_V7H3")};
inline constexpr build::MenuItem kInfoLineItems[] = {par("std_Disp_V8H0"), par("std_Disp_V8H1"), par("std_Disp_V8H2"),
                                                     par("std_Disp_V8H3")};
inline constexpr build::MenuItem kInfoLineMultiplexItems[] = {par("std_Disp_V9H0"), par("std_Disp_V9H1"),
                                                              par("std_Disp_V9H2"), par("std_Disp_V9H3")};

// A totalizer on the totalizer pages: the totalizer, its overflow count, and
// the members of its set switch, preset value and mode.
struct TotalizerItems {
    const totalizer::Totalizer& totalizer;
    int32_t overflow;
    const char* setMember;
    const char* presetMember;
    const char* modeMember;
};
inline constexpr TotalizerItems kTotalizer1Items = {totalizer::kTotalizer1, oid::TOT1_overflow, "std_func2_TOT_set_tot",
                                                    "std_func2_TOT_preset_tot", "std_func2_TOT_mode_tot"};
inline constexpr TotalizerItems kTotalizer2Items = {totalizer::kTotalizer2, oid::TOT2_overflow, "std_func3_TOT_set_tot",
                                                    "std_func3_TOT_preset_tot", "std_func3_TOT_mode_tot"};
inline constexpr TotalizerItems kTotalizer3Items = {totalizer::kTotalizer3, oid::TOT3_overflow, "std_func4_TOT_set_tot",
                                                    "std_func4_TOT_preset_tot", "std_func4_TOT_mode_tot"};

// A totalizer page of one matrix: its identifier, label and totalizer.
struct TotalizerPage {
    int32_t id;
    const char* label;
    const TotalizerItems& totalizer;
};

// --- The pages that take the same steps online and offline ---------------------------

// The main values: the corrected volume flow and the reference density only
// on a Korvant 30, each after a read of its own.
template <enumDDAccessType Access>
CDDObject* mainValuesPage(AttributeCalculation& self, int context, CDDObject* object) {
    MatrixPage<Access> m(self, context, object, "Main values  |de|Hauptwerte");
    m.item(oid::trans1_mass_flow_value).item(oid::trans1_volume_flow_value);
    if (m.holds(kKorvant30)) m.item(oid::trans1_corr_vol_flow_value);
    m.item(oid::trans1_density);
    if (m.holds(kKorvant30)) m.item(oid::trans1_ref_density_value);
    m.item(oid::trans1_temperature_value);
    return m.done();
}

// The basic settings of the local display: the language, then in two
// separate tests, each reading the model variant, the access items of a
// Korvant 10 (although only a Korvant 30's tree lists the page) and the
// display damping and contrast of a Korvant 30.
template <enumDDAccessType Access>
CDDObject* basicSettingsPage(AttributeCalculation& self, int context, CDDObject* object) {
    MatrixPage<Access> m(self, context, object, "Basic config  |de|Grundeinstellungen");
    m.item(par("std_Disp_V3H0"));
    if (m.holds(kKorvant10)) m.append(kKorvant10AccessItems);
    if (m.holds(kKorvant30)) m.append(kKorvant30DisplayItems);
    return m.done();
}

// The builder of every totalizer page of `Pages`: the total, its overflow
// count and its channel copy; the unit only while a channel is selected
// (one read, after the channel copy); then the members of the totalizer's
// set selection, preset value and mode.
template <const auto& Pages, enumDDAccessType Access>
CDDObject* totalizerPageOf(AttributeCalculation& self, int context, CDDObject* object) {
    const TotalizerPage& row = build::rowOf(Pages, build::idOf(object));
    const TotalizerItems& i = row.totalizer;
    const totalizer::Totalizer& t = i.totalizer;
    MatrixPage<Access> m(self, context, object, row.label);
    m.item(t.variables.totalValue).item(i.overflow).item(t.outside.channelCopy);
    if (m.holds(conditions::ne(t.outside.channelCopy, 0))) m.item(t.variables.unit);
    m.item(par(i.setMember)).item(par(i.presetMember)).item(par(i.modeMember));
    return m.done();
}

// The PROFIBUS DP settings and information.
inline constexpr build::MenuItem kDpConfigurationItems[] = {par("std_DevMat_VAH0"), par("std_DevMat_V7H0"),
                                                            par("std_DevMat_V6H0")};
inline constexpr build::MenuItem kDpInformationItems[] = {par("std_DevMat_V7H1"), par("std_DevMat_V7H2"),
                                                          par("std_DevMat_V7H3"), par("std_DevMat_V7H4")};

}  // namespace menus
