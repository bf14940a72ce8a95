// The pages of the online service matrix one level below its tabs: version
// information, gas measurement and main values, communication and process
// parameters, the PROFIBUS DP pages with the totalizers, sensor data,
// system parameters, the local display, system units, sensor version,
// simulation and supervision. Most parameters come as members of the
// profile parameters, with the member's description and help. Identification
// items appear only with service access; a few pages follow the model
// variant, the density adjustment mode or a totalizer's channel.
#include "menus/online_pages.h"
#include "menus/describe.h"
#include "menus/matrix_items.h"
#include "validity/korvant.h"

namespace menus {
namespace {

using namespace online;
using conditions::any;
using conditions::gt;

// Shared by every settings page of kPages (process parameters, PROFIBUS DP, sensor data, system
// parameters, the three display lines, system units and supervision), so changing it renames all
// of them at once.
constexpr const char* kConfigurationLabel = "Configuration  |de|Einstellungen";
// Used by supervisionOperation and by three rows of kPages: the PROFIBUS DP operating mode and
// both display operation pages.
constexpr const char* kOperationLabel = "Operation  |de|Betrieb";
// Label of the three multiplex pages of kPages: main line, addition line and information line.
constexpr const char* kMultiplexLabel = "Multiplex";

// --- Version information --------------------------------------------------------------

// The I/O module's revisions, its identification with service access.
CDDObject* ioModule(AttributeCalculation& self, int context, CDDObject* object) {
    // The revisions in kIoModuleItems stand first in every state; without service access the page
    // ends after them.
    Page m(self, context, object, "I/O Module");
    m.append(kIoModuleItems);
    if (m.holds(kServiceAccess)) m.append(kIoModuleServiceItems);
    return m.done();
}

// The software revisions always; the hardware items and, asked again, the
// software ident and production number with service access.
CDDObject* amplifier(AttributeCalculation& self, int context, CDDObject* object) {
    // Two items are unconditional: the V7H2 revision and the V7H5 revision.
    Page m(self, context, object, "Amplifier  |de|Messverstärker"_t);
    // kServiceAccess is tested twice, once before and once after the V7H2 item, so the service
    // items bracket it. With service access the order is hardware items, V7H2, software items,
    // V7H5; without it, only V7H2 then V7H5.
    if (m.holds(kServiceAccess)) m.append(kAmplifierHardwareItems);
    m.item(par("std_Service_V7H2", 1));
    if (m.holds(kServiceAccess)) m.append(kAmplifierSoftwareItems);
    m.item(par("std_Service_V7H5", 1));
    return m.done();
}

// The sensor items, then its service items with service access.
CDDObject* sensor(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, "Sensor  |de|Aufnehmer");
    m.append(kSensorItems);
    if (m.holds(kServiceAccess)) m.append(kSensorServiceItems);
    // The same V6H5 item that sensorVersion shows. Here it closes the page in every state, while
    // sensorVersion adds it only after its own access test.
    m.item(par("std_Service_V6H5", 1));
    return m.done();
}

// The amplifier's and the I/O module's items on one page: all with service
// access, else the three software revisions and the I/O type.
CDDObject* ampVersion(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, "Amp. Version  |de|Verstärker Version"_t);
    // One test chooses one list or the other; the two lists replace each other rather than add up.
    // An item meant for both states therefore has to stand in both lists.
    if (m.holds(kServiceAccess))
        m.append(kAmpVersionServiceItems);
    else
        m.append(kAmpVersionItems);
    return m.done();
}

// --- Process parameters -----------------------------------------------------------------

constexpr MenuItem kZeroPointItems[] = {oid::trans1_zero_point_adjust, oid::trans1_zero_point_tv};
// The same two items as kZeroPointItems, but only the second carries the qualifier 1; adjustment
// takes this list when neither service nor customer access holds.
constexpr MenuItem kLockedZeroPointItems[] = {oid::trans1_zero_point_adjust, qualified(oid::trans1_zero_point_tv, 1)};
// Shown in every state. Its last item, the density adjustment mode, is the value the two fluid
// tests in adjustment compare.
constexpr MenuItem kDensityItems[] = {
    qualified(oid::trans1_density, 1),
    qualified(oid::trans1_density_ref_upper_range_value, 1),
    qualified(oid::trans1_density_ref_lower_range_value, 1),
    par("trans1_mode_dens_adjust"),
};
// First fluid: reference value and test-point assignment. The next line pairs the same two roles
// for the second fluid.
constexpr MenuItem kFirstFluidItems[] = {oid::trans1_density_ref_value, oid::trans1_service_testpoint_assign};
constexpr MenuItem kSecondFluidItems[] = {oid::trans1_density_ref_2_value, oid::trans1_service_testpoint_2_assign};
constexpr MenuItem kDensityAdjustmentItems[] = {oid::trans1_density_adjust_assign, oid::trans1_restore_origin};

// The zero point qualified while locked (the status read again for customer
// access only when it is not service access); the second fluid only for a
// mode above 1, which the mode's enumeration does not list: each mode test
// reads the mode afresh.
CDDObject* adjustment(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, "Adjustment  |de|Abgleich");
    // any() holds when either access is granted. With service or customer access the page gets
    // kZeroPointItems; otherwise it gets kLockedZeroPointItems.
    if (m.holds(any(kServiceAccess, korvant::kCustomerAccess)))
        m.append(kZeroPointItems);
    else
        m.append(kLockedZeroPointItems);
    m.append(kDensityItems);
    // Worked through: mode 0 adds neither fluid list, mode 1 adds the first only, and mode 2 or
    // more adds both, first before second.
    if (m.holds(gt(oid::trans1_mode_dens_adjust, 0))) m.append(kFirstFluidItems);
    if (m.holds(gt(oid::trans1_mode_dens_adjust, 1))) m.append(kSecondFluidItems);
    // The density adjustment items come after the fluid tests, so they close the page whatever the
    // mode.
    m.append(kDensityAdjustmentItems);
    return m.done();
}

// The three low-flow cut-off parameters, listed by processParameters for every model variant.
constexpr MenuItem kLowFlowCutoffItems[] = {par("std_DevMat_V3H0"), par("std_DevMat_V3H2"),
                                            par("std_DevMat_V3H3")};
// Several of these items also appear on the adjustment page: the density reference value, the
// test-point assignment, the adjustment assignment and the restore item. A Korvant 10 gets them
// here on a single page.
constexpr MenuItem kKorvant10ProcessItems[] = {
    par("std_trans1_empty_pipe_detection"),
    par("std_DevMat_V3H5_VH_K10_30"),
    par("std_DevMat_V3H6_VH_K10_30"),
    par("std_trans1_epd_response_time"),
    oid::local_trans1_zero_point_adjust,
    oid::trans1_density_ref_value,
    oid::trans1_service_testpoint_assign,
    oid::trans1_density_adjust_assign,
    oid::trans1_restore_origin,
    par("dummy_pressure_mode"),
    par("dummy_pressure"),
};

// The low-flow cut-off always, the other process parameters on a Korvant 10.
CDDObject* processParameters(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, "Processparameter  |de|Prozessparameter");
    m.append(kLowFlowCutoffItems);
    // Any model variant for which kKorvant10 does not hold gets only the cut-off items.
    if (m.holds(kKorvant10)) m.append(kKorvant10ProcessItems);
    return m.done();
}

// --- The totalizer pages (totalizerPageOf) ----------------------------------------------

constexpr TotalizerPage kTotalizerPages[] = {
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_ONLINE, "Totalizer 1  |de|Summenzähler 1"_t,
     kTotalizer1Items},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_ONLINE, "Totalizer 2  |de|Summenzähler 2"_t,
     kTotalizer2Items},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_ONLINE, "Totalizer 3  |de|Summenzähler 3"_t,
     kTotalizer3Items},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler_ONLINE, "Totalizer  |de|Summenzähler"_t, kTotalizer1Items},
};

// --- Sensor version and supervision ------------------------------------------------------

// The identification with service access; the S-KEP revision, after a
// second read, with customer or service access.
CDDObject* sensorVersion(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, "Sensor version  |de|Sensor Version");
    m.append(kSensorVersionItems);
    if (m.holds(kServiceAccess)) m.append(kSensorVersionServiceItems);
    // This test stands apart from the service test before it. With customer access alone, the page
    // shows kSensorVersionItems and this item but no service identification.
    if (m.holds(korvant::kAnyAccess)) m.item(par("std_Service_V6H5", 1));
    return m.done();
}

// Holds the same three simulation items as kSimulationItems, in a different order, together with
// the two error codes and both resets.
constexpr MenuItem kSupervisionOperationItems[] = {
    par("std_phys_actual_error_code"),
    par("std_phys_prev_sys_cond"),
    oid::trans1_simulation_measurand,
    oid::trans1_value_simulation_measurand,
    oid::trans1_simu_fail_safemode,
    oid::trans1_system_reset,
    oid::phys_factory_reset,
};

CDDObject* supervisionOperation(AttributeCalculation& self, int context, CDDObject* object) {
    Page m(self, context, object, kOperationLabel);
    m.append(kSupervisionOperationItems);
    // The same service list that the Korvant 10 supervision tab appends.
    if (m.holds(kServiceAccess)) m.append(kSupervisionServiceItems);
    return m.done();
}

// --- The pages that hold the same items in every state -----------------------------------

constexpr MenuItem kGasMeasurementItems[] = {
    oid::trans1_gas_mode,
    oid::trans1_gas_type,
    oid::trans1_sonic_velocity,
    oid::trans1_temp_coeff_sonic_velocity,
    oid::trans1_service_pressure_mode,
    oid::trans1_service_pressure,
};
// Lists the ident number and the unit-to-bus item unqualified among the matrix parameters. The DP
// operating-mode list on the next line carries the ident number with the qualifier 1.
constexpr MenuItem kCommunicationItems[] = {
    par("std_DevMat_VAH0"), par("std_DevMat_V7H0"),          par("std_DevMat_V6H0"),
    oid::phys_ident_number,     oid::phys_pa_set_unit_to_bus_online, par("std_DevMat_V7H1"),
    par("std_DevMat_V7H2"), par("std_DevMat_V7H3"),
};
constexpr MenuItem kDpOperationItems[] = {qualified(oid::phys_ident_number, 1), oid::phys_pa_set_unit_to_bus_online};
// Items of the function-blocks page that kPages registers although no menu lists it.
constexpr MenuItem kFunctionBlockItems[] = {oid::trans1_block_selection, oid::phys_pa_input_value,
                                            oid::trans1_out_value, oid::trans1_out_value_status_limit};
// The six density coefficients C0 to C5. The Korvant 10 sensor-data tab lists the same six inline.
constexpr MenuItem kDensityCoefficientItems[] = {oid::trans1_dens_coef_C0, oid::trans1_dens_coef_C1,
                                                 oid::trans1_dens_coef_C2, oid::trans1_dens_coef_C3,
                                                 oid::trans1_dens_coef_C4, oid::trans1_dens_coef_C5};
// The settings page that sensorData adds as a sub-page only when the Korvant 30 test holds.
constexpr MenuItem kSensorConfigurationItems[] = {par("trans1_calibration_factor"), oid::trans1_zero_point_tv,
                                                  par("std_DevMat_V9H3")};
// The same five parameters as the flat system-parameter list of the online tabs, in another order.
// This page is the sub-page a Korvant 30 gets, and the flat list serves any other variant.
constexpr MenuItem kSystemConfigurationItems[] = {par("std_DevMat_V8H0"), oid::trans1_measurement_mode,
                                                  oid::trans1_density_damping, par("std_DevMat_V8H1"),
                                                  par("std_DevMat_V8H3")};

// The last three items of the profile view's write-locking dialog, without its two
// write-protection items.
constexpr MenuItem kAccessCodeItems[] = {oid::local_access_code, oid::local_define_private_code,
                                         qualified(oid::trans1_status_access, 1)};

// Fail-safe mode first, then the simulated measurand and its value.
constexpr MenuItem kSimulationItems[] = {oid::trans1_simu_fail_safemode, oid::trans1_simulation_measurand,
                                         oid::trans1_value_simulation_measurand};

// Each row is one page whose items never depend on a current value. pageOf<kPages> finds the row
// by the object's id and builds it with NoAnswer::GoesOn and the row's access, which is kOnline
// except on the access-code page.
constexpr build::FixedMenu kPages[] = {
    {oid::Tab_s_TV_SM_Gas_Measurement_ONLINE, "Gas measurement  |de|Gas Messung", kGasMeasurementItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Kommunikation_ONLINE, "Communication  |de|Kommunikation", kCommunicationItems,
     kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Druckkorrektur_ONLINE, "Pressure Cor.  |de|Druckkorrektur",
     kPressureCorrectionItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Einstellungen_ONLINE, kConfigurationLabel,
     kProcessConfigurationItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_MSUE_ONLINE, "EPD Parameter  |de|MSÜ Parameter"_t,
     kEmptyPipeItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Ref_Parameter_ONLINE, "Ref.Parameters  |de|Ref.Parameter",
     kReferenceParameterItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus_ONLINE, kOperationLabel, kDpOperationItems,
     kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen_ONLINE, kConfigurationLabel, kDpConfigurationItems,
     kOnline},
    // No menu lists this page; it is filled when asked for all the same.
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Funktionsbloecke_ONLINE, "Function blocks  |de|Funktionsblöcke"_t,
     kFunctionBlockItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information_ONLINE, "Information", kDpInformationItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Dichte_Koef_ONLINE, "Dens.Coef  |de|Dichte Koef.",
     kDensityCoefficientItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Durchfluss_Koef_ONLINE, "Flow Coef  |de|Durchfluss Koef.",
     kFlowCoefficientItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen_ONLINE, kConfigurationLabel,
     kSensorConfigurationItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Zusatz_koef_ONLINE, "Add.Coef  |de|Zusatz Koef.",
     kAdditionalCoefficientItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_Einstellungen_ONLINE, kConfigurationLabel,
     kSystemConfigurationItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_Konfiguration_ONLINE, kConfigurationLabel, kAddLineItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_Multiplex_ONLINE, kMultiplexLabel, kAddLineMultiplexItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Anzeige_ONLINE, "User interface  |de|Anzeige", kUserInterfaceItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb_ONLINE, kOperationLabel, kDisplayOperationItems, kOnline},
    // No menu lists this page either.
    {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb2_ONLINE, kOperationLabel, kDisplayTestItems, kOnline},
    // The access-code page sets its access before its items.
    {oid::Tab_s_TV_SM_Conf_Display_Control_EntVerriegelung_ONLINE,
     "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"_t, kAccessCodeItems,
     build::accessAfterLabel(ddAccessOnline)},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_Konfiguration_ONLINE, kConfigurationLabel, kInfoLineItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_Multiplex_ONLINE, kMultiplexLabel, kInfoLineMultiplexItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration_ONLINE, kConfigurationLabel, kMainLineItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_Multiplex_ONLINE, kMultiplexLabel, kMainLineMultiplexItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Einstellungen_ONLINE, kConfigurationLabel, kUnitConfigurationItems,
     kOnline},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Zusatzeinstell_ONLINE, "Additional Conf.  |de|Zusatz Einstell",
     kAdditionalUnitItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Simulat_System_ONLINE, "Simulat. system  |de|Simulat. System", kSimulationItems, kOnline},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Einstellungen_ONLINE, kConfigurationLabel, kSupervisionConfigurationItems,
     kOnline},
};

}  // namespace

// Binds each conditional page to its builder by object id, and each table to one builder that
// serves all its rows.
void describeOnlinePages(description::Catalogue& catalogue) {
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module_ONLINE, ioModule);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker_ONLINE, amplifier);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor_ONLINE, sensor);
    // A shared template; its argument carries the online access code for this view.
    catalogue.builder(oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values_ONLINE,
                      mainValuesPage<kOnline.code>);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Amp_Version_ONLINE, ampVersion);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich_ONLINE, adjustment);
    // totalizerPageOf serves all four rows of kTotalizerPages. The last row, the totalizer page of
    // the side-by-side standard view, reuses totalizer 1's items under a label without a number.
    catalogue.family(kTotalizerPages, totalizerPageOf<kTotalizerPages, kOnline.code>);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter_ONLINE, processParameters);
    // Another shared template, instantiated with the online access code.
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen_ONLINE, basicSettingsPage<kOnline.code>);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Sensor_Version_ONLINE, sensorVersion);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb_ONLINE, supervisionOperation);
    // Every fixed page of kPages, including the two that no menu lists.
    catalogue.family(kPages, pageOf<kPages>);
}

}  // namespace menus
