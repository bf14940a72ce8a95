// The menus that the module names for the host's menu roles: the online and
// offline roots, the diagnosis, observe, simulation and trend menus. The
// observe, simulation and trend menus offer the function blocks that the
// device exposes under the current model variant and ident-number
// selection, reading the selectors anew for every test.
#include "frame/rows.h"
#include "menus/describe.h"
#include "menus/function_blocks.h"
#include "validity/korvant.h"

#include <span>

namespace menus {
namespace {

using conditions::Condition;

// A block list that a role menu adds where `when` holds, and `otherwise`
// where it does not.
struct Choice {
    Condition when;
    std::span<const int32_t> items;
    std::span<const int32_t> otherwise = {};
};

// A role menu: label, access, the items it always holds, then its choices,
// each tested in turn.
struct RoleMenu {
    int32_t id;
    const char* label;
    enumDDAccessType access;
    std::span<const int32_t> items;
    std::span<const Choice> choices = {};
};

constexpr int32_t kOnlineItems[] = {oid::Tab_s_TV_Std_Matrix_ONLINE, oid::Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode,
                                    oid::Tab_s_PA_Profil_ONLINE, oid::Tab_s_PA_Profil_ONLINE_Profile_Mode};
constexpr int32_t kOfflineItems[] = {oid::Tab_s_TV_Std_Matrix, oid::Tab_s_PA_Profil};
constexpr int32_t kDiagnosisItems[] = {oid::OnlineWindow_diagnosis, oid::Menu_S_Alarm};
constexpr int32_t kObserveItems[] = {oid::DTM_Observe_MeasuredValue};
constexpr int32_t kSimulationItems[] = {oid::OnlineDialog_tv_simulation};

// Whether `blocks` holds every block of the device once (analog_input::kBlocks,
// totalizer::kTotalizers), but the generic analog input. A block is told by
// its block object: the addresses of two descriptors are not compared in a
// constant expression under every compiler setting (GCC with the
// sanitizers).
constexpr bool everyBlockButTheGenericOnce(std::span<const FunctionBlock> blocks) {
    auto once = [&](int32_t blockObject) {
        int found = 0;
        for (const FunctionBlock& listed : blocks) found += listed.blockObject() == blockObject;
        return found == 1;
    };
    const int32_t generic = analog_input::kFunc1.outside.blockObject;
    for (const analog_input::AnalogInput* block : analog_input::kBlocks)
        if (block->outside.blockObject != generic && !once(block->outside.blockObject)) return false;
    for (const totalizer::Totalizer* t : totalizer::kTotalizers)
        if (!once(t->outside.blockObject)) return false;
    return blocks.size() == std::size(analog_input::kBlocks) - 1 + std::size(totalizer::kTotalizers);
}
static_assert(everyBlockButTheGenericOnce(kAllBlocks));

// The display pages and the simulation menus of the blocks: every block of
// a Korvant 30 under the manufacturer's ident number, the blocks of a
// Korvant 10 under it, and the blocks of the profile's ident number
// (menus/function_blocks.h).
constexpr BlockRole kDisplayPage = {kAnalogInputRoles.outside.onlineDisplayPage,
                                    kTotalizerRoles.outside.onlineDisplayPage};
constexpr auto kAllDisplayPages = itemsOf(kAllBlocks, kDisplayPage);
constexpr auto kKorvant10DisplayPages = itemsOf(kKorvant10Blocks, kDisplayPage);
constexpr auto kProfileDisplayPages = itemsOf(kProfileBlocks, kDisplayPage);

constexpr BlockRole kSimulationMenu = {kAnalogInputRoles.outside.simulationMenu,
                                       kTotalizerRoles.outside.simulationMenu};
constexpr auto kAllSimulationMenus = itemsOf(kAllBlocks, kSimulationMenu);
constexpr auto kProfileSimulationMenus = itemsOf(kProfileBlocks, kSimulationMenu);

// The output values of the trend, the temperature right after the mass
// flow: every block's under the manufacturer's ident number, and the
// profile's blocks' otherwise.
constexpr FunctionBlock kTrendBlocks[] = {
    analog_input::kFunc5,  analog_input::kFunc6,  analog_input::kFunc12,
    analog_input::kFunc13, analog_input::kFunc14, analog_input::kFunc15,
    totalizer::kTotalizer1, totalizer::kTotalizer2, totalizer::kTotalizer3,
};
static_assert(everyBlockButTheGenericOnce(kTrendBlocks));
constexpr BlockRole kOutputValue = {kAnalogInputRoles.variables.outValue, kTotalizerRoles.variables.totalValue};
constexpr auto kAllOutputValues = itemsOf(kTrendBlocks, kOutputValue);
constexpr auto kProfileOutputValues = itemsOf(kInProfileSelection<kTrendBlocks>, kOutputValue);

using korvant::kManufacturerIdent;

// Three tests, each made whatever the others gave.
constexpr Choice kObserveChoices[] = {
    {korvant::kKorvant30Manufacturer, kAllDisplayPages},
    {korvant::kKorvant10Manufacturer, kKorvant10DisplayPages},
    {korvant::kProfileIdent, kProfileDisplayPages},
};
constexpr Choice kSimulationChoices[] = {{kManufacturerIdent, kAllSimulationMenus, kProfileSimulationMenus}};
constexpr Choice kTrendChoices[] = {{kManufacturerIdent, kAllOutputValues, kProfileOutputValues}};

constexpr RoleMenu kRoleMenus[] = {
    {oid::DTM_diagnosis_menu, nullptr, ddAccessOnline, kDiagnosisItems},
    {oid::DTM_observe_menu,
     "Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  |it|Visualizza valori di misura/processo  "
     "|es|Visualizar valores medidos"_t,
     ddAccessOffline, kObserveItems, kObserveChoices},
    {oid::DTM_trend_menu, "Trend", ddAccessOnline, {}, kTrendChoices},
    {oid::DTM_simulation_menu, "Simulation", ddAccessOnline, kSimulationItems, kSimulationChoices},
    {oid::DTM_offline_root_menu, "Offline", ddAccessOffline, kOfflineItems},
    {oid::DTM_online_root_menu, "Online", ddAccessOnline, kOnlineItems},
};

CDDObject* roleMenu(AttributeCalculation& self, int context, CDDObject* object) {
    const RoleMenu& row = build::rowOf(kRoleMenus, build::idOf(object));
    build::Menu m(self, context, object);
    m.label(row.label).access(row.access).items(row.items);
    for (const Choice& choice : row.choices)
        for (int32_t item : m.holds(choice.when) ? choice.items : choice.otherwise) m.item(item);
    return m.done();
}

}  // namespace

void describeRoleMenus(description::Catalogue& catalogue) { catalogue.family(kRoleMenus, roleMenu); }

}  // namespace menus
