// The offline tool menus and matrix pages: every object of the subsystem
// filled in many device states without a leak; the items and the host
// reads of every page that follows the device, for a table of states
// (model variant 4, 8 and another; ident number 0 and 1; access status 0,
// 1 and 2; totalizer channel 0 and 273); where each menu sets its access;
// the labels chosen by the model variant or taken from the device's
// product designation; member items and what they ask of the host; and
// pages whose host cannot give a value, a collection or a member.
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using testsupport::LeakGuard;
using Names = std::vector<std::string>;
using Values = std::map<std::string, int>;

// The subsystem's identifiers: 136 menus, one variable, one collection.
std::vector<int32_t> subsystem() {
    // Collects the identifiers in ascending order from seven inclusive ranges. Their sizes are 8,
    // 14, 4, 25, 82, 1 and 4, which gives 138 identifiers: the 136 menus, the variable and the
    // collection.
    std::vector<int32_t> ids;
    // Both bounds are inclusive, so range(2548, 2548) adds just 2548. A range whose last is below
    // its first adds nothing.
    auto range = [&](int32_t first, int32_t last) {
        for (int32_t id = first; id <= last; ++id) ids.push_back(id);
    };
    range(2380, 2387);
    range(2391, 2404);
    range(2412, 2415);
    range(2419, 2443);
    range(2459, 2540);
    range(2548, 2548);
    range(2629, 2632);
    return ids;
}

using testsupport::Filled;

// A menu's items in short form: "name", "name/1" with qualification 1,
// "name*" for a member item, that is one with a description.
Names shortForms(const Filled& menu) {
    // Each entry of menu.items is one item's JSON text. The forms keep the items' order, so a test
    // that compares two Names also checks the item order.
    Names forms;
    for (const std::string& text : menu.items) {
        // Finds the first "key": in the item text and returns the raw text after the colon, up to
        // the next comma, closing brace or closing bracket. It returns an empty string if the key
        // is absent.
        auto field = [&](const std::string& key) {
            auto at = text.find("\"" + key + "\":");
            if (at == std::string::npos) return std::string();
            // Skips the key, its two quotes and the colon. For "item": that is 4 + 3 = 7
            // characters past the match.
            at += key.size() + 3;
            // The end search treats a comma inside a quoted value as a delimiter, so this only
            // works for values that carry no comma, brace or bracket.
            return text.substr(at, text.find_first_of(",}]", at) - at);
        };
        std::string form = field("item");
        // Drops the first and last characters, which are the quotes around the raw string value.
        // "item":"phys_tag_desc" gives phys_tag_desc.
        form = form.substr(1, form.size() - 2);
        if (text.find("\"description\"") != std::string::npos) form += "*";
        // The raw value of an array starts with '[' and stops at the first ',' or ']'.
        // "qualifications":[1] gives "[1" and then "/1". [1,2] would give only "/1". An absent key
        // adds nothing.
        if (std::string q = field("qualifications"); !q.empty()) form += "/" + q.substr(1);
        forms.push_back(form);
    }
    return forms;
}

// The variables a fill read, one letter each: m phys_measid, i
// phys_ident_number, a trans1_status_access, c a totalizer's channel, d
// phys_device_id; ? any other.
std::string letters(const Filled& fill) {
    // Three totalizer channel variables share the letter c. So a fill that reads two of them
    // cannot be told apart from one that reads the same channel twice.
    const std::map<std::string, char> letterOf = {
        {"phys_measid", 'm'},           {"phys_ident_number", 'i'},     {"trans1_status_access", 'a'},
        {"func2_TOT_channel_new", 'c'}, {"func3_TOT_channel_new", 'c'}, {"func4_TOT_channel_new", 'c'},
        {"phys_device_id", 'd'},
    };
    // One letter per read, in the order readNames returns them. Repeated reads repeat the letter:
    // "mimi" means measid, ident, measid, ident, and "aa" means the access status was read twice.
    std::string read;
    for (const std::string& variable : fill.readNames()) {
        auto letter = letterOf.find(variable);
        // An unmapped variable shows as '?'. The whole-subsystem test fails on any such letter.
        read += letter == letterOf.end() ? '?' : letter->second;
    }
    return read;
}

using OfflineMenusTest = testsupport::BuiltModuleTest;

// The label a fill gave its menu.
std::string labelOf(const Filled& filled) {
    // Takes the first "label":" in the whole fill JSON, so a label nested deeper but printed
    // earlier would be taken instead.
    auto at = filled.json.find("\"label\":\"");
    // Gives "(none)" when there is no label. Two menus that both lack a label therefore compare
    // equal in labelOf.
    if (at == std::string::npos) return "(none)";
    // The prefix "label":" is 9 characters: two quotes, the five letters, the colon and the
    // opening quote.
    at += 9;
    // The label ends at the next double quote, so an escaped quote inside a label would cut it
    // short.
    return filled.json.substr(at, filled.json.find('"', at) - at);
}

// Concatenates the parts in the order given, with duplicates kept. The expected item lists are
// built this way from their reusable pieces.
Names join(std::initializer_list<Names> catalogue) {
    Names all;
    for (const Names& part : catalogue) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// --- The whole subsystem ----------------------------------------------------------

TEST_F(OfflineMenusTest, FillsEveryObjectOfTheSubsystemInEveryStateWithoutALeak) {
    // The kinds come from the module's definitions, not from the fills. A miscount means an
    // identifier range no longer matches the subsystem.
    int menus = 0, variables = 0, collections = 0;
    for (int32_t id : subsystem()) {
        enumDDObjectKind kind = module->definition(id).getKind();
        menus += kind == ddKindMenu;
        variables += kind == ddKindVariable;
        collections += kind == ddKindCollection;
    }
    EXPECT_EQ(136, menus);
    EXPECT_EQ(1, variables);
    EXPECT_EQ(1, collections);
    // Three states that between them take every branch of every page.
    const Values states[] = {
        {{"phys_measid", 4}, {"phys_ident_number", 0}, {"trans1_status_access", 2}, {"func2_TOT_channel_new", 0}},
        {{"phys_measid", 8},
         {"phys_ident_number", 1},
         {"trans1_status_access", 1},
         {"func2_TOT_channel_new", 273},
         {"func3_TOT_channel_new", 273},
         {"func4_TOT_channel_new", 398}},
        {{"phys_measid", 5}, {"phys_ident_number", 1}, {"trans1_status_access", 0}, {"func3_TOT_channel_new", 277}},
    };
    // setValues runs before the guard is made, so only what the fills themselves allocate falls
    // under the guard for that state.
    for (const Values& state : states) {
        setValues(state);
        LeakGuard guard;
        for (int32_t id : subsystem()) {
            // The trace names the object and the model variant of the state, since the three
            // states differ first in phys_measid.
            SCOPED_TRACE(nameOf(id) + " measid " + std::to_string(state.at("phys_measid")));
            // Identifiers of every kind go through the same filled call: the 136 menus, the
            // variable and the collection.
            Filled object = filled(id);
            // Each object, not only menus, must report its attributes as available after the fill.
            EXPECT_EQ(std::optional<bool>(true), object.object->attributesAvailable());
            // The streamed letters show, on failure, the whole read sequence that held the unknown
            // variable.
            EXPECT_EQ(std::string::npos, letters(object).find('?')) << letters(object);
            // The host's getBlock count must stay zero for every object, so no fill in the
            // subsystem asks the host for a block.
            EXPECT_EQ(0, host->count("getBlock"));
            // Every item names an object: the member items too.
            for (const std::string& item : shortForms(object)) EXPECT_FALSE(item.empty() || item[0] == '*');
        }
    }
    // The check runs after all three states, so no fill of any object in any state may write to
    // the host's log.
    EXPECT_TRUE(host->log().messages().empty());
}

// --- Where each menu sets its access ------------------------------------------------

TEST_F(OfflineMenusTest, EveryMenuSetsItsAccessWhereItsBuilderDoes) {
    // Before the label; after the label; after the items (every other menu);
    // the specialist's alarm menu sets none.
    std::set<int32_t> beforeLabel = {2391, 2393, 2395, 2402, 2412, 2413, 2415, 2428, 2429, 2439, 2440, 2464,
                                     2476, 2477, 2479, 2492, 2495, 2496, 2513, 2515, 2517, 2535, 2537};
    // These six loops add 8, 7, 5, 4, 6 and 4 identifiers to the 23 listed. That gives the 57
    // menus expected to set access before their label.
    for (int32_t id = 2380; id <= 2387; ++id) beforeLabel.insert(id);
    for (int32_t id = 2419; id <= 2425; ++id) beforeLabel.insert(id);
    for (int32_t id = 2432; id <= 2436; ++id) beforeLabel.insert(id);
    for (int32_t id = 2459; id <= 2462; ++id) beforeLabel.insert(id);
    for (int32_t id = 2466; id <= 2471; ++id) beforeLabel.insert(id);
    for (int32_t id = 2629; id <= 2632; ++id) beforeLabel.insert(id);
    // These 20 menus get putAccess(0). Every other menu except the specialist's alarm menu gets
    // putAccess(1).
    const std::set<int32_t> online = {2392, 2394, 2396, 2397, 2398, 2399, 2400, 2401, 2403, 2404, 2424,
                                      2426, 2427, 2430, 2437, 2438, 2629, 2630, 2631, 2632};
    // Slot 0 counts access before the label, slot 1 access between label and items, slot 2 access
    // after the items, and slot 3 the alarm menu with no access.
    int counts[4] = {};
    for (int32_t id : subsystem()) {
        if (module->definition(id).getKind() != ddKindMenu) continue;
        SCOPED_TRACE(nameOf(id));
        // Only the calls on the menu object itself, as a list of call texts, are compared.
        Names calls = ownCalls(id, "CDDMenu");
        // Returns the index of the first call that starts with the given text. If none does, it
        // returns calls.size(), so a missing call sorts after every present one.
        auto at = [&](const std::string& start) {
            return std::find_if(calls.begin(), calls.end(), [&](auto& c) { return c.starts_with(start); }) -
                   calls.begin();
        };
        auto access = at("putAccess");
        // Written as count minus one equal to zero, this demands exactly one
        // putAttributesAvailable(true). The ASSERT stops this menu's checks if that fails.
        ASSERT_EQ(0, std::count(calls.begin(), calls.end(), "putAttributesAvailable(true)") - 1);
        if (id == oid::Menu_S_Alarm) {
            // An index equal to the call count means no putAccess call at all.
            EXPECT_EQ(static_cast<long>(calls.size()), access);
            ++counts[3];
            continue;
        }
        // Exactly one access call, so the place found below is the only one.
        EXPECT_EQ(1, std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.starts_with("putAccess"); }));
        // This indexes calls at the found access position, which the count check just above showed
        // to exist.
        EXPECT_EQ(online.count(id) ? "putAccess(0)" : "putAccess(1)", calls[access]);
        // The place comes from comparing the access index with the first putLabel and the first
        // setMenuItems. With access at 0 and the label at 1 the place is 0. With no putLabel call,
        // at gives calls.size(), so the place is also 0.
        int place = access < at("putLabel") ? 0 : access < at("setMenuItems") ? 1 : 2;
        // OnlineDialog_access_code is the only menu that sets access between its label and its
        // items.
        EXPECT_EQ(beforeLabel.count(id) ? 0 : id == oid::OnlineDialog_access_code ? 1 : 2, place);
        ++counts[place];
        // No menu of the subsystem has a help.
        EXPECT_EQ(calls.size(), static_cast<std::size_t>(at("putHelp")));
    }
    // 57 + 1 + 77 + 1 = 136, which is every menu of the subsystem.
    EXPECT_EQ(57, counts[0]);
    EXPECT_EQ(1, counts[1]);
    EXPECT_EQ(77, counts[2]);
    EXPECT_EQ(1, counts[3]);
}

// --- Pages that follow the device ---------------------------------------------------

// The pages of one kind for the blocks of a selection, by the blocks'
// numbers in the menus' order: every block of a Korvant 30 with the
// manufacturer's ident number, those of a Korvant 10 with it, those of the
// profile's ident number.
Names blocks(const std::string& prefix, const std::vector<int>& funcs) {
    // Builds the page names by number in the order of funcs. Changing the order of a list below
    // changes the order every dependent case expects.
    Names names;
    for (int func : funcs) names.push_back(prefix + std::to_string(func));
    return names;
}
// The nine blocks of the full set, in menu order. Number 5 comes first and 2, 3 and 4 come last.
const std::vector<int> kAll = {5, 12, 13, 14, 15, 6, 2, 3, 4};
// The five blocks shown for model variant 4 with ident number 1. This is a subset of kAll in the
// same relative order.
const std::vector<int> kKorvant10 = {5, 12, 14, 6, 2};
// The four blocks shown whenever the ident number is 0, whatever the model variant.
const std::vector<int> kProfile = {5, 14, 6, 2};

// The alarm window lists of the menu bar: nine entries for kAll and four for kProfile.
const Names kAllAlarms = blocks("OnlineWindow_S_alarm_func", kAll);
const Names kProfileAlarms = blocks("OnlineWindow_S_alarm_func", kProfile);

// The four group tabs that the standard view shows when it is grouped.
const Names kGroupTabs = {"Tab_s_TV_SM_Conf_Measured_var", "Tab_s_TV_SM_Conf_Display",
                          "Tab_s_TV_SM_Conf_Basic_function", "Tab_s_TV_SM_Conf_Supervision"};
// The thirteen pages that the standard view shows flat.
const Names kFlatMatrix = {"Tab_s_TV_SM_Process_values_Measured_variables_Measure_values",
                           "Tab_s_TV_SM_Conf_Measured_var_Sys_units",
                           "Tab_s_TV_SM_Conf_Display_Control_Betrieb",
                           "Tab_s_TV_SM_Conf_Display_Control_Anzeige",
                           "Tab_s_TV_SM_Conf_Basic_function_Summenzaehler",
                           "Tab_s_TV_SM_Conf_Basic_function_Kommunikation",
                           "Tab_s_TV_SM_Conf_Basic_function_Prozessparameter",
                           "Tab_s_TV_SM_Conf_Basic_function_System_parameter",
                           "Tab_s_TV_SM_Conf_Basic_function_Sensor_data",
                           "Tab_s_TV_SM_Conf_Supervision",
                           "Tab_s_TV_SM_Conf_Simulat_System",
                           "Tab_s_TV_SM_Conf_Sensor_Version",
                           "Tab_s_TV_SM_Conf_Amp_Version"};
// The service branch that is appended when the access status is 2.
const Names kService = {"Tab_s_TV_SM_Conf_Service_Analyse"};
// Five items. The first three are member items, and the two resets carry qualification 1.
const Names kFlatSupervision = {"phys_actual_error_code*", "phys_prev_sys_cond*", "trans1_alarm_delay*",
                                "trans1_system_reset/1", "phys_factory_reset/1"};
// Added after the flat supervision items only at access status 2.
const Names kServiceSupervision = {"phys_troubleshooting", "phys_operating_hours*"};
// The twenty-five sensor data items shown flat for model variant 4.
const Names kKorvant10SensorData = {
    "trans1_calibration_factor*/1", "std_adjustment_zeropoint_enum*", "trans1_zero_point_tv/1",
    "trans1_nominal_diameter*/1",   "trans1_flow_coef_temp_KM/1",     "trans1_flow_coef_temp_KM2/1",
    "trans1_flow_coef_temp_KT/1",   "trans1_flow_coef_cal_temp_KD1/1", "trans1_flow_coef_cal_temp_KD2/1",
    "trans1_dens_coef_C0/1",        "trans1_dens_coef_C1/1",          "trans1_dens_coef_C2/1",
    "trans1_dens_coef_C3/1",        "trans1_dens_coef_C4/1",          "trans1_dens_coef_C5/1",
    "trans1_meas_tube_temp_min",    "trans1_meas_tube_temp_max",      "trans1_carrier_temp_min",
    "trans1_carrier_temp_max",      "trans1_dens_coef_C0_ori",        "trans1_dens_coef_C1_ori",
    "trans1_dens_coef_C2_ori",      "trans1_dens_coef_C3_ori",        "trans1_dens_coef_C4_ori",
    "trans1_dens_coef_C5_ori"};
// The three plain items that open every totalizer page.
const Names kTotalizer1 = {"func2_TOT_total_value", "TOT1_overflow", "func2_TOT_channel_new"};
// The three member items that close the first totalizer page.
const Names kTotalizer1Members = {"func2_TOT_set_tot*", "func2_TOT_preset_tot*", "func2_TOT_mode_tot*"};

// One row of the table: the page, the values set before its fill, its items in short form, and the
// letters of its reads in order.
struct Case {
    int32_t id;
    Values values;
    Names items;
    const char* reads;
};

TEST_F(OfflineMenusTest, PagesThatFollowTheDeviceHoldTheItemsOfEachStateAfterTheirReads) {
    // The five base states combine model variant 8, 4 or 5 with ident number 1 or 0. The rows
    // below vary them further through with.
    const Values k30{{"phys_measid", 8}, {"phys_ident_number", 1}};
    const Values k10{{"phys_measid", 4}, {"phys_ident_number", 1}};
    const Values other{{"phys_measid", 5}, {"phys_ident_number", 1}};
    const Values profile30{{"phys_measid", 8}, {"phys_ident_number", 0}};
    const Values profile10{{"phys_measid", 4}, {"phys_ident_number", 0}};
    // Takes its map by value, so the base state stays unchanged and each row gets its own copy.
    auto with = [](Values values, const std::string& name, int value) {
        values[name] = value;
        return values;
    };
    const Names displayLead = {"Page_display_trans1", "Page_display_ao"};
    const Names diagnosisLead = {"Page_diagnosis_general", "Page_diagnosis_phys_block"};
    const Names tvSimulation = {"OnlineDialog_tv_simulation"};
    // Two rows can hold the same items and still differ in their reads. For example, variant 8
    // gives "mimi" on the display window while variant 4 gives "mmii", so the reads string also
    // pins down the order of the comparisons.
    const Case cases[] = {
        // The tool menu bar: the alarm windows by ident number alone.
        {oid::Menu_S_Alarm, profile30, kProfileAlarms, "i"},
        {oid::Menu_S_Alarm, k10, kAllAlarms, "i"},
        {oid::Menu_S_Alarm, with(other, "phys_ident_number", 2), kAllAlarms, "i"},
        // The adjustment menu: status 2, else read again for 1.
        {oid::Menu_MSUE_Abgleich, {{"trans1_status_access", 2}},
         {"OnlineDialog_Nullpunkt_abgleich_rw", "OnlineDialog_Dichte_abgleich_komplett"}, "a"},
        {oid::Menu_MSUE_Abgleich, {{"trans1_status_access", 1}},
         {"OnlineDialog_Nullpunkt_abgleich_rw", "OnlineDialog_Dichte_abgleich_komplett"}, "aa"},
        {oid::Menu_MSUE_Abgleich, {{"trans1_status_access", 0}},
         {"OnlineDialog_Nullpunkt_abgleich_r", "OnlineDialog_Dichte_abgleich_komplett"}, "aa"},
        {oid::Menu_MSUE_Abgleich, {{"trans1_status_access", 3}},
         {"OnlineDialog_Nullpunkt_abgleich_r", "OnlineDialog_Dichte_abgleich_komplett"}, "aa"},
        // Windows with one entry per block: three ifs, each read anew.
        {oid::OnlineWindow_display, k30, join({displayLead, blocks("Page_display_func", kAll)}), "mimi"},
        {oid::OnlineWindow_display, k10, join({displayLead, blocks("Page_display_func", kKorvant10)}), "mmii"},
        {oid::OnlineWindow_display, profile30, join({displayLead, blocks("Page_display_func", kProfile)}), "mimi"},
        {oid::OnlineWindow_display, profile10, join({displayLead, blocks("Page_display_func", kProfile)}), "mmii"},
        {oid::OnlineWindow_display, other, displayLead, "mmi"},
        {oid::OnlineWindow_diagnosis, k30, join({diagnosisLead, blocks("Page_diagnosis_func", kAll)}), "mimi"},
        {oid::OnlineWindow_diagnosis, k10, join({diagnosisLead, blocks("Page_diagnosis_func", kKorvant10)}), "mmii"},
        {oid::OnlineWindow_diagnosis, with(other, "phys_ident_number", 0),
         join({diagnosisLead, blocks("Page_diagnosis_func", kProfile)}), "mmi"},
        // The simulation menu tests the Korvant 10 first.
        {oid::Menu_S_simulation, k30, join({blocks("OnlineDialog_simulation_func", kAll), tvSimulation}), "mmii"},
        {oid::Menu_S_simulation, k10, join({blocks("OnlineDialog_simulation_func", kKorvant10), tvSimulation}), "mimi"},
        {oid::Menu_S_simulation, profile30, join({blocks("OnlineDialog_simulation_func", kProfile), tvSimulation}),
         "mmii"},
        {oid::Menu_S_simulation, other, tvSimulation, "mmi"},
        {oid::Menu_S_reset_func, k30, {"OnlineDialog_reset_func2", "OnlineDialog_reset_func3", "OnlineDialog_reset_func4"},
         "mi"},
        {oid::Menu_S_reset_func, k10, {"OnlineDialog_reset_func2"}, "m"},
        {oid::Menu_S_reset_func, profile30, {"OnlineDialog_reset_func2"}, "mi"},
        // The model variant 2, which neither Korvant is.
        {oid::BarVal_mass_flow_display, k30, {"trans1_calc_mass_flow"}, "m"},
        {oid::BarVal_mass_flow_display, {{"phys_measid", 2}},
         {"trans1_calc_mass_flow", "func5_AI_pv_lower_range_value/1", "func5_AI_pv_upper_range_value/1"}, "m"},
        // The standard view: grouped or flat by one reading, the service
        // branch last with service access.
        {oid::Tab_s_TV_Std_Matrix, with(k30, "trans1_status_access", 2), join({kGroupTabs, kService}), "ma"},
        {oid::Tab_s_TV_Std_Matrix, with(k30, "trans1_status_access", 1), kGroupTabs, "ma"},
        {oid::Tab_s_TV_Std_Matrix, with(k10, "trans1_status_access", 2), join({kFlatMatrix, kService}), "ma"},
        {oid::Tab_s_TV_Std_Matrix, with(other, "trans1_status_access", 0), kFlatMatrix, "ma"},
        {oid::Tab_s_output, profile30, blocks("Tab_s_func", kProfile), "i"},
        {oid::Tab_s_output, k10, blocks("Tab_s_func", kAll), "i"},
        {oid::Tab_s_TV_SM_Conf_Supervision, with(k10, "trans1_status_access", 2),
         join({kFlatSupervision, kServiceSupervision}), "ma"},
        {oid::Tab_s_TV_SM_Conf_Supervision, with(k10, "trans1_status_access", 1), kFlatSupervision, "ma"},
        {oid::Tab_s_TV_SM_Conf_Supervision, with(other, "trans1_status_access", 2),
         {"Tab_s_TV_SM_Conf_Supervision_System", "Tab_s_TV_SM_Conf_Supervision_Version_Info"}, "m"},
        // The first level below the group tabs.
        {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units, k10,
         {"trans1_mass_flow_units", "trans1_volume_flow_units*", "trans1_density_units", "trans1_temperature_units",
          "trans1_nominal_size_units*", "trans1_pressure_unit*"},
         "mm"},
        {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units, k30,
         {"Tab_s_TV_SM_Conf_Measured_var_Sys_units_Einstellungen",
          "Tab_s_TV_SM_Conf_Measured_var_Sys_units_Zusatzeinstell"},
         "mm"},
        {oid::Tab_s_TV_SM_Conf_Measured_var_Sys_units, other, {}, "mm"},
        {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units, k10, {}, "m"},
        {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units, k30,
         {"Tab_s_TV_SM_Conf_Measured_var_Special_units_freie_Einheit",
          "Tab_s_TV_SM_Conf_Measured_var_Special_units_Dichte"},
         "m"},
        {oid::Tab_s_TV_SM_Conf_Display_Main_line, k30,
         {"Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration", "Tab_s_TV_SM_Conf_Display_Main_line_Multiplex"}, "m"},
        {oid::Tab_s_TV_SM_Conf_Display_Main_line, other, {"Tab_s_TV_SM_Conf_Display_Main_line_Konfiguration"}, "m"},
        {oid::Tab_s_TV_SM_Conf_Display_Add_line, k30,
         {"Tab_s_TV_SM_Conf_Display_Add_line_Konfiguration", "Tab_s_TV_SM_Conf_Display_Add_line_Multiplex"}, "m"},
        {oid::Tab_s_TV_SM_Conf_Display_Add_line, other, {"phys_hmi_assign_line_2*"}, "m"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp, k30,
         {"Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen",
          "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1",
          "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2",
          "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3",
          "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus",
          "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information"},
         "mi"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp, profile30,
         {"Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen",
          "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1",
          "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus",
          "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information"},
         "mi"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp, k10,
         {"Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen",
          "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1",
          "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Betriebsmodus",
          "Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Information"},
         "m"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter, k30,
         {"Tab_s_TV_SM_Conf_Basic_function_System_parameter_Einstellungen"}, "m"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter, other,
         {"trans1_install_direction_sensor*", "trans1_measurement_mode", "trans1_positive_zero_return*/1",
          "trans1_system_damping*", "trans1_density_damping"},
         "m"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data, k10, kKorvant10SensorData, "m"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data, k30,
         {"Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen",
          "Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Durchfluss_Koef",
          "Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Dichte_Koef",
          "Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Zusatz_koef"},
         "mm"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data, other, {}, "mm"},
        // Values, units and display settings.
        {oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values, k30,
         {"trans1_mass_flow_value", "trans1_volume_flow_value", "trans1_corr_vol_flow_value", "trans1_density",
          "trans1_ref_density_value", "trans1_temperature_value"},
         "mm"},
        {oid::Tab_s_TV_SM_Process_values_Measured_variables_Measure_values, k10,
         {"trans1_mass_flow_value", "trans1_volume_flow_value", "trans1_density", "trans1_temperature_value"}, "mm"},
        {oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function_Profibus_dp, k30,
         {"func1_AI_out_value", "func2_TOT_total_value*", "func4_TOT_total_value*"}, "mi"},
        {oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function_Profibus_dp, profile30,
         {"func1_AI_out_value", "func2_TOT_total_value*"}, "mi"},
        {oid::Tab_s_TV_SM_Process_values_Measured_variables_Basic_function_Profibus_dp, k10,
         {"func1_AI_out_value", "func2_TOT_total_value*"}, "m"},
        {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units_freie_Einheit, k30, Names(6, "std_Not_implemented*"), "m"},
        {oid::Tab_s_TV_SM_Conf_Measured_var_Special_units_freie_Einheit, k10, {}, "m"},
        {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen, k10,
         {"phys_language*", "std_DevMat_V2H0*", "std_DevMat_V2H1*", "trans1_status_access*"}, "mm"},
        {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen, k30,
         {"phys_language*", "phys_display_damping*", "phys_display_contrast*"}, "mm"},
        {oid::Tab_s_TV_SM_Conf_Display_Control_Grundeinstellungen, other, {"phys_language*"}, "mm"},
        // The totalizer pages: the unit only with a channel, read after the
        // first three items.
        {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler, {{"func2_TOT_channel_new", 0}},
         join({kTotalizer1, kTotalizer1Members}), "c"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler, {{"func2_TOT_channel_new", 273}},
         join({kTotalizer1, {"func2_TOT_unit_tot"}, kTotalizer1Members}), "c"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator1, {{"func2_TOT_channel_new", 277}},
         join({kTotalizer1, {"func2_TOT_unit_tot"}, kTotalizer1Members}), "c"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2,
         {{"func2_TOT_channel_new", 273}, {"func3_TOT_channel_new", 0}},
         {"func3_TOT_total_value", "TOT2_overflow", "func3_TOT_channel_new", "func3_TOT_set_tot*",
          "func3_TOT_preset_tot*", "func3_TOT_mode_tot*"},
         "c"},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator3, {{"func4_TOT_channel_new", 398}},
         {"func4_TOT_total_value", "TOT3_overflow", "func4_TOT_channel_new", "func4_TOT_unit_tot",
          "func4_TOT_set_tot*", "func4_TOT_preset_tot*", "func4_TOT_mode_tot*"},
         "c"},
    };
    // Each row is filled on its own. The row's values go to the host just before the fill.
    for (const Case& c : cases) {
        std::string state;
        // std::map iterates its names in sorted order, so the trace lists the values
        // alphabetically, not in the row's order.
        for (const auto& [name, value] : c.values) state += " " + name + "=" + std::to_string(value);
        SCOPED_TRACE(nameOf(c.id) + state);
        setValues(c.values);
        Filled page = filled(c.id);
        // Items are compared as whole ordered lists, so an extra, missing or moved item fails the
        // row.
        EXPECT_EQ(c.items, shortForms(page));
        EXPECT_EQ(c.reads, letters(page));
    }
}

// The operation and version pages of the supervision: groups under the
// access status, each group reading it anew.
TEST_F(OfflineMenusTest, OperationAndVersionPagesShowTheirGroupsByTheAccessStatus) {
    // The expected items are keyed by access status. The single reads string must hold for every
    // status of the page.
    struct StatusCase {
        int32_t id;
        std::map<int, Names> items;  // by access status
        const char* reads;
    };
    // Seven items at access status 0 and 1. Status 2 adds two, giving the nine items checked at
    // the end of the test.
    const Names operation = {"phys_actual_error_code*",          "phys_prev_sys_cond*",
                             "trans1_simulation_measurand/1",    "trans1_value_simulation_measurand/1",
                             "trans1_simu_fail_safemode/1",      "trans1_system_reset/1",
                             "phys_factory_reset/1"};
    // Eleven items at access status 2. Lower statuses show only the three of the next list.
    const Names amplifierAll = {
        "phys_hw_rev_amp*/1", "phys_hw_ident_amp*/1", "phys_sw_rev_amp*/1", "phys_sw_ident_amp*/1",
        "phys_prod_num_amp*/1", "phys_io_type*/1",    "phys_hw_rev_io*/1",  "phys_hw_ident_io*/1",
        "phys_sw_rev_io*/1",  "phys_sw_ident_io*/1",  "phys_prod_num_io*/1"};
    const Names amplifierFew = {"phys_sw_rev_amp*/1", "phys_io_type*/1", "phys_sw_rev_io*/1"};
    // Seven copies of one string. Only its first element is used in the rows, either bare or with
    // "/1".
    const Names qPlug = Names(7, "std_Not_implemented*");
    const StatusCase cases[] = {
        {oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb,
         {{0, operation}, {1, operation}, {2, join({operation, {"phys_troubleshooting/1", "phys_operating_hours*"}})}},
         "a"},
        {oid::Tab_s_TV_SM_Conf_Sensor_Version,
         {{0, {"phys_serial_num*", "phys_sensor_type*", "phys_hw_rev_sensor*/1"}},
          {1, {"phys_serial_num*", "phys_sensor_type*", "phys_hw_rev_sensor*/1", "phys_sw_rev_s_kep*/1"}},
          {2,
           {"phys_serial_num*", "phys_sensor_type*", "phys_hw_rev_sensor*/1", "phys_hw_ident_sensor*/1",
            "phys_prod_num_sensor*/1", "phys_sw_rev_s_kep*/1"}}},
         "aa"},
        {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Sensor,
         {{1, {"phys_serial_num*/1", "phys_sensor_type*/1", "phys_sw_rev_s_kep*/1"}},
          {2,
           {"phys_serial_num*/1", "phys_sensor_type*/1", "phys_hw_rev_sensor*/1", "phys_hw_ident_sensor*/1",
            "phys_prod_num_sensor*/1", "phys_sw_rev_s_kep*/1"}}},
         "a"},
        {oid::Tab_s_TV_SM_Conf_Amp_Version, {{0, amplifierFew}, {1, amplifierFew}, {2, amplifierAll}}, "a"},
        {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_Messverstaerker,
         {{1, {"phys_sw_rev_amp*/1", "phys_sw_rev_t_kep*/1"}},
          {2,
           {"phys_hw_rev_amp*/1", "phys_hw_ident_amp*/1", "phys_sw_rev_amp*/1", "phys_sw_ident_amp*/1",
            "phys_prod_num_amp*/1", "phys_sw_rev_t_kep*/1"}}},
         "aa"},
        {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_QPlug,
         {{0, {qPlug[0], qPlug[0], qPlug[0] + "/1"}},
          {2, {qPlug[0], qPlug[0], qPlug[0] + "/1", qPlug[0], qPlug[0] + "/1", qPlug[0], qPlug[0]}}},
         "aa"},
        {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Module,
         {{0, {"phys_hw_rev_io*/1", "phys_hw_ident_io*/1", "phys_io_type*/1", "phys_sw_rev_io*/1"}},
          {2,
           {"phys_hw_rev_io*/1", "phys_hw_ident_io*/1", "phys_io_type*/1", "phys_sw_rev_io*/1",
            "phys_sw_ident_io*/1", "phys_prod_num_io*/1"}}},
         "a"},
        {oid::Tab_s_TV_SM_Conf_Supervision_Version_Info_IO_Sub_Module1,
         {{0, Names(3, "std_Not_implemented*/1")}, {2, Names(3, "std_Not_implemented*/1")}},
         ""},
    };
    // The inner map iterates in ascending status, so within each page status 0 is checked before 1
    // and 2.
    for (const StatusCase& c : cases)
        for (const auto& [status, items] : c.items) {
            SCOPED_TRACE(nameOf(c.id) + " status " + std::to_string(status));
            // Only the access status is given. The rows here expect no reads but a.
            setValues({{"trans1_status_access", status}});
            Filled page = filled(c.id);
            EXPECT_EQ(items, shortForms(page));
            EXPECT_EQ(c.reads, letters(page));
        }
    // A status above 2, outside the enumeration, is customer access; a
    // negative one is locked.
    setValues({{"trans1_status_access", 3}});
    // Four items is the count the sensor version page shows at status 1.
    EXPECT_EQ(4u, shortForms(filled(oid::Tab_s_TV_SM_Conf_Sensor_Version)).size());
    setValues({{"trans1_status_access", -1}});
    // Three items is the count at status 0.
    EXPECT_EQ(3u, shortForms(filled(oid::Tab_s_TV_SM_Conf_Sensor_Version)).size());
    // A page is filled anew from the status of the moment.
    Filled refilled = filled(oid::Tab_s_TV_SM_Conf_Supervision_System_Betrieb);
    // Throws std::bad_cast if the filled object is not a CDDMenu. That would end the test with an
    // exception instead of a failed expectation.
    auto& page = dynamic_cast<CDDMenu&>(*refilled.object);
    setValues({{"trans1_status_access", 2}});
    // Recalculates the same object with no new fill, so the nine items show the menu rebuilt from
    // the status of the moment.
    module->calculateObjectAttributes(1, &page);
    EXPECT_EQ(9u, page.getMenuItems()->items().size());
}

// --- Labels -----------------------------------------------------------------------------

TEST_F(OfflineMenusTest, TheSinglePointDialogsNameTheirPointByModelVariant) {
    // Each dialog has one label for model variant 4 and another for every other variant.
    struct Dialog {
        int32_t id;
        std::string korvant10;
        std::string other;
    };
    const Dialog dialogs[] = {
        {oid::OnlineDialog_Dichte_abgleich_komplett, "Density adjust  |de|Dichteabgleich",
         "Density adjust (1 Point)  |de|Dichteabgleich (1 Punkt)"},
        {oid::OnlineDialog_Sollwert_Dichte, "Ref.value density  |de|Sollwert Dichte",
         "Ref.value density 1  |de|Sollwert Dichte 1"},
        {oid::OnlineDialog_Messstoff_ausmessen, "Analyzing.Meas.point  |de|Messst.ausmessen",
         "Analyzing.Meas.point 1  |de|Messst.ausmessen 1"},
    };
    for (const Dialog& dialog : dialogs) {
        Names items;
        // Variant 4 picks the first label, while 8 and 5 both pick the other. This shows that any
        // variant but 4 falls into the same branch.
        for (int measid : {4, 8, 5}) {
            SCOPED_TRACE(nameOf(dialog.id) + " " + std::to_string(measid));
            setValues({{"phys_measid", measid}});
            Filled page = filled(dialog.id);
            // The access value 0 directly after the label also pins down that access follows the
            // label in the JSON.
            EXPECT_TRUE(page.has("\"label\":\"" + (measid == 4 ? dialog.korvant10 : dialog.other) + "\",\"access\":0"))
                << page.json;
            EXPECT_EQ("m", letters(page));
            // The first variant's items become the reference, so the items must not change with
            // the model variant.
            if (items.empty()) items = shortForms(page);
            EXPECT_EQ(items, shortForms(page));
        }
        // The empty label, the read, then the chosen label.
        setValues({{"phys_measid", 4}});
        Names calls = ownCalls(dialog.id, "CDDMenu");
        // Without at least two calls, indexing calls[1] would read past the end.
        ASSERT_LE(2u, calls.size());
        EXPECT_EQ("putLabel(\"\")", calls[0]);
        EXPECT_EQ("putLabel(\"" + dialog.korvant10 + "\")", calls[1]);
    }
    // The density adjustment itself keeps one label and reads nothing.
    setValues({{"phys_measid", 8}});
    // Variant 8 is used here, and the label is still the one the other dialogs give variant 4. So
    // this dialog does not follow the variant.
    Filled adjustment = filled(oid::OnlineDialog_Dichte_abgleich);
    EXPECT_TRUE(adjustment.has("\"label\":\"Density adjust  |de|Dichteabgleich\"")) << adjustment.json;
    EXPECT_EQ("", letters(adjustment));
}

TEST_F(OfflineMenusTest, TheMainTablesTakeTheProductDesignationAsTheirLabel) {
    // Runs once with a designation and once with an empty one. The label must equal the given text
    // in both cases.
    for (const char* designation : {"Korvant 30 DP", ""}) {
        // Removes every value but the designation, so the table reads nothing else and the letters
        // stay "d".
        host->clearValues();
        host->setValue("phys_device_id", CDDCommonVariant(CStrPP(designation)));
        for (int32_t id : {oid::Table_Main_Specialist, oid::Table_Main_Maintenance}) {
            SCOPED_TRACE(nameOf(id));
            Filled table = filled(id);
            // The access value 1 directly after the label shows that access is set and printed
            // after the label.
            EXPECT_TRUE(table.has("\"label\":\"" + std::string(designation) + "\",\"access\":1")) << table.json;
            EXPECT_EQ("d", letters(table));
        }
    }
    // The item lists do not depend on the designation, so they are checked once after the loop.
    EXPECT_EQ((Names{"Tab_s_TV_Std_Matrix", "Tab_s_PA_Profil"}), shortForms(filled(oid::Table_Main_Specialist)));
    EXPECT_EQ((Names{"Tab_m_TV_Std_Matrix", "Tab_m_PA_Profil"}), shortForms(filled(oid::Table_Main_Maintenance)));
    // Access, the empty label, then the text.
    Names calls = ownCalls(oid::Table_Main_Specialist, "CDDMenu");
    // The second label is also empty because the last designation set in the loop was the empty
    // one. It is still a separate call, made after the read.
    EXPECT_EQ((Names{"putAccess(1)", "putLabel(\"\")", "putLabel(\"\")", "setMenuItems()"}),
              Names(calls.begin(), calls.begin() + 4));
}

// --- The fixed menus ------------------------------------------------------------------

TEST_F(OfflineMenusTest, TheMenuBarsSpecialistAndMaintenanceMenusAreAsGiven) {
    // Nine items, two of them separators.
    Filled view = filled(oid::Menu_S_View);
    EXPECT_EQ((Names{"OnlineWindow_display", "OnlineWindow_yt", "Menu_S_Alarm", "OnlineWindow_diagnosis", "SEPARATOR",
                     "std_Funktionsleiste", "std_Statuszeile", "SEPARATOR", "std_Update"}),
              shortForms(view));
    EXPECT_EQ((Names{"Menu_File", "Menu_S_Device", "Menu_S_View", "Menu_Options", "Menu_Help"}),
              shortForms(filled(oid::Menu_Main_Specialist)));
    EXPECT_EQ((Names{"Menu_File", "Menu_M_Device", "Menu_M_View", "Menu_M_Options", "Menu_Help"}),
              shortForms(filled(oid::Menu_Main_Maintenance)));
    // Only the count of the device menu is checked, not which items it holds.
    EXPECT_EQ(12u, shortForms(filled(oid::Menu_S_Device)).size());
    // The maintenance menus: the specialist's labels, an empty list, access 1.
    const std::pair<int32_t, int32_t> pairs[] = {{oid::Menu_S_Device, oid::Menu_M_Device},
                                                 {oid::Menu_S_View, oid::Menu_M_View},
                                                 {oid::Menu_S_Alarm, oid::Menu_M_Alarm}};
    // Each pair is filled separately, and their labels are compared through labelOf.
    for (auto [specialist, maintenance] : pairs) {
        SCOPED_TRACE(nameOf(maintenance));
        Filled s = filled(specialist), m = filled(maintenance);
        EXPECT_EQ(labelOf(s), labelOf(m));
        // The empty item list right after access 1 shows that a maintenance menu sets access and
        // gets no items.
        EXPECT_TRUE(m.has("\"access\":1,\"items\":[]")) << m.json;
        // A maintenance menu reads nothing.
        EXPECT_EQ("", letters(m));
    }
    // The specialist's alarm menu leaves the access as it was.
    EXPECT_FALSE(filled(oid::Menu_S_Alarm).has("\"access\""));
}

TEST_F(OfflineMenusTest, FixedPagesHoldTheSameItemsInEveryStateAndReadNothing) {
    // Nineteen pages whose items do not depend on any of the three device variables.
    const std::pair<int32_t, Names> pages[] = {
        {oid::OnlineDialog_Sollwert_Dichte_2,
         {"trans1_density/1", "trans1_density_ref_2_value", "method_uebertragen_ref_2_Dichte"}},
        {oid::OnlineDialog_Nullpunkt_abgleich_r,
         {"trans1_zero_point_adjust/3", "local_trans1_zero_point_adjust", "trans1_zero_point_tv",
          "method_uebertragen_trans1_zero_point_adjust"}},
        {oid::OnlineDialog_Nullpunkt_abgleich_rw, {"Page_Nullpunkt_abgleich_rw", "Page_Nullpunkt"}},
        {oid::Group_access_code,
         {"local_access_code", "local_define_private_code", "SEPARATOR", "enter_access_code", "enter_private_code"}},
        {oid::Tab_s_TV_SM_TESTPOINTS, {"oscill_frequency/1", "exciter_curr/1", "carr_tube_temp/1"}},
        {oid::Tab_s_TV_SM_TESTPOINTS_ONLINE, {"oscill_frequency", "exciter_curr", "carr_tube_temp"}},
        {oid::Tab_m_PA_Profil, {}},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Process_parameter,
         {"Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Einstellungen",
          "Tab_s_TV_SM_Conf_Basic_function_Process_parameter_MSUE",
          "Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Ref_Parameter",
          "Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Abgleich",
          "Tab_s_TV_SM_Conf_Basic_function_Process_parameter_Druckkorrektur"}},
        {oid::Tab_s_TV_SM_Conf_Basic_function_System_parameter_Einstellungen,
         {"trans1_install_direction_sensor*", "trans1_measurement_mode", "trans1_density_damping",
          "trans1_system_damping*", "trans1_positive_zero_return*/1"}},
        {oid::Tab_s_TV_SM_Conf_Display_Control_Anzeige,
         {"phys_hmi_assign_line*", "phys_hmi_assign_line_2*", "phys_hmi_format*", "phys_hmi_100pc_value",
          "phys_hmi_100pc_value_for_massflow", "phys_display_damping*", "std_Not_implemented*",
          "phys_display_contrast*"}},
        {oid::Tab_s_TV_SM_Conf_Display_Control_EntVerriegelung,
         {"local_access_code", "local_define_private_code", "trans1_status_access"}},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Kommunikation,
         {"phys_tag_desc*", "phys_bus_address*", "phys_hw_write_protection*", "phys_ident_number/1",
          "phys_pa_set_unit_to_bus_offline", "phys_blk_profile_rev*", "trans1_actual_baudrate*",
          "trans1_device_id*"}},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Funktionsbloecke, {}},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Totalisator2_value, {"func3_TOT_total_value"}},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter,
         {"trans1_assign_low_flow_cutoff*", "trans1_on_value_low_flow_cutoff*", "trans1_off_value_low_flow_cutoff*",
          "trans1_empty_pipe_detection*", "trans1_empty_pipe_adjust_value*", "trans1_full_pipe_adjust_value*",
          "trans1_epd_response_time*", "local_trans1_zero_point_adjust", "trans1_density_ref_value/1",
          "trans1_service_testpoint_assign/1", "trans1_density_adjust_assign/1", "trans1_restore_origin/1",
          "trans1_pressure_mode*", "trans1_pressure*"}},
        {oid::Tab_s_TV_SM_Conf_Simulat_System,
         {"trans1_simu_fail_safemode/1", "trans1_simulation_measurand/1", "trans1_value_simulation_measurand/1"}},
        {oid::OnlineDialog_reset, {"OnlineDialog_phys_ident_number", "Page_reset"}},
        {oid::OnlineDialog_reset_func4, {"Page_reset_func4"}},
    };
    // The two states differ in every variable the subsystem reads, so a page that follows any of
    // them would show a difference here.
    for (const Values& values : {Values{{"phys_measid", 4}, {"phys_ident_number", 0}, {"trans1_status_access", 0}},
                                 Values{{"phys_measid", 8}, {"phys_ident_number", 1}, {"trans1_status_access", 2}}}) {
        setValues(values);
        for (const auto& [id, items] : pages) {
            SCOPED_TRACE(nameOf(id));
            Filled page = filled(id);
            EXPECT_EQ(items, shortForms(page));
            // An empty letter string means the page made no variable reads at all.
            EXPECT_EQ("", letters(page));
        }
    }
}

// --- Member items -----------------------------------------------------------------------

TEST_F(OfflineMenusTest, AMemberItemAsksTheStoreThreeTimesAndCarriesTheMembersTexts) {
    // Nine member items and five plain ones: two collections and one
    // member object per member item, each store call after its own
    // getObjectStore.
    Filled page = filled(oid::Tab_s_TV_SM_Conf_Basic_function_Prozessparameter);
    // Counts host requests by prefix. The trailing space in "getCollection " keeps the
    // getCollectionMember requests out of that count.
    auto count = [&](const std::string& operation) {
        return std::count_if(host->requests().begin(), host->requests().end(),
                             [&](const std::string& request) { return request.starts_with(operation); });
    };
    // Nine member items times two collections gives 18. One member each gives 9. Three store calls
    // each gives 27.
    EXPECT_EQ(18, count("getCollection "));
    EXPECT_EQ(9, count("getCollectionMember "));
    EXPECT_EQ(27, count("getObjectStore"));
    // 18 + 9 + 27 = 54, so the page sends the host no other requests.
    EXPECT_EQ(54u, host->requests().size());
    // The first member item uses six requests: store and collection, store and member, store and
    // collection again. Nine items of six requests each gives the 54 above.
    EXPECT_EQ((Names{"getObjectStore", "getCollection profil_par", "getObjectStore",
                     "getCollectionMember profil_par std_DevMat_V3H0", "getObjectStore", "getCollection profil_par"}),
              Names(host->requests().begin(), host->requests().begin() + 6));
    // The member's description and help, not the variable's label.
    EXPECT_TRUE(page.has(R"({"item":"trans1_assign_low_flow_cutoff","description":"Assign LF-Cutoff  |de|Zuord.Schleichm.  )"
                         R"(|fr|Affectation débit fuite  |it|Ass. tag. bas. por.","help":""})"))
        << page.json;
    // The tag under the member's description, and the qualification
    // after the member's texts.
    setValues({});
    EXPECT_TRUE(filled(oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen)
                    .has(R"({"item":"phys_tag_desc","description":"Tag name  |de|Messstellenbezng  |fr|Nom repere  )"
                         R"(|it|Nome TAG","help":""})"));
    // The full call list of the page, not only the menu's own calls, so the member set and
    // collection calls can be followed.
    Names calls = callsOf(oid::Tab_s_TV_SM_Conf_Basic_function_Sensor_data_Einstellungen);
    auto item = std::find(calls.begin(), calls.end(), "CDDMenuItem.putDefinition(trans1_calibration_factor)");
    // If the item is missing, the slice below would run from the end of the list.
    ASSERT_NE(calls.end(), item);
    // The description and help come from the member and are released before the qualification is
    // set, so the qualification is the last call for this item.
    EXPECT_EQ((Names{"CDDMenuItem.putDefinition(trans1_calibration_factor)", "CDDCollection[profil_par].getMemberSet()",
                     "CDDMemberSet.getItem(\"trans1_calibration_factor\")", "CDDMember.getDescription()",
                     "CDDMenuItem.putDescription(\"K-factor  |de|K-Faktor\")", "CDDMember.getHelp()",
                     "CDDMenuItem.putHelp(\" trans_k_factor_help\")", "delete CDDCollection[profil_par]",
                     "delete CDDMemberSet", "CDDMenuItem.putQualification(1,true)"}),
              Names(item, item + 10));
}

// --- What the host cannot give ------------------------------------------------------------

// A value the host does not give fails its comparison: the page takes the
// other branch and is finished. A member the host cannot find, or whose
// collection it does not give, leaves the item without definition,
// description and help.
TEST_F(OfflineMenusTest, APageIsFinishedWhereTheHostCannotGiveAValueACollectionOrAMember) {
    // The guard spans every fill of the test, including the ones that meet the host's faults.
    LeakGuard guard;
    // With no values answered, every comparison on a device value fails. Each page below shows the
    // branch that is taken when a test is false.
    host->noAnswerFrom("getVariableValue");
    // For example, the alarm menu falls back to the four blocks used for ident number 0, and the
    // standard view falls back to its flat matrix.
    const std::pair<int32_t, Names> otherwise[] = {
        {oid::Menu_S_Alarm, kProfileAlarms},
        {oid::Menu_MSUE_Abgleich, {"OnlineDialog_Nullpunkt_abgleich_r", "OnlineDialog_Dichte_abgleich_komplett"}},
        {oid::OnlineWindow_display, {"Page_display_trans1", "Page_display_ao"}},
        {oid::Tab_s_TV_Std_Matrix, kFlatMatrix},
        {oid::Tab_s_output, blocks("Tab_s_func", kProfile)},
        {oid::Tab_s_TV_SM_Conf_Supervision,
         {"Tab_s_TV_SM_Conf_Supervision_System", "Tab_s_TV_SM_Conf_Supervision_Version_Info"}},
        {oid::Tab_s_TV_SM_Conf_Basic_function_Summenzaehler, join({kTotalizer1, kTotalizer1Members})},
        {oid::Tab_s_TV_SM_Conf_Amp_Version, {"phys_sw_rev_amp*/1", "phys_io_type*/1", "phys_sw_rev_io*/1"}},
    };
    for (const auto& [id, items] : otherwise) {
        SCOPED_TRACE(nameOf(id));
        Filled page = filled(id);
        // The page still reports its attributes as available even though none of its reads got an
        // answer.
        EXPECT_EQ(std::optional<bool>(true), page.object->attributesAvailable());
        EXPECT_EQ(items, shortForms(page));
    }
    Filled dialog = filled(oid::OnlineDialog_Sollwert_Dichte);
    // The failed variant read leaves the dialog with the label of the variants other than 4.
    EXPECT_TRUE(dialog.has("\"label\":\"Ref.value density 1  |de|Sollwert Dichte 1\"")) << dialog.json;
    Filled table = filled(oid::Table_Main_Specialist);
    // The label stays empty, and the JSON shows attributesAvailable first, then the label, then
    // access.
    EXPECT_TRUE(table.has("\"attributesAvailable\":true,\"label\":\"\",\"access\":1")) << table.json;
    Names calls = ownCalls(oid::Table_Main_Specialist, "CDDMenu");
    // With no designation read, there is only one empty putLabel before the items. This is unlike
    // the two label calls when the value is given.
    EXPECT_EQ((Names{"putAccess(1)", "putLabel(\"\")", "setMenuItems()"}), Names(calls.begin(), calls.begin() + 3));
    // Clears the faults so the member checks below run with values answered again.
    host->clearFaults();

    // A member the host cannot find: the item has nothing to show.
    host->hideCollectionMember("profil_par", "std_DevMat_V7H0");
    Filled settings = filled(oid::Tab_s_TV_SM_Conf_Basic_function_Profibus_dp_Einstellungen);
    EXPECT_EQ(std::optional<bool>(true), settings.object->attributesAvailable());
    // An empty form stands for an item left with no definition and no description. The items
    // before and after it keep theirs.
    EXPECT_EQ((Names{"phys_tag_desc*", "", "phys_hw_write_protection*"}), shortForms(settings));
    // No collection at all: every member item is empty, the plain items stay.
    host->noAnswerFrom("getCollection");
    Filled communication = filled(oid::Tab_s_TV_SM_Conf_Basic_function_Kommunikation);
    EXPECT_EQ(std::optional<bool>(true), communication.object->attributesAvailable());
    // Six member items become empty forms and the two plain items keep their names and
    // qualification. The count stays eight, so no item is dropped.
    EXPECT_EQ((Names{"", "", "", "phys_ident_number/1", "phys_pa_set_unit_to_bus_offline", "", "", ""}),
              shortForms(communication));
    // With no collection there is no member request. This counts over every request made since the
    // test began, so it also confirms none was made by the earlier fills.
    EXPECT_EQ(0, std::count_if(host->requests().begin(), host->requests().end(),
                               [](const std::string& request) { return request.starts_with("getCollectionMember"); }));
}

// The host's own exceptions pass through a page; what the page obtained is
// released.
TEST_F(OfflineMenusTest, AHostThatThrowsMidwayLeavesNothingBehind) {
    // Two reads, four member items: eight collections, four members.
    setValues({{"phys_measid", 4}, {"trans1_status_access", 2}});
    LeakGuard guard;
    // For each operation, every call position is made to throw once, from the first call to the
    // last one the fill makes.
    for (const auto& [operation, calls] :
         {std::pair{"getVariableValue", 2}, std::pair{"getCollection", 8}, std::pair{"getCollectionMember", 4}})
        for (int k = 1; k <= calls; ++k) {
            SCOPED_TRACE(std::string(operation) + " " + std::to_string(k));
            // Only the k-th call of that operation throws. The calls before it succeed, so the
            // page is caught at a different point each time.
            host->throwOn(operation, k);
            // The host's exception must leave the fill unchanged and not be swallowed or replaced.
            EXPECT_THROW(fill(oid::Tab_s_TV_SM_Conf_Supervision), standin::HostError);
            // Clears the fault so the next round throws only at its own position.
            host->clearFaults();
        }
    // After the fourteen faulted fills, a normal fill of the same page still completes with its
    // attributes available.
    EXPECT_EQ(std::optional<bool>(true), fill(oid::Tab_s_TV_SM_Conf_Supervision)->attributesAvailable());
}

}  // namespace
