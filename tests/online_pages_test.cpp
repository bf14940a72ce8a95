// The online parameter pages: every page filled in every state of the
// controlling variables without a leak, the pages whose items follow the
// model variant, the ident number, the access status, a totalizer's channel
// or the density adjustment mode with the reads that cost, the library calls
// of plain and member items and the place of the access, and a host that
// gives no value, no collection or no member.
#include "tests/online_pages_support.h"
#if !defined(_WIN32)
#include "tests/support/shell.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

using onlinetest::Filled;
using onlinetest::OnlinePagesFixture;
using onlinetest::State;
using onlinetest::shortReads;
using onlinetest::operator+;
using testsupport::LeakGuard;
using ItemList = std::vector<std::string>;

class OnlinePagesTest : public OnlinePagesFixture {};

// The pages whose items follow current values.
const std::set<int32_t> kChoosingPages = {
    oid::Tab_s_TV_Std_Matrix_ONLINE,
    oid::Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode,
    oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE,
    oid::Tab_s_TV_SM_Conf_Display_Add_line_ONLINE,
    oid::Tab_s_TV_SM_Conf_Display_Main_line_ONLINE,
    oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE,
    oid::Tab_s_TV_SM_Conf_Supervision_ONLINE,
    oid::Tab_s_output_ONLINE,
    oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE,
    oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker_ONLINE,
    oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor_ONLINE,
    oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values_ONLINE,
    oid::Tab_s_TV_SM_Conf_Amp_Version_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler_ONLINE,
    oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen_ONLINE,
    oid::Tab_s_TV_SM_Conf_Sensor_Version_ONLINE,
    oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb_ONLINE,
};

// --- The whole subsystem --------------------------------------------------------------

// Every page in every state: finished, access 0 set once, every item naming
// an object, member items with their member's texts; pages that choose read
// at most five values, the others none; nothing leaks.
TEST_F(OnlinePagesTest, FillsEveryPageInEveryStateWithoutALeak) {
    // Every value of every controlling variable.
    const std::vector<State> states = {{4, 1, 0, 0, 0}, {8, 1, 2, 273, 2}, {8, 0, 1, 0, 1}, {5, 0, 2, 273, 0}};
    for (int32_t id : onlinetest::pages()) EXPECT_EQ(ddKindMenu, module->definition(id).getKind()) << nameOf(id);
    EXPECT_EQ(130u, onlinetest::pages().size());
    set(states.front());                                     // the host's values exist before the guard counts
    std::map<int32_t, std::vector<std::string>> fixedItems;  // of the pages that read nothing
    LeakGuard guard;
    for (const State& state : states) {
        SCOPED_TRACE(state.text());
        set(state);
        for (int32_t id : onlinetest::pages()) {
            SCOPED_TRACE(nameOf(id));
            Filled page = filled(id);
            EXPECT_TRUE(page.has(R"("attributesAvailable":true,"label":")")) << page.json;
            EXPECT_TRUE(page.has(R"(,"access":0,"items":[)")) << page.json;
            int memberItems = 0;
            for (const std::string& item : page.items) {
                EXPECT_FALSE(item.starts_with(R"({"item":"")")) << item;
                memberItems += item.find("\"description\"") != std::string::npos;
            }
            EXPECT_EQ(2 * memberItems, requested("getCollection"));
            EXPECT_EQ(memberItems, requested("getCollectionMember"));
            EXPECT_LE(memberItems, 11);
            EXPECT_LE(page.items.size(), 25u);
            size_t reads = page.readNames().size();
            EXPECT_EQ(kChoosingPages.count(id) != 0, reads > 0) << shortReads(page);
            if (!kChoosingPages.count(id)) {
                auto [fixed, first] = fixedItems.try_emplace(id, page.items);
                EXPECT_EQ(fixed->second, page.items);
            }
            EXPECT_LE(reads, 5u);
            EXPECT_EQ(0, requested("getBlock"));
        }
    }
    EXPECT_TRUE(host->log().messages().empty());
}

// --- Pages that follow current values ---------------------------------------------------

const ItemList kKorvant30Groups = {"Tab_s_TV_SM_Conf_Measured_var_ONLINE", "Tab_s_TV_SM_Conf_Display_ONLINE",
                                "Tab_s_TV_SM_Conf_Basic_function_ONLINE", "Tab_s_TV_SM_Conf_Supervision_ONLINE"};
const ItemList kSideBySide = {
    "Tab_s_TV_SM_Process_values_Measured_variables_Measure_values_ONLINE",
    "Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE",
    "Tab_s_TV_SM_Conf_Display_Control_Betrieb_ONLINE",
    "Tab_s_TV_SM_Conf_Display_Control_Anzeige_ONLINE",
    "Tab_s_TV_SM_Conf_Basic_function_Summenzaehler_ONLINE",
    "Tab_s_TV_SM_Conf_Basic_function_Kommunikation_ONLINE",
    "Tab_s_TV_SM_Conf_Basic_function_Prozessparameter_ONLINE",
    "Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE",
    "Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE",
    "Tab_s_TV_SM_Conf_Supervision_ONLINE",
    "Tab_s_TV_SM_Conf_Simulat_System_ONLINE",
    "Tab_s_TV_SM_Conf_Sensor_Version_ONLINE",
    "Tab_s_TV_SM_Conf_Amp_Version_ONLINE",
};
const ItemList kService = {"Tab_s_TV_SM_Conf_Service_Analyse_ONLINE"};
const ItemList kSensorParameters = {
    "trans1_k_factor",
    "trans1_zero_point_adjust",
    "trans1_zero_point_tv",
    "@std_DevMat_V9H3",
    "trans1_flow_coef_temp_KM/1",
    "trans1_flow_coef_temp_KM2/1",
    "trans1_flow_coef_temp_KT/1",
    "trans1_flow_coef_cal_temp_KD1/1",
    "trans1_flow_coef_cal_temp_KD2/1",
    "trans1_dens_coef_C0",
    "trans1_dens_coef_C1",
    "trans1_dens_coef_C2",
    "trans1_dens_coef_C3",
    "trans1_dens_coef_C4",
    "trans1_dens_coef_C5",
    "trans1_meas_tube_temp_min",
    "trans1_meas_tube_temp_max",
    "trans1_carrier_temp_min",
    "trans1_carrier_temp_max",
    "trans1_dens_coef_C0_ori",
    "trans1_dens_coef_C1_ori",
    "trans1_dens_coef_C2_ori",
    "trans1_dens_coef_C3_ori",
    "trans1_dens_coef_C4_ori",
    "trans1_dens_coef_C5_ori",
};
const ItemList kSensorPages = {"Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE",
                            "Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE",
                            "Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE",
                            "Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE"};
const ItemList kSystemParameters = {"@std_DevMat_V8H0", "trans1_measurement_mode", "@std_DevMat_V8H3", "@std_DevMat_V8H1",
                                 "trans1_density_damping"};
const ItemList kSystemUnits = {"trans1_mass_flow_units",   "@std_DevMat_V1H1", "trans1_density_units",
                            "trans1_temperature_units", "@std_DevMat_V1H4", "@dummy_pressure_unit"};
const ItemList kSupervision = {"@std_phys_actual_error_code", "@std_phys_prev_sys_cond", "@std_Service_V0H3",
                            "trans1_system_reset", "phys_factory_reset"};
const ItemList kSupervisionService = {"phys_troubleshooting", "@std_Operating_hours"};
const ItemList kSupervisionPages = {"Tab_s_TV_SM_Conf_Supervision_System_ONLINE",
                                 "Tab_s_TV_SM_Conf_Supervision_Version_Info_ONLINE"};
const ItemList kDpFirst = {"Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE",
                        "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE"};
const ItemList kDpTotalizers = {"Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE",
                             "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE"};
const ItemList kDpLast = {"Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE",
                       "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information_ONLINE"};
const ItemList kAmpVersionService = {
    "@std_Service_V7H0/1",      "@std_phys_hw_ident_amp/1", "@std_Service_V7H2/1",     "@std_phys_sw_ident_amp/1",
    "@std_phys_prod_num_amp/1", "@std_phys_io_type/1",      "@std_Service_V8H1/1",     "@std_phys_hw_ident_io/1",
    "@std_Service_V8H3/1",      "@std_phys_sw_ident_io/1",  "@std_phys_prod_num_io/1",
};
const ItemList kAdjustmentDensity = {"trans1_density/1", "trans1_density_ref_upper_range_value/1",
                                  "trans1_density_ref_lower_range_value/1", "@trans1_mode_dens_adjust"};
const ItemList kAdjustmentEnd = {"trans1_density_adjust_assign", "trans1_restore_origin"};
const ItemList kFirstFluid = {"trans1_density_ref_value", "trans1_service_testpoint_assign"};
const ItemList kSecondFluid = {"trans1_density_ref_2_value", "trans1_service_testpoint_2_assign"};
const ItemList kLowFlowCutoff = {"@std_DevMat_V3H0", "@std_DevMat_V3H2", "@std_DevMat_V3H3"};
const ItemList kKorvant10Process = {
    "@std_trans1_empty_pipe_detection",
    "@std_DevMat_V3H5_VH_K10_30",
    "@std_DevMat_V3H6_VH_K10_30",
    "@std_trans1_epd_response_time",
    "local_trans1_zero_point_adjust",
    "trans1_density_ref_value",
    "trans1_service_testpoint_assign",
    "trans1_density_adjust_assign",
    "trans1_restore_origin",
    "@dummy_pressure_mode",
    "@dummy_pressure",
};
const ItemList kSupervisionOperation = {"@std_phys_actual_error_code", "@std_phys_prev_sys_cond",
                                     "trans1_simulation_measurand", "trans1_value_simulation_measurand",
                                     "trans1_simu_fail_safemode",   "trans1_system_reset",
                                     "phys_factory_reset"};
// The output tab under the manufacturer's ident number: on a Korvant 30
// every block's tab, on a Korvant 10 those of its blocks.
const ItemList kKorvant30Outputs = {"Tab_s_func5_ONLINE",  "Tab_s_func12_ONLINE", "Tab_s_func13_ONLINE",
                                   "Tab_s_func14_ONLINE", "Tab_s_func15_ONLINE", "Tab_s_func6_ONLINE",
                                   "Tab_s_func2_ONLINE",  "Tab_s_func3_ONLINE",  "Tab_s_func4_ONLINE"};
const ItemList kKorvant10Outputs = {"Tab_s_func5_ONLINE", "Tab_s_func12_ONLINE", "Tab_s_func14_ONLINE",
                                   "Tab_s_func6_ONLINE", "Tab_s_func2_ONLINE"};

struct ChoiceCase {
    int32_t id;
    State state;
    ItemList items;
    const char* reads;  // m phys_measid, i phys_ident_number, s trans1_status_access, d the mode, c2 a channel
};

// {measid, identNumber, status, channel, mode}
const ChoiceCase kChoices[] = {
    // The standard view: the group tabs of a Korvant 30, else the pages side by
    // side; the service tab with service access in either shape.
    {oid::Tab_s_TV_Std_Matrix_ONLINE, {8, 1, 2}, kKorvant30Groups + kService, "m s"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE, {8, 1, 1}, kKorvant30Groups, "m s"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE, {4, 1, 2}, kSideBySide + kService, "m s"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE, {4, 1, 0}, kSideBySide, "m s"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE, {5, 0, 2}, kSideBySide + kService, "m s"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode,
     {8, 0, 2},
     {"Tab_s_TV_SM_Conf_Measured_var_ONLINE", "Tab_s_TV_SM_Conf_Display_ONLINE",
      "Tab_s_TV_SM_Conf_Basic_function_ONLINE_Profile_Mode", "Tab_s_TV_SM_Conf_Supervision_ONLINE",
      "Tab_s_TV_SM_Conf_Service_Analyse_ONLINE"},
     "m s"},
    {oid::Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode, {4, 0, 1}, kSideBySide, "m s"},
    // The PROFIBUS DP group: totalizers 2 and 3 on a Korvant 30 under the
    // manufacturer's ident number, which is read only for a Korvant 30.
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE, {8, 1}, kDpFirst + kDpTotalizers + kDpLast, "m i"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE, {8, 0}, kDpFirst + kDpLast, "m i"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE, {4, 1}, kDpFirst + kDpLast, "m"},
    // Sensor data: the comparison with 8 is the else branch of the one with 4.
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE, {4, 1}, kSensorParameters, "m"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE, {8, 1}, kSensorPages, "m m"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE, {5, 1}, {}, "m m"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE,
     {8, 1},
     {"Tab_s_TV_SM_Conf_Basic_function_System_parameter_Einstellungen_ONLINE"},
     "m"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE, {4, 1}, kSystemParameters, "m"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE, {5, 1}, kSystemParameters, "m"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_ONLINE,
     {8, 1},
     {"Tab_s_TV_SM_Conf_Display_Add_line_Konfiguration_ONLINE", "Tab_s_TV_SM_Conf_Display_Add_line_Multiplex_ONLINE"},
     "m"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_ONLINE, {4, 1}, {"@std_Zuordnung_Zeile2"}, "m"},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_ONLINE, {5, 1}, {"@std_Zuordnung_Zeile2"}, "m"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_ONLINE,
     {8, 1},
     {"Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration_ONLINE", "Tab_s_TV_SM_Conf_Display_Main_line_Multiplex_ONLINE"},
     "m"},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_ONLINE,
     {4, 1},
     {"Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration_ONLINE"},
     "m"},
    // System units: two separate tests, so any other model variant has none.
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE, {4, 1}, kSystemUnits, "m m"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE,
     {8, 1},
     {"Tab_s_TV_SM_Conf_Measured_var_Sys_units_Einstellungen_ONLINE",
      "Tab_s_TV_SM_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE"},
     "m m"},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE, {5, 1}, {}, "m m"},
    // Supervision: the status is read only for a Korvant 10.
    {oid::Tab_s_TV_SM_Conf_Supervision_ONLINE, {4, 1, 2}, kSupervision + kSupervisionService, "m s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_ONLINE, {4, 1, 1}, kSupervision, "m s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_ONLINE, {8, 1, 2}, kSupervisionPages, "m"},
    {oid::Tab_s_TV_SM_Conf_Supervision_ONLINE, {5, 0, 2}, kSupervisionPages, "m"},
    // The output tab: three separate tests.
    {oid::Tab_s_output_ONLINE, {8, 1}, kKorvant30Outputs, "m m i i"},
    {oid::Tab_s_output_ONLINE, {4, 1}, kKorvant10Outputs, "m i m i"},
    {oid::Tab_s_output_ONLINE, {5, 1}, {"Tab_s_func5_ONLINE"}, "m m i"},
    {oid::Tab_s_output_ONLINE,
     {8, 0},
     {"Tab_s_func5_ONLINE", "Tab_s_func14_ONLINE", "Tab_s_func6_ONLINE", "Tab_s_func2_ONLINE"},
     "m m i i"},
    {oid::Tab_s_output_ONLINE,
     {4, 0},
     {"Tab_s_func5_ONLINE", "Tab_s_func14_ONLINE", "Tab_s_func6_ONLINE", "Tab_s_func2_ONLINE"},
     "m i m i"},
    // Version information: identification items with service access only.
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE,
     {8, 1, 2},
     {"@std_Service_V8H1/1", "@std_phys_hw_ident_io/1", "@std_phys_io_type/1", "@std_Service_V8H3/1",
      "@std_phys_sw_ident_io/1", "@std_phys_prod_num_io/1"},
     "s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE,
     {8, 1, 1},
     {"@std_Service_V8H1/1", "@std_phys_hw_ident_io/1", "@std_phys_io_type/1", "@std_Service_V8H3/1"},
     "s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker_ONLINE,
     {8, 1, 2},
     {"@std_Service_V7H0/1", "@std_phys_hw_ident_amp/1", "@std_Service_V7H2/1", "@std_phys_sw_ident_amp/1",
      "@std_phys_prod_num_amp/1", "@std_Service_V7H5/1"},
     "s s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker_ONLINE,
     {8, 1, 0},
     {"@std_Service_V7H2/1", "@std_Service_V7H5/1"},
     "s s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor_ONLINE,
     {8, 1, 2},
     {"@std_Service_V6H0/1", "@std_Service_V6H1/1", "@std_phys_hw_rev_sensor/1", "@std_phys_hw_ident_sensor/1",
      "@std_phys_prod_num_sensor/1", "@std_Service_V6H5/1"},
     "s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor_ONLINE,
     {8, 1, 1},
     {"@std_Service_V6H0/1", "@std_Service_V6H1/1", "@std_Service_V6H5/1"},
     "s"},
    {oid::Tab_s_TV_SM_Conf_Amp_Version_ONLINE, {4, 1, 2}, kAmpVersionService, "s"},
    {oid::Tab_s_TV_SM_Conf_Amp_Version_ONLINE,
     {4, 1, 1},
     {"@std_Service_V7H2/1", "@std_phys_io_type/1", "@std_Service_V8H3/1"},
     "s"},
    // Main values: the model variant read twice, whatever it is.
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values_ONLINE,
     {8, 1},
     {"trans1_mass_flow_value", "trans1_volume_flow_value", "trans1_corr_vol_flow_value", "trans1_density",
      "trans1_ref_density_value", "trans1_temperature_value"},
     "m m"},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values_ONLINE,
     {4, 1},
     {"trans1_mass_flow_value", "trans1_volume_flow_value", "trans1_density", "trans1_temperature_value"},
     "m m"},
    // The adjustment: the status compared with 2, then read again for 1; the
    // zero point qualified only while locked; the mode read twice, the second
    // fluid only for a mode the enumeration does not list.
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE,
     {8, 1, 2, 0, 0},
     ItemList{"trans1_zero_point_adjust", "trans1_zero_point_tv"} + kAdjustmentDensity + kAdjustmentEnd,
     "s d d"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE,
     {8, 1, 1, 0, 1},
     ItemList{"trans1_zero_point_adjust", "trans1_zero_point_tv"} + kAdjustmentDensity + kFirstFluid + kAdjustmentEnd,
     "s s d d"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE,
     {8, 1, 0, 0, 2},
     ItemList{"trans1_zero_point_adjust", "trans1_zero_point_tv/1"} + kAdjustmentDensity + kFirstFluid + kSecondFluid +
         kAdjustmentEnd,
     "s s d d"},
    // The totalizer pages: the unit while the own channel is not 0.
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE,
     {8, 1, 0, 0},
     {"func2_TOT_total_value", "TOT1_overflow", "func2_TOT_channel_new", "@std_func2_TOT_set_tot",
      "@std_func2_TOT_preset_tot", "@std_func2_TOT_mode_tot"},
     "c2"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE,
     {8, 1, 0, 273},
     {"func2_TOT_total_value", "TOT1_overflow", "func2_TOT_channel_new", "func2_TOT_unit_tot", "@std_func2_TOT_set_tot",
      "@std_func2_TOT_preset_tot", "@std_func2_TOT_mode_tot"},
     "c2"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE,
     {4, 0, 0, 277},
     {"func3_TOT_total_value", "TOT2_overflow", "func3_TOT_channel_new", "func3_TOT_unit_tot", "@std_func3_TOT_set_tot",
      "@std_func3_TOT_preset_tot", "@std_func3_TOT_mode_tot"},
     "c3"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE,
     {8, 1, 0, 0},
     {"func4_TOT_total_value", "TOT3_overflow", "func4_TOT_channel_new", "@std_func4_TOT_set_tot",
      "@std_func4_TOT_preset_tot", "@std_func4_TOT_mode_tot"},
     "c4"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler_ONLINE,
     {4, 1, 0, 398},
     {"func2_TOT_total_value", "TOT1_overflow", "func2_TOT_channel_new", "func2_TOT_unit_tot", "@std_func2_TOT_set_tot",
      "@std_func2_TOT_preset_tot", "@std_func2_TOT_mode_tot"},
     "c2"},
    // Process parameters of a Korvant 10.
    {oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter_ONLINE, {4, 1}, kLowFlowCutoff + kKorvant10Process, "m"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter_ONLINE, {8, 1}, kLowFlowCutoff, "m"},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter_ONLINE, {5, 1}, kLowFlowCutoff, "m"},
    // Basic configuration: two separate tests of the model variant.
    {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen_ONLINE,
     {4, 1},
     {"@std_Disp_V3H0", "@std_DevMat_V2H0", "@std_DevMat_V2H1", "@std_DevMat_V2H2"},
     "m m"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen_ONLINE,
     {8, 1},
     {"@std_Disp_V3H0", "@std_Disp_V3H1", "@std_Disp_contrast"},
     "m m"},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen_ONLINE, {5, 1}, {"@std_Disp_V3H0"}, "m m"},
    // Sensor version: the status compared with 2, then read again for > 0.
    {oid::Tab_s_TV_SM_Conf_Sensor_Version_ONLINE,
     {4, 1, 0},
     {"@std_Service_V6H0", "@std_Service_V6H1", "@std_phys_hw_rev_sensor/1"},
     "s s"},
    {oid::Tab_s_TV_SM_Conf_Sensor_Version_ONLINE,
     {4, 1, 1},
     {"@std_Service_V6H0", "@std_Service_V6H1", "@std_phys_hw_rev_sensor/1", "@std_Service_V6H5/1"},
     "s s"},
    {oid::Tab_s_TV_SM_Conf_Sensor_Version_ONLINE,
     {4, 1, 2},
     {"@std_Service_V6H0", "@std_Service_V6H1", "@std_phys_hw_rev_sensor/1", "@std_phys_hw_ident_sensor/1",
      "@std_phys_prod_num_sensor/1", "@std_Service_V6H5/1"},
     "s s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb_ONLINE,
     {8, 1, 2},
     kSupervisionOperation + kSupervisionService,
     "s"},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb_ONLINE, {8, 1, 1}, kSupervisionOperation, "s"},
};

TEST_F(OnlinePagesTest, PagesThatFollowCurrentValuesHoldTheItemsOfTheStateWithOneReadPerComparison) {
    std::set<int32_t> covered;
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(nameOf(c.id) + " with " + c.state.text());
        set(c.state);
        Filled page = filled(c.id);
        EXPECT_EQ(items(c.items), page.items);
        EXPECT_EQ(c.reads, shortReads(page));
        covered.insert(c.id);
    }
    EXPECT_EQ(kChoosingPages, covered);
}

// A totalizer page reads only its own channel selection.
TEST_F(OnlinePagesTest, ATotalizerPageFollowsOnlyItsOwnChannel) {
    set({8, 1});
    host->setValue("func2_TOT_channel_new", 277);
    host->setValue("func4_TOT_channel_new", 398);
    EXPECT_EQ(6u, filled(oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE).items.size());
    EXPECT_EQ(7u, filled(oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE).items.size());
    EXPECT_EQ(7u, filled(oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler_ONLINE).items.size());
}

// Filled again after the values changed, a page holds the items of the new
// state: nothing is kept between fills.
TEST_F(OnlinePagesTest, APageFilledAgainFollowsTheNewValues) {
    set({8, 1});
    Filled output = filled(oid::Tab_s_output_ONLINE);
    ASSERT_EQ(kKorvant30Outputs.size(), output.items.size());
    set({4, 1});
    host->clearRequests();
    module->calculateObjectAttributes(1, output.object.get());
    EXPECT_EQ(kKorvant10Outputs.size(), dynamic_cast<CDDMenu&>(*output.object).getMenuItems()->items().size());
    EXPECT_EQ(4, requested("getVariableValue"));
}

// --- Library calls ------------------------------------------------------------------------

// A member item: built without a definition, named after the member's
// object, given the member's texts from a second copy of the collection,
// which goes before the qualification and the copy into the list; the first
// copy and the member's object go when the page is done, newest first.
TEST_F(OnlinePagesTest, AMemberItemIsBuiltInTheLibrarysOrder) {
    set({8, 1, 1});
    const std::string page = "CDDMenu[Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE].";
    std::vector<std::string> calls = callsOf(oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE);
    std::vector<std::string> first(calls.begin(), calls.begin() + 22);
    EXPECT_EQ((std::vector<std::string>{
                  page + "putLabel(\"\")",
                  page + "putLabel(\"I/O Module\")",
                  "new CDDMenuItemList()",
                  page + "setMenuItems()",
                  "new CDDMenuItem()",
                  "CDDVariable[phys_hw_rev_io].getDefinition()",
                  "CDDMenuItem.putDefinition(phys_hw_rev_io)",
                  "CDDCollection[profil_par].getMemberSet()",
                  "CDDMemberSet.getItem(\"std_Service_V8H1\")",
                  "CDDMember.getDescription()",
                  "CDDMenuItem.putDescription(\"HW-Revision I/O  |de|HW-Rev. A/E\")",
                  "CDDMember.getHelp()",
                  "CDDMenuItem.putHelp(\"\")",
                  "delete CDDCollection[profil_par]",
                  "delete CDDMemberSet",
                  "CDDMenuItem.putQualification(1,true)",
                  page + "getMenuItems()",
                  "CDDMenuItemList.Add(phys_hw_rev_io,-1,-1)",
                  "delete CDDMenuItem",
                  "new CDDMenuItem()",
                  "CDDVariable[phys_hw_ident_io].getDefinition()",
                  "CDDMenuItem.putDefinition(phys_hw_ident_io)",
              }),
              first);
    auto available = std::find(calls.begin(), calls.end(), page + "putAttributesAvailable(true)");
    ASSERT_NE(calls.end(), available);
    EXPECT_EQ(page + "putAccess(0)", *(available - 1));
    std::vector<std::string> deleted;
    for (const char* variable : {"phys_sw_rev_io", "phys_io_type", "phys_hw_ident_io", "phys_hw_rev_io"})
        for (const std::string& call :
             {"delete CDDVariable[" + std::string(variable) + "]", std::string("delete CDDType"),
              std::string("delete CDDCollection[profil_par]"), std::string("delete CDDMemberSet")})
            deleted.push_back(call);
    EXPECT_EQ(deleted, std::vector<std::string>(available + 1, calls.end()));

    // The host: the collection, the member, the collection again, and the
    // access status between the fourth and the fifth member.
    host->clearRequests();
    fill(oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE);
    std::vector<std::string> requests;
    for (const std::string& request : host->requests())
        if (request != "getObjectStore") requests.push_back(request);
    std::vector<std::string> expected;
    for (const char* member : {"std_Service_V8H1", "std_phys_hw_ident_io", "std_phys_io_type", "std_Service_V8H3"})
        for (const std::string& request :
             {std::string("getCollection profil_par"), "getCollectionMember profil_par " + std::string(member),
              std::string("getCollection profil_par")})
            expected.push_back(request);
    expected.push_back("getVariableValue trans1_status_access");
    EXPECT_EQ(expected, requests);
    EXPECT_EQ(4 * 3 + 1, requested("getObjectStore"));
}

// A plain item: built from the definition, qualified, copied, deleted. A
// page without comparisons and member items owns nothing when it is done.
TEST_F(OnlinePagesTest, APlainItemIsBuiltFromItsDefinitionAndNothingIsLeftToDelete) {
    const std::string page = "CDDMenu[Tab_s_certificates_ONLINE].";
    host->clearRequests();
    EXPECT_EQ((std::vector<std::string>{
                  page + "putLabel(\"\")",
                  page + "putLabel(\"Certificates and Approvals  |de|Zertifikate und Zulassungen  |fr|Certificats et "
                         "homologations  |it|Certificati e omologazioni  |es|Certificados y homologaciones\")",
                  "new CDDMenuItemList()",
                  page + "setMenuItems()",
                  "new CDDMenuItem(phys_device_certification)",
                  "CDDMenuItem.putQualification(1,true)",
                  page + "getMenuItems()",
                  "CDDMenuItemList.Add(phys_device_certification,-1,-1)",
                  "delete CDDMenuItem",
                  page + "putAccess(0)",
                  page + "putAttributesAvailable(true)",
              }),
              callsOf(oid::Tab_s_certificates_ONLINE));
    EXPECT_TRUE(host->requests().empty());
}

// Label first (the empty text, then the label), one access 0: after the
// label on the write-locking dialog (after its help) and the access-code
// page, after the last item everywhere else; a help on the dialog only.
TEST_F(OnlinePagesTest, TheAccessFollowsTheItemsExceptOnTheWriteLockingDialogAndTheAccessCodePage) {
    const std::set<int32_t> accessBeforeItems = {oid::OnlineDialog_write_locking,
                                                 oid::Tab_s_TV_SM_Conf_Display_Control_EntVerriegelung_ONLINE};
    set({8, 1, 2, 273, 2});
    for (int32_t id : onlinetest::pages()) {
        SCOPED_TRACE(nameOf(id));
        std::vector<std::string> calls = ownCalls(id, "CDDMenu");
        ASSERT_GE(calls.size(), 5u);
        EXPECT_EQ("putLabel(\"\")", calls[0]);
        EXPECT_TRUE(calls[1].starts_with("putLabel(\"") && calls[1] != calls[0]);
        EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "putAccess(0)"));
        EXPECT_EQ(1, std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.starts_with("putAccess"); }));
        EXPECT_EQ("putAttributesAvailable(true)", calls.back());
        auto access = std::find(calls.begin(), calls.end(), "putAccess(0)");
        auto list = std::find(calls.begin(), calls.end(), "setMenuItems()");
        bool help = id == oid::OnlineDialog_write_locking;
        if (accessBeforeItems.count(id)) {
            EXPECT_EQ(calls.begin() + (help ? 4 : 2), access);
            EXPECT_EQ(access + 1, list);
        } else {
            EXPECT_EQ(calls.end() - 2, access);
            EXPECT_EQ(calls.begin() + 2, list);
        }
        EXPECT_EQ(help ? 2 : 0,
                  std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.starts_with("putHelp"); }));
        if (help) {
            EXPECT_EQ("putHelp(\"\")", calls[2]);
        }
    }
}

// --- A host that cannot answer ------------------------------------------------------------

// Without values every comparison fails: a page takes its else branch and
// is finished all the same, with one read per comparison as ever.
TEST_F(OnlinePagesTest, WithoutValuesEveryComparisonFailsAndThePageIsFinished) {
    host->noAnswerFrom("getVariableValue");
    LeakGuard guard;
    const ChoiceCase cases[] = {
        {oid::Tab_s_TV_Std_Matrix_ONLINE, {}, kSideBySide, "m s"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE, {}, kDpFirst + kDpLast, "m"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE, {}, {}, "m m"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE, {}, kSystemParameters, "m"},
        {oid::Tab_s_TV_SM_Conf_Supervision_ONLINE, {}, kSupervisionPages, "m"},
        {oid::Tab_s_output_ONLINE, {}, {"Tab_s_func5_ONLINE"}, "m m i"},
        {oid::Tab_s_TV_SM_Conf_Amp_Version_ONLINE,
         {},
         {"@std_Service_V7H2/1", "@std_phys_io_type/1", "@std_Service_V8H3/1"},
         "s"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE,
         {},
         ItemList{"trans1_zero_point_adjust", "trans1_zero_point_tv/1"} + kAdjustmentDensity + kAdjustmentEnd,
         "s s d d"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler_ONLINE,
         {},
         {"func2_TOT_total_value", "TOT1_overflow", "func2_TOT_channel_new", "@std_func2_TOT_set_tot",
          "@std_func2_TOT_preset_tot", "@std_func2_TOT_mode_tot"},
         "c2"},
        {oid::Tab_s_TV_SM_Conf_Sensor_Version_ONLINE,
         {},
         {"@std_Service_V6H0", "@std_Service_V6H1", "@std_phys_hw_rev_sensor/1"},
         "s s"},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(nameOf(c.id));
        Filled page = filled(c.id);
        EXPECT_TRUE(page.has(R"("attributesAvailable":true,)")) << page.json;
        EXPECT_EQ(items(c.items), page.items);
        EXPECT_EQ(c.reads, shortReads(page));
    }
    for (int32_t id : kChoosingPages)
        EXPECT_EQ(std::optional<bool>(true), fill(id)->attributesAvailable()) << nameOf(id);
}

// Without the collection a member item names nothing and has no texts, and
// the member is not asked for; with the collection but not the member's
// object, the item keeps the member's texts; a member the collection does
// not hold leaves its item without definition and texts. The page goes on.
TEST_F(OnlinePagesTest, AMissingCollectionOrMemberLeavesOnlyItsItemEmpty) {
    set({8, 1, 0});
    LeakGuard guard;
    const int32_t id = oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE;
    const std::string empty = R"({"item":""})";
    Filled normal = filled(id);
    ASSERT_EQ(items({"@trans1_calibration_factor", "trans1_zero_point_tv", "@std_DevMat_V9H3"}), normal.items);

    host->noAnswerFrom("getCollection");
    Filled noCollection = filled(id);
    EXPECT_EQ((std::vector<std::string>{empty, normal.items[1], empty}), noCollection.items);
    EXPECT_TRUE(noCollection.has(R"("attributesAvailable":true,)"));
    EXPECT_EQ(0, requested("getCollectionMember"));
    EXPECT_EQ(4, requested("getCollection"));
    host->clearFaults();

    host->noAnswerFrom("getCollectionMember");
    Filled noObject = filled(id);
    ASSERT_EQ(3u, noObject.items.size());
    EXPECT_EQ(R"({"item":"","description":"K-factor  |de|K-Faktor","help":" trans_k_factor_help"})", noObject.items[0]);
    EXPECT_TRUE(noObject.items[2].starts_with(R"({"item":"","description":")"));
    host->clearFaults();

    host->hideCollectionMember("profil_par", "std_DevMat_V9H3");
    Filled hidden = filled(id);
    EXPECT_EQ((std::vector<std::string>{normal.items[0], normal.items[1], empty}), hidden.items);
    EXPECT_TRUE(hidden.has(R"("attributesAvailable":true,)"));
}

// The host's own exceptions pass through a page, which leaks nothing.
TEST_F(OnlinePagesTest, AHostThatThrowsMidwayLeaksNothing) {
    set({4, 1, 2});
    LeakGuard guard;
    host->throwOn("getCollectionMember", 2);
    EXPECT_THROW(fill(oid::Tab_s_TV_SM_Conf_Supervision_ONLINE), standin::HostError);
    host->clearFaults();
    host->throwOn("getVariableValue", 2);
    EXPECT_THROW(fill(oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE), standin::HostError);
    host->clearFaults();
    host->throwOn("getCollection", 3);
    EXPECT_THROW(fill(oid::Tab_s_TV_SM_Conf_Display_Add_line_Konfiguration_ONLINE), standin::HostError);
}

#if !defined(_WIN32)
// The inspector shows a page as the host sees it, with the reads it cost.
TEST(OnlinePagesInspector, ShowsTheOutputTabOfAKorvant10WithItsFourReads) {
    int status = -1;
    const std::string output = testsupport::shellOutput(
        testsupport::quoted(KORVANT_DTMHOST_PATH) +
            " show Tab_s_output_ONLINE --set phys_measid=4 --set phys_ident_number=1 --trace",
        status);
    EXPECT_EQ(0, status);
    std::string items;
    for (const std::string& tab : kKorvant10Outputs)
        items += std::string(items.empty() ? "" : ",") + "{\"item\":\"" + tab + "\"}";
    EXPECT_NE(std::string::npos,
              output.find(R"("label":"Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida","access":0,"items":[)" +
                          items + "]}"))
        << output;
    // The reads in their place among the library calls: after the mass-flow
    // tab, the model variant and the ident number for a Korvant 10, then
    // both again for a Korvant 30, which adds nothing.
    EXPECT_NE(std::string::npos,
              output.find(R"x("CDDMenuItemList.Add(Tab_s_func5_ONLINE,-1,-1)","delete CDDMenuItem",)x"
                          R"x("host: getObjectStore","host: getVariableValue phys_measid",)x"
                          R"x("host: getObjectStore","host: getVariableValue phys_ident_number",)x"
                          R"x("new CDDMenuItem(Tab_s_func12_ONLINE)")x"))
        << output;
    EXPECT_NE(std::string::npos,
              output.find(R"x("CDDMenuItemList.Add(Tab_s_func2_ONLINE,-1,-1)","delete CDDMenuItem",)x"
                          R"x("host: getObjectStore","host: getVariableValue phys_measid",)x"
                          R"x("host: getObjectStore","host: getVariableValue phys_ident_number",)x"
                          R"x("CDDMenu[Tab_s_output_ONLINE].putAccess(0)")x"))
        << output;
    size_t reads = 0;
    for (size_t at = output.find("host: getVariableValue"); at != std::string::npos;
         at = output.find("host: getVariableValue", at + 1))
        ++reads;
    EXPECT_EQ(4u, reads);
}
#endif

}  // namespace
