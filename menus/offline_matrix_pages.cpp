// The pages of the offline service matrix that show values and settings:
// the main measured values, the output values on PROFIBUS, the system and
// special units, the operation, locking, user-interface and basic settings
// of the local display, its three lines (configuration and multiplex of
// each), the totalizers, the communication and the pages below the
// PROFIBUS DP tab. A member item shows its variable under the profile
// parameter's description in place of the variable's own label.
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

constexpr const char* kConfigurationLabel = "Configuration  |de|Einstellungen";
constexpr const char* kOperationLabel = "Operation  |de|Betrieb";
constexpr const char* kTotalizerValueLabel =
    "Totalizer Value  |de|Zählwerkausgang  |fr|Sortie compteur  |it|Uscita contatore  |es|Salida totalizador"_t;

constexpr MenuItem kDensityItems[] = {oid::trans1_density};
constexpr MenuItem kLockingItems[] = {oid::local_access_code, oid::local_define_private_code,
                                      oid::trans1_status_access};
// The communication page: the settings, the operating mode, and the
// information without the configuration check.
constexpr MenuItem kCommunicationItems[] = {
    par("std_DevMat_VAH0"), par("std_DevMat_V7H0"), par("std_DevMat_V6H0"),
    qualified(oid::phys_ident_number, 1), oid::phys_pa_set_unit_to_bus_offline,
    par("std_DevMat_V7H1"), par("std_DevMat_V7H2"), par("std_DevMat_V7H3"),
};
constexpr int32_t kTotalValue[] = {kTotalizerRoles.variables.totalValue};
constexpr auto kTotalizer1ValueItems = itemsOf<MenuItem>(totalizer::kTotalizer1, kTotalValue);
constexpr auto kTotalizer2ValueItems = itemsOf<MenuItem>(totalizer::kTotalizer2, kTotalValue);
constexpr auto kTotalizer3ValueItems = itemsOf<MenuItem>(totalizer::kTotalizer3, kTotalValue);
constexpr MenuItem kOperatingModeItems[] = {qualified(oid::phys_ident_number, 1),
                                            oid::phys_pa_set_unit_to_bus_offline};

// Access 1, after the items unless the row says before the label.
constexpr build::FixedMenu kPages[] = {
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Einstellungen, kConfigurationLabel, kUnitConfigurationItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units_Zusatzeinstell, "Additional Conf.  |de|Zusatz Einstell",
     kAdditionalUnitItems, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units_Dichte, "Density  |de|Dichte", kDensityItems},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb, kOperationLabel, kDisplayOperationItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Betrieb2, kOperationLabel, kDisplayTestItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Display_Control_EntVerriegelung, "Un-/Locking  |de|Ent/Verriegelung", kLockingItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Display_Control_Anzeige, "User interface  |de|Anzeige", kUserInterfaceItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration, kConfigurationLabel, kMainLineItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Display_Main_line_Multiplex, "Multiplex", kMainLineMultiplexItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_Konfiguration, kConfigurationLabel, kAddLineItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Display_Add_line_Multiplex, "Multiplex", kAddLineMultiplexItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_Konfiguration, kConfigurationLabel, kInfoLineItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Display_Info_line_Multiplex, "Multiplex", kInfoLineMultiplexItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Kommunikation, "Communication  |de|Kommunikation", kCommunicationItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen, kConfigurationLabel, kDpConfigurationItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Funktionsbloecke, "Function blocks  |de|Funktionsblöcke"_t,
     {}, accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1_value, kTotalizerValueLabel,
     kTotalizer1ValueItems},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_value, kTotalizerValueLabel,
     kTotalizer2ValueItems},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3_value, kTotalizerValueLabel,
     kTotalizer3ValueItems},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus, kOperationLabel, kOperatingModeItems,
     accessAfterItems(ddAccessOffline)},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information, "Information", kDpInformationItems,
     accessAfterItems(ddAccessOffline)},
};

// --- The pages whose items follow the device ------------------------------------

constexpr conditions::Condition kKorvant30Manufacturer = conditions::all(kKorvant30, kManufacturerIdent);

// The outputs of func1 and of totalizer 1; totalizer 3's on a Korvant 30
// with the manufacturer's ident number (none of totalizer 2).
CDDObject* profibusOutputs(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.access(ddAccessOffline).label("PROFIBUS-DP  |de|PROFIBUS-DP  |fr|PROFIBUS-DP  |it|PROFIBUS-DP");
    m.items({analog_input::kFunc1.variables.outValue});
    m.item(par("std_Tot1_Outvalue"));
    if (m.holds(kKorvant30Manufacturer)) m.item(par("std_Tot3_Outvalue"));
    return m.done();
}

// The text and factor of the arbitrary mass, volume and density units, all
// shown through one placeholder, on a Korvant 30 only.
constexpr MenuItem kArbitraryUnits[] = {
    par("mass5_text_unit_mass"),       par("mass5_factor_unit_mass"),      par("volume1_text_unit_volume"),
    par("volume1_factor_unit_volume"), par("density4_text_unit_density"), par("density4_factor_unit_density"),
};

CDDObject* arbitraryUnits(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.access(ddAccessOffline).label("Arbitrary Units  |de|Freie Einheit").items();
    if (m.holds(kKorvant30)) m.append(kArbitraryUnits);
    return m.done();
}

// The totalizer pages (totalizerPageOf).
constexpr TotalizerPage kTotalizerPages[] = {
    {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler, "Totalizer  |de|Summenzähler"_t, kTotalizer1Items},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1, "Totalizer 1  |de|Summenzähler 1"_t,
     kTotalizer1Items},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2, "Totalizer 2  |de|Summenzähler 2"_t,
     kTotalizer2Items},
    {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3, "Totalizer 3  |de|Summenzähler 3"_t,
     kTotalizer3Items},
};

}  // namespace

void describeOfflineMatrixPages(description::Catalogue& catalogue) {
    catalogue.family(kPages, build::fixedMenuOf<kPages, NoAnswer::GoesOn>);
    catalogue.builder(oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values,
                      mainValuesPage<ddAccessOffline>);
    catalogue.builder(oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function_Profibus_dp, profibusOutputs);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Measured_var_Special_units_freie_Einheit, arbitraryUnits);
    catalogue.builder(oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen, basicSettingsPage<ddAccessOffline>);
    catalogue.family(kTotalizerPages, totalizerPageOf<kTotalizerPages, ddAccessOffline>);
}

}  // namespace menus
