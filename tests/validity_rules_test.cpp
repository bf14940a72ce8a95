// The validity rules: what the stored rules may read, every rule run
// under the value sets of both model variants, both ident-number selections
// and each access status (which objects are always valid, never valid or
// decided by the device's values, range by range, and the variables they
// read), and the answers and read counts of the cases that tell the rules
// apart.
#include "frame/description.h"
#include "registry/object_ids.h"
#include "tests/support/description_counts.h"
#include "tests/support/validity_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#if !defined(_WIN32)
#include "tests/support/shell.h"
#endif

namespace {

using conditions::Node;
using conditions::NodeKind;
using namespace testsupport;

// The variables a rule's nodes name, and the most reads one call can make.
struct Census {
    std::set<int32_t> variables;
    int maxReads = 0;
};

// The census of the subtree at `node`; returns the most reads on one path.
int walk(const Node* node, Census& census) {
    switch (node->kind) {
        case NodeKind::Test:
            census.variables.insert(node->variable);
            return 1;
        case NodeKind::All:
        case NodeKind::Any: {
            int reads = 0;
            const Node* child = node + 1;
            for (int i = 0; i < node->count; ++i, child += child->size) reads += walk(child, census);
            return reads;
        }
        case NodeKind::Set:
        case NodeKind::Keep:
            return 0;
        case NodeKind::If: {
            const Node* condition = node + 1;
            const Node* then = condition + condition->size;
            int reads = walk(condition, census);
            return reads + std::max(walk(then, census), walk(then + then->size, census));
        }
        case NodeKind::Case: {
            census.variables.insert(node->variable);
            int branch = 0;
            const Node* label = node + 1;
            for (int i = 0; i < node->count; ++i, label += label->size)
                branch = std::max(branch, walk(label + 1, census));
            return 1 + std::max(branch, walk(label, census));
        }
        case NodeKind::Label:
            break;
    }
    ADD_FAILURE() << "misplaced node";
    return 0;
}

Census censusOf(const conditions::Statement& rule) {
    Census census;
    census.maxReads = walk(rule.nodes.view().data(), census);
    return census;
}

// The rule of object `id`, or null where it is always valid.
const conditions::Statement* ruleOf(int32_t id) { return description::catalogue().ruleOf(id); }

// The objects with a rule: the device-wide table's and the function blocks'.
std::vector<int32_t> objectsWithARule() {
    std::vector<int32_t> ids;
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (ruleOf(row.id)) ids.push_back(row.id);
    return ids;
}

// The rules that read `phys_measid` and answer invalid whatever it holds.
const std::vector<int32_t> kInvalidOnEveryPath = {oid::trans1_sampling_freq_value, oid::trans1_sampling_freq_units,
                                                  oid::trans1_measuring_periode,   oid::trans1_k_factor_positive,
                                                  oid::trans1_k_factor_negative,   oid::trans1_unit_temperature,
                                                  oid::trans1_calc_mass_flow,      oid::BarVal_mass_flow_display};

// The objects that are never valid, whatever the device holds: rules that
// read nothing and answer invalid.
const std::vector<int32_t> kNeverValid = {oid::trans1_epd_adjustment,       oid::trans1_epd_periode,
                                          oid::trans1_ecc,                  oid::trans1_ecc_duration,
                                          oid::trans1_ecc_recovery_time,    oid::trans1_ecc_cleaning_cycle,
                                          oid::trans1_ecc_polarity,         oid::trans1_density_ref_2_value,
                                          oid::trans1_service_testpoint_2_assign};

// A rule that reads the host on some path.
bool isConditional(int32_t id) {
    const conditions::Statement* rule = ruleOf(id);
    return rule && censusOf(*rule).maxReads > 0;
}

// The most reads that one question of a rule in the identifier range of
// `id` may make. The identifiers after 2864 are those of blocks whose rows
// are appended to the object rows (docs/analog-input-instances.md): as
// many as in the blocks' ranges.
int mostReadsIn(int32_t id) {
    return id <= 683 ? 3 : id <= 2211 ? 2 : id <= 2391 ? 10 : id <= 2864 ? 1 : 2;
}

// Every stored rule decides a variable, method or menu, never reads the
// object it decides, and on its longest path reads no more often than its
// identifier range allows: three times only for the fixed pressure among the
// first objects, ten times only for the main display line's format.
TEST(ValidityRules, StoredRulesAreOfVariablesMethodsAndMenusOnly) {
    std::vector<int32_t> readingThrice, readingTenTimes;
    for (int32_t id : objectsWithARule()) {
        const registry::ObjectRow* row = registry::findRow(id);
        EXPECT_TRUE(row->kind == ddKindVariable || row->kind == ddKindMethod || row->kind == ddKindMenu) << row->name;
        const Census census = censusOf(*ruleOf(id));
        EXPECT_FALSE(census.variables.count(id)) << row->name;
        EXPECT_LE(census.maxReads, mostReadsIn(id)) << row->name;
        if (id <= 683 && census.maxReads == 3) readingThrice.push_back(id);
        if (census.maxReads == 10) readingTenTimes.push_back(id);
    }
    EXPECT_EQ(std::vector<int32_t>{oid::trans1_service_pressure}, readingThrice);
    EXPECT_EQ(std::vector<int32_t>{oid::phys_hmi_format}, readingTenTimes);
}

// --- Every rule, run -----------------------------------------------------------

// What the host sees of one object's validity over every value set: the
// answers, the number of reads of each question, and the variables read.
struct Seen {
    std::set<bool> answers;
    std::set<size_t> reads;
    std::set<std::string> variables;
};

// How an object's validity behaves towards the host.
enum class Behaviour { ValidWithoutRead, InvalidWithoutRead, Reading };

Behaviour behaviourOf(const Seen& seen) {
    if (seen.reads != std::set<size_t>{0}) return Behaviour::Reading;
    return seen.answers == std::set<bool>{true} ? Behaviour::ValidWithoutRead : Behaviour::InvalidWithoutRead;
}

class ValidityRulesRun : public testsupport::ValidityTest {
protected:
    // Asks every object with a rule for its validity under the value sets of
    // both model variants, both ident-number selections and each access
    // status; checks that a rule reads only its controlling variables, and
    // no more often than on its longest path, and that nothing leaks.
    std::map<int32_t, Seen> observe() {
        const std::vector<int32_t> ids = testsupport::ruleIdentifiers();
        EXPECT_EQ(size_t{kValidityQuestions}, ids.size());
        // The other controlling variables hold one value each, taken in
        // turn, so that every conditional rule meets a value set that makes
        // it valid and one that makes it invalid.
        struct Others {
            int value;
            Values besides;
        };
        const Others others[] = {{0, {}}, {4, {}},  {2, {}},  {1, {}},  {6, {}},
                                 {3, {{"trans1_service_pressure_mode", 1}}},
                                 {9, {}}, {10, {}}, {12, {}}, {24, {}}};
        int set = 0;
        std::map<int32_t, Seen> seen;
        for (int measid : {4, 8, 1})
            for (int ident : {0, 1})
                for (int access : {0, 1, 2}) {
                    const Others& other = others[set++ % std::size(others)];
                    SCOPED_TRACE("phys_measid " + std::to_string(measid) + ", phys_ident_number " +
                                 std::to_string(ident) + ", trans1_status_access " + std::to_string(access) +
                                 ", others " + std::to_string(other.value));
                    Values values = other.besides;
                    values.insert(
                        values.end(),
                        {{"phys_measid", measid}, {"phys_ident_number", ident}, {"trans1_status_access", access}});
                    setValues(values);
                    host->setFallbackValue(CDDCommonVariant(other.value));
                    takeReads();
                    LeakGuard guard;
                    for (int32_t id : ids) {
                        seen[id].answers.insert(askValidity(id));
                        const std::vector<std::string> reads = takeReads();
                        seen[id].reads.insert(reads.size());
                        seen[id].variables.insert(reads.begin(), reads.end());
                        const conditions::Statement* rule = ruleOf(id);
                        const Census census = rule ? censusOf(*rule) : Census{};
                        EXPECT_LE(static_cast<int>(reads.size()), census.maxReads) << id;
                        for (const std::string& name : reads)
                            EXPECT_TRUE(std::ranges::any_of(
                                census.variables, [&](int32_t v) { return registry::findRow(v)->name == name; }))
                                << id << " read " << name;
                    }
                }
        EXPECT_TRUE(host->log().messages().empty());
        return seen;
    }
};

// What the host sees: rules that never read and answer valid, rules that
// never read and answer invalid, and rules that read on every call, of
// which only the eight that are invalid on every path give one answer.
TEST_F(ValidityRulesRun, EveryRuleAnswersUnderEveryValueSetWithinItsReadsAndWithoutALeak) {
    std::map<Behaviour, int> census;
    std::vector<int32_t> oneWay;
    for (const auto& [id, s] : observe()) {
        ++census[behaviourOf(s)];
        EXPECT_FALSE(s.reads.count(0) && s.reads.size() > 1) << id << " reads on some calls only";
        if (behaviourOf(s) == Behaviour::Reading && s.answers.size() == 1) oneWay.push_back(id);
    }
    const int neverValid = static_cast<int>(kNeverValid.size());
    EXPECT_EQ((std::map<Behaviour, int>{
                  {Behaviour::ValidWithoutRead, kValidityQuestions - neverValid - kDecidingRules},
                  {Behaviour::InvalidWithoutRead, neverValid},
                  {Behaviour::Reading, kDecidingRules}}),
              census);
    EXPECT_EQ(kInvalidOnEveryPath, oneWay);
}

// Each identifier range has the objects that are always valid, never valid
// and decided by the device's values that the description gives it, and the
// never-valid ones and the one made valid by a constant are those it names.
// The ranges are fixed: the objects of a block appended after identifier
// 2864 count in the kinds' totals only.
TEST_F(ValidityRulesRun, EachIdentifierRangeHasTheValidInvalidAndDecidingObjectsOfTheDescription) {
    struct Range {
        int32_t first, last;
        int objects, valid, invalid, deciding;
    };
    const Range ranges[] = {{1, 683, 450, 407, 9, 34},
                            {684, 1445, 479, 449, 0, 30},
                            {1446, 2211, 500, 475, 0, 25},
                            {2212, 2391, 79, 44, 0, 35},
                            {2392, 2864, 430, 408, 0, 22}};
    const std::map<int32_t, Seen> seen = observe();
    for (const Range& range : ranges) {
        std::map<Behaviour, int> behaviours;
        int objects = 0;
        for (const auto& [id, s] : seen) {
            if (id < range.first || id > range.last) continue;
            ++objects;
            ++behaviours[behaviourOf(s)];
        }
        EXPECT_EQ(range.objects, objects) << range.first;
        EXPECT_EQ(range.valid, behaviours[Behaviour::ValidWithoutRead]) << range.first;
        EXPECT_EQ(range.invalid, behaviours[Behaviour::InvalidWithoutRead]) << range.first;
        EXPECT_EQ(range.deciding, behaviours[Behaviour::Reading]) << range.first;
    }
    using Kinds = std::map<enumDDObjectKind, int>;
    std::map<Behaviour, Kinds> byKind;
    std::vector<int32_t> invalid;
    for (const auto& [id, s] : seen) {
        ++byKind[behaviourOf(s)][registry::findRow(id)->kind];
        if (behaviourOf(s) == Behaviour::InvalidWithoutRead) invalid.push_back(id);
    }
    const int neverValid = static_cast<int>(kNeverValid.size());
    EXPECT_EQ((Kinds{{ddKindVariable, kDescriptionVariables - neverValid - kDecidingVariables},
                     {ddKindMethod, kDescriptionMethods - kDecidingMethods},
                     {ddKindMenu, kDescriptionMenus - kDecidingMenus}}),
              byKind[Behaviour::ValidWithoutRead]);
    EXPECT_EQ((Kinds{{ddKindVariable, neverValid}}), byKind[Behaviour::InvalidWithoutRead]);
    EXPECT_EQ((Kinds{{ddKindVariable, kDecidingVariables}, {ddKindMethod, kDecidingMethods},
                     {ddKindMenu, kDecidingMenus}}),
              byKind[Behaviour::Reading]);
    EXPECT_EQ(kNeverValid, invalid);
    // The temperature display is valid by a constant: it reads nothing.
    EXPECT_EQ(Behaviour::ValidWithoutRead, behaviourOf(seen.at(oid::Val_temperature_display)));
}

// The deciding rules read the controlling variables the description gives
// them: 24 variables, each read by the rules of so many objects, and none
// more often on one question than its identifier range allows.
TEST_F(ValidityRulesRun, DecidingRulesReadTheControllingVariablesOfTheDescription) {
    std::map<std::string, int> objectsPerVariable;
    for (const auto& [id, s] : observe()) {
        if (behaviourOf(s) != Behaviour::Reading) continue;
        for (const std::string& variable : s.variables) ++objectsPerVariable[variable];
        const int reads = static_cast<int>(*s.reads.rbegin());
        EXPECT_LE(reads, mostReadsIn(id)) << id;
    }
    EXPECT_EQ((std::map<std::string, int>{{"trans1_status_access", 25},
                                          {"trans1_assign_low_flow_cutoff", 3},
                                          {"trans1_simulation_measurand", 1},
                                          {"trans1_gas_mode", 5},
                                          {"trans1_corr_vol_calc_mode", 4},
                                          {"trans1_pressure_mode", 1},
                                          {"trans1_service_pressure_mode", 1},
                                          {"func1_AI_FSafeType", 1},
                                          {"func12_AI_FSafeType", 1},
                                          {"func13_AI_FSafeType", 1},
                                          {"func14_AI_FSafeType", 1},
                                          {"func15_AI_FSafeType", 1},
                                          {"func5_AI_FSafeType", 1},
                                          {"func6_AI_FSafeType", 1},
                                          {"phys_hmi_assign_line", 3},
                                          {"phys_hmi_assign_line_2", 3},
                                          {"phys_hmi_mult_assign_line", 2},
                                          {"phys_hmi_assign_line_add", 3},
                                          {"phys_hmi_mult_assign_line_add", 3},
                                          {"phys_hmi_assign_line_info", 3},
                                          {"phys_hmi_mult_assign_line_info", 3},
                                          {"monit_mode", 2},
                                          {"phys_measid", 39},
                                          {"phys_ident_number", 66}}),
              objectsPerVariable);
}

// --- The cases that tell the rules apart ----------------------------------------

struct Expectation {
    std::string object;
    Values values;  // every variable not named holds 0
    bool valid;
    int reads;                            // -1: not checked here
    std::vector<std::string> order = {};  // checked where given
};

class ValidityRulesCases : public testsupport::ValidityTest {
protected:
    void expect(const Expectation& e) {
        setValues(e.values);
        takeReads();
        const int32_t id = idOf(e.object);
        const bool valid = askValidity(id);
        answers_[id].insert(valid);
        EXPECT_EQ(e.valid, valid) << e.object << " " << jsonOf(e.values);
        const std::vector<std::string> reads = takeReads();
        if (e.reads >= 0) {
            EXPECT_EQ(e.reads, static_cast<int>(reads.size())) << e.object << " " << jsonOf(e.values);
        }
        if (!e.order.empty()) {
            EXPECT_EQ(e.order, reads) << e.object;
        }
    }
    void expectAll(std::initializer_list<Expectation> expectations) {
        for (const Expectation& e : expectations) expect(e);
    }

    // The conditional rules that were asked but gave only one answer.
    std::vector<int32_t> answeredOneWay() {
        std::vector<int32_t> ids;
        for (int32_t id : objectsWithARule())
            if (isConditional(id) && answers_[id].size() != 2) ids.push_back(id);
        return ids;
    }

    static int32_t idOf(const std::string& name) {
        for (const registry::ObjectRow& row : registry::kObjectTable)
            if (row.name == name) return row.id;
        ADD_FAILURE() << "no object " << name;
        return -1;
    }
    static std::string jsonOf(const Values& values) {
        std::string text;
        for (const auto& [name, value] : values) text += std::string(name) + "=" + std::to_string(value) + " ";
        return text;
    }

    std::map<int32_t, std::set<bool>> answers_;
};

bool isOneOf(int value, std::initializer_list<int> set) { return std::ranges::find(set, value) != set.end(); }

// The reads of a disjunction or conjunction of tests, each one read, that
// stops at the first term that decides.
int readsOfAny(std::initializer_list<bool> terms) {
    return static_cast<int>(std::min(terms.size(), std::size_t(std::ranges::find(terms, true) - terms.begin()) + 1));
}
int readsOfAll(std::initializer_list<bool> terms) {
    return static_cast<int>(std::min(terms.size(), std::size_t(std::ranges::find(terms, false) - terms.begin()) + 1));
}

// The values the governing variables take in turn: every constant that a
// rule compares with, and some that none does.
const int kValues[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 24, 26, 32, 49, -1};

TEST_F(ValidityRulesCases, EveryConditionalRuleFollowsTheSettingsThatGovernIt) {
    // The ident-number selection: the live items of Totalizers 2 and 3 and of
    // the volume-flow, corrected-volume-flow and reference-density blocks,
    // their online pages and simulation menus, and the online root tabs. The
    // same items of the other blocks do not depend on it.
    std::vector<std::string> selected = {
        "OnlineDialog_tv_simulation",  "Tab_s_TV_Std_Matrix_ONLINE",  "Tab_s_PA_Profil_ONLINE",
        "OnlineWindow_S_alarm_func12", "Page_alarm_hi_hi_alm_func12", "Page_alarm_hi_alm_func12",
        "Page_alarm_lo_alm_func12",    "Page_alarm_lo_lo_alm_func12", "Page_alarm_sum_func12"};
    std::vector<std::string> unselected = {"OnlineWindow_S_alarm_func13", "Page_alarm_sum_func3",
                                           "func3_reset_totalizer", "method_check_func12_AI_alarm_hys"};
    const char* const totalizerItems[] = {"OnlineDialog_simulation_",  "_TOT_target_mode",
                                          "_TOT_actual_mode",          "_TOT_total_value",
                                          "_TOT_total_status_quality", "_TOT_total_status_limit"};
    const char* const analogInputItems[] = {
        "OnlineDialog_simulation_",  "_AI_target_mode",       "_AI_actual_mode",    "_AI_out_value",
        "_AI_out_status_quality",    "_AI_out_status_limit",  "_AI_simulate_value", "_AI_simulate_status_quality",
        "_AI_simulate_status_limit", "_AI_simulation_enabled"};
    auto itemName = [](const std::string& item, const std::string& block) {
        return item.back() == '_' ? item + block : block + item;
    };
    auto addBlock = [&](const std::string& block, bool isSelected, bool totalizer) {
        std::vector<std::string>& list = isSelected ? selected : unselected;
        if (totalizer) {
            for (const char* item : totalizerItems) list.push_back(itemName(item, block));
        } else {
            for (const char* item : analogInputItems) list.push_back(itemName(item, block));
        }
        list.push_back("Page_display_" + block + "_online");
        list.push_back("DTM_simulation_" + block + (totalizer ? "_TOT" : "_AI"));
    };
    for (const char* block : {"func3", "func4"}) addBlock(block, true, true);
    for (const char* block : {"func12", "func13", "func15"}) addBlock(block, true, false);
    addBlock("func2", false, true);
    for (const char* block : {"func14", "func5", "func6"}) addBlock(block, false, false);
    for (const char* item : analogInputItems) unselected.push_back(itemName(item, "func1"));
    ASSERT_EQ(61u, selected.size());
    for (int ident : {0, 1, 7}) {
        const Values values = {{"phys_ident_number", ident}};
        for (const std::string& object : selected) expect({object, values, ident != 0, 1});
        for (const char* object : {"Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode", "Tab_s_PA_Profil_ONLINE_Profile_Mode"})
            expect({object, values, ident == 0, 1});
        for (const std::string& object : unselected) expect({object, values, true, 0});
    }

    // The fail-safe values: by their block's fail-safe type, and in the
    // selectable blocks also by the ident number, which is read only when
    // the type is 0.
    for (const char* block : {"func1", "func12", "func13", "func14", "func15", "func5", "func6"}) {
        const std::string type = std::string(block) + "_AI_FSafeType";
        const bool selectable = isOneOf(std::stoi(block + 4), {12, 13, 15});
        for (int typeValue : {0, 1, 2})
            for (int ident : {0, 1}) {
                const bool valid = typeValue == 0 && (!selectable || ident != 0);
                expect({std::string(block) + "_AI_FSafeValue",
                        {{type.c_str(), typeValue}, {"phys_ident_number", ident}},
                        valid,
                        selectable && typeValue == 0 ? 2 : 1});
            }
    }

    // The access status: service access for the gas mode, the density
    // coefficients and the identification items, customer or service access
    // for the private code; the gas items also by the gas mode.
    const char* const serviceOnly[] = {"trans1_gas_mode",         "trans1_dens_coef_C0_ori", "trans1_dens_coef_C1_ori",
                                       "trans1_dens_coef_C2_ori", "trans1_dens_coef_C3_ori", "trans1_dens_coef_C4_ori",
                                       "trans1_dens_coef_C5_ori", "phys_operating_hours",    "phys_hw_ident_sensor",
                                       "phys_prod_num_sensor",    "phys_hw_ident_amp",       "phys_sw_ident_amp",
                                       "phys_prod_num_amp",       "phys_hw_rev_io",          "phys_hw_ident_io",
                                       "phys_sw_ident_io",        "phys_prod_num_io"};
    for (int access : {0, 1, 2, 3}) {
        for (const char* object : serviceOnly) expect({object, {{"trans1_status_access", access}}, access == 2, 1});
        for (const char* object : {"local_define_private_code", "enter_private_code"})
            expect({object, {{"trans1_status_access", access}}, isOneOf(access, {1, 2}), access == 1 ? 1 : 2});
        for (int gas : {0, 1, 2, 3})
            for (int pressureMode : {0, 1}) {
                const Values values = {{"trans1_status_access", access},
                                       {"trans1_gas_mode", gas},
                                       {"trans1_service_pressure_mode", pressureMode}};
                const bool service = access == 2;
                for (const char* object :
                     {"trans1_gas_type", "trans1_sonic_velocity", "trans1_temp_coeff_sonic_velocity"})
                    expect({object, values, service && gas == 2, service ? 2 : 1});
                expect({"trans1_service_pressure_mode", values, service && gas == 3, service ? 2 : 1});
                expect({"trans1_service_pressure", values, service && gas == 3 && pressureMode == 1,
                        !service   ? 1
                        : gas != 3 ? 2
                                   : 3});
            }
        for (int measid : {4, 8})
            expect({"phys_sw_rev_t_kep",
                    {{"phys_measid", measid}, {"trans1_status_access", access}},
                    measid == 8 && access == 2,
                    measid == 8 ? 2 : 1});
    }

    // The settings that govern single items.
    for (int v : kValues) {
        expect({"trans1_on_value_low_flow_cutoff", {{"trans1_assign_low_flow_cutoff", v}}, v > 0, 1});
        expect({"trans1_off_value_low_flow_cutoff", {{"trans1_assign_low_flow_cutoff", v}}, v > 0, 1});
        expect({"trans1_on_value_low_flow_cutoff_mass", {{"trans1_assign_low_flow_cutoff", v}}, v == 1, 1});
        expect({"trans1_value_simulation_measurand", {{"trans1_simulation_measurand", v}}, v != 0, 1});
        for (const char* object : {"trans1_exp_coeff_lin", "trans1_exp_coeff_quad", "trans1_ref_temperature"})
            expect({object, {{"trans1_corr_vol_calc_mode", v}}, v == 0, 1});
        expect({"trans1_fix_ref_density", {{"trans1_corr_vol_calc_mode", v}}, v == 1, 1});
        expect({"trans1_pressure", {{"trans1_pressure_mode", v}}, v == 1, 1});
        for (const char* object : {"osc_amplitude", "gain_amplifier"}) expect({object, {{"monit_mode", v}}, v == 1, 1});
    }

    // The model variant: Korvant 30 items, the second display line of
    // Korvant 10, the items that are never valid, and the shot time.
    const char* const korvant30[] = {"trans1_corr_vol_flow_value",
                                     "trans1_ref_density_value",
                                     "Val_corr_vol_flow_value",
                                     "Val_ref_density_value",
                                     "trans1_unit_corr_vol_flow",
                                     "phys_hmi_mult_assign_line",
                                     "phys_hmi_assign_line_add",
                                     "phys_hmi_mult_assign_line_add",
                                     "phys_hmi_assign_line_info",
                                     "phys_hmi_mult_assign_line_info",
                                     "Tab_s_TV_SM_Conf_Measured_var_Special_units",
                                     "Tab_s_TV_SM_Conf_Display_Info_line",
                                     "Tab_s_TV_SM_Conf_Display_Info_line_ONLINE"};
    for (int measid : kValues) {
        const Values values = {{"phys_measid", measid}};
        for (const char* object : korvant30) expect({object, values, measid == 8, 1});
        expect({"phys_hmi_assign_line_2", values, measid == 4, 1});
        expect({"trans1_shot_time", values, isOneOf(measid, {1, 2}), 1});
        for (int32_t id : kInvalidOnEveryPath) expect({registry::findRow(id)->name, values, false, 1, {"phys_measid"}});
    }

    // The main display line: what its 100 % values and format need by model
    // variant and by what the first and second lines show, with one read of
    // the model variant and one per test reached.
    for (int measid : {4, 8, 1})
        for (int l1 : kValues)
            for (int l2 : kValues) {
                const Values values = {
                    {"phys_measid", measid}, {"phys_hmi_assign_line", l1}, {"phys_hmi_assign_line_2", l2}};
                const bool k10 = measid == 4, k30 = measid == 8;
                const bool l1Shows = !isOneOf(l1, {6, 0}), l2Shows = !isOneOf(l2, {6, 0, 9, 10, 11, 12, 32});
                expect({"phys_hmi_100pc_value", values,
                        (k10 && (isOneOf(l1, {4, 12}) || isOneOf(l2, {4, 12}))) || (k30 && isOneOf(l1, {4, 6, 2})),
                        1 + (k10   ? readsOfAny({l1 == 4, l1 == 12, l2 == 4, l2 == 12})
                             : k30 ? readsOfAny({l1 == 4, l1 == 6, l1 == 2})
                                   : 0)});
                expect({"phys_hmi_100pc_value_for_massflow", values,
                        (k10 && (isOneOf(l1, {2, 11}) || isOneOf(l2, {2, 11}))) || (!k10 && !k30),
                        1 + (k10 ? readsOfAny({l1 == 2, l1 == 11, l2 == 2, l2 == 11}) : 0)});
                expect({"phys_hmi_format", values, (k10 && (l1Shows || l2Shows)) || (k30 && !isOneOf(l1, {0, 9})),
                        1 + (k10 ? readsOfAll({l1 != 6, l1 != 0}) +
                                       (l1Shows ? 0
                                                : readsOfAll({l2 != 6, l2 != 0, l2 != 9, l2 != 10, l2 != 11, l2 != 12,
                                                              l2 != 32}))
                             : k30 ? readsOfAll({l1 != 0, l1 != 9})
                                   : 0)});
            }
    for (int line : kValues) {
        const Values values = {{"phys_hmi_mult_assign_line", line}};
        expect({"phys_hmi_mult_100pc_value", values, isOneOf(line, {2, 4, 6}),
                readsOfAny({line == 2, line == 4, line == 6})});
        expect({"phys_hmi_mult_format", values, !isOneOf(line, {0, 9}), readsOfAll({line != 0, line != 9})});
    }

    // The addition and information lines and their multiplex variants: on
    // Korvant 30 the 100 % value needs a percentage or a bar graph, the
    // display mode a bar graph, and the format anything but off, temperature,
    // tag name, a bar graph and, on the information lines, the condition and
    // the flow direction; elsewhere only the format is valid.
    for (const char* suffix : {"_add", "_info"})
        for (const char* variant : {"", "mult_"}) {
            const std::string prefix = std::string("phys_hmi_") + variant;
            const std::string assignment = prefix + "assign_line" + suffix;
            const bool info = suffix == std::string("_info");
            for (int measid : {4, 8, 0})
                for (int line : kValues) {
                    const Values values = {{"phys_measid", measid}, {assignment.c_str(), line}};
                    const bool k30 = measid == 8;
                    const int reads = k30 ? 2 : 1;
                    expect(
                        {prefix + "100pc_value" + suffix, values, k30 && isOneOf(line, {2, 4, 6, 10, 11, 12}), reads});
                    expect({prefix + "display_mode" + suffix, values, k30 && isOneOf(line, {10, 11, 12}), reads});
                    expect({prefix + "format" + suffix, values,
                            !k30 || !(isOneOf(line, {0, 9, 49, 10, 11, 12}) || (info && isOneOf(line, {24, 26}))),
                            reads});
                }
        }

    // Every conditional rule met a value set for each of its answers, but
    // the eight that are invalid whatever they read.
    EXPECT_EQ(kInvalidOnEveryPath, answeredOneWay());
}

TEST_F(ValidityRulesCases, ConditionsReadTheirVariablesInTheirOrderAndRulesWithoutOneReadNothing) {
    expectAll({
        // Private code: the same variable read once or twice.
        {"enter_private_code", {{"trans1_status_access", 1}}, true, 1, {"trans1_status_access"}},
        {"enter_private_code",
         {{"trans1_status_access", 2}},
         true,
         2,
         {"trans1_status_access", "trans1_status_access"}},
        {"trans1_service_pressure",
         {{"trans1_status_access", 2}, {"trans1_gas_mode", 3}, {"trans1_service_pressure_mode", 1}},
         true,
         3,
         {"trans1_status_access", "trans1_gas_mode", "trans1_service_pressure_mode"}},
        {"func12_AI_FSafeValue", {{"phys_ident_number", 1}}, true, 2, {"func12_AI_FSafeType", "phys_ident_number"}},
        {"phys_sw_rev_t_kep",
         {{"phys_measid", 8}, {"trans1_status_access", 2}},
         true,
         2,
         {"phys_measid", "trans1_status_access"}},
        {"phys_hmi_100pc_value_add",
         {{"phys_measid", 8}, {"phys_hmi_assign_line_add", 6}},
         true,
         2,
         {"phys_measid", "phys_hmi_assign_line_add"}},
        // The longest path: the model variant, the first line twice, the second
        // line seven times.
        {"phys_hmi_format",
         {{"phys_measid", 4}, {"phys_hmi_assign_line", 0}, {"phys_hmi_assign_line_2", 32}},
         false,
         10,
         {"phys_measid", "phys_hmi_assign_line", "phys_hmi_assign_line", "phys_hmi_assign_line_2",
          "phys_hmi_assign_line_2", "phys_hmi_assign_line_2", "phys_hmi_assign_line_2", "phys_hmi_assign_line_2",
          "phys_hmi_assign_line_2", "phys_hmi_assign_line_2"}},
        // Rules that read nothing, whatever the values.
        {"trans1_ecc", {{"phys_measid", 8}}, false, 0},
        {"trans1_service_testpoint_2_assign", {}, false, 0},
        {"Val_temperature_display", {}, true, 0},
        {"phys_sw_rev_s_kep", {}, true, 0},
        {"phys_hmi_assign_line", {{"phys_measid", 4}}, true, 0},
        {"Val_mass_flow_display", {{"phys_measid", 8}}, true, 0},
        {"BarVal_volume_flow_display", {}, true, 0},
        {"monit_mode", {}, true, 0},
    });
}

// --- Failures on the way -----------------------------------------------------------

TEST_F(ValidityRulesCases, AHostThatThrowsOnAnyReadLeavesNothingBehind) {
    setValues({{"phys_measid", 4}, {"phys_hmi_assign_line", 0}, {"phys_hmi_assign_line_2", 32}});
    for (const char* operation : {"getVariableValue", "getObjectStore"})
        for (int k = 1; k <= 10; ++k) {
            LeakGuard guard;
            host->throwOn(operation, k);
            EXPECT_THROW(askValidity(oid::phys_hmi_format), standin::HostError) << operation << " " << k;
            host->clearFaults();
        }
    EXPECT_TRUE(host->log().messages().empty());
    expectAll({{"phys_hmi_format", {{"phys_measid", 4}, {"phys_hmi_assign_line", 1}}, true, 3}});
}

TEST_F(ValidityRulesCases, AHostThatGivesNoValueOrNoStoreGetsInvalidForAConditionalRuleOnly) {
    // The module cannot decide without the value: it answers invalid rather
    // than use what it does not have; rules that read nothing still answer.
    for (const char* operation : {"getVariableValue", "getObjectStore"}) {
        host->noAnswerFrom(operation);
        {
            LeakGuard guard;
            expectAll({
                {"phys_hmi_format",
                 {{"phys_measid", 4}, {"phys_hmi_assign_line", 1}},
                 false,
                 operation == std::string("getObjectStore") ? 0 : 1},
                {"Tab_s_TV_Std_Matrix_ONLINE_Profile_Mode",
                 {},
                 false,
                 operation == std::string("getObjectStore") ? 0 : 1},
                {"Val_temperature_display", {}, true, 0},
                {"trans1_ecc", {}, false, 0},
                {"std_Save", {}, true, 0},
            });
        }
        host->clearFaults();
    }
}

// --- The inspector ---------------------------------------------------------------

#if !defined(_WIN32)
TEST_F(ValidityRulesCases, TheInspectorAsksEveryObjectThroughTheExportsAndCountsItsReads) {
    int status = -1;
    std::istringstream output(testsupport::shellOutput(
        testsupport::quoted(KORVANT_DTMHOST_PATH) +
            " validity --set phys_measid=4 --set phys_hmi_assign_line_2=32 --set monit_mode=1",
        status));
    ASSERT_EQ(0, status);
    setValues({{"phys_measid", 4}, {"phys_hmi_assign_line_2", 32}, {"monit_mode", 1}});
    takeReads();
    std::string line;
    for (int32_t id : testsupport::ruleIdentifiers()) {
        ASSERT_TRUE(std::getline(output, line)) << id;
        const registry::ObjectRow& row = *registry::findRow(id);
        const bool valid = askValidity(id);
        EXPECT_EQ("{\"id\":" + std::to_string(id) + ",\"name\":\"" + row.name +
                      "\",\"kind\":" + std::to_string(row.kind) + ",\"valid\":" + (valid ? "true" : "false") +
                      ",\"reads\":" + std::to_string(takeReads().size()) + "}",
                  line);
    }
    EXPECT_FALSE(std::getline(output, line));
}
#endif

}  // namespace
