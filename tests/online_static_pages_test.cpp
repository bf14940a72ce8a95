// The online pages that hold the same items in every state: the block tabs
// and their sub-pages by the pattern every block repeats, the write-locking
// dialog with its help, the identification, transducer and display pages,
// the members that name another variable than their name says, and the
// number of items of every such page.
#include "core/text.h"
#include "tests/online_pages_support.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using onlinetest::Filled;
using onlinetest::OnlinePagesFixture;
using onlinetest::State;
using ItemList = std::vector<std::string>;

class OnlineStaticPagesTest : public OnlinePagesFixture {
protected:
    void SetUp() override {
        OnlinePagesFixture::SetUp();
        set(State{});
    }

    // The label the library received, as its bytes.
    std::string labelBytes(int32_t id) {
        std::vector<std::string> calls = ownCalls(id, "CDDMenu");
        return calls.size() > 1 && calls[1].starts_with("putLabel(\"") ? calls[1].substr(10, calls[1].size() - 12)
                                                                       : "(none)";
    }
};

const std::string kBatchLabel =
    "Batch Information  |de|Batch-Information  |fr|Information Batch  |it|Informazione batch  |es|Información batch";
const std::string kLimitsLabel =
    "Output Limits  |de|Ausgangsgrenzwerte  |fr|Valeurs de sortie limites  |it|Limiti di uscita  |es|Límites de salida";

// --- The analog-input blocks -------------------------------------------------------------

struct AnalogInputBlock {
    const char* token;
    const char* label;
};

const AnalogInputBlock kAnalogInputBlocks[] = {
    {"func5", "Mass flow  |de|Massefluss"},      {"func6", "Temperature  |de|Temperatur"},
    {"func12", "Volume flow  |de|Volumenfluss"}, {"func13", "cor. volume flow  |de|Normvolumenfluss"},
    {"func14", "Density  |de|Dichte"},           {"func15", "Ref. Density  |de|Normdichte"},
};

// Every analog-input tab: four of its block's variables, then its six
// sub-pages; every sub-page: the label of its kind, the same in every block,
// and its block's variables in one order: lower before upper, the limits
// from the lower alarm up, the hysteresis last. No item is qualified.
TEST_F(OnlineStaticPagesTest, EveryAnalogInputBlockRepeatsOnePattern) {
    const std::pair<const char*, std::string> kinds[] = {
        {"batch", kBatchLabel},
        {"pv_range",
         "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
         "|es|Escala v. medidos"},
        {"outscale",
         "Output scale  |de|Ausgangsskalierung  |fr|Echelle des valeurs de sortie  |it|Scala di valori di uscita  "
         "|es|Escala de salida"},
        {"limits", kLimitsLabel},
        {"FSafe",
         "Fail Safe Mode  |de|Ausfallverhalten  |fr|Comportement en cas de panne  |it|Comportamento in caso di guasto  "
         "|es|Comportamiento en caso de fallo"},
        {"interface",
         "Human Interface  |de|Anzeige- und Bedienoberfläche  |fr|Interface de contrôle-commande  "
         "|it|Superficie di controllo e di comando  |es|Interface de manejo y visualización"},
    };
    const std::map<std::string, ItemList> kindItems = {
        {"batch", {"batch_id", "batch_unit", "batch_operation", "batch_phase"}},
        {"pv_range", {"pv_lower_range_value", "pv_upper_range_value"}},
        {"outscale", {"out_lower_range_value", "out_upper_range_value"}},
        {"limits", {"lo_lo_lim", "lo_lim", "hi_lim", "hi_hi_lim", "alarm_hys"}},
        {"FSafe", {"FSafeType", "FSafeValue"}},
        {"interface", {"out_decimal_point"}},
    };
    int pages = 0;
    for (const AnalogInputBlock& block : kAnalogInputBlocks) {
        std::string b = block.token, v = b + "_AI_";
        SCOPED_TRACE(b);
        ItemList tab = {v + "st_rev", v + "out_unit", v + "out_unit_text", v + "pv_ftime"};
        for (const auto& [kind, label] : kinds) tab.push_back("Tab_s_" + b + "_" + kind + "_ONLINE");
        Filled filledTab = filled(idOf("Tab_s_" + b + "_ONLINE"));
        EXPECT_EQ(items(tab), filledTab.items);
        EXPECT_TRUE(filledTab.has("\"label\":\"" + std::string(block.label) + "\",\"access\":0,")) << filledTab.json;
        for (const auto& [kind, label] : kinds) {
            ItemList expected;
            for (const std::string& role : kindItems.at(kind)) expected.push_back(v + role);
            Filled page = filled(idOf("Tab_s_" + b + "_" + kind + "_ONLINE"));
            EXPECT_EQ(items(expected), page.items) << kind;
            EXPECT_TRUE(page.has("\"label\":\"" + label + "\",\"access\":0,")) << page.json;
            ++pages;
        }
    }
    EXPECT_EQ(36, pages);
    // Whatever the identifiers: func5's range values are late items in rising
    // order, func14's upper values have the lower identifiers.
    EXPECT_EQ(items({"func5_AI_pv_lower_range_value", "func5_AI_pv_upper_range_value"}),
              filled(oid::Tab_s_func5_pv_range_ONLINE).items);
    EXPECT_LT(oid::func5_AI_pv_lower_range_value, oid::func5_AI_pv_upper_range_value);
    EXPECT_GT(oid::func14_AI_pv_lower_range_value, oid::func14_AI_pv_upper_range_value);
    // The letters beyond ASCII reach the library as single bytes.
    EXPECT_EQ(
        "Process Value Scale  |de|Meßwertskalierung  |fr|Fenêtre de mesure  |it|Scala di valori di misura  "
        "|es|Escala v. medidos"_t,
        labelBytes(oid::Tab_s_func13_pv_range_ONLINE));
    EXPECT_NE(std::string::npos, labelBytes(oid::Tab_s_func6_interface_ONLINE)
                                     .find("Bedienoberfl\xE4"
                                           "che"));
}

// --- The totalizer blocks and the transducer block ----------------------------------------

TEST_F(OnlineStaticPagesTest, EveryTotalizerTabShowsItsChannelSelectionAndTwoSubPages) {
    for (int n : {1, 2, 3}) {
        std::string b = "func" + std::to_string(n + 1), v = b + "_TOT_";
        SCOPED_TRACE(b);
        Filled tab = filled(idOf("Tab_s_" + b + "_ONLINE"));
        EXPECT_EQ(items({v + "st_rev", v + "channel_new", v + "unit_tot", v + "mode_tot", v + "preset_tot",
                         v + "fail_tot", "Tab_s_" + b + "_tot_batch_info_ONLINE", "Tab_s_" + b + "_tot_limits_ONLINE"}),
                  tab.items);
        EXPECT_TRUE(tab.has("\"label\":\"Totalizer " + std::to_string(n) + "  |de|Summenzähler " + std::to_string(n) +
                            "\",\"access\":0,"))
            << tab.json;
        Filled batch = filled(idOf("Tab_s_" + b + "_tot_batch_info_ONLINE"));
        EXPECT_EQ(items({v + "batch_id", v + "batch_unit", v + "batch_operation", v + "batch_phase"}), batch.items);
        EXPECT_TRUE(batch.has("\"label\":\"" + kBatchLabel + "\",")) << batch.json;
        Filled limits = filled(idOf("Tab_s_" + b + "_tot_limits_ONLINE"));
        EXPECT_EQ(items({v + "lo_lo_lim", v + "lo_lim", v + "hi_lim", v + "hi_hi_lim", v + "alarm_hys"}), limits.items);
        EXPECT_TRUE(limits.has("\"label\":\"" + kLimitsLabel + "\",")) << limits.json;
    }
    // The limits are late items with rising identifiers.
    Filled limits = filled(oid::Tab_s_func4_tot_limits_ONLINE);
    std::vector<int32_t> ids;
    for (const CDDMenuItem& item : dynamic_cast<CDDMenu&>(*limits.object).getMenuItems()->items())
        ids.push_back(item.getItem().getID());
    EXPECT_EQ((std::vector<int32_t>{2829, 2830, 2831, 2832, 2833}), ids);
}

TEST_F(OnlineStaticPagesTest, TheTransducerTabAndItsLimitPagesHoldNoQualifiedItem) {
    EXPECT_EQ(items({"trans1_st_rev", "trans1_low_flow_cutoff", "trans1_measurement_mode", "trans1_flow_direction",
                     "Tab_s_control_param_trans1_ONLINE", "Tab_s_measrange_trans1_ONLINE",
                     "Tab_s_temperature_trans1_ONLINE", "Tab_s_density_trans1_ONLINE"}),
              filled(oid::Tab_s_trans1_ONLINE).items);
    EXPECT_EQ(items({"trans1_calibration_factor", "trans1_zero_point_units", "trans1_zero_point", "trans1_nominal_size",
                     "trans1_nominal_size_units"}),
              filled(oid::Tab_s_control_param_trans1_ONLINE).items);
    for (auto [measid, identNumber] : {std::pair{8, 1}, {4, 0}}) {
        set({measid, identNumber});
        EXPECT_EQ(items({"trans1_mass_flow_units", "trans1_mass_flow_hi_limit", "trans1_mass_flow_lo_limit"}),
                  filled(oid::Tab_s_measrange_trans1_ONLINE).items);
    }
    EXPECT_EQ(items({"trans1_temperature_units", "trans1_temperature_hi_limit", "trans1_temperature_lo_limit"}),
              filled(oid::Tab_s_temperature_trans1_ONLINE).items);
    EXPECT_EQ(items({"trans1_density_units", "trans1_density_hi_limit", "trans1_density_lo_limit"}),
              filled(oid::Tab_s_density_trans1_ONLINE).items);
}

// --- The write-locking dialog and the identification pages ---------------------------------

// The one page with a help: the write locking's own, after an empty help,
// then the access, then five items, only the access status qualified.
TEST_F(OnlineStaticPagesTest, TheWriteLockingDialogCarriesTheWriteLockingsHelp) {
    Filled dialog = filled(oid::OnlineDialog_write_locking);
    EXPECT_EQ(items({"phys_write_locking", "phys_hw_write_protection", "local_access_code", "local_define_private_code",
                     "trans1_status_access/1"}),
              dialog.items);
    std::vector<std::string> calls = ownCalls(oid::OnlineDialog_write_locking, "CDDMenu");
    ASSERT_GE(calls.size(), 6u);
    std::string help = calls[3].substr(9, calls[3].size() - 11);
    EXPECT_EQ("putHelp(\"\")", calls[2]);
    EXPECT_EQ(561u, help.size());
    EXPECT_TRUE(help.ends_with("acceso. "));
    EXPECT_EQ(5u, [&] {
        size_t runs = 0;
        for (size_t at = help.find("   "); at != std::string::npos; at = help.find("   ", at + 3)) ++runs;
        return runs;
    }());
    EXPECT_EQ("putAccess(0)", calls[4]);
    EXPECT_EQ("setMenuItems()", calls[5]);
    // The same text as the write-locking parameter's help, and its label.
    Filled variable = filled(oid::phys_write_locking);
    auto textOf = [](const std::string& json, const std::string& key) {
        size_t start = json.find("\"" + key + "\":\"") + key.size() + 4;
        return json.substr(start, json.find("\",\"", start) - start);
    };
    EXPECT_EQ(textOf(variable.json, "help"), textOf(dialog.json, "help"));
    EXPECT_EQ(textOf(variable.json, "label"), textOf(dialog.json, "label"));
    EXPECT_EQ(
        "Write Locking  |de|Schreibverriegelung  |fr|Verrouillage de sécurité  |it|Chiusura di sicurezza  "
        "|es|Cierre de seguridad",
        textOf(dialog.json, "label"));
}

TEST_F(OnlineStaticPagesTest, TheIdentificationPagesQualifyOnlyTheSerialNumberAndTheCertification) {
    EXPECT_EQ(items({"Tab_s_ident_opunit_ONLINE", "Tab_s_ident_device_ONLINE"}), filled(oid::Tab_s_ident_ONLINE).items);
    EXPECT_EQ(items({"phys_tag_desc", "phys_descriptor", "phys_message"}),
              filled(oid::Tab_s_ident_opunit_ONLINE).items);
    EXPECT_EQ(
        items({"phys_device_man_id", "phys_device_id", "phys_device_ser_num/1", "phys_software_rev",
               "phys_hardware_rev", "phys_blk_profile_rev", "phys_st_rev", "phys_ident_number", "phys_install_date"}),
        filled(oid::Tab_s_ident_device_ONLINE).items);
    EXPECT_EQ(items({"phys_device_certification/1"}), filled(oid::Tab_s_certificates_ONLINE).items);
}

// --- Member items --------------------------------------------------------------------------

// A member names the variable the collection says, whatever its own name
// says; the texts are the member's, not the variable's.
TEST_F(OnlineStaticPagesTest, AMemberItemNamesTheVariableOfTheCollectionsMember) {
    // The collection's member, not the variable std_phys_io_type (2376).
    set({8, 1, 1});
    Filled amplifier = filled(oid::Tab_s_TV_SM_Conf_Amp_Version_ONLINE);
    ASSERT_EQ(3u, amplifier.items.size());
    EXPECT_TRUE(
        amplifier.items[1].starts_with(R"({"item":"phys_io_type","qualifications":[1],"description":"I/O Type)"))
        << amplifier.items[1];
    // Three members whose names are those of placeholder variables (592, 594, 595).
    Filled configuration = filled(oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE);
    ASSERT_EQ(4u, configuration.items.size());
    EXPECT_TRUE(configuration.items[3].starts_with(R"({"item":"trans1_pressure_shock_surpres",)"));
    Filled emptyPipe = filled(oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_MSUE_ONLINE);
    ASSERT_EQ(4u, emptyPipe.items.size());
    EXPECT_TRUE(emptyPipe.items[1].starts_with(R"({"item":"trans1_empty_pipe_adjust_value",)"));
    EXPECT_TRUE(emptyPipe.items[2].starts_with(R"({"item":"trans1_full_pipe_adjust_value",)"));
    // Two members of one variable, each with its own description.
    std::string userInterface = filled(oid::Tab_s_TV_SM_Conf_Display_Control_Anzeige_ONLINE).items.at(0);
    std::string mainLine = filled(oid::Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration_ONLINE).items.at(0);
    EXPECT_EQ(item("@std_trans_hmi_assign_line"), userInterface);
    EXPECT_EQ(item("@std_Disp_V4H0"), mainLine);
    EXPECT_TRUE(userInterface.starts_with(R"({"item":"phys_hmi_assign_line",)"));
    EXPECT_TRUE(mainLine.starts_with(R"({"item":"phys_hmi_assign_line",)"));
    EXPECT_NE(userInterface, mainLine);
    // A member's help is copied whether it is empty or not.
    Filled sensor = filled(oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE);
    EXPECT_EQ(item("@trans1_calibration_factor"), sensor.items.at(0));
    EXPECT_NE(std::string::npos, sensor.items.at(0).find(R"("help":" trans_k_factor_help")"));
    EXPECT_NE(std::string::npos, sensor.items.at(2).find(R"("help":"")"));
}

// The ident number unqualified on the communication page, qualified on the
// PROFIBUS DP operation page; the access status a member on the operation
// page and a qualified plain item on the access-code page.
TEST_F(OnlineStaticPagesTest, TheSameVariableIsQualifiedOnOnePageAndNotOnAnother) {
    EXPECT_EQ(items({"@std_DevMat_VAH0", "@std_DevMat_V7H0", "@std_DevMat_V6H0", "phys_ident_number",
                     "phys_pa_set_unit_to_bus_online", "@std_DevMat_V7H1", "@std_DevMat_V7H2", "@std_DevMat_V7H3"}),
              filled(oid::Tab_s_TV_SM_Conf_Basic_function_Kommunikation_ONLINE).items);
    EXPECT_EQ(items({"phys_ident_number/1", "phys_pa_set_unit_to_bus_online"}),
              filled(oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE).items);
    EXPECT_EQ(items({"@std_Disp_V3H0", "local_access_code", "local_define_private_code", "@std_DevMat_V2H2"}),
              filled(oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb_ONLINE).items);
    Filled accessCode = filled(oid::Tab_s_TV_SM_Conf_Display_Control_EntVerriegelung_ONLINE);
    EXPECT_EQ(items({"local_access_code", "local_define_private_code", "trans1_status_access/1"}), accessCode.items);
    EXPECT_TRUE(accessCode.has(R"("label":"Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso",)"));
    EXPECT_EQ(items({"trans1_gas_mode", "trans1_gas_type", "trans1_sonic_velocity", "trans1_temp_coeff_sonic_velocity",
                     "trans1_service_pressure_mode", "trans1_service_pressure"}),
              filled(oid::Tab_s_TV_SM_Gas_Measurement_ONLINE).items);
}

// The display lines: assignment, 100% value, format, display mode; the main
// lines without a display mode, their 100% values plain items.
TEST_F(OnlineStaticPagesTest, TheDisplayLinePagesFollowOneScheme) {
    for (auto [id, line] : {std::pair{oid::Tab_s_TV_SM_Conf_Display_Add_line_Konfiguration_ONLINE, 6},
                            {oid::Tab_s_TV_SM_Conf_Display_Add_line_Multiplex_ONLINE, 7},
                            {oid::Tab_s_TV_SM_Conf_Display_Info_line_Konfiguration_ONLINE, 8},
                            {oid::Tab_s_TV_SM_Conf_Display_Info_line_Multiplex_ONLINE, 9}}) {
        ItemList expected;
        for (int field = 0; field < 4; ++field)
            expected.push_back("@std_Disp_V" + std::to_string(line) + "H" + std::to_string(field));
        Filled page = filled(id);
        EXPECT_EQ(items(expected), page.items) << nameOf(id);
        EXPECT_TRUE(page.has(line % 2 ? R"("label":"Multiplex",)" : R"("label":"Configuration  |de|Einstellungen",)"));
    }
    EXPECT_EQ(items({"@std_Disp_V4H0", "phys_hmi_100pc_value", "phys_hmi_100pc_value_for_massflow", "@std_Disp_V4H2"}),
              filled(oid::Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration_ONLINE).items);
    EXPECT_EQ(items({"@std_Disp_V5H0", "phys_hmi_mult_100pc_value", "@std_Disp_V5H2"}),
              filled(oid::Tab_s_TV_SM_Conf_Display_Main_line_Multiplex_ONLINE).items);
}

// --- Every page of fixed items --------------------------------------------------------------

// How many items each page of fixed items holds, and that none of them
// reads a value (pages no menu lists included).
TEST_F(OnlineStaticPagesTest, EveryPageOfFixedItemsHoldsItsNumberOfItems) {
    const std::map<int32_t, size_t> counts = {
        {oid::Tab_s_PA_Profil_ONLINE, 4},
        {oid::Tab_s_PA_Profil_ONLINE_Profile_Mode, 4},
        {oid::Tab_s_TV_SM_Conf_Aplication_ONLINE, 3},
        {oid::Tab_s_TV_SM_Conf_Basic_function_ONLINE, 4},
        {oid::Tab_s_TV_SM_Conf_Basic_function_ONLINE_Profile_Mode, 4},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_ONLINE, 5},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode, 4},
        {oid::Tab_s_TV_SM_Conf_Display_ONLINE, 4},
        {oid::Tab_s_TV_SM_Conf_Display_Control_ONLINE, 2},
        {oid::Tab_s_TV_SM_Conf_Display_Info_line_ONLINE, 2},
        {oid::Tab_s_TV_SM_Conf_Measured_var_ONLINE, 2},
        {oid::Tab_s_TV_SM_Conf_Service_Analyse_ONLINE, 1},
        {oid::Tab_s_TV_SM_Conf_Supervision_System_ONLINE, 2},
        {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_ONLINE, 3},
        {oid::Tab_s_input_ONLINE, 1},
        {oid::Tab_s_output_ONLINE_Profile_Mode, 4},
        {oid::Tab_s_ident_ONLINE, 2},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Druckkorrektur_ONLINE, 2},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE, 5},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE, 3},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Funktionsbloecke_ONLINE, 4},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information_ONLINE, 4},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE, 6},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE, 5},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE, 10},
        {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_Einstellungen_ONLINE, 5},
        {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb2_ONLINE, 1},
        {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Einstellungen_ONLINE, 3},
        {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE, 5},
        {oid::Tab_s_TV_SM_Conf_Simulat_System_ONLINE, 3},
        {oid::Tab_s_TV_SM_Conf_Supervision_System_Einstellungen_ONLINE, 1},
    };
    for (const auto& [id, count] : counts) {
        Filled page = filled(id);
        EXPECT_EQ(count, page.items.size()) << nameOf(id);
        EXPECT_EQ(0, page.reads) << nameOf(id);
    }
    // The system-parameter settings: the density damping before the flow
    // damping and the zero return, unlike the Korvant 10's page.
    EXPECT_EQ(items({"@std_DevMat_V8H0", "trans1_measurement_mode", "trans1_density_damping", "@std_DevMat_V8H1",
                     "@std_DevMat_V8H3"}),
              filled(oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_Einstellungen_ONLINE).items);
    // The simulation settings in another order than on the supervision page.
    EXPECT_EQ(items({"trans1_simu_fail_safemode", "trans1_simulation_measurand", "trans1_value_simulation_measurand"}),
              filled(oid::Tab_s_TV_SM_Conf_Simulat_System_ONLINE).items);
}

}  // namespace
