// The role menus and the menus below them: every object of the subsystem
// filled, the blocks the observe, simulation and trend menus offer for each
// model variant and ident-number selection with the reads that cost, the
// fixed pages and simulation menus, the shortcut variables and the user
// role, and the alarm overview pages with their collection members.
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using testsupport::LeakGuard;

// The subsystem's identifiers.
std::vector<int32_t> subsystem() { return testsupport::objectsIn({{2633, 2679}, {2840, 2849}}); }

// The ten alarm overview pages; the whole-subsystem fill leaves their read counts unchecked and
// expects eight member requests from each, and the failure test fills two of them.
constexpr int32_t kAlarmOverviews[] = {
    oid::Page_alarm_overview_func1,  oid::Page_alarm_overview_func2,  oid::Page_alarm_overview_func3,
    oid::Page_alarm_overview_func4,  oid::Page_alarm_overview_func5,  oid::Page_alarm_overview_func6,
    oid::Page_alarm_overview_func12, oid::Page_alarm_overview_func13, oid::Page_alarm_overview_func14,
    oid::Page_alarm_overview_func15,
};

using testsupport::Filled;

// Builds the JSON a menu item writes when it has no qualification. The name goes in unescaped, so
// it must hold no quote or backslash. For example, plain("x") gives {"item":"x"}.
std::string plain(const std::string& name) { return "{\"item\":\"" + name + "\"}"; }
// The same item with a one-entry qualification list holding 1, as the measured-value, general,
// display and alarm pages expect for some of their items.
std::string q1(const std::string& name) { return "{\"item\":\"" + name + "\",\"qualifications\":[1]}"; }

// Maps names to plain items in the same order; the tests compare whole vectors, so order counts.
std::vector<std::string> plain(const std::vector<std::string>& names) {
    std::vector<std::string> items;
    for (const std::string& name : names) items.push_back(plain(name));
    return items;
}

// Fixture over the built module. The host, the fill helpers and the call logs come from
// BuiltModuleTest, and each test sets the selector values it depends on before it fills.
class RoleMenusTest : public testsupport::BuiltModuleTest {
protected:
    // Writes both selectors to the host. Menus filled after this read them back through
    // getVariableValue, so a selection must be set before the fill it is meant to steer.
    void select(int measid, int identNumber) {
        host->setValue("phys_measid", measid);
        host->setValue("phys_ident_number", identNumber);
    }
};

// --- The whole subsystem ----------------------------------------------------------

TEST_F(RoleMenusTest, FillsEveryObjectOfTheSubsystemWithoutALeak) {
    // With both selectors 0: the observe menu reads the model variant twice
    // and the ident number once, the simulation and trend menus the ident
    // number, the two shortcut labels the model variant.
    testsupport::WholeFill expected;
    expected.reads = {
        {oid::DTM_observe_menu, 3},
        {oid::DTM_simulation_menu, 1},
        {oid::DTM_trend_menu, 1},
        {oid::shortcut_trans1_density_ref_value, 1},
        {oid::shortcut_trans1_service_testpoint_assign, 1},
    };
    // An alarm overview asks for its 8 members, twice for each collection;
    // their own fills may read (see below), so its reads are not counted.
    for (int32_t overview : kAlarmOverviews) {
        // nullopt leaves an overview's read count unchecked, because the host fills the collection
        // members the page names and those fills may read.
        expected.reads[overview] = std::nullopt;
        // 16 collection requests are the 8 members times the two collection requests each member
        // costs, as the alarm overview test below traces request by request.
        expected.requests[overview] = {.collections = 16, .members = 8};
    }
    // Every other menu names its items (the trend menu may offer none).
    expected.eachObject = [&](int32_t id, const Filled& object) {
        // Skips non-menus and every object that has expected requests, which at this point are
        // exactly the ten alarm overviews.
        if (module->definition(id).getKind() != ddKindMenu || expected.requests.count(id)) return;
        // An empty item list fails every menu but the trend menu, whose list depends on the
        // selection.
        EXPECT_FALSE(object.items.empty() && id != oid::DTM_trend_menu);
        // An item that begins {"item":"" names no object, so every item must carry a definition
        // with a name.
        for (const std::string& item : object.items) EXPECT_FALSE(item.starts_with("{\"item\":\"\"")) << item;
    };
    // fillWhole returns how many objects of each kind it filled.
    std::map<enumDDObjectKind, int> kinds = fillWhole(subsystem(), expected);
    EXPECT_EQ(37, kinds[ddKindMenu]);
    EXPECT_EQ(20, kinds[ddKindVariable]);
    // No fill in the subsystem asks the host for a block.
    EXPECT_EQ(0, host->count("getBlock"));
}

// --- The role menus ---------------------------------------------------------------

const std::vector<std::string> kAllDisplayPages = {
    "Page_display_func5_online",  "Page_display_func12_online", "Page_display_func13_online",
    "Page_display_func14_online", "Page_display_func15_online", "Page_display_func6_online",
    "Page_display_func2_online",  "Page_display_func3_online",  "Page_display_func4_online"};
// With phys_measid 4 and a nonzero ident number, the observe menu offers only these five pages, in
// this order.
const std::vector<std::string> kFiveDisplayPages = {"Page_display_func5_online", "Page_display_func12_online",
                                                    "Page_display_func14_online", "Page_display_func6_online",
                                                    "Page_display_func2_online"};
// The four pages offered whenever the ident number is 0, whatever the model variant.
const std::vector<std::string> kProfileDisplayPages = {"Page_display_func5_online", "Page_display_func14_online",
                                                       "Page_display_func6_online", "Page_display_func2_online"};
// The simulation menu must list these after its own online dialog, in exactly this sequence.
const std::vector<std::string> kAllSimulationMenus = {
    "DTM_simulation_func5_AI",  "DTM_simulation_func12_AI", "DTM_simulation_func13_AI",
    "DTM_simulation_func14_AI", "DTM_simulation_func15_AI", "DTM_simulation_func6_AI",
    "DTM_simulation_func2_TOT", "DTM_simulation_func3_TOT", "DTM_simulation_func4_TOT"};
const std::vector<std::string> kProfileSimulationMenus = {"DTM_simulation_func5_AI", "DTM_simulation_func14_AI",
                                                          "DTM_simulation_func6_AI", "DTM_simulation_func2_TOT"};
// The trend menu's order differs from the display pages': here func6 follows func5, while on the
// display list it comes after func15.
const std::vector<std::string> kAllOutputValues = {
    "func5_AI_out_value",  "func6_AI_out_value",  "func12_AI_out_value",
    "func13_AI_out_value", "func14_AI_out_value", "func15_AI_out_value",
    "func2_TOT_total_value", "func3_TOT_total_value", "func4_TOT_total_value"};
const std::vector<std::string> kProfileOutputValues = {"func5_AI_out_value", "func6_AI_out_value",
                                                       "func14_AI_out_value", "func2_TOT_total_value"};

// Returns first followed by rest, so after("a", {"b","c"}) gives {"a","b","c"}. The observe and
// simulation menus always lead with one fixed item.
std::vector<std::string> after(const std::string& first, const std::vector<std::string>& rest) {
    std::vector<std::string> names{first};
    names.insert(names.end(), rest.begin(), rest.end());
    return names;
}

// One selection state, with what the observe menu must show and read for it.
struct SelectionCase {
    int measid;
    int identNumber;
    std::vector<std::string> displayPages;  // after the measured-value page
    // The observe menu's reads in order: m for phys_measid, i for phys_ident_number.
    const char* observeReads;
};

TEST_F(RoleMenusTest, TheObserveSimulationAndTrendMenusOfferTheBlocksOfTheSelection) {
    // An ident number of 0 always gives the four profile pages. A nonzero one gives nine pages for
    // measid 8, five for 4 and none for the others. The read pattern follows the model variant
    // alone: 8 gives "mimi", 4 gives "mmii" and the rest give "mmi".
    const SelectionCase cases[] = {
        {8, 1, kAllDisplayPages, "mimi"},
        {4, 1, kFiveDisplayPages, "mmii"},
        {8, 0, kProfileDisplayPages, "mimi"},
        {4, 0, kProfileDisplayPages, "mmii"},
        {5, 1, {}, "mmi"},
        {0, 1, {}, "mmi"},
        {5, 0, kProfileDisplayPages, "mmi"},
        {0, 0, kProfileDisplayPages, "mmi"},
        {1, 2, {}, "mmi"},
    };
    // Every case runs on the same fixture, so the select below overwrites the previous state
    // before each fill.
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE("phys_measid " + std::to_string(c.measid) + ", phys_ident_number " +
                     std::to_string(c.identNumber));
        select(c.measid, c.identNumber);
        Filled observe = filled(oid::DTM_observe_menu);
        EXPECT_EQ(plain(after("DTM_Observe_MeasuredValue", c.displayPages)), observe.items);
        std::string reads;
        // Every read that is not phys_measid counts as i, so the string records order as well as
        // number. For measid 8 the two kinds alternate; for 4 both model reads come first.
        for (const std::string& read : observe.readNames()) reads += read == "phys_measid" ? "m" : "i";
        EXPECT_EQ(c.observeReads, reads);

        // The simulation and trend menus read the ident number alone, once.
        bool manufacturer = c.identNumber != 0;
        // The simulation and trend lists test only whether the ident number is zero. So ident 2
        // with measid 1 gets the full lists here, even though its observe menu offers no pages.
        Filled simulation = filled(oid::DTM_simulation_menu);
        EXPECT_EQ(plain(after("OnlineDialog_tv_simulation",
                              manufacturer ? kAllSimulationMenus : kProfileSimulationMenus)),
                  simulation.items);
        EXPECT_EQ(std::vector<std::string>{"phys_ident_number"}, simulation.readNames());
        Filled trend = filled(oid::DTM_trend_menu);
        EXPECT_EQ(plain(manufacturer ? kAllOutputValues : kProfileOutputValues), trend.items);
        EXPECT_EQ(std::vector<std::string>{"phys_ident_number"}, trend.readNames());
        // The func1 display page exists and is filled in the display test, but the observe menu
        // offers it in none of these states.
        for (const std::string& item : observe.items) EXPECT_EQ(std::string::npos, item.find("func1_"));
    }
}

TEST_F(RoleMenusTest, TheRootAndDiagnosisMenusHoldTheSameItemsInEveryState) {
    struct Fixed {
        int32_t id;
        const char* attributes;
    };
    // The root and diagnosis menus, each with the full attribute text that must follow
    // attributesAvailable.
    const Fixed menus[] = {
        {oid::DTM_online_root_menu,
         R"("label":"Online","access":0,"items":[{"item":"Tab_s_TV_Std_Matrix_ONLINE"},)"
         R"({"item":"Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode"},{"item":"Tab_s_PA_Profil_ONLINE"},)"
         R"({"item":"Tab_s_PA_Profil_ONLINE_Profile_Mode"}]})"},
        {oid::DTM_offline_root_menu,
         R"("label":"Offline","access":1,"items":[{"item":"Tab_s_TV_Std_Matrix"},{"item":"Tab_s_PA_Profil"}]})"},
        {oid::DTM_diagnosis_menu,
         R"("label":"","access":0,"items":[{"item":"OnlineWindow_diagnosis"},{"item":"Menu_S_Alarm"}]})"},
    };
    // Three states that cover both ident-number kinds and three model variants; the attributes
    // must match in all of them.
    for (auto [measid, identNumber] : {std::pair{8, 1}, {4, 0}, {5, 1}}) {
        select(measid, identNumber);
        for (const Fixed& menu : menus) {
            Filled object = filled(menu.id);
            // has() looks for this exact substring, so attributesAvailable must come directly
            // before the label, followed by access and then the items.
            EXPECT_TRUE(object.has(std::string("\"attributesAvailable\":true,") + menu.attributes)) << object.json;
            // An empty request log after each fill shows that these menus ask the host for
            // nothing, which is why they cannot vary with the selection.
            EXPECT_TRUE(host->requests().empty()) << nameOf(menu.id);
        }
    }
    // The diagnosis menu has the empty label only.
    EXPECT_EQ((std::vector<std::string>{"putLabel(\"\")", "putAccess(0)", "setMenuItems()", "getMenuItems()",
                                        "getMenuItems()", "putAttributesAvailable(true)"}),
              ownCalls(oid::DTM_diagnosis_menu, "CDDMenu"));
}

TEST_F(RoleMenusTest, TheObserveMenuHasItsLabelAndIsFilledAnewOnEveryRequest) {
    select(8, 1);
    // Filled with measid 8 and ident 1, so the first item list is the nine-page one.
    Filled observe = filled(oid::DTM_observe_menu);
    EXPECT_TRUE(observe.has(R"("label":"Display  |de|Meßwertanzeige  |fr|Affichage des valeurs de mesure  )"
                            R"(|it|Visualizza valori di misura/processo  |es|Visualizar valores medidos","access":1,)"))
        << observe.json;
    // A second fill of the same menu after the selection changed replaces
    // its items with those of the new selection.
    auto& menu = dynamic_cast<CDDMenu&>(*observe.object);
    // The selection changes only on the host; the menu object keeps its old items until it is
    // calculated again.
    select(4, 0);
    // Recalculating the same object must drop its old items first; otherwise the nine pages of the
    // first fill would stand before the four profile pages.
    module->calculateObjectAttributes(1, &menu);
    EXPECT_EQ(plain(after("DTM_Observe_MeasuredValue", kProfileDisplayPages)), testsupport::itemsOf(menu));
}

// Label, then access, on every role menu and page; access first on the
// simulation and alarm menus.
TEST_F(RoleMenusTest, AccessStandsBeforeTheLabelOnlyOnTheSimulationAndAlarmMenus) {
    // Returns whether the first putAccess call comes before the first putLabel. If either call is
    // missing, the EXPECT_NE fails and the comparison still runs with the end iterator.
    auto accessFirst = [&](int32_t id) {
        std::vector<std::string> calls = ownCalls(id, "CDDMenu");
        auto access = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.starts_with("putAccess"); });
        auto label = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.starts_with("putLabel"); });
        EXPECT_NE(calls.end(), access) << nameOf(id);
        EXPECT_NE(calls.end(), label) << nameOf(id);
        return access < label;
    };
    for (int32_t id : subsystem()) {
        if (module->definition(id).getKind() != ddKindMenu) continue;
        // Relies on the simulation menu ids being contiguous from func5_AI to func4_TOT.
        bool simulation = id >= oid::DTM_simulation_func5_AI && id <= oid::DTM_simulation_func4_TOT;
        // Relies on the alarm overview pages holding the highest ids among the subsystem's menus,
        // so any menu at or above func1's page counts as an alarm menu.
        bool alarm = id >= oid::Page_alarm_overview_func1;
        EXPECT_EQ(simulation || alarm, accessFirst(id)) << nameOf(id);
    }
}

// --- The measured-value, display and diagnosis pages -------------------------------

TEST_F(RoleMenusTest, TheMeasuredValueAndGeneralDiagnosisPagesAreAsGiven) {
    Filled measured = filled(oid::DTM_Observe_MeasuredValue);
    EXPECT_TRUE(measured.has(R"("label":"Measured value|de|Messwert","access":0,)")) << measured.json;
    // All seven items of the measured-value page carry qualification 1, and the error code comes
    // last.
    EXPECT_EQ((std::vector<std::string>{q1("trans1_mass_flow_value"), q1("trans1_volume_flow_value"),
                                        q1("trans1_corr_vol_flow_value"), q1("trans1_density"),
                                        q1("trans1_ref_density_value"), q1("trans1_temperature_value"),
                                        q1("phys_actual_error_code")}),
              measured.items);
    Filled general = filled(oid::Page_diagnosis_general);
    EXPECT_TRUE(general.has(R"("label":"General  |de|Allgemein  |fr|Général  |it|Generale  |es|General","access":0,)"))
        << general.json;
    // Only the tag, install date and write locking carry the qualification; the device identity
    // items and the diagnosis are plain.
    EXPECT_EQ((std::vector<std::string>{q1("phys_tag_desc"), plain("phys_device_man_id"), plain("phys_device_id"),
                                        plain("phys_device_ser_num"), plain("phys_software_rev"),
                                        plain("phys_hardware_rev"), q1("phys_install_date"), q1("phys_write_locking"),
                                        plain("phys_diagnosis"), plain("phys_actual_error_code")}),
              general.items);
}

TEST_F(RoleMenusTest, EveryDisplayPageShowsItsBlocksOutputStatusAndChannel) {
    struct Case {
        int32_t id;
        const char* block;  // the token of its variables
        const char* label;
    };
    // Lists func1's page even though the observe menu never offers it, so its contents are checked
    // too.
    const Case pages[] = {
        {oid::Page_display_func1_online, "func1_AI",
         "Function Block 1 - Analog Input  |fr|Bloc fonctionnel 1 - Entrée analogique  "
         "|it|Blocco funzionale 1 - Ingresso analogico  |es|Bloque de función 1 - Entrada analógica"},
        {oid::Page_display_func5_online, "func5_AI", "Mass flow output value|de|Massefluss Ausgangswert"},
        {oid::Page_display_func12_online, "func12_AI", "Volume flow output value|de|Volumenfluss Ausgangswert"},
        {oid::Page_display_func13_online, "func13_AI",
         "Cor. volume flow output value|de|Kor. Volumenfluss Ausgangswert"},
        {oid::Page_display_func14_online, "func14_AI", "Density output value|de|Dichte Ausgangswert"},
        {oid::Page_display_func15_online, "func15_AI", "Ref. density output value|de|Ref. Dichte Ausgangswert"},
        {oid::Page_display_func6_online, "func6_AI", "Temperature output value|de|Temperatur Ausgangswert"},
        {oid::Page_display_func2_online, "func2_TOT", "Totalizer 1  |de|Summenzähler 1"},
        {oid::Page_display_func3_online, "func3_TOT", "Totalizer 2  |de|Summenzähler 2"},
        {oid::Page_display_func4_online, "func4_TOT", "Totalizer 3  |de|Summenzähler 3"},
    };
    for (const Case& page : pages) {
        SCOPED_TRACE(nameOf(page.id));
        std::string b = page.block;
        std::vector<std::string> expected;
        // Analog-input pages show six items, ending with simulation_enabled. Totalizer pages show
        // five, with total_ names in place of out_ and no simulation item.
        if (b.ends_with("_AI"))
            expected = {q1(b + "_out_value"),         plain(b + "_actual_mode"), q1(b + "_out_status_quality"),
                        q1(b + "_out_status_limit"), q1(b + "_channel"),        q1(b + "_simulation_enabled")};
        else
            expected = {plain(b + "_total_value"),       plain(b + "_actual_mode"), q1(b + "_total_status_quality"),
                        q1(b + "_total_status_limit"), q1(b + "_channel")};
        Filled object = filled(page.id);
        EXPECT_EQ(expected, object.items);
        EXPECT_TRUE(object.has("\"label\":\"" + std::string(page.label) + "\",\"access\":0,")) << object.json;
        // A display page reads nothing, so its contents never depend on the selection.
        EXPECT_EQ(0, object.reads);
        // The JSON has no help key at all, not even an empty one.
        EXPECT_FALSE(object.has("\"help\""));
    }
    // Filled twice, a page holds its items once.
    Filled page = filled(oid::Page_display_func2_online);
    // Runs the calculation again on the object the first fill built, with no change in selection.
    module->calculateObjectAttributes(1, page.object.get());
    EXPECT_EQ(5u, page.items.size());
}

// --- The block simulation menus ---------------------------------------------------

TEST_F(RoleMenusTest, EverySimulationMenuHoldsItsBlocksSimulationItems) {
    struct Case {
        int32_t id;
        const char* block;
        const char* label;
    };
    // Nine menus, one for each simulated block.
    const Case menus[] = {
        {oid::DTM_simulation_func5_AI, "func5_AI", "Simulation Massflow|de|Simulation Massefluss"},
        {oid::DTM_simulation_func6_AI, "func6_AI", "Simulation Temperature|de|Simulation Temperatur"},
        {oid::DTM_simulation_func12_AI, "func12_AI", "Simulation Vol.Flow|de|Simulation Volumenfluss"},
        {oid::DTM_simulation_func13_AI, "func13_AI", "Simulation Corr. Vol.flow|de|Simulation Normvolumenfluss"},
        {oid::DTM_simulation_func14_AI, "func14_AI", "Simulation Density|de|Simulation Dichte"},
        {oid::DTM_simulation_func15_AI, "func15_AI", "Simulation Ref. Density|de|Simulation Normdichte"},
        {oid::DTM_simulation_func2_TOT, "func2_TOT", "Simulation Totalizer 1|de|Simulation Summenzähler 1"},
        {oid::DTM_simulation_func3_TOT, "func3_TOT", "Simulation Totalizer 2|de|Simulation Summenzähler 2"},
        {oid::DTM_simulation_func4_TOT, "func4_TOT", "Simulation Totalizer 3|de|Simulation Summenzähler 3"},
    };
    for (const Case& menu : menus) {
        SCOPED_TRACE(nameOf(menu.id));
        std::string b = menu.block;
        // Analog-input menus list nine items and totalizer menus four. All of them are plain, so
        // none carries a qualification.
        std::vector<std::string> expected =
            b.ends_with("_AI")
                ? std::vector<std::string>{b + "_simulation_enabled", b + "_simulate_value",
                                           b + "_simulate_status_quality", b + "_FSafeType", b + "_FSafeValue",
                                           b + "_target_mode", b + "_actual_mode", b + "_out_value",
                                           b + "_out_status_quality"}
                : std::vector<std::string>{b + "_total_value", b + "_total_status_quality", b + "_target_mode",
                                           b + "_actual_mode"};
        // The block's mode and simulation switch get values first. With zero reads below, the
        // menu's items cannot depend on them.
        host->setValue(b + "_target_mode", 16);
        host->setValue(b + "_simulation_enabled", 1);
        Filled object = filled(menu.id);
        EXPECT_EQ(plain(expected), object.items);
        EXPECT_TRUE(object.has("\"label\":\"" + std::string(menu.label) + "\",\"access\":0,")) << object.json;
        EXPECT_EQ(0, object.reads);
    }
}

// --- The shortcut variables and the user role --------------------------------------

struct ShortcutCase {
    int32_t id;
    const char* help;  // null: none
    int variableClass;
    // Chooses the enumerator's description: true gives the not-available text, false the pointer
    // to the online menu.
    bool notAvailable;
};

TEST_F(RoleMenusTest, ShortcutVariablesAreReadOnlyEnumerationsOfOneValue) {
    const char* zeroPointHelp = "Initiates an adjustment cycle";
    const char* identHelp = "Each PROFIBUS-DP /EN50170/ device";
    // Nineteen shortcuts. Only the class, the description and whether a help exists differ between
    // them; the rest of the type is shared.
    const ShortcutCase cases[] = {
        {oid::shortcut_System_reset, "System reset", 12, false},
        {oid::shortcut_adjustment_zeropoint, "Zero point", 12, false},
        {oid::shortcut_phys_ident_number, identHelp, 12, false},
        {oid::shortcut_phys_pa_set_unit_to_bus, nullptr, 12, false},
        {oid::shortcut_trans1_zero_point_adjust, zeroPointHelp, 14, false},
        {oid::shortcut_trans1_density_ref_value, " trans_density_ref_value_help", 14, false},
        {oid::shortcut_trans1_mode_dens_adjust, nullptr, 14, true},
        {oid::shortcut_trans1_service_testpoint_assign, " trans_service_testpoint_assign_help", 14, false},
        {oid::shortcut_trans1_density_adjust_assign, " trans_density_adjust_assign_help", 14, false},
        {oid::shortcut_trans1_restore_origin, "Restore the Factory calibration for density  |de|Werkseinstellungen",
         14, false},
        {oid::shortcut_trans1_density_ref_2_value, " trans_density_ref_value_help", 14, true},
        {oid::shortcut_trans1_service_testpoint_2_assign, " trans_service_testpoint_assign_help", 14, true},
        {oid::shortcut_trans1_block_selection, "Block selection", 14, false},
        {oid::shortcut_phys_pa_input_value, nullptr, 14, false},
        {oid::shortcut_trans1_out_value, nullptr, 14, false},
        {oid::shortcut_trans1_access_code, "Access Code", 12, false},
        {oid::shortcut_define_private_code, "Define private code", 12, false},
        {oid::shortcut_trans1_status_access, "Status access", 12, false},
        {oid::shortcut_std_Test_Anzeige, nullptr, 12, true},
    };
    // Pins the table size so that losing a row fails rather than quietly shrinking coverage.
    ASSERT_EQ(19u, std::size(cases));
    for (const ShortcutCase& c : cases) {
        SCOPED_TRACE(nameOf(c.id));
        Filled object = filled(c.id);
        std::string where = c.notAvailable ? "Not available for PROFIBUS  |de|Über PROFIBUS nicht verfügbar"
                                           : "see Online Menu";
        // Every shortcut has handling [1] and the same type: code 4, size 1, one enumerator of
        // value 1 with an empty help.
        EXPECT_TRUE(object.has("\"classes\":[" + std::to_string(c.variableClass) +
                               R"(],"handling":[1],"type":{"code":4,"size":1,"maxEnumIndex":1,"enumerators":[)"
                               R"({"value":1,"description":")" +
                               where + R"(","help":""}]}})"))
            << object.json;
        // No default value, unlike the user role below.
        EXPECT_FALSE(object.has("defaultValue"));
        std::vector<std::string> helps;
        // Keeps only this variable's putHelp calls from its own call log.
        for (const std::string& call : ownCalls(c.id, "CDDVariable"))
            if (call.starts_with("putHelp(")) helps.push_back(call);
        if (!c.help) {
            EXPECT_TRUE(helps.empty());  // no help at all, not an empty one
            EXPECT_FALSE(object.has("\"help\":\"\",\"classes\""));
        } else {
            // A help is set in two steps, first the empty text and then the real one, so exactly
            // two calls appear.
            ASSERT_EQ(2u, helps.size());
            EXPECT_EQ("putHelp(\"\")", helps[0]);
            // Only the opening of the help is checked here; the whole text is compared in the
            // label-and-help test below.
            EXPECT_TRUE(object.has(std::string("\"help\":\"") + c.help)) << object.json;
        }
    }
    // The two long helps keep their runs of three blanks and their length.
    auto helpOf = [&](int32_t id) {
        std::string json = filled(id).json;
        // 8 is the length of "help":" so start lands on the first character of the help. The text
        // ends where ","classes" begins, which holds because the help always stands before the
        // classes.
        size_t start = json.find("\"help\":\"") + 8;
        return json.substr(start, json.find("\",\"classes\"") - start);
    };
    std::string ident = helpOf(oid::shortcut_phys_ident_number);
    // The runs of three blanks must survive, so no whitespace is collapsed between the source text
    // and the JSON.
    EXPECT_NE(std::string::npos, ident.find("provided   by the PNO"));
    EXPECT_NE(std::string::npos, ident.find("L'utente puó   scegliere tra i due  |es|Todo aparato"));
    EXPECT_TRUE(ident.ends_with("El usuario puede elegir uno de ambos."));
    std::string zero = helpOf(oid::shortcut_trans1_zero_point_adjust);
    EXPECT_NE(std::string::npos, zero.find("du point zéro à l'arrêt.  |it|"));
    // The library received the Windows-1252 bytes: one byte a character.
    auto helpBytes = [&](int32_t id) {
        std::string prefix = "putHelp(\"";
        std::vector<std::string> calls = ownCalls(id, "CDDVariable");
        auto help = std::find_if(calls.begin(), calls.end(),
                                 [&](auto& c) { return c.starts_with(prefix) && c != "putHelp(\"\")"; });
        // Strips the prefix and the closing "), leaving the text's bytes: putHelp("ab") is 13
        // long, and 13 - 9 - 2 = 2. Returns 0 when only the empty help was set.
        return help == calls.end() ? 0u : help->size() - prefix.size() - 2;
    };
    // Counted on the library's input, not the JSON, so an encoding with several bytes for an
    // accented character would give larger numbers.
    EXPECT_EQ(1469u, helpBytes(oid::shortcut_phys_ident_number));
    EXPECT_EQ(514u, helpBytes(oid::shortcut_trans1_zero_point_adjust));
}

TEST_F(RoleMenusTest, TwoShortcutLabelsNameTheirNumberUnlessTheDeviceIsAKorvant10) {
    struct Case {
        int measid;
        const char* density;
        const char* testpoint;
    };
    // measid 4 drops the trailing number from both labels, while 8, 0 and 5 keep " 1".
    const Case cases[] = {
        {4, "Ref.value density  |de|Sollwert Dichte", "Analyzing.Meas.point  |de|Messst.ausmessen"},
        {8, "Ref.value density 1  |de|Sollwert Dichte 1", "Analyzing.Meas.point 1  |de|Messst.ausmessen 1"},
        {0, "Ref.value density 1  |de|Sollwert Dichte 1", "Analyzing.Meas.point 1  |de|Messst.ausmessen 1"},
        {5, "Ref.value density 1  |de|Sollwert Dichte 1", "Analyzing.Meas.point 1  |de|Messst.ausmessen 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("phys_measid " + std::to_string(c.measid));
        // The ident number stays at 1, so only the model variant steers these two labels.
        select(c.measid, 1);
        for (auto [id, label] : {std::pair{oid::shortcut_trans1_density_ref_value, c.density},
                                 {oid::shortcut_trans1_service_testpoint_assign, c.testpoint}}) {
            Filled object = filled(id);
            EXPECT_TRUE(object.has("\"label\":\"" + std::string(label) + "\",")) << object.json;
            // Each labelled fill reads phys_measid once and nothing else.
            EXPECT_EQ(std::vector<std::string>{"phys_measid"}, object.readNames());
        }
        // The second-point shortcuts keep " 2" whatever the model variant.
        EXPECT_TRUE(filled(oid::shortcut_trans1_density_ref_2_value)
                        .has("\"label\":\"Ref.value density 2  |de|Sollwert Dichte 2\","));
        EXPECT_TRUE(filled(oid::shortcut_trans1_service_testpoint_2_assign)
                        .has("\"label\":\"Analyzing.Meas.point 2  |de|Messst.ausmessen 2\","));
    }
    // The empty label goes first, then the model variant is read, then the label.
    host->clearRequests();
    std::vector<std::string> calls = ownCalls(oid::shortcut_trans1_density_ref_value, "CDDVariable");
    // The empty label is put first and is replaced by the second putLabel once phys_measid is
    // known.
    EXPECT_EQ("putLabel(\"\")", calls[0]);
    EXPECT_TRUE(calls[1].starts_with("putLabel(\"Ref.value density"));
    // First the object store is fetched, then phys_measid is read once.
    EXPECT_EQ((std::vector<std::string>{"getObjectStore", "getVariableValue phys_measid"}), host->requests());
}

TEST_F(RoleMenusTest, TheUserRoleIsAWritableEnumerationOfTwoRolesWithMaintenanceFirst) {
    Filled role = filled(oid::_FDT_UserRole);
    // Unlike the shortcuts, the user role has an empty label, handling [0,1] and two enumerators,
    // 0 before 1.
    EXPECT_TRUE(role.has(R"("attributesAvailable":true,"label":"","classes":[12],"handling":[0,1],)"
                         R"("type":{"code":4,"size":1,"maxEnumIndex":1,"enumerators":[)"
                         R"({"value":0,"description":"Maintenance","help":""},)"
                         R"({"value":1,"description":"Specialist","help":""}])"))
        << role.json;
    // The default is 0, the first enumerator.
    EXPECT_TRUE(role.has(R"("defaultValue":"int 0")")) << role.json;
    EXPECT_EQ(0, role.reads);
    std::vector<std::string> calls = ownCalls(oid::_FDT_UserRole, "CDDVariable");
    // No putHelp call at all, not even an empty one.
    EXPECT_EQ(0, std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.starts_with("putHelp"); }));
    // The handling flags are set in exactly this order, and putAttributesAvailable is the last
    // call.
    EXPECT_EQ((std::vector<std::string>{"putHandling(0,false)", "putHandling(1,false)", "putHandling(1,true)",
                                        "putHandling(0,true)", "putAttributesAvailable(true)"}),
              std::vector<std::string>(calls.end() - 5, calls.end()));
}

// The full help of the ident-number shortcut, also expected on phys_ident_number and its two
// copies. It is compared verbatim, runs of three blanks included.
const char* const kIdentNumberHelp =
    "Each PROFIBUS-DP /EN50170/ device shall have an Ident_Number provided   by the PNO. There are profile specific "
    "Ident_Numbers. A device may   have a profile specific one and the manufacturer specific one. The   user is "
    "able to chose one of both using this parameters.  |de|Jedes PROFIBUS-DP /EN50170/ Gerät muss eine, von der "
    "PNO zugewiesene,   Ident_Nummer haben. Es gibt profil-spezifische Ident Nummern. Ein   Gerät kann eine "
    "Profil-spezifische oder eine Hersteller-spezifische   haben.Der Benutzer kann eine davon auswählen.  |fr|Un "
    "des numéros d'identification de la PTO doit être affecté à chaque   appareil PROFIBUS-DP /EN50170/. Il "
    "existe des numéros d'identification   spécifiques à un profil. Un appareil peut avoir un numéro spécifique   "
    "au profil ou au constructeur. L'utilisateur peut choisir l'un des deux.  |it|Tutti i dispositivi "
    "PROFIBUS-DP /EN50170/ devono essere dotati di   un numero di identificazione assegnatogli dal PTO "
    "(Organizzazione   utenti PROFIBUS). Esistono numeri di identificazione specifici per   il profilo. Un "
    "dispositivo può essere dotato di un numero specifico   di profilo o di un numero specifico del costruttore. "
    "L'utente puó   scegliere tra i due  |es|Todo aparato PROFIBUS-DP /EN50170/ tiene que poseer un código de   "
    "identificación asignado por la PNO. Existen códigos específicos del   perfil. Un aparato puede poseer un "
    "código de identificación específico   del perfil o del fabricante. El usuario puede elegir uno de ambos.";

// The full help of the zero-point-adjust shortcut, compared verbatim in the JSON.
const char* const kZeroPointAdjustHelp =
    "Initiates an adjustment cycle that determines the true zero point   offset value during no-flow process "
    "conditions.  |de|Startet einen Abgleichzyklus, der den Nullpunktoffset bei Stillstand   berechnet.  "
    "|fr|Initialise un circuit de compensation qui calcule la valeur d'offset   du point zéro à l'arrêt.  "
    "|it|Inizia un ciclo di compensazione che calcola il valore offset del   punto zero a impianto fermo.  "
    "|es|Inicia un ciclo de calibración que calcula el valor offset del punto   cero durante un paro del caudal.";

struct ShortcutTexts {
    int32_t id;
    const char* label;          // with any model variant but the Korvant 10
    // Null where the label does not depend on the model variant.
    const char* korvant10;      // with the Korvant 10 (phys_measid 4)
    const char* help;           // none where null
};

TEST_F(RoleMenusTest, EveryShortcutCarriesItsWholeLabelAndHelp) {
    const ShortcutTexts cases[] = {
        {oid::shortcut_System_reset, "System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema",
         nullptr, "System reset"},
        {oid::shortcut_adjustment_zeropoint, "Zeropoint  |de|Nullpunkt  |fr|Zero  |it|Punto di zero", nullptr,
         "Zero point"},
        {oid::shortcut_phys_ident_number, "Selection GSD  |de|Selection GSD", nullptr, kIdentNumberHelp},
        {oid::shortcut_phys_pa_set_unit_to_bus,
         "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus", nullptr, nullptr},
        {oid::shortcut_trans1_zero_point_adjust,
         "Zero Point Adjust  |de|Nullpunkteinstellung  |fr|Réglage du point zéro  |it|Impostazione del punto zero  "
         "|es|Ajuste punto cero",
         nullptr, kZeroPointAdjustHelp},
        {oid::shortcut_trans1_density_ref_value, "Ref.value density 1  |de|Sollwert Dichte 1",
         "Ref.value density  |de|Sollwert Dichte", " trans_density_ref_value_help"},
        {oid::shortcut_trans1_mode_dens_adjust, "Dens.Adj.Mode  |de|Mode Dichteabgleich", nullptr, nullptr},
        {oid::shortcut_trans1_service_testpoint_assign, "Analyzing.Meas.point 1  |de|Messst.ausmessen 1",
         "Analyzing.Meas.point  |de|Messst.ausmessen", " trans_service_testpoint_assign_help"},
        {oid::shortcut_trans1_density_adjust_assign, "Density adjust  |de|Dichteabgleich", nullptr,
         " trans_density_adjust_assign_help"},
        {oid::shortcut_trans1_restore_origin, "Restore original  |de|Orig.Wiederherst", nullptr,
         "Restore the Factory calibration for density  |de|Werkseinstellungen für die Dichte wiederherstellen"},
        {oid::shortcut_trans1_density_ref_2_value, "Ref.value density 2  |de|Sollwert Dichte 2", nullptr,
         " trans_density_ref_value_help"},
        {oid::shortcut_trans1_service_testpoint_2_assign, "Analyzing.Meas.point 2  |de|Messst.ausmessen 2", nullptr,
         " trans_service_testpoint_assign_help"},
        {oid::shortcut_trans1_block_selection,
         "Block selection  |de|Block Auswahl  |fr|Block selection  |it|Block selection", nullptr, "Block selection"},
        {oid::shortcut_phys_pa_input_value, "Out value", nullptr, nullptr},
        {oid::shortcut_trans1_out_value, "Display value  |de|Display value  |fr|Display value  |it|Display value",
         nullptr, nullptr},
        {oid::shortcut_trans1_access_code, "Access code  |de|Code Eingabe  |fr|Entrée code  |it|Codice accesso",
         nullptr, "Access Code"},
        {oid::shortcut_define_private_code,
         "Define private code  |de|Kundencode  |fr|Code utilisateur  |it|Codice privato", nullptr,
         "Define private code"},
        {oid::shortcut_trans1_status_access,
         "Status access  |de|Zustand Zugriff  |fr|Accès état fonction  |it|Stato accesso", nullptr, "Status access"},
        {oid::shortcut_std_Test_Anzeige, "Test display  |de|Test Anzeige", nullptr, nullptr},
    };
    for (const ShortcutTexts& c : cases) {
        // measid 4 picks the alternative label where one exists, and 8 and 0 pick the plain one;
        // the helps never vary.
        for (int measid : {8, 4, 0}) {
            SCOPED_TRACE(std::to_string(c.id) + " phys_measid " + std::to_string(measid));
            host->setValue("phys_measid", measid);
            // For example, density_ref_value expects "Ref.value density  |de|Sollwert Dichte" at
            // measid 4, and the " 1" form at 8 or 0.
            const char* label = measid == 4 && c.korvant10 ? c.korvant10 : c.label;
            // Label, help if any, and classes must appear next to each other in this order.
            // Without a help, the label runs straight into the classes, so an empty help key would
            // break the match.
            std::string texts = "\"label\":\"" + std::string(label) + "\"," +
                                (c.help ? "\"help\":\"" + std::string(c.help) + "\"," : std::string()) + "\"classes\"";
            // The second jsonOf call serves only the failure message.
            EXPECT_NE(std::string::npos, jsonOf(c.id).find(texts)) << jsonOf(c.id);
        }
    }
    // The selector and its copies give the same help as the shortcut that names it.
    for (int32_t id : {oid::phys_ident_number, oid::phys_ident_number_LOCAL, oid::phys_ident_number_DIAGNOSTIC})
        EXPECT_NE(std::string::npos, jsonOf(id).find("\"help\":\"" + std::string(kIdentNumberHelp) + "\","));
}

// --- The alarm overview pages ------------------------------------------------------

const char* const kMemberNames[] = {"hi_hi_alm_state", "hi_hi_alm_value", "hi_alm_state", "hi_alm_value",
                                    "lo_alm_state",    "lo_alm_value",    "lo_lo_alm_state", "lo_lo_alm_value"};

TEST_F(RoleMenusTest, AlarmOverviewsShowEachLimitWithItsAlarmsStateAndValue) {
    struct Case {
        int32_t id;
        const char* block;       // the token of the block's variables
        int32_t collection;  // the block's blank collection
        bool help;
    };
    // The pages for func1 and func12 to func15 carry the help; those for func2 to func6 do not.
    const Case pages[] = {
        {oid::Page_alarm_overview_func1, "func1_AI", oid::func1_blank, true},
        {oid::Page_alarm_overview_func2, "func2_TOT", oid::func2_blank, false},
        {oid::Page_alarm_overview_func3, "func3_TOT", oid::func3_blank, false},
        {oid::Page_alarm_overview_func4, "func4_TOT", oid::func4_blank, false},
        {oid::Page_alarm_overview_func5, "func5_AI", oid::func5_blank, false},
        {oid::Page_alarm_overview_func6, "func6_AI", oid::func6_blank, false},
        {oid::Page_alarm_overview_func12, "func12_AI", oid::func12_blank, true},
        {oid::Page_alarm_overview_func13, "func13_AI", oid::func13_blank, true},
        {oid::Page_alarm_overview_func14, "func14_AI", oid::func14_blank, true},
        {oid::Page_alarm_overview_func15, "func15_AI", oid::func15_blank, true},
    };
    const std::string label = "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis";
    const std::string help =
        "Column 1: limit, column 2: state, column 3: alarm value  |de|Spalte 1: Grenzwert, Spalte 2: Zustand, "
        "Spalte 3: Alarmwert  |fr|Colonne 1 : Valeur limite, Colonne 2 : Etat, Colonne 3 : Valeur de l'alarme  "
        "|it|Colonna 1: Valore limite, colonna 2: stato, colonna 3: valore di allarme  "
        "|es|Columna 1: límite, Columna 2: estado, Columna 3: valor alarma";
    // As the library receives them.
    const std::string labelBytes = "Overview  |de|Übersicht  |fr|Synopsis  |it|Panoramica  |es|Sinopsis"_t;
    const std::string helpBytes = "Column 1: limit, column 2: state, column 3: alarm value  |de|Spalte 1: Grenzwert, "
                                  "Spalte 2: Zustand, Spalte 3: Alarmwert  |fr|Colonne 1 : Valeur limite, Colonne 2 : "
                                  "Etat, Colonne 3 : Valeur de l'alarme  |it|Colonna 1: Valore limite, colonna 2: "
                                  "stato, colonna 3: valore di allarme  |es|Columna 1: límite, Columna 2: estado, "
                                  "Columna 3: valor alarma"_t;
    // The selection is set once; the next test shows that the overviews do not depend on it.
    select(8, 1);
    for (const Case& page : pages) {
        SCOPED_TRACE(nameOf(page.id));
        std::string b = page.block, collection = nameOf(page.collection);
        // What each member item must show: the object the collection's
        // member names, with the member's own description and help.
        std::unique_ptr<CDDCollection> blank(host->store().getCollection(1, &module->definition(page.collection)));
        // Without a member set, none of the member lookups below can run.
        ASSERT_TRUE(blank && blank->getMemberSet());
        std::map<std::string, std::string> memberItems;
        for (const char* name : kMemberNames) {
            // Members are looked up by their short name, while their definitions must carry the
            // block token as a prefix.
            const CDDMember* member = blank->getMemberSet()->getItem(CStrPP(name));
            ASSERT_TRUE(member && member->definition()) << name;
            EXPECT_EQ(b + "_" + name, member->definition()->nameBytes());
            // Builds each expected member item the way the page must: definition, then the
            // member's description and help, then its JSON.
            CDDMenuItem item;
            item.putDefinition(*member->definition());
            item.putDescription(member->getDescription());
            item.putHelp(member->getHelp());
            // The members' help is empty, so the member items carry no help text of their own.
            EXPECT_EQ("", member->getHelp().bytes());
            item.writeJson(memberItems[name]);
        }
        std::vector<std::string> expected;
        // Each limit gives three items: the limit variable qualified with 1, then the alarm's
        // state and value members, so 4 × 3 = 12 items per page.
        for (const char* limit : {"hi_hi", "hi", "lo", "lo_lo"}) {
            expected.push_back(q1(b + "_" + limit + "_lim"));
            expected.push_back(memberItems[std::string(limit) + "_alm_state"]);
            expected.push_back(memberItems[std::string(limit) + "_alm_value"]);
        }
        Filled object = filled(page.id);
        EXPECT_EQ(expected, object.items);
        // The help stands between label and access, and only on the flagged pages.
        EXPECT_TRUE(object.has("\"label\":\"" + label + "\"," + (page.help ? "\"help\":\"" + help + "\"," : "") +
                               "\"access\":0,"))
            << object.json;
        // The page itself reads no value: whatever is read, its members' own
        // fills read.
        // The member objects the host fills are the host's own work: the page
        // itself reads nothing.
        EXPECT_EQ(0, object.reads);
        // Twice the collection and once the member, for each member in turn.
        std::vector<std::string> collectionRequests, expectedRequests;
        // starts_with("getCollection") also matches getCollectionMember, so both kinds land in the
        // filtered list in the order they were made.
        for (const std::string& request : host->requests())
            if (request.starts_with("getCollection")) collectionRequests.push_back(request);
        // For each of the 8 members: collection, member, collection again, which gives 24 requests
        // in this exact order.
        for (const char* name : kMemberNames)
            for (const std::string& request : {"getCollection " + collection,
                                               "getCollectionMember " + collection + " " + name,
                                               "getCollection " + collection})
                expectedRequests.push_back(request);
        EXPECT_EQ(expectedRequests, collectionRequests);

        // The help: the empty text, then the columns; none at all on the
        // pages without one.
        std::vector<std::string> own = ownCalls(page.id, "CDDMenu");
        // The head is 5 calls with a help (access, two labels, two helps) and 3 without.
        std::vector<std::string> head(own.begin(), own.begin() + (page.help ? 5 : 3));
        // Here access comes before the label, and the label, like the help, is first put empty.
        std::vector<std::string> expectedHead = {"putAccess(0)", "putLabel(\"\")", "putLabel(\"" + labelBytes + "\")"};
        if (page.help) expectedHead.insert(expectedHead.end(), {"putHelp(\"\")", "putHelp(\"" + helpBytes + "\")"});
        EXPECT_EQ(expectedHead, head);
        // putHelp appears only in the head: twice or never.
        EXPECT_EQ(page.help ? 2 : 0, std::count_if(own.begin(), own.end(), [](auto& c) { return c.starts_with("putHelp"); }));
    }
}

TEST_F(RoleMenusTest, AnAlarmOverviewIsTheSameWhateverTheDeviceHolds) {
    // Filled once with the fixture's starting values, as the reference for the three states below.
    std::vector<std::string> items = filled(oid::Page_alarm_overview_func14).items;
    for (auto [measid, identNumber] : {std::pair{4, 0}, {8, 1}, {5, 2}}) {
        select(measid, identNumber);
        // Changing an alarm state value leaves the item list unchanged, so the items carry no
        // device values.
        host->setValue("func14_AI_hi_hi_alm_state", 1);
        Filled again = filled(oid::Page_alarm_overview_func14);
        EXPECT_EQ(items, again.items);
        EXPECT_EQ(0, again.readsOf("phys_measid") + again.readsOf("phys_ident_number"));
    }
    // The second copy of the collection goes before the member's item is
    // added; the first copies when the builder returns.
    std::vector<std::string> calls = callsOf(oid::Page_alarm_overview_func14);
    // Finds the Add of the first member's item; the calls before it include that item's
    // construction.
    auto add = std::find(calls.begin(), calls.end(), "CDDMenuItemList.Add(func14_AI_hi_hi_alm_state,-1,-1)");
    ASSERT_NE(calls.end(), add);
    auto member = std::find(calls.begin(), add, "CDDMenuItem.putDefinition(func14_AI_hi_hi_alm_state)");
    // Exactly one collection deletion lies between putDefinition and Add: the second copy is
    // released before the item enters the list.
    EXPECT_EQ(1, std::count(member, add, "delete CDDCollection[func14_blank]"));
    auto available = std::find(calls.begin(), calls.end(),
                               "CDDMenu[Page_alarm_overview_func14].putAttributesAvailable(true)");
    // Eight deletions after the page is marked available: one first copy per member, all released
    // only once the page is finished.
    EXPECT_EQ(8, std::count(available, calls.end(), "delete CDDCollection[func14_blank]"));
}

// A host that fails in the middle of a page leaves nothing behind: its own
// exception passes through, a missing answer leaves the object unfinished.
TEST_F(RoleMenusTest, AHostThatFailsMidwayLeaksNothing) {
    // Created first, so its lifetime spans every failing fill below.
    LeakGuard guard;
    // Arms a fault on the named request; clearFaults disarms it before the next case.
    host->throwOn("getCollectionMember", 3);
    // The host's own exception type reaches the test unchanged.
    EXPECT_THROW(fill(oid::Page_alarm_overview_func12), standin::HostError);
    host->clearFaults();
    host->throwOn("getVariableValue", 2);
    EXPECT_THROW(fill(oid::DTM_observe_menu), standin::HostError);
    host->clearFaults();
    // No answer instead of an exception: the fill returns, but the object must not be marked
    // complete.
    host->noAnswerFrom("getVariableValue");
    // Comparing against true accepts both false and an unset value.
    for (int32_t id : {oid::DTM_observe_menu, oid::DTM_trend_menu, oid::shortcut_trans1_density_ref_value})
        EXPECT_NE(std::optional<bool>(true), fill(id)->attributesAvailable()) << nameOf(id);
    host->clearFaults();
    host->noAnswerFrom("getCollection");
    // Without an answer to the collection request, the alarm page also stays unfinished.
    EXPECT_NE(std::optional<bool>(true), fill(oid::Page_alarm_overview_func2)->attributesAvailable());
}

}  // namespace
