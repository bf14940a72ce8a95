// The top of the two offline parameter views and the first level of the
// service matrix: the manufacturer's standard view with its
// service-and-analysis branch, the profile view with its input and output
// tabs, the maintenance twins of both, the four group tabs of the matrix
// (measured variables, user interface, basic function, supervision) with
// the pages below them, and the collecting tabs that no menu lists. A
// Korvant 30 shows the matrix in groups; any other model variant shows its
// pages in one flat row.
#include "frame/rows.h"
#include "menus/describe.h"
#include "menus/function_blocks.h"
#include "menus/matrix_items.h"
#include "menus/page_items.h"

namespace menus {
namespace {

using build::accessAfterItems;
using build::MenuItem;
using build::qualified;

// Shared by the fixed maintenance row Tab_m_TV_Std_Matrix, whose item list is empty, and by
// standardView, which builds Tab_s_TV_Std_Matrix. One constant keeps both standard views under the
// same text in every language.
constexpr const char* kStandardViewLabel =
    "Standard View (manufacturer specific table)  |de|Standard Ansicht (herstellerspezifische Tabelle)  "
    "|fr|Standard Affichage (fabricant spécifique)  |it|Standard Visualizza (costruttore specifico)"_t;
// One label for both testpoint pages, the online twin and the offline one, so the two read alike.
constexpr const char* kTestpointsLabel = "Testpoints|de|Testpunkte";
// Labels both the configuration's basic-function group tab and the basic-function page below the
// process values.
constexpr const char* kBasicFunctionLabel = "Basic function  |de|Grundfunktion";
constexpr const char* kConfigurationLabel = "Configuration  |de|Einstellungen";

// The service branch holds only the application tab; the testpoint, monitoring and gas pages hang
// below that tab.
constexpr MenuItem kServiceItems[] = {oid::Tab_s_TV_SM_Conf_Aplication};
constexpr MenuItem kApplicationItems[] = {oid::Tab_s_TV_SM_TESTPOINTS, oid::Tab_s_TV_SM_MONITORING,
                                          oid::Tab_s_TV_SM_Gas_Measurement};
// The online twin lists the three testpoint objects bare. The offline list that follows names the
// same three objects in the same order, each qualified with 1.
constexpr MenuItem kOnlineTestpointItems[] = {oid::oscill_frequency, oid::exciter_curr, oid::carr_tube_temp};
constexpr MenuItem kTestpointItems[] = {qualified(oid::oscill_frequency, 1), qualified(oid::exciter_curr, 1),
                                        qualified(oid::carr_tube_temp, 1)};
// The same pairing as the testpoints: bare items here for the online monitoring page, qualified
// ones in the next list for the offline page.
constexpr MenuItem kOnlineMonitoringItems[] = {oid::monit_mode, oid::osc_amplitude, oid::gain_amplifier};
constexpr MenuItem kMonitoringItems[] = {qualified(oid::monit_mode, 1), qualified(oid::osc_amplitude, 1),
                                         qualified(oid::gain_amplifier, 1)};
// All six gas items are qualified with 1, and the page has no online twin among the fixed rows.
constexpr MenuItem kGasItems[] = {
    qualified(oid::trans1_gas_mode, 1),         qualified(oid::trans1_gas_type, 1),
    qualified(oid::trans1_sonic_velocity, 1),   qualified(oid::trans1_temp_coeff_sonic_velocity, 1),
    qualified(oid::trans1_service_pressure_mode, 1), qualified(oid::trans1_service_pressure, 1),
};
// Tab_s_output is not a fixed row: outputs builds it from the ident number. Tab_s_input is a fixed
// row that lists only the transducer tab.
constexpr MenuItem kProfileViewItems[] = {oid::Tab_s_ident, oid::Tab_s_input, oid::Tab_s_output,
                                          oid::Tab_s_certificates};
constexpr MenuItem kInputItems[] = {oid::Tab_s_trans1};
// The four group tabs of a Korvant 30's matrix.
constexpr MenuItem kGroupTabs[] = {oid::Tab_s_TV_SM_Conf_Measured_var, oid::Tab_s_TV_SM_Conf_Display,
                                   oid::Tab_s_TV_SM_Conf_Basic_function, oid::Tab_s_TV_SM_Conf_Supervision};
// Listed unchanged by both the Setmaster row and the Configuration row. standardView also appends
// it on a Korvant 30, so all three show the same four group tabs.
constexpr MenuItem kProcessValueItems[] = {oid::Tab_s_TV_SM_Process_values_Measured_variables};
// The measured-values page is registered with mainValuesPage and offline access. The system-units
// page is built by systemUnits, so what this tab reaches follows the model variant, even though
// the tab list itself is fixed.
constexpr MenuItem kMeasuredVariableItems[] = {oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values,
                                               oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units};
// Control and information line are fixed rows below. Main line and addition line are builders
// whose pages depend on whether the variant is a Korvant 30.
constexpr MenuItem kDisplayItems[] = {oid::Tab_s_TV_SM_Conf_Display_Control, oid::Tab_s_TV_SM_Conf_Display_Main_line,
                                      oid::Tab_s_TV_SM_Conf_Display_Add_line,
                                      oid::Tab_s_TV_SM_Conf_Display_Info_line};
// Of these four, only the process parameter is a fixed row. PROFIBUS DP, system parameter and
// sensor data are each built per model variant further down.
constexpr MenuItem kBasicFunctionItems[] = {
    oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp, oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter,
    oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter, oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data};
// Its one item is the PROFIBUS DP output page. That page is registered with profibusOutputs, which
// lists func1's output and the totalizer outputs.
constexpr MenuItem kMeasurandItems[] = {oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function};
constexpr MenuItem kProcessBasicFunctionItems[] = {
    oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function_Profibus_dp};
// The basic-settings page is registered with basicSettingsPage and offline access; the locking
// page is a fixed row.
constexpr MenuItem kControlItems[] = {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen,
                                      oid::Tab_s_TV_SM_Conf_Display_Control_EntVerriegelung};
// Both are fixed rows that list the configuration and multiplex items of the information line.
constexpr MenuItem kInfoLineItems[] = {oid::Tab_s_TV_SM_Conf_Display_Info_line_Konfiguration,
                                       oid::Tab_s_TV_SM_Conf_Display_Info_line_Multiplex};
// The process-parameter pages, the reference parameters before the
// adjustment and the pressure correction.
constexpr MenuItem kProcessParameterItems[] = {
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Einstellungen,
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_MSUE,
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Ref_Parameter,
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich,
    oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Druckkorrektur,
};
// The same five objects as kFlatSystemParameters, in another order: density damping comes before
// V8H1 here and last there. A Korvant 30 reaches this list through its Einstellungen page; any
// other variant gets the flat order directly from systemParameters.
constexpr MenuItem kSystemConfigurationItems[] = {par("std_DevMat_V8H0"), oid::trans1_measurement_mode,
                                                  oid::trans1_density_damping, par("std_DevMat_V8H1"),
                                                  par("std_DevMat_V8H3", 1)};
// The two supervision pages, listed by supervision on every variant but a Korvant 10.
constexpr MenuItem kSupervisionSystemItems[] = {oid::Tab_s_TV_SM_Conf_Supervision_System_Einstellungen,
                                                oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb};
constexpr MenuItem kVersionInfoItems[] = {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor,
                                          oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker,
                                          oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module};

// Access 1, before the label unless the row says after the items.
constexpr build::FixedMenu kPages[] = {
    {oid::Tab_s_TV_SM_Conf_Service_Analyse,
     "Service + Analysis  |de|Service + Analyse  |fr|Maintenance  |it|Service / Analis", kServiceItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Aplication, "Application  |de|Anwendung", kApplicationItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_TESTPOINTS_ONLINE, kTestpointsLabel, kOnlineTestpointItems},
    {oid::Tab_s_TV_SM_TESTPOINTS, kTestpointsLabel, kTestpointItems},
    {oid::Tab_s_TV_SM_MONITORING_ONLINE, "Monitoring", kOnlineMonitoringItems},
    {oid::Tab_s_TV_SM_MONITORING, "Monitoring", kMonitoringItems},
    {oid::Tab_s_TV_SM_Gas_Measurement, "Gas measurement  |de|Gas Messung", kGasItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_m_TV_Std_Matrix, kStandardViewLabel, {}},
    {oid::Tab_s_PA_Profil, "Coriolis Flowmeter  |de|Coriolis Durchfluß-Meßeinrichtung"_t, kProfileViewItems,
     accessAfterItems(ddAccessOffline)},
    // The maintenance profile view carries a label of another device.
    {oid::Tab_m_PA_Profil,
     "Electromagnetic Flowmeter   |de|Elektromagnetische Durchflußmeßeinrichtung  "
     "|fr|Dispositif de mesure du débit électro-magnétique  |it|Misuratore di portata elettromagnetico   "
     "|es|Caudalímetro electromagnético"_t,
     {}},
    {oid::Tab_s_input, "Input  |de|Eingang  |fr|Entrée  |it|Ingresso  |es|Entrada"_t, kInputItems},
    {oid::Tab_s_TV_SM_Setmaster, "Setmaster  |de|Setmaster", kGroupTabs},
    {oid::Tab_s_TV_SM_Conf, "Configuration  |de|Konfiguration", kGroupTabs},
    {oid::Tab_s_TV_SM_Process_values, "Process values  |de|Prozesswerte", kProcessValueItems},
    {oid::Tab_s_TV_SM_Conf_Measured_var, "Measured variables  |de|Messgrössen"_t, kMeasuredVariableItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Display, "User interface  |de|Anzeige", kDisplayItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function, kBasicFunctionLabel, kBasicFunctionItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables, "Measurands  |de|Messgrössen"_t, kMeasurandItems},
    {oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function, kBasicFunctionLabel,
     kProcessBasicFunctionItems},
    {oid::Tab_s_TV_SM_Conf_Display_Control, "Control  |de|Bedienung", kControlItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line,
     "Information line  |de|Infozeile  |fr|Ligne information  |it|Linea informazione", kInfoLineItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter, "Process parameter  |de|Prozessparameter",
     kProcessParameterItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_Einstellungen, kConfigurationLabel,
     kSystemConfigurationItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Supervision_System, "System  |de|System  |fr|Système  |it|Sistema"_t,
     kSupervisionSystemItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info, "Version info  |de|Version-Info", kVersionInfoItems,
     accessAfterItems(ddAccessOffline)},
};

// --- The pages whose items follow the device ------------------------------------

// The flat row of matrix pages of every model variant but the Korvant 30.
constexpr MenuItem kFlatMatrix[] = {
    oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values,
    oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units,
    oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb,
    oid::Tab_s_TV_SM_Conf_Display_Control_Anzeige,
    oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler,
    oid::Tab_s_TV_SM_Conf_Basic_function_Kommunikation,
    oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter,
    oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter,
    oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data,
    oid::Tab_s_TV_SM_Conf_Supervision,
    oid::Tab_s_TV_SM_Conf_Simulat_System,
    oid::Tab_s_TV_SM_Conf_Sensor_Version,
    oid::Tab_s_TV_SM_Conf_Amp_Version,
};

// The group tabs or the flat row by one reading of the model variant; the
// service branch last with service access, in either layout.
CDDObject* standardView(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    // The no-argument items() starts an empty list, so everything after it is appended. The result
    // is either 4 group tabs or 13 flat pages, plus the service tab when it applies: 4 or 5 items,
    // or 13 or 14.
    m.label(kStandardViewLabel).items();
    // The variant is read once into grouped, and that one reading picks the whole layout.
    bool grouped = m.holds(kKorvant30);
    // kGroupTabs (4 items) and kFlatMatrix (13) are arrays of different lengths. One side is
    // turned into a span so that both branches of the conditional share a type.
    m.append(grouped ? std::span<const MenuItem>(kGroupTabs) : kFlatMatrix);
    // Appended after the matrix in either layout, so the service branch is last whenever service
    // access holds.
    if (m.holds(kServiceAccess)) m.item(oid::Tab_s_TV_SM_Conf_Service_Analyse);
    // Access is set after the items here, as in the kPages rows marked accessAfterItems.
    m.access(ddAccessOffline);
    return m.done();
}

// The block tabs of every block and of the profile's blocks; the mass-flow
// block stands first in both.
constexpr BlockRole kBlockTab = {kAnalogInputRoles.menus.tab, kTotalizerRoles.menus.tab};
// itemsOf takes from each block the tab menu that kBlockTab names for its kind. The list therefore
// follows the order of kAllBlocks.
constexpr auto kManufacturerOutputs = itemsOf<MenuItem>(kAllBlocks, kBlockTab);
// The same tab menus, but only for the profile's blocks, in their order.
constexpr auto kProfileOutputs = itemsOf<MenuItem>(kProfileBlocks, kBlockTab);
// outputs adds kFunc5's tab first by name and then appends each list from its second entry. If
// either list stopped starting with kFunc5, this assertion would fail the build rather than let
// subspan(1) drop another block's tab and repeat kFunc5's.
static_assert(kAllBlocks[0] == analog_input::kFunc5 && kProfileBlocks[0] == analog_input::kFunc5);

// The mass-flow block first, then the other blocks of the ident number,
// whatever the model variant.
CDDObject* outputs(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.access(ddAccessOffline).label("Output  |de|Ausgang  |fr|Sortie  |it|Uscita  |es|Salida");
    // The mass-flow tab is placed before the ident number is read, so it stands first whatever
    // holds returns.
    m.items({analog_input::kFunc5.menus.tab});
    // With the manufacturer's ident number, every block's tab follows; otherwise only the profile
    // blocks' tabs follow.
    bool manufacturer = m.holds(kManufacturerIdent);
    std::span<const MenuItem> tabs = manufacturer ? std::span<const MenuItem>(kManufacturerOutputs) : kProfileOutputs;
    // subspan(1) skips the first entry, kFunc5's tab, which was already added above.
    m.append(tabs.subspan(1));
    return m.done();
}

// The five flat supervision items of a Korvant 10; the two resets are qualified with 1.
constexpr MenuItem kFlatSupervision[] = {
    par("std_phys_actual_error_code"),       par("std_phys_prev_sys_cond"),          par("std_Service_V0H3"),
    qualified(oid::trans1_system_reset, 1), qualified(oid::phys_factory_reset, 1),
};
constexpr MenuItem kSupervisionPages[] = {oid::Tab_s_TV_SM_Conf_Supervision_System,
                                          oid::Tab_s_TV_SM_Conf_Supervision_Version_Info};

// A Korvant 10 lists the supervision items flat, with two more for service
// access; any other model variant lists the two pages.
CDDObject* supervision(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label("Supervision  |de|Überwachung"_t).items();
    // Service access is read only inside the Korvant 10 branch. A Korvant 10 gets the five flat
    // items, then the service items after them when service access holds.
    if (m.holds(kKorvant10)) {
        m.append(kFlatSupervision);
        if (m.holds(kServiceAccess)) m.append(kSupervisionServiceItems);
    } else {
        // The two pages, whatever the service access.
        m.append(kSupervisionPages);
    }
    m.access(ddAccessOffline);
    return m.done();
}

constexpr MenuItem kUnitPages[] = {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Einstellungen,
                                   oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Zusatzeinstell};

// Two tests, each read whatever the other gave.
CDDObject* systemUnits(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label("System units  |de|Systemeinheiten  |fr|Choix unités  |it|Unità sistema"_t).items();
    // A Korvant 10 gets kSystemUnits and a Korvant 30 the two unit pages. Any other variant passes
    // both tests and gets a page with no items.
    if (m.holds(kKorvant10)) m.append(kSystemUnits);
    if (m.holds(kKorvant30)) m.append(kUnitPages);
    m.access(ddAccessOffline);
    return m.done();
}

constexpr MenuItem kSpecialUnitPages[] = {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units_freie_Einheit,
                                          oid::Tab_s_TV_SM_Conf_Measured_var_Special_units_Dichte};

CDDObject* specialUnits(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    // Access is set before the label here. There is no else branch, so on every variant but a
    // Korvant 30 the page has no items.
    m.access(ddAccessOffline).label("Special-units  |de|Spezialeinheiten").items();
    if (m.holds(kKorvant30)) m.append(kSpecialUnitPages);
    return m.done();
}

CDDObject* mainLine(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label("Main line  |de|Hauptzeile  |fr|Ligne principale  |it|Linea principale");
    // The configuration page is always listed; the multiplex page follows it only on a Korvant 30.
    m.items({oid::Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration});
    if (m.holds(kKorvant30)) m.item(oid::Tab_s_TV_SM_Conf_Display_Main_line_Multiplex);
    m.access(ddAccessOffline);
    return m.done();
}

constexpr MenuItem kAddLinePages[] = {oid::Tab_s_TV_SM_Conf_Display_Add_line_Konfiguration,
                                      oid::Tab_s_TV_SM_Conf_Display_Add_line_Multiplex};

CDDObject* addLine(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label("Addition line  |de|Zusatzzeile  |fr|Ligne additionn.  |it|Linea addizion.").items();
    // A Korvant 30 gets the configuration and multiplex pages. Any other variant gets the single
    // item std_Zuordnung_Zeile2 instead.
    if (m.holds(kKorvant30)) m.append(kAddLinePages);
    else m.item(par("std_Zuordnung_Zeile2"));
    m.access(ddAccessOffline);
    return m.done();
}

constexpr MenuItem kFurtherTotalizerPages[] = {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2,
                                               oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3};

// Totalizers 2 and 3 on a Korvant 30 with the manufacturer's ident number;
// the ident number is read on a Korvant 30 only.
CDDObject* profibusDp(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label("PROFIBUS-DP/PA  |de|PROFIBUS-DP/PA  |fr|PROFIBUS-DP/PA  |it|PROFIBUS-DP/PA");
    m.items({oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen,
             oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1});
    // Both conditions must hold, and the two further totalizer pages then sit between totalizer 1
    // and the operating mode. A Korvant 30 with the profile's ident number gets four items:
    // configuration, totalizer 1, operating mode, information.
    if (m.holds(conditions::all(kKorvant30, kManufacturerIdent))) m.append(kFurtherTotalizerPages);
    // The operating mode and the information close the list on every variant.
    m.item(oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus);
    m.item(oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information);
    m.access(ddAccessOffline);
    return m.done();
}

// The flat system parameters, whose positive zero return is qualified.
constexpr MenuItem kFlatSystemParameters[] = {par("std_DevMat_V8H0"), oid::trans1_measurement_mode,
                                              par("std_DevMat_V8H3", 1), par("std_DevMat_V8H1"),
                                              oid::trans1_density_damping};

CDDObject* systemParameters(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label("System parameter  |de|Systemparameter").items();
    // A Korvant 30 gets one page, whose items are kSystemConfigurationItems. Any other variant
    // gets the same five objects flat, in this list's order.
    if (m.holds(kKorvant30)) m.item(oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_Einstellungen);
    else m.append(kFlatSystemParameters);
    m.access(ddAccessOffline);
    return m.done();
}

// A Korvant 10's sensor data; the temperature limits and the original
// density coefficients follow them.
constexpr MenuItem kKorvant10SensorData[] = {
    par("trans1_calibration_factor", 1),
    par("std_DevMat_V9H2"),
    qualified(oid::trans1_zero_point_tv, 1),
    par("std_DevMat_V9H3", 1),
    qualified(oid::trans1_flow_coef_temp_KM, 1),
    qualified(oid::trans1_flow_coef_temp_KM2, 1),
    qualified(oid::trans1_flow_coef_temp_KT, 1),
    qualified(oid::trans1_flow_coef_cal_temp_KD1, 1),
    qualified(oid::trans1_flow_coef_cal_temp_KD2, 1),
    qualified(oid::trans1_dens_coef_C0, 1),
    qualified(oid::trans1_dens_coef_C1, 1),
    qualified(oid::trans1_dens_coef_C2, 1),
    qualified(oid::trans1_dens_coef_C3, 1),
    qualified(oid::trans1_dens_coef_C4, 1),
    qualified(oid::trans1_dens_coef_C5, 1),
};
// The four sensor-data pages that a Korvant 30 lists.
constexpr MenuItem kSensorDataPages[] = {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen,
                                         oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Durchfluss_Koef,
                                         oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Dichte_Koef,
                                         oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Zusatz_koef};

// The Korvant 30 is tested only where the variant is not a Korvant 10.
CDDObject* sensorData(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label("Sensor data  |de|Aufnehmer-Daten  |fr|Paramètres capteur  |it|Dati sensore"_t).items();
    // A Korvant 10 gets the fifteen items of kKorvant10SensorData, followed by
    // kAdditionalCoefficientItems.
    if (m.holds(kKorvant10)) {
        m.append(kKorvant10SensorData);
        m.append(kAdditionalCoefficientItems);
    } else if (m.holds(kKorvant30)) {
        m.append(kSensorDataPages);
    }
    m.access(ddAccessOffline);
    return m.done();
}

}  // namespace

void describeOfflineMatrix(description::Catalogue& catalogue) {
    // Every row of kPages is served by the one fixedMenuOf instance, which looks up the object's
    // row. Each builder registered below serves one object id.
    catalogue.family(kPages, build::fixedMenuOf<kPages, NoAnswer::GoesOn>);
    // Tab_s_TV_Std_Matrix is built per variant, while its maintenance twin Tab_m_TV_Std_Matrix
    // stays a fixed row with an empty item list.
    catalogue.builder(oid::Tab_s_TV_Std_Matrix, standardView);
    // The output tab of the profile view, whose block tabs follow the ident number.
    catalogue.builder(oid::Tab_s_output, outputs);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Supervision, supervision);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units, systemUnits);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Measured_var_Special_units, specialUnits);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Display_Main_line, mainLine);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Display_Add_line, addLine);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp, profibusDp);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter, systemParameters);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data, sensorData);
}

}  // namespace menus
