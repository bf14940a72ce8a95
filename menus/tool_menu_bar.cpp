// The tool's classic menu bar: the main menus of the specialist and of
// maintenance (File, Device, View, Options, Help), their Device, View and
// Alarm menus, the y-t diagram window with its page and bar, and the dialog
// that selects the ident number. The specialist's menus (S) hold the
// commands and windows; the maintenance menus (M) carry the same labels and
// hold nothing. Only the specialist's alarm menu reads the device: it offers
// the alarm windows of the blocks that the ident number exposes, and it is
// the one menu that sets no access at all.
#include "frame/rows.h"
#include "menus/describe.h"
#include "menus/function_blocks.h"
#include "validity/korvant.h"

namespace menus {
namespace {

using build::MenuItem;

constexpr const char* kYtLabel =
    "Y t diagram  |de|Verlaufskurve  |fr|Diagramme  |it|Diagramma del tempo  |es|Curva de evolución"_t;
constexpr const char* kMainLabel =
    "&Main Menu  |de|&Hauptmenü  |fr|Menu &principal  |it|Menu P&rincipale  |es|&Menú principal"_t;
constexpr const char* kDeviceLabel = "&Device  |de|&Gerät  |fr|&Appareil  |it|&Dispositivo  |es|&Aparato"_t;
constexpr const char* kViewLabel = "View  |de|Ansicht  |fr|Affichage  |it|Visualizza  |es|Ver";
constexpr const char* kAlarmLabel =
    "Alarm States  |de|Alarmstatus  |fr|Etat d'alarme  |it|Stato dell'allarme  |es|Estado de la alarma";

constexpr MenuItem kYtWindowItems[] = {oid::Page_yt_unavailable};
constexpr MenuItem kYtPageItems[] = {oid::Bar_yt_unavailable};
constexpr MenuItem kYtBarItems[] = {oid::trans1_volume_flow_value};
// The specialist's main menu lists the Options menu itself, not its S copy.
constexpr MenuItem kSpecialistMainItems[] = {oid::Menu_File, oid::Menu_S_Device, oid::Menu_S_View,
                                             oid::Menu_Options, oid::Menu_Help};
constexpr MenuItem kMaintenanceMainItems[] = {oid::Menu_File, oid::Menu_M_Device, oid::Menu_M_View,
                                              oid::Menu_M_Options, oid::Menu_Help};
constexpr MenuItem kIdentNumberItems[] = {oid::phys_ident_number};
constexpr MenuItem kDeviceItems[] = {
    oid::std_NodeAddress,
    oid::std_LoadinDevice,
    oid::std_LoadinPC,
    oid::OnlineDialog_reset,
    oid::OnlineDialog_system_reset,
    oid::Menu_S_reset_func,
    oid::Menu_S_simulation,
    oid::OnlineDialog_write_locking,
    oid::Menu_MSUE_Abgleich,
    oid::OnlineDialog_phys_troubleshooting,
    oid::OnlineDialog_access_code,
    oid::meth_set_unit_to_bus,
};
// Two groups of windows and commands, each closed by the separator.
constexpr MenuItem kViewItems[] = {
    oid::OnlineWindow_display, oid::OnlineWindow_yt,  oid::Menu_S_Alarm,   oid::OnlineWindow_diagnosis,
    oid::SEPARATOR,            oid::std_Funktionsleiste, oid::std_Statuszeile, oid::SEPARATOR,
    oid::std_Update,
};

// Access 1 before the label, as every menu of the bar but the specialist's
// alarm menu.
constexpr build::FixedMenu kMenus[] = {
    {oid::OnlineWindow_yt, kYtLabel, kYtWindowItems},
    {oid::Page_yt_unavailable, kYtLabel, kYtPageItems},
    {oid::Bar_yt_unavailable, "Y t diagram not available !  |de|Verlaufskurve nicht verfügbar !"_t, kYtBarItems},
    {oid::Menu_Main_Specialist, kMainLabel, kSpecialistMainItems},
    {oid::Menu_Main_Maintenance, kMainLabel, kMaintenanceMainItems},
    {oid::OnlineDialog_phys_ident_number, "Selection GSD  |de|Selection GSD", kIdentNumberItems},
    {oid::Menu_S_Device, kDeviceLabel, kDeviceItems},
    {oid::Menu_M_Device, kDeviceLabel, {}},
    {oid::Menu_S_View, kViewLabel, kViewItems},
    {oid::Menu_M_View, kViewLabel, {}},
    {oid::Menu_M_Alarm, kAlarmLabel, {}},
};

// The alarm windows of every block in the order mass flow, volume flow,
// corrected volume flow, density, reference density, temperature,
// totalizers 1 to 3, whatever the model variant; with the profile's ident
// number those of mass flow, density, temperature and totalizer 1. The
// generic block func1 has none here.
constexpr BlockRole kAlarmWindow = {kAnalogInputRoles.menus.alarmWindow, kTotalizerRoles.menus.alarmWindow};
constexpr auto kAllAlarmWindows = itemsOf<MenuItem>(kAllBlocks, kAlarmWindow);
constexpr auto kProfileAlarmWindows = itemsOf<MenuItem>(kProfileBlocks, kAlarmWindow);

// No access: the host keeps whatever the menu had.
CDDObject* specialistAlarms(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label(kAlarmLabel).items();
    bool manufacturer = m.holds(korvant::kManufacturerIdent);
    m.append(manufacturer ? std::span<const MenuItem>(kAllAlarmWindows) : kProfileAlarmWindows);
    return m.done();
}

}  // namespace

void describeToolMenuBar(description::Catalogue& catalogue) {
    catalogue.family(kMenus, build::fixedMenuOf<kMenus>);
    catalogue.builder(oid::Menu_S_Alarm, specialistAlarms);
}

}  // namespace menus
