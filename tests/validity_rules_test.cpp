// The 1938 validity rules: the census of the stored rules, every rule run
// under the value sets of both model variants, both ident-number selections
// and each access status, and the answers and read counts of the cases that
// tell the rules apart.
#include "registry/object_ids.h"
#include "tests/support/validity_fixture.h"
#include "validity/validity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

namespace {

using conditions::Node;
using conditions::NodeKind;
using conditions::Op;
using testsupport::LeakGuard;
using testsupport::Values;

// What a rule's nodes hold, and the most reads one call can make.
struct Census {
    std::map<Op, int> comparisons;  // CASE labels count as ==
    std::set<int32_t> constants;
    std::set<int32_t> variables;
    std::set<conditions::Outcome> outcomes;
    int maxReads = 0;
};

// The census of the subtree at `node`; returns the most reads on one path.
int walk(const Node* node, Census& census) {
    switch (node->kind) {
        case NodeKind::Test:
            ++census.comparisons[node->op];
            census.constants.insert(node->constant.integer);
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
            census.outcomes.insert(node->outcome);
            return 0;
        case NodeKind::Keep:  // the result stays: the rule frame starts valid
            census.outcomes.insert(validity::kValid);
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
            for (int i = 0; i < node->count; ++i, label += label->size) {
                ++census.comparisons[Op::Equal];
                census.constants.insert(label->constant.integer);
                branch = std::max(branch, walk(label + 1, census));
            }
            return 1 + std::max(branch, walk(label, census));
        }
        case NodeKind::Label:
            break;
    }
    ADD_FAILURE() << "misplaced node";
    return 0;
}

Census censusOf(const validity::Rule& rule) {
    Census census;
    census.maxReads = walk(rule.body.nodes.view().data(), census);
    return census;
}

// The rules that read `phys_measid` and answer invalid whatever it holds.
const std::vector<int32_t> kInvalidOnEveryPath = {oid::trans1_sampling_freq_value, oid::trans1_sampling_freq_units,
                                                  oid::trans1_measuring_periode,   oid::trans1_k_factor_positive,
                                                  oid::trans1_k_factor_negative,   oid::trans1_unit_temperature,
                                                  oid::trans1_calc_mass_flow,      oid::BarVal_mass_flow_display};

enum class RuleClass { AlwaysValid, ValidByConstant, AlwaysInvalid, Conditional };

RuleClass classOf(int32_t id) {
    const validity::Rule* rule = validity::findRule(id);
    if (!rule) return RuleClass::AlwaysValid;
    Census census = censusOf(*rule);
    if (census.maxReads > 0) return RuleClass::Conditional;
    return census.outcomes == std::set<conditions::Outcome>{validity::kValid} ? RuleClass::ValidByConstant
                                                                              : RuleClass::AlwaysInvalid;
}

// The shape of a conditional rule, by the forms of the description.
std::string shapeOf(const validity::Rule& rule) {
    std::span<const Node> nodes = rule.body.nodes.view();
    auto kinds = [&](NodeKind kind) { return std::ranges::count(nodes, kind, &Node::kind); };
    if (nodes[0].kind == NodeKind::Case) {
        if (kinds(NodeKind::Case) > 1) return "CASE in CASE";
        if (kinds(NodeKind::All) > 0) return "CASE with && and ||";
        if (kinds(NodeKind::Any) > 0) return "CASE with ||";
        return "CASE";
    }
    if (kinds(NodeKind::If) > 1) return "nested IF";
    if (nodes[1].kind == NodeKind::All) return "conjunction";
    if (nodes[1].kind == NodeKind::Any) return "disjunction";
    return "single test";
}

TEST(ValidityRules, StoredRulesAreOfVariablesMethodsAndMenusOnly) {
    for (const validity::Rule& rule : validity::storedRules()) {
        const registry::ObjectRow* row = registry::findRow(rule.id);
        ASSERT_NE(nullptr, row) << rule.id;
        EXPECT_TRUE(row->kind == ddKindVariable || row->kind == ddKindMethod || row->kind == ddKindMenu) << row->name;
        // No rule reads the object it decides.
        EXPECT_FALSE(censusOf(rule).variables.count(rule.id)) << row->name;
    }
}

TEST(ValidityRules, ClassesPerIdentifierRangeAndKindHaveTheCountsOfTheDescription) {
    struct Range {
        int32_t first, last;
        int rules, alwaysValid, byConstant, alwaysInvalid, conditional;
    };
    const Range ranges[] = {{1, 683, 450, 406, 1, 9, 34},
                            {684, 1445, 479, 449, 0, 0, 30},
                            {1446, 2211, 500, 475, 0, 0, 25},
                            {2212, 2391, 79, 44, 0, 0, 35},
                            {2392, 2864, 430, 408, 0, 0, 22}};
    std::map<RuleClass, std::map<enumDDObjectKind, int>> byKind;
    for (const Range& range : ranges) {
        std::map<RuleClass, int> classes;
        int rules = 0;
        for (int32_t id : testsupport::ruleIdentifiers()) {
            if (id < range.first || id > range.last) continue;
            ++rules;
            ++classes[classOf(id)];
            ++byKind[classOf(id)][registry::findRow(id)->kind];
        }
        EXPECT_EQ(range.rules, rules) << range.first;
        EXPECT_EQ(range.alwaysValid, classes[RuleClass::AlwaysValid]) << range.first;
        EXPECT_EQ(range.byConstant, classes[RuleClass::ValidByConstant]) << range.first;
        EXPECT_EQ(range.alwaysInvalid, classes[RuleClass::AlwaysInvalid]) << range.first;
        EXPECT_EQ(range.conditional, classes[RuleClass::Conditional]) << range.first;
    }
    using Kinds = std::map<enumDDObjectKind, int>;
    EXPECT_EQ((Kinds{{ddKindVariable, 1111}, {ddKindMethod, 120}, {ddKindMenu, 551}}), byKind[RuleClass::AlwaysValid]);
    EXPECT_EQ((Kinds{{ddKindMenu, 1}}), byKind[RuleClass::ValidByConstant]);
    EXPECT_EQ((Kinds{{ddKindVariable, 9}}), byKind[RuleClass::AlwaysInvalid]);
    EXPECT_EQ((Kinds{{ddKindVariable, 113}, {ddKindMethod, 1}, {ddKindMenu, 32}}), byKind[RuleClass::Conditional]);
    EXPECT_EQ(RuleClass::ValidByConstant, classOf(oid::Val_temperature_display));
    for (int32_t id : {oid::trans1_epd_adjustment, oid::trans1_epd_periode, oid::trans1_ecc, oid::trans1_ecc_duration,
                       oid::trans1_ecc_recovery_time, oid::trans1_ecc_cleaning_cycle, oid::trans1_ecc_polarity,
                       oid::trans1_density_ref_2_value, oid::trans1_service_testpoint_2_assign})
        EXPECT_EQ(RuleClass::AlwaysInvalid, classOf(id)) << id;
}

TEST(ValidityRules, ConditionalRulesUseTheShapesOperatorsConstantsAndVariablesOfTheDescription) {
    std::map<std::string, int> shapes;
    std::map<Op, int> comparisons;
    std::set<int32_t> constants;
    std::map<int32_t, int> rulesPerVariable;
    std::vector<int32_t> invalidOnEveryPath, mostReads;
    int maxReads = 0;
    for (const validity::Rule& rule : validity::storedRules()) {
        Census census = censusOf(rule);
        if (census.maxReads == 0) continue;
        ++shapes[shapeOf(rule)];
        for (auto [op, n] : census.comparisons) comparisons[op] += n;
        constants.insert(census.constants.begin(), census.constants.end());
        for (int32_t variable : census.variables) ++rulesPerVariable[variable];
        if (census.outcomes == std::set<conditions::Outcome>{validity::kInvalid}) invalidOnEveryPath.push_back(rule.id);
        if (census.maxReads > maxReads) mostReads.clear();
        maxReads = std::max(maxReads, census.maxReads);
        if (census.maxReads == maxReads) mostReads.push_back(rule.id);
        // Most reads per identifier range.
        const int rangeMaximum = rule.id <= 683 ? 3 : rule.id <= 2211 ? 2 : rule.id <= 2391 ? 10 : 1;
        EXPECT_LE(census.maxReads, rangeMaximum) << rule.id;
        if (rule.id <= 683 && census.maxReads == 3) {
            EXPECT_EQ(oid::trans1_service_pressure, rule.id);
        }
    }
    EXPECT_EQ((std::map<std::string, int>{{"single test", 106},
                                          {"conjunction", 9},
                                          {"disjunction", 3},
                                          {"nested IF", 1},
                                          {"CASE", 12},
                                          {"CASE in CASE", 12},
                                          {"CASE with ||", 2},
                                          {"CASE with && and ||", 1}}),
              shapes);
    EXPECT_EQ((std::map<Op, int>{{Op::Equal, 196}, {Op::NotEqual, 66}, {Op::Greater, 2}}), comparisons);
    EXPECT_EQ((std::set<int32_t>{0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 24, 26, 32, 49}), constants);
    EXPECT_EQ((std::map<int32_t, int>{{oid::trans1_status_access, 25},
                                      {oid::trans1_assign_low_flow_cutoff, 3},
                                      {oid::trans1_simulation_measurand, 1},
                                      {oid::trans1_gas_mode, 5},
                                      {oid::trans1_corr_vol_calc_mode, 4},
                                      {oid::trans1_pressure_mode, 1},
                                      {oid::trans1_service_pressure_mode, 1},
                                      {oid::func1_AI_FSafeType, 1},
                                      {oid::func12_AI_FSafeType, 1},
                                      {oid::func13_AI_FSafeType, 1},
                                      {oid::func14_AI_FSafeType, 1},
                                      {oid::func15_AI_FSafeType, 1},
                                      {oid::func5_AI_FSafeType, 1},
                                      {oid::func6_AI_FSafeType, 1},
                                      {oid::phys_hmi_assign_line, 3},
                                      {oid::phys_hmi_assign_line_2, 3},
                                      {oid::phys_hmi_mult_assign_line, 2},
                                      {oid::phys_hmi_assign_line_add, 3},
                                      {oid::phys_hmi_mult_assign_line_add, 3},
                                      {oid::phys_hmi_assign_line_info, 3},
                                      {oid::phys_hmi_mult_assign_line_info, 3},
                                      {oid::monit_mode, 2},
                                      {oid::phys_measid, 39},
                                      {oid::phys_ident_number, 66}}),
              rulesPerVariable);
    EXPECT_EQ(kInvalidOnEveryPath, invalidOnEveryPath);
    EXPECT_EQ(10, maxReads);
    EXPECT_EQ(std::vector<int32_t>{oid::phys_hmi_format}, mostReads);
}

// --- Every rule, run -----------------------------------------------------------

class ValidityRulesRun : public testsupport::ValidityTest {};

TEST_F(ValidityRulesRun, EveryRuleAnswersUnderEveryValueSetWithinItsReadsAndWithoutALeak) {
    const std::vector<int32_t> ids = testsupport::ruleIdentifiers();
    ASSERT_EQ(1938u, ids.size());
    // The other controlling variables hold one value each, taken in turn,
    // so that every conditional rule meets a value set that makes it valid
    // and one that makes it invalid.
    struct Others {
        int value;
        Values besides;
    };
    const Others others[] = {{0, {}}, {4, {}},  {2, {}},  {1, {}}, {6, {}}, {3, {{"trans1_service_pressure_mode", 1}}},
                             {9, {}}, {10, {}}, {12, {}}, {24, {}}};
    int set = 0;
    struct Seen {
        std::set<bool> answers;
        std::set<size_t> reads;
    };
    std::map<int32_t, Seen> seen;
    for (int measid : {4, 8, 1})
        for (int ident : {0, 1})
            for (int access : {0, 1, 2}) {
                const Others& other = others[set++ % std::size(others)];
                SCOPED_TRACE("phys_measid " + std::to_string(measid) + ", phys_ident_number " + std::to_string(ident) +
                             ", trans1_status_access " + std::to_string(access) + ", others " +
                             std::to_string(other.value));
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
                    // A rule reads only its controlling variables, and no more
                    // often than on its longest path.
                    const validity::Rule* rule = validity::findRule(id);
                    const Census census = rule ? censusOf(*rule) : Census{};
                    EXPECT_LE(static_cast<int>(reads.size()), census.maxReads) << id;
                    for (const std::string& name : reads)
                        EXPECT_TRUE(std::ranges::any_of(census.variables,
                                                        [&](int32_t v) { return registry::findRow(v)->name == name; }))
                            << id << " read " << name;
                }
            }
    EXPECT_TRUE(host->log().messages().empty());
    // What the host saw: rules that never read and answer valid (the always
    // valid ones and the one valid by constant), rules that never read and
    // answer invalid, and rules that read on every call, of which only the
    // eight that are invalid on every path give one answer.
    std::map<std::string, int> census;
    std::vector<int32_t> oneWay;
    for (const auto& [id, s] : seen) {
        if (s.reads == std::set<size_t>{0}) {
            ++census[s.answers == std::set<bool>{true} ? "valid, no read" : "invalid, no read"];
        } else if (!s.reads.count(0)) {
            ++census["reads on every call"];
            if (s.answers.size() == 1) oneWay.push_back(id);
        } else {
            ADD_FAILURE() << id << " reads on some calls only";
        }
    }
    EXPECT_EQ((std::map<std::string, int>{
                  {"valid, no read", 1782 + 1}, {"invalid, no read", 9}, {"reads on every call", 146}}),
              census);
    EXPECT_EQ(kInvalidOnEveryPath, oneWay);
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
        EXPECT_EQ(e.valid, valid) << e.object << " " << describe(e.values);
        const std::vector<std::string> reads = takeReads();
        if (e.reads >= 0) {
            EXPECT_EQ(e.reads, static_cast<int>(reads.size())) << e.object << " " << describe(e.values);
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
        for (const validity::Rule& rule : validity::storedRules())
            if (classOf(rule.id) == RuleClass::Conditional && answers_[rule.id].size() != 2) ids.push_back(rule.id);
        return ids;
    }

    static int32_t idOf(const std::string& name) {
        for (const registry::ObjectRow& row : registry::kObjectTable)
            if (row.name == name) return row.id;
        ADD_FAILURE() << "no object " << name;
        return -1;
    }
    static std::string describe(const Values& values) {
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
    const std::string file = testsupport::tempFile("validity.json");
    ASSERT_EQ(0,
              std::system((std::string(KORVANT_DTMHOST_PATH) +
                           " validity --set phys_measid=4 --set phys_hmi_assign_line_2=32 --set monit_mode=1 > " + file)
                              .c_str()));
    std::ifstream output(file);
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
    std::remove(file.c_str());
}
#endif

}  // namespace
