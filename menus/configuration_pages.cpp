// The configuration pages of the offline service matrix: process parameters
// (low-flow cut-off, empty-pipe detection, adjustment, pressure correction,
// reference parameters), sensor data (calibration, flow, density and
// additional coefficients), the supervision system with its operation page,
// the simulation, and the version information of the sensor, the
// amplifier, the Q-Plug and the I/O module. Most items are members of the
// profile parameter collection. The operation and version pages show some
// items only with customer or service access, reading the access status
// anew for every group. Among them lies a placeholder for the density
// adjustment, which no page shows.
#include "frame/rows.h"
#include "menus/describe.h"
#include "menus/matrix_items.h"
#include "menus/page_items.h"
#include "validity/korvant.h"

namespace menus {
namespace {

using build::accessAfterItems;
using build::MenuItem;
using build::qualified;

constexpr const char* kConfigurationLabel = "Configuration  |de|Einstellungen";

// The process parameters on one page: the low-flow cut-off, the empty-pipe
// detection, the adjustment variables and the pressure correction.
constexpr MenuItem kProcessParameterItems[] = {
    par("std_DevMat_V3H0"),
    par("std_DevMat_V3H2"),
    par("std_DevMat_V3H3"),
    par("std_trans1_empty_pipe_detection"),
    par("std_DevMat_V3H5_VH_K10_30"),
    par("std_DevMat_V3H6_VH_K10_30"),
    par("std_trans1_epd_response_time"),
    oid::local_trans1_zero_point_adjust,
    qualified(oid::trans1_density_ref_value, 1),
    qualified(oid::trans1_service_testpoint_assign, 1),
    qualified(oid::trans1_density_adjust_assign, 1),
    qualified(oid::trans1_restore_origin, 1),
    par("dummy_pressure_mode"),
    par("dummy_pressure"),
};
constexpr MenuItem kAdjustmentItems[] = {
    qualified(oid::trans1_zero_point_adjust, 1), qualified(oid::trans1_zero_point_tv, 1),
    qualified(oid::trans1_density, 1), qualified(oid::trans1_density_ref_upper_range_value, 1),
    qualified(oid::trans1_density_ref_lower_range_value, 1),
};
constexpr MenuItem kSensorSettingItems[] = {par("trans1_calibration_factor", 1), qualified(oid::trans1_zero_point_tv, 1),
                                            par("std_DevMat_V9H3", 1)};
constexpr MenuItem kSimulationItems[] = {qualified(oid::trans1_simu_fail_safemode, 1),
                                         qualified(oid::trans1_simulation_measurand, 1),
                                         qualified(oid::trans1_value_simulation_measurand, 1)};
constexpr MenuItem kDensityCoefficientItems[] = {
    qualified(oid::trans1_dens_coef_C0, 1), qualified(oid::trans1_dens_coef_C1, 1),
    qualified(oid::trans1_dens_coef_C2, 1), qualified(oid::trans1_dens_coef_C3, 1),
    qualified(oid::trans1_dens_coef_C4, 1), qualified(oid::trans1_dens_coef_C5, 1),
};
constexpr MenuItem kSubModuleItems[] = {par("std_Type_Sub_Ae", 1), par("std_Sw_Rev_Sub_Ae", 1),
                                        par("std_Hw_Rev_Sub_Ae", 1)};

// Access 1 after the items, on the sub-module page before the label.
constexpr build::FixedMenu kPages[] = {
    {oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter, "Processparameter  |de|Prozessparameter",
     kProcessParameterItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Einstellungen, kConfigurationLabel, kProcessConfigurationItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_MSUE, "EPD Parameter  |de|MSÜ Parameter"_t,
     kEmptyPipeItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich, "Adjustment  |de|Abgleich", kAdjustmentItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Druckkorrektur, "Pressure Cor.  |de|Druckkorrektur",
     kPressureCorrectionItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Ref_Parameter, "Ref.Parameters  |de|Ref.Parameter",
     kReferenceParameterItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen, kConfigurationLabel, kSensorSettingItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Einstellungen, kConfigurationLabel, kSupervisionConfigurationItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Simulat_System, "Simulat. system  |de|Simulat. System", kSimulationItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Durchfluss_Koef, "Flow Coef  |de|Durchfluss Koef.",
     kFlowCoefficientItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Dichte_Koef, "Dens.Coef  |de|Dichte Koef.",
     kDensityCoefficientItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Zusatz_koef, "Add.Coef  |de|Zusatz Koef.",
     kAdditionalCoefficientItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Sub_Module1, "I/O Sub Module 1", kSubModuleItems},
};

// --- Pages that follow the access status ------------------------------------------

// A page whose items come in rows, each added while its condition holds
// (always where it has none), every condition reading the access status
// anew; offline access after the items unless the row says before the label.
struct RowPage {
    int32_t id;
    const char* label;
    std::span<const build::ItemRow> rows;
    build::MenuAccess access = accessAfterItems(ddAccessOffline);
};

constexpr MenuItem kOperationFirst[] = {
    par("std_phys_actual_error_code"),       par("std_phys_prev_sys_cond"),
    qualified(oid::trans1_simulation_measurand, 1), qualified(oid::trans1_value_simulation_measurand, 1),
    qualified(oid::trans1_simu_fail_safemode, 1),   qualified(oid::trans1_system_reset, 1),
    qualified(oid::phys_factory_reset, 1),
};
constexpr MenuItem kOperationService[] = {qualified(oid::phys_troubleshooting, 1), par("std_Operating_hours")};
constexpr build::ItemRow kOperation[] = {{nullptr, kOperationFirst}, {&kServiceAccess, kOperationService}};

constexpr MenuItem kSensorVersionAccess[] = {par("std_Service_V6H5", 1)};
constexpr build::ItemRow kSensorVersion[] = {
    {nullptr, kSensorVersionItems},
    {&kServiceAccess, kSensorVersionServiceItems},
    {&korvant::kAnyAccess, kSensorVersionAccess},
};

constexpr MenuItem kSensorInfoLast[] = {par("std_Service_V6H5", 1)};
constexpr build::ItemRow kSensorInfo[] = {
    {nullptr, kSensorItems},
    {&kServiceAccess, kSensorServiceItems},
    {nullptr, kSensorInfoLast},
};

constexpr MenuItem kAmplifierInfoSoftware[] = {par("std_Service_V7H2", 1)};
constexpr MenuItem kAmplifierInfoLast[] = {par("std_Service_V7H5", 1)};
constexpr build::ItemRow kAmplifierInfo[] = {
    {&kServiceAccess, kAmplifierHardwareItems},
    {nullptr, kAmplifierInfoSoftware},
    {&kServiceAccess, kAmplifierSoftwareItems},
    {nullptr, kAmplifierInfoLast},
};

constexpr MenuItem kQPlugFirst[] = {par("std_Status_Q_Plug"), par("std_System_Options_Q_Plug")};
constexpr MenuItem kQPlugHardware[] = {par("std_Hw_Rev_Q_Plug", 1), par("std_hw_ident_Q_Plug")};
constexpr MenuItem kQPlugSoftware[] = {par("std_Sw_Rev_Q_Plug", 1)};
constexpr MenuItem kQPlugService[] = {par("std_sw_ident_Q_Plug"), par("std_prod_nr_Q_Plug")};
constexpr build::ItemRow kQPlug[] = {
    {nullptr, kQPlugFirst},
    {&kServiceAccess, kQPlugHardware},
    {nullptr, kQPlugSoftware},
    {&kServiceAccess, kQPlugService},
};

constexpr build::ItemRow kIoModule[] = {{nullptr, kIoModuleItems}, {&kServiceAccess, kIoModuleServiceItems}};

constexpr RowPage kRowPages[] = {
    {oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb, "Operation  |de|Betrieb", kOperation},
    {oid::Tab_s_TV_SM_Conf_Sensor_Version, "Sensor version  |de|Sensor Version", kSensorVersion},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor, "Sensor  |de|Aufnehmer", kSensorInfo},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker, "Amplifier  |de|Messverstärker"_t,
     kAmplifierInfo},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_QPlug, "Q Plug", kQPlug, build::accessBeforeLabel(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module, "I/O Module", kIoModule},
};

CDDObject* rowPage(AttributeCalculation& self, int context, CDDObject* object) {
    const RowPage& row = build::rowOf(kRowPages, build::idOf(object));
    const bool first = row.access.at == build::MenuAccess::At::BeforeLabel;
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    if (first) m.access(row.access.code);
    m.label(row.label).rows(row.rows);
    if (!first) m.access(row.access.code);
    return m.done();
}

// The amplifier version page: with service access the amplifier's and the
// I/O module's members, otherwise three of them; one reading chooses.

CDDObject* amplifierVersion(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label("Amp. Version  |de|Verstärker Version"_t).items();
    bool service = m.holds(kServiceAccess);
    m.append(service ? std::span<const MenuItem>(kAmpVersionServiceItems) : kAmpVersionItems);
    m.access(ddAccessOffline);
    return m.done();
}

// The density adjustment's placeholder: one value that says the bus does
// not reach it.
CDDObject* densityAdjustmentPlaceholder(AttributeCalculation& self, int context, CDDObject* object) {
    build::Variable v(self, context, object);
    v.label("Density adjust  |de|Dichteabgleich").classes(build::kLocalClass).readOnly().enumerated(1, 0);
    v.enumerator({0, "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar"_t});
    return v.done();
}

}  // namespace

void describeConfigurationPages(description::Catalogue& catalogue) {
    catalogue.family(kPages, build::fixedMenuOf<kPages, NoAnswer::GoesOn>);
    catalogue.family(kRowPages, rowPage);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Amp_Version, amplifierVersion);
    catalogue.builder(oid::VerweisDichteabgleich, densityAdjustmentPlaceholder);
}

}  // namespace menus
