// The tabs below the online root: the standard view of the device's service
// matrix and the profile view of its blocks, each in a variant for either
// ident-number selection, the group and configuration tabs of the service
// matrix, and the input, output and identification tabs of the profile
// view. The standard view takes one of two shapes by model variant: for a
// Korvant 30 four group tabs that lead one level further down, for any other
// value the pages side by side; several configuration tabs hold the
// parameters themselves for a Korvant 10 and sub-pages for a Korvant 30.
// The output tab offers the function blocks that the model variant and the
// ident-number selection expose.
#include "menus/describe.h"
#include "menus/function_blocks.h"
#include "menus/matrix_items.h"
#include "menus/online_pages.h"

namespace menus {
namespace {

using namespace online;

// --- The standard view ------------------------------------------------------------

constexpr const char* kStandardViewLabel =
    "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
    "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)"_t;

// The thirteen pages that stand side by side unless the device is a Korvant 30.
constexpr MenuItem kSideBySidePages[] = {
    oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values_ONLINE,
    oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE,
    oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb_ONLINE,
    oid::Tab_s_TV_SM_Conf_Display_Control_Anzeige_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Kommunikation_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE,
    oid::Tab_s_TV_SM_Conf_Supervision_ONLINE,
    oid::Tab_s_TV_SM_Conf_Simulat_System_ONLINE,
    oid::Tab_s_TV_SM_Conf_Sensor_Version_ONLINE,
    oid::Tab_s_TV_SM_Conf_Amp_Version_ONLINE,
};

// A standard view and the basic-function tab of its ident-number mode.
struct StandardView {
    int32_t id;
    int32_t basicFunction;
};

constexpr StandardView kStandardViews[] = {
    {oid::Tab_s_TV_Std_Matrix_ONLINE, oid::Tab_s_TV_SM_Conf_Basic_function_ONLINE},
    {oid::Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode, oid::Tab_s_TV_SM_Conf_Basic_function_ONLINE_Profile_Mode},
};

// The group tabs of a Korvant 30 or the pages side by side, then, in either
// shape, the service tab with service access: one read of each.
CDDObject* standardView(AttributeCalculation& self, int context, CDDObject* object) {
    const StandardView& row = build::rowOf(kStandardViews, build::idOf(object));
    Page m(self, context, object, kStandardViewLabel);
    if (m.holds(kKorvant30)) {
        const MenuItem groups[] = {oid::Tab_s_TV_SM_Conf_Measured_var_ONLINE, oid::Tab_s_TV_SM_Conf_Display_ONLINE,
                                   row.basicFunction, oid::Tab_s_TV_SM_Conf_Supervision_ONLINE};
        m.append(groups);
    } else {
        m.append(kSideBySidePages);
    }
    if (m.holds(kServiceAccess)) m.item(oid::Tab_s_TV_SM_Conf_Service_Analyse_ONLINE);
    return m.done();
}

// --- The configuration tabs whose items follow the model variant ---------------------

constexpr MenuItem kDpFirstPages[] = {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE,
                                      oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE};
constexpr MenuItem kDpTotalizer23Pages[] = {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE,
                                            oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE};
constexpr MenuItem kDpLastPages[] = {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE,
                                     oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information_ONLINE};
constexpr const char* kProfibusDpLabel = "PROFIBUS-DP/PA  |de|PROFIBUS-DP/PA  |fr|PROFIBUS-DP/PA  |it|PROFIBUS-DP/PA";

// The pages of totalizers 2 and 3 only on a Korvant 30 under the
// manufacturer's ident number; the ident number is read only for a Korvant 30.
CDDObject* profibusDp(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, kProfibusDpLabel);
    m.append(kDpFirstPages);
    if (m.holds(conditions::all(kKorvant30, kManufacturerIdent))) m.append(kDpTotalizer23Pages);
    m.append(kDpLastPages);
    return m.done();
}

constexpr MenuItem kSensorDataParameters[] = {
    oid::trans1_k_factor,
    oid::trans1_zero_point_adjust,
    oid::trans1_zero_point_tv,
    par("std_DevMat_V9H3"),
    qualified(oid::trans1_flow_coef_temp_KM, 1),
    qualified(oid::trans1_flow_coef_temp_KM2, 1),
    qualified(oid::trans1_flow_coef_temp_KT, 1),
    qualified(oid::trans1_flow_coef_cal_temp_KD1, 1),
    qualified(oid::trans1_flow_coef_cal_temp_KD2, 1),
    oid::trans1_dens_coef_C0,
    oid::trans1_dens_coef_C1,
    oid::trans1_dens_coef_C2,
    oid::trans1_dens_coef_C3,
    oid::trans1_dens_coef_C4,
    oid::trans1_dens_coef_C5,
};
constexpr MenuItem kSensorDataPages[] = {
    oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE,
};

// The parameters of a Korvant 10, else the sub-pages of a Korvant 30 (a
// second read), else nothing.
CDDObject* sensorData(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, "Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore"_t);
    if (m.holds(kKorvant10)) {
        m.append(kSensorDataParameters);
        m.append(kAdditionalCoefficientItems);
    } else if (m.holds(kKorvant30)) {
        m.append(kSensorDataPages);
    }
    return m.done();
}

constexpr MenuItem kSystemParameters[] = {
    par("std_DevMat_V8H0"), oid::trans1_measurement_mode, par("std_DevMat_V8H3"),
    par("std_DevMat_V8H1"), oid::trans1_density_damping,
};

// The settings page of a Korvant 30, else the parameters themselves.
CDDObject* systemParameter(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, "System parameter  |de|Systemparameter");
    if (m.holds(kKorvant30))
        m.item(oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_Einstellungen_ONLINE);
    else
        m.append(kSystemParameters);
    return m.done();
}

constexpr MenuItem kAddLinePages[] = {oid::Tab_s_TV_SM_Conf_Display_Add_line_Konfiguration_ONLINE,
                                      oid::Tab_s_TV_SM_Conf_Display_Add_line_Multiplex_ONLINE};

// The two line pages of a Korvant 30, else the assignment of line 2.
CDDObject* additionLine(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, "Addition line  |de|Zusatzzeile  |fr|Ligne additionn.  |it|Linea addizion.");
    if (m.holds(kKorvant30))
        m.append(kAddLinePages);
    else
        m.item(par("std_Zuordnung_Zeile2"));
    return m.done();
}

// The configuration page, and the multiplex page on a Korvant 30.
CDDObject* mainLine(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, "Main line  |de|Hauptzeile  |fr|Ligne principale  |it|Linea principale");
    m.item(oid::Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration_ONLINE);
    if (m.holds(kKorvant30)) m.item(oid::Tab_s_TV_SM_Conf_Display_Main_line_Multiplex_ONLINE);
    return m.done();
}

constexpr MenuItem kSystemUnitPages[] = {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Einstellungen_ONLINE,
                                         oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE};

// The units of a Korvant 10 and, in a test of its own, the pages of a
// Korvant 30: any other model variant gets neither.
CDDObject* systemUnits(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, "System units  |de|Systemeinheiten  |fr|Choix unités  |it|Unità sistema"_t);
    if (m.holds(kKorvant10)) m.append(kSystemUnits);
    if (m.holds(kKorvant30)) m.append(kSystemUnitPages);
    return m.done();
}

constexpr MenuItem kSupervisionParameters[] = {
    par("std_phys_actual_error_code"),
    par("std_phys_prev_sys_cond"),
    par("std_Service_V0H3"),
    oid::trans1_system_reset,
    oid::phys_factory_reset,
};
constexpr MenuItem kSupervisionPages[] = {oid::Tab_s_TV_SM_Conf_Supervision_System_ONLINE,
                                          oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_ONLINE};

// A Korvant 10's supervision parameters, two more with service access (read
// only then); any other model variant's two sub-pages.
CDDObject* supervision(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, "Supervision  |de|Überwachung"_t);
    if (m.holds(kKorvant10)) {
        m.append(kSupervisionParameters);
        if (m.holds(kServiceAccess)) m.append(kSupervisionServiceItems);
    } else {
        m.append(kSupervisionPages);
    }
    return m.done();
}

// --- The output tab ---------------------------------------------------------------

constexpr const char* kOutputLabel = "Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida";

// The online tabs of the blocks (menus/function_blocks.h): every block's, a
// Korvant 10's and the profile's ident number's; the mass-flow block stands
// first in each.
constexpr BlockRole kOnlineTab = {kAnalogInputRoles.outside.onlineTab, kTotalizerRoles.outside.onlineTab};
constexpr auto kAllTabs = itemsOf<MenuItem>(kAllBlocks, kOnlineTab);
constexpr auto kKorvant10Tabs = itemsOf<MenuItem>(kKorvant10Blocks, kOnlineTab);
constexpr auto kProfileTabs = itemsOf<MenuItem>(kProfileBlocks, kOnlineTab);
static_assert(kAllBlocks[0] == analog_input::kFunc5 && kKorvant10Blocks[0] == analog_input::kFunc5 &&
              kProfileBlocks[0] == analog_input::kFunc5);

// The mass-flow block, then three separate tests: the blocks of a Korvant 10
// and of a Korvant 30 under the manufacturer's ident number, and those of
// the profile's ident number.
CDDObject* output(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, kOutputLabel);
    m.item(analog_input::kFunc5.outside.onlineTab);
    if (m.holds(conditions::all(kKorvant10, kManufacturerIdent))) m.append(std::span(kKorvant10Tabs).subspan(1));
    if (m.holds(conditions::all(kKorvant30, kManufacturerIdent))) m.append(std::span(kAllTabs).subspan(1));
    if (m.holds(kProfileIdent)) m.append(std::span(kProfileTabs).subspan(1));
    return m.done();
}

// --- The tabs that hold the same items in every state --------------------------------

constexpr const char* kProfileViewLabel = "Coriolis Flowmeter  |de|Coriolis Durchfluß-Meßeinrichtung"_t;
constexpr const char* kBasicFunctionLabel = "Basic function  |de|Grundfunktion";

constexpr MenuItem kProfileViewItems[] = {oid::Tab_s_ident_ONLINE, oid::Tab_s_input_ONLINE, oid::Tab_s_output_ONLINE,
                                          oid::Tab_s_certificates_ONLINE};
constexpr MenuItem kProfileViewProfileModeItems[] = {oid::Tab_s_ident_ONLINE, oid::Tab_s_input_ONLINE,
                                                     oid::Tab_s_output_ONLINE_Profile_Mode,
                                                     oid::Tab_s_certificates_ONLINE};
constexpr MenuItem kApplicationItems[] = {oid::Tab_s_TV_SM_TESTPOINTS_ONLINE, oid::Tab_s_TV_SM_MONITORING_ONLINE,
                                          oid::Tab_s_TV_SM_Gas_Measurement_ONLINE};
constexpr MenuItem kBasicFunctionItems[] = {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE,
                                            oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_ONLINE,
                                            oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE,
                                            oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE};
constexpr MenuItem kBasicFunctionProfileModeItems[] = {
    oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode,
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE,
};
constexpr MenuItem kProcessParameterItems[] = {
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_MSUE_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Druckkorrektur_ONLINE,
};
// The totalizer 2 and 3 pages never appear in the profile mode.
constexpr MenuItem kProfibusDpProfileModeItems[] = {
    oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information_ONLINE,
};
constexpr MenuItem kDisplayItems[] = {
    oid::Tab_s_TV_SM_Conf_Display_Control_ONLINE, oid::Tab_s_TV_SM_Conf_Display_Main_line_ONLINE,
    oid::Tab_s_TV_SM_Conf_Display_Add_line_ONLINE, oid::Tab_s_TV_SM_Conf_Display_Info_line_ONLINE};
constexpr MenuItem kDisplayControlItems[] = {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen_ONLINE,
                                             oid::Tab_s_TV_SM_Conf_Display_Control_EntVerriegelung_ONLINE};
constexpr MenuItem kInfoLineItems[] = {oid::Tab_s_TV_SM_Conf_Display_Info_line_Konfiguration_ONLINE,
                                       oid::Tab_s_TV_SM_Conf_Display_Info_line_Multiplex_ONLINE};
constexpr MenuItem kMeasuredVariablesItems[] = {
    oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values_ONLINE,
    oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE,
};
constexpr MenuItem kServiceItems[] = {oid::Tab_s_TV_SM_Conf_Aplication_ONLINE};
constexpr MenuItem kSupervisionSystemItems[] = {oid::Tab_s_TV_SM_Conf_Supervision_System_Einstellungen_ONLINE,
                                                oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb_ONLINE};
constexpr MenuItem kVersionInfoItems[] = {
    oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor_ONLINE,
    oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker_ONLINE,
    oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE,
};
constexpr MenuItem kInputItems[] = {oid::Tab_s_trans1_ONLINE};
constexpr MenuItem kIdentificationItems[] = {oid::Tab_s_ident_opunit_ONLINE, oid::Tab_s_ident_device_ONLINE};

constexpr build::FixedMenu kTabs[] = {
    {oid::Tab_s_PA_Profil_ONLINE, kProfileViewLabel, kProfileViewItems, kOnline},
    {oid::Tab_s_PA_Profil_ONLINE_Profile_Mode, kProfileViewLabel, kProfileViewProfileModeItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Aplication_ONLINE, "Application  |de|Anwendung", kApplicationItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_ONLINE, kBasicFunctionLabel, kBasicFunctionItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_ONLINE_Profile_Mode, kBasicFunctionLabel, kBasicFunctionProfileModeItems,
     kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_ONLINE, "Process parameter  |de|Prozessparameter",
     kProcessParameterItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE_Profile_Mode, kProfibusDpLabel,
     kProfibusDpProfileModeItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Display_ONLINE, "User interface  |de|Anzeige", kDisplayItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Display_Control_ONLINE, "Control  |de|Bedienung", kDisplayControlItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_ONLINE,
     "Information line  |de|Infozeile  |fr|Ligne information  |it|Linea informazione", kInfoLineItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Measured_var_ONLINE, "Measured variables  |de|Messgrössen"_t, kMeasuredVariablesItems,
     kOnline},
    {oid::Tab_s_TV_SM_Conf_Service_Analyse_ONLINE,
     "Service + Analysis  |de|Service + Analyse  |fr|Maintenance  |it|Service / Analis", kServiceItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_ONLINE, "System  |de|System  |fr|Système  |it|Sistema"_t,
     kSupervisionSystemItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_ONLINE, "Version info  |de|Version-Info", kVersionInfoItems,
     kOnline},
    {oid::Tab_s_input_ONLINE, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"_t, kInputItems, kOnline},
    {oid::Tab_s_output_ONLINE_Profile_Mode, kOutputLabel, kProfileTabs, kOnline},
    {oid::Tab_s_ident_ONLINE,
     "Identification  |de|Identifikation  |fr|Identification  |it|Identificazione  |es|Identificación"_t,
     kIdentificationItems, kOnline},
};

}  // namespace

void describeOnlineTabs(description::Catalogue& catalogue) {
    catalogue.family(kStandardViews, standardView);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_ONLINE, profibusDp);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_ONLINE, sensorData);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_ONLINE, systemParameter);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Display_Add_line_ONLINE, additionLine);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Display_Main_line_ONLINE, mainLine);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_ONLINE, systemUnits);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Supervision_ONLINE, supervision);
    catalogue.builder(oid::Tab_s_output_ONLINE, output);
    catalogue.family(kTabs, pageOf<kTabs>);
}

}  // namespace menus
