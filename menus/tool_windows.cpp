// The windows, dialogs, pages and groups that the tool's menu bar opens:
// display, diagnosis, simulation, totalizer reset, access code,
// troubleshooting and system reset, with the reset dialogs of the PROFIBUS
// interface and of the totalizers; a few value groups of the measured-value
// display, a code-entry menu, a procedure menu, and the two main tables of
// the offline views, which take the device's product designation as their
// label. The display, diagnosis and simulation menus list one entry per
// function block, for the blocks that the model variant and the ident
// number expose.
#include "frame/rows.h"
#include "menus/describe.h"
#include "menus/function_blocks.h"
#include "validity/korvant.h"

namespace menus {
namespace {

using build::accessAfterItems;
using build::accessAfterLabel;
using build::accessBeforeLabel;
using build::MenuItem;
using build::qualified;
using conditions::eq;

constexpr const char* kVolumeFlowLabel = korvant::measurand::kVolumeFlow;
constexpr const char* kOutputDisplayLabel =
    "AO-Display value  |de|AO-Display value  |fr|AO-Display value  |it|AO-Display value";
constexpr const char* kSimulationLabel = "Device Simulation  |de|Geräte Simulation"_t;
constexpr const char* kAccessCodeLabel = "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso"_t;
constexpr const char* kSystemResetLabel =
    "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema"_t;

constexpr MenuItem kVolumeFlowItems[] = {oid::trans1_volume_flow_value};
constexpr MenuItem kMassFlowItems[] = {oid::trans1_mass_flow_value};
// The volume flow on the range of the generic block.
constexpr MenuItem kVolumeFlowBarItems[] = {oid::trans1_volume_flow_value,
                                            qualified(analog_input::kFunc1.variables.pvLower, 1),
                                            qualified(analog_input::kFunc1.variables.pvUpper, 1)};
constexpr MenuItem kOutputDisplayItems[] = {oid::trans1_out_value, oid::trans1_out_value_status_limit};
constexpr MenuItem kOutputGroupItems[] = {oid::SEPARATOR, oid::trans1_out_value_status_limit};
constexpr MenuItem kSimulationItems[] = {oid::trans1_simulation_measurand, oid::trans1_value_simulation_measurand,
                                         oid::trans1_simu_fail_safemode};
constexpr MenuItem kAccessDialogItems[] = {oid::Page_access_code};
constexpr MenuItem kAccessPageItems[] = {oid::trans1_status_access, oid::Group_access_code};
constexpr MenuItem kAccessGroupItems[] = {oid::local_access_code, oid::local_define_private_code, oid::SEPARATOR,
                                          oid::enter_access_code, oid::enter_private_code};
constexpr MenuItem kDebugCodeItems[] = {oid::trans1_access_code, oid::trans1_define_private_code};
constexpr MenuItem kProcedureItems[] = {oid::meth_set_unit_to_bus};
constexpr MenuItem kTroubleshootingItems[] = {oid::phys_troubleshooting};
constexpr MenuItem kSystemResetDialogItems[] = {oid::Page_system_reset};
constexpr MenuItem kSystemResetItems[] = {oid::trans1_system_reset, oid::phys_factory_reset};
constexpr MenuItem kProfibusResetItems[] = {oid::OnlineDialog_phys_ident_number, oid::Page_reset};

constexpr build::FixedMenu kMenus[] = {
    {oid::Val_volume_flow_display, kVolumeFlowLabel, kVolumeFlowItems},
    {oid::Val_mass_flow_display, korvant::measurand::kMassFlow, kMassFlowItems},
    {oid::BarVal_volume_flow_display, kVolumeFlowLabel, kVolumeFlowBarItems},
    {oid::Page_display_ao, kOutputDisplayLabel, kOutputDisplayItems, accessBeforeLabel(ddAccessOnline)},
    {oid::Group_display_ao, kOutputDisplayLabel, kOutputGroupItems},
    {oid::OnlineDialog_tv_simulation, kSimulationLabel, kSimulationItems, accessAfterItems(ddAccessOnline)},
    {oid::Page_tv_simulation, kSimulationLabel, kSimulationItems},
    {oid::OnlineDialog_access_code, kAccessCodeLabel, kAccessDialogItems, accessAfterLabel(ddAccessOffline)},
    {oid::Page_access_code, kAccessCodeLabel, kAccessPageItems},
    {oid::Group_access_code, kAccessCodeLabel, kAccessGroupItems},
    {oid::debug_code, "debug codeeingabe", kDebugCodeItems},
    {oid::Menu_Procedures,
     "Calibrating procedures  |de|Abgleichprozeduren  |fr|Procédures de calibrage  |it|Procedure di calibratura"_t,
     kProcedureItems},
    {oid::OnlineDialog_phys_troubleshooting, "Troubleshooting  |de|Fehlerbehebung", kTroubleshootingItems},
    {oid::OnlineDialog_system_reset, kSystemResetLabel, kSystemResetDialogItems, accessAfterItems(ddAccessOnline)},
    {oid::Page_system_reset, kSystemResetLabel, kSystemResetItems, accessAfterItems(ddAccessOnline)},
    {oid::OnlineDialog_reset, "PROFIBUS reset  |de|PROFIBUS Reset", kProfibusResetItems,
     accessBeforeLabel(ddAccessOnline)},
};

// A totalizer's reset dialog: online access, the totalizer's name, and its
// reset page.
struct TotalizerReset {
    int32_t id;
    const totalizer::Totalizer& totalizer;
};

constexpr TotalizerReset kTotalizerResets[] = {
    {oid::OnlineDialog_reset_func2, totalizer::kTotalizer1},
    {oid::OnlineDialog_reset_func3, totalizer::kTotalizer2},
    {oid::OnlineDialog_reset_func4, totalizer::kTotalizer3},
};

CDDObject* totalizerReset(AttributeCalculation& self, int context, CDDObject* object) {
    const TotalizerReset& row = build::rowOf(kTotalizerResets, build::idOf(object));
    const MenuItem items[] = {row.totalizer.menus.resetPage};
    return build::fixedMenu(self, context, object,
                            {row.id, row.totalizer.blockLabel, items, accessBeforeLabel(ddAccessOnline)});
}

// A menu with one entry per function block: what stands before and after
// the blocks, and the role of each block's entry. A Korvant 30 with the
// manufacturer's ident number shows every block, a Korvant 10 with it its
// five, the profile's ident number its four on any variant, each in the
// order of the device-wide menus (menus/function_blocks.h); each of the
// three is an if of its own.
struct BlockMenu {
    int32_t id;
    const char* label;
    build::MenuAccess access;
    std::span<const MenuItem> before;
    BlockRole entry;
    bool korvant10First = false;  // the Korvant 10 tested before the Korvant 30
    std::span<const MenuItem> after = {};
};

constexpr MenuItem kDisplayLeading[] = {oid::Page_display_trans1, oid::Page_display_ao};
constexpr MenuItem kDiagnosisLeading[] = {oid::Page_diagnosis_general, oid::Page_diagnosis_phys_block};
constexpr MenuItem kSimulationTrailing[] = {oid::OnlineDialog_tv_simulation};

constexpr BlockMenu kBlockMenus[] = {
    {oid::OnlineWindow_display,
     "Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  |it|Visualizza valori di misura/processo  "
     "|es|Visualizar valores medidos"_t,
     accessBeforeLabel(ddAccessOffline),
     kDisplayLeading,
     {kAnalogInputRoles.menus.displayPage, kTotalizerRoles.menus.displayPage}},
    {oid::OnlineWindow_diagnosis,
     "Device Status  |de|Gerätezustand  |fr|Etat de l'appareil  |it|Stato del dispositivo  |es|Estado del aparato"_t,
     accessAfterItems(ddAccessOnline),
     kDiagnosisLeading,
     {kAnalogInputRoles.menus.diagnosisPage, kTotalizerRoles.menus.diagnosisPage}},
    {oid::Menu_S_simulation,
     "Simulation  |de|Simulation  |fr|Simulation  |it|Simulazione  |es|Simulación"_t,
     accessBeforeLabel(ddAccessOffline),
     {},
     {kAnalogInputRoles.menus.simulationDialog, kTotalizerRoles.menus.simulationDialog},
     true,
     kSimulationTrailing},
};

CDDObject* blockMenu(AttributeCalculation& self, int context, CDDObject* object) {
    const BlockMenu& row = build::rowOf(kBlockMenus, build::idOf(object));
    const auto allBlocks = itemsOf<MenuItem>(kAllBlocks, row.entry);
    const auto korvant10Blocks = itemsOf<MenuItem>(kKorvant10Blocks, row.entry);
    const auto profileBlocks = itemsOf<MenuItem>(kProfileBlocks, row.entry);
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    auto variant = [&](const conditions::Condition& model, std::span<const MenuItem> blocks) {
        if (m.holds(model)) m.append(blocks);
    };
    build::putAccess(m, row.access, build::MenuAccess::At::BeforeLabel);
    m.label(row.label).items(row.before);
    if (row.korvant10First) {
        variant(korvant::kKorvant10Manufacturer, korvant10Blocks);
        variant(korvant::kKorvant30Manufacturer, allBlocks);
    } else {
        variant(korvant::kKorvant30Manufacturer, allBlocks);
        variant(korvant::kKorvant10Manufacturer, korvant10Blocks);
    }
    if (m.holds(korvant::kProfileIdent)) m.append(profileBlocks);
    m.append(row.after);
    build::putAccess(m, row.access, build::MenuAccess::At::AfterItems);
    return m.done();
}

constexpr MenuItem kFurtherTotalizerResets[] = {oid::OnlineDialog_reset_func3, oid::OnlineDialog_reset_func4};
constexpr MenuItem kMassFlowRange[] = {qualified(analog_input::kFunc5.variables.pvLower, 1),
                                       qualified(analog_input::kFunc5.variables.pvUpper, 1)};

// Totalizer 1 always; totalizers 2 and 3 on a Korvant 30 with the
// manufacturer's ident number only.
CDDObject* totalizerResets(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.label("Totalizer reset  |de|Zähler rücksetzen  |fr|Remise à zéro compteur  |it|Reset contatore  "
            "|es|Reset totalizador"_t);
    m.items({oid::OnlineDialog_reset_func2});
    if (m.holds(korvant::kKorvant30Manufacturer)) m.append(kFurtherTotalizerResets);
    m.access(ddAccessOnline);
    return m.done();
}

// The calculated mass flow; the range of the mass-flow block only for the
// model variant 2, which neither Korvant is: the read stays because the host
// observes it.
CDDObject* massFlowBar(AttributeCalculation& self, int context, CDDObject* object) {
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.access(ddAccessOffline);
    m.label("Calc. mass flow  |de|Berechn.Massefl.  |fr|Débit masse calc.  |sp|Caudal másico  "
            "|it|Portata massa calc."_t);
    m.items({oid::trans1_calc_mass_flow});
    if (m.holds(eq(oid::phys_measid, 2))) m.append(kMassFlowRange);
    return m.done();
}

// A main table: the product designation as its label, and its two views.
struct MainTable {
    int32_t id;
    std::span<const MenuItem> items;
};

constexpr MenuItem kSpecialistViews[] = {oid::Tab_s_TV_Std_Matrix, oid::Tab_s_PA_Profil};
constexpr MenuItem kMaintenanceViews[] = {oid::Tab_m_TV_Std_Matrix, oid::Tab_m_PA_Profil};
constexpr MainTable kMainTables[] = {
    {oid::Table_Main_Specialist, kSpecialistViews},
    {oid::Table_Main_Maintenance, kMaintenanceViews},
};

CDDObject* mainTable(AttributeCalculation& self, int context, CDDObject* object) {
    const MainTable& row = build::rowOf(kMainTables, build::idOf(object));
    build::Menu m(self, context, object, NoAnswer::GoesOn);
    m.access(ddAccessOffline).labelOf(oid::phys_device_id).items(row.items);
    return m.done();
}

}  // namespace

void describeToolWindows(description::Catalogue& catalogue) {
    catalogue.family(kMenus, build::fixedMenuOf<kMenus>);
    catalogue.family(kTotalizerResets, totalizerReset);
    catalogue.family(kBlockMenus, blockMenu);
    catalogue.builder(oid::Menu_S_reset_func, totalizerResets);
    catalogue.builder(oid::BarVal_mass_flow_display, massFlowBar);
    catalogue.family(kMainTables, mainTable);
}

}  // namespace menus
