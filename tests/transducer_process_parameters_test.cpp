// The transducer block's flow, output, density, adjustment, sensor, display
// and pressure parameters and its matrix placeholders: every object filled and
// every method run, the builders against the registration, the families as
// the description gives them, the attributes that follow the host's current
// values with the reads they cost, the call orders that differ per object,
// and the kinds of defaults and limits.
#include "core/text.h"
#include "registry/object_ids.h"
#include "registry/object_table.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using testsupport::Filled;
using testsupport::LeakGuard;
using testsupport::position;
using testsupport::textOf;

// Gathers the ids of the two bands, 296 to 400 and 566 to 662, leaving out the ids between them.
// That gives 105 + 97 = 202 objects, which matches the 182 variables, 5 menus, 14 methods and 1
// unit expected from the whole fill.
std::vector<int32_t> subsystem() { return testsupport::objectsIn({{296, 400}, {566, 662}}); }

using TransducerProcessParametersTest = testsupport::BuiltModuleTest;

// --- The whole subsystem ----------------------------------------------------------

TEST_F(TransducerProcessParametersTest, FillsEveryObjectAndRunsEveryMethodWithoutALeak) {
    // What each object reads of the host at its most; every other object
    // reads nothing.
    testsupport::WholeFill expected;
    // The host reads each object may make at most, keyed by id; fillWhole also expects every
    // object left out of this map to read nothing. The counts match the cases below: three for the
    // zero point (variant, status, status again), three for the simulation (variant twice, then
    // status) and three for each density set value (upper band, lower band, density).
    expected.reads = {
        {oid::trans1_empty_pipe_adjust_value, 1}, {oid::trans1_full_pipe_adjust_value, 1},
        {oid::trans1_epd_response_time, 1},       {oid::trans1_zero_point_tv, 3},
        {oid::trans1_simulation_measurand, 3},    {oid::trans1_value_simulation_measurand, 1},
        {oid::trans1_k_factor, 1},                {oid::trans1_density_ref_value, 3},
        {oid::trans1_density_ref_2_value, 3},     {oid::trans1_dens_coef_C0, 1},
        {oid::trans1_dens_coef_C1, 1},            {oid::trans1_dens_coef_C2, 1},
        {oid::trans1_dens_coef_C3, 1},            {oid::trans1_dens_coef_C4, 1},
        {oid::trans1_dens_coef_C5, 1},            {oid::trans1_fix_ref_density, 1},
        {oid::Val_corr_vol_flow_value, 1},        {oid::Val_ref_density_value, 1},
        // The validity of the private-code method reads the status twice.
        {oid::enter_private_code, 2},
    };
    // Model variant 4, access 0: the zero point reads the status twice.
    // No command: nothing asks for a block or a collection.
    EXPECT_EQ((std::map<enumDDObjectKind, int>{{ddKindVariable, 182}, {ddKindMenu, 5}, {ddKindMethod, 14},
                                                {ddKindUnit, 1}}),
              fillWhole(subsystem(), expected));
}

// Every variable's builder gives the type code and exactly the classes of
// its registration.
TEST_F(TransducerProcessParametersTest, VariablesHaveTheTypeAndClassesOfTheirRegistration) {
    // Checks every variable of the subsystem against its row of the registration table; the two
    // must agree on the type code and on the class mask.
    for (int32_t id : subsystem()) {
        // The table is indexed from zero while ids start at one, so id 296 is row 295.
        const registry::ObjectRow& row = registry::kObjectTable[id - 1];
        // Only variables carry a type and classes, so menus, methods and the unit are skipped
        // here.
        if (row.kind != ddKindVariable) continue;
        SCOPED_TRACE(nameOf(id));
        // The object is filled fresh for each id, so what it reports comes from its own builder
        // and not from a shared instance.
        Filled object = filled(id);
        EXPECT_EQ(row.typeCode, object.variable().getTypeInfo()->getType());
        // Folds the written classes into one bit per code. A class that is written as off adds no
        // bit, so only the classes switched on count; classes 9 and 14, for example, give (1 << 9)
        // | (1 << 14) = 16896.
        uint32_t mask = 0;
        for (const auto& [code, on] : object.variable().getClass()->written())
            if (on) mask |= 1u << code;
        EXPECT_EQ(row.classMask, mask);
    }
}

// --- Conditional attributes and their reads ---------------------------------------

struct HandlingCase {
    // The object under test.
    int32_t id;
    // The host values set before the fill, keyed by variable name.
    std::map<std::string, CDDCommonVariant> values;
    // The expected handling as text: "[0,1]" when both flags are set, "[1]" when only flag 1 is
    // set. Per the comment further down, flag 0 is the write flag and flag 1 the read flag.
    const char* handling;
    // The names the builder reads from the host, in the order it reads them; repeated names count
    // each time.
    std::vector<std::string> reads;
};

// Each case sets the host's values, fills the object and compares both the handling and the exact
// sequence of reads. A builder that reads more, reads less or reads in a different order fails
// here even when its handling is right.
TEST_F(TransducerProcessParametersTest, WriteAccessFollowsTheHostsValuesWithOneReadPerTest) {
    // The host variables the conditional builders consult: the empty-pipe detection, the access
    // status, the model variant and the corrected-volume calculation mode.
    const std::string detection = "trans1_empty_pipe_detection", status = "trans1_status_access",
                      measid = "phys_measid", mode = "trans1_corr_vol_calc_mode";
    // Lists with a single read, used by the builders that consult exactly one host value.
    const std::vector<std::string> detectionRead = {detection}, statusRead = {status}, modeRead = {mode};
    std::vector<HandlingCase> cases;
    // The three empty-pipe items share one rule: they become writable only when detection is 1.
    // Both 0 and 2 leave them read only, so the builder must test for 1 and not merely for a
    // nonzero value.
    for (int32_t id : {oid::trans1_empty_pipe_adjust_value, oid::trans1_full_pipe_adjust_value,
                       oid::trans1_epd_response_time}) {
        cases.push_back({id, {{detection, 1}}, "[0,1]", detectionRead});
        cases.push_back({id, {{detection, 0}}, "[1]", detectionRead});
        cases.push_back({id, {{detection, 2}}, "[1]", detectionRead});
    }
    // The zero point: on Korvant 30 at service access only; on any other
    // variant at customer access, or (read again) at service access.
    const std::vector<std::string> once = {measid, status}, twice = {measid, status, status};
    // Variant 8 with status 1 is settled after one status read: read only.
    cases.push_back({oid::trans1_zero_point_tv, {{measid, 8}, {status, 1}}, "[1]", once});
    // Variant 8 with status 2 becomes writable, again after a single status read.
    cases.push_back({oid::trans1_zero_point_tv, {{measid, 8}, {status, 2}}, "[0,1]", once});
    // On any other variant, status 1 makes the item writable on the first status read.
    cases.push_back({oid::trans1_zero_point_tv, {{measid, 4}, {status, 1}}, "[0,1]", once});
    // On variant 4 with status 2 the first test fails, so the status is read again; 2 then makes
    // it writable.
    cases.push_back({oid::trans1_zero_point_tv, {{measid, 4}, {status, 2}}, "[0,1]", twice});
    // Status 0 fails both tests, reads the status twice and ends read only.
    cases.push_back({oid::trans1_zero_point_tv, {{measid, 4}, {status, 0}}, "[1]", twice});
    // Variant 0 follows the same rule as variant 4: status 1 makes it writable after one read.
    cases.push_back({oid::trans1_zero_point_tv, {{measid, 0}, {status, 1}}, "[0,1]", once});
    // Status 3 passes neither test and is read twice, so only access values 1 and 2 ever grant
    // writing.
    cases.push_back({oid::trans1_zero_point_tv, {{measid, 2}, {status, 3}}, "[1]", twice});
    // Access -1 and 0 keep the simulation items read only, while 1 and 2 open them. The k-factor
    // and the density coefficients open only at 2.
    for (int access : {-1, 0, 1, 2}) {
        const char* simulation = access > 0 ? "[0,1]" : "[1]";
        cases.push_back({oid::trans1_value_simulation_measurand, {{status, access}}, simulation, statusRead});
        // The simulation measurand reads the variant twice before it reads the status, and the
        // expected reads list that order exactly.
        cases.push_back({oid::trans1_simulation_measurand,
                         {{status, access}, {measid, 4}},
                         simulation,
                         {measid, measid, status}});
        const char* service = access == 2 ? "[0,1]" : "[1]";
        cases.push_back({oid::trans1_k_factor, {{status, access}}, service, statusRead});
        // Walks the coefficient ids from C0 to C5, which relies on those six ids being
        // consecutive.
        for (int32_t id = oid::trans1_dens_coef_C0; id <= oid::trans1_dens_coef_C5; ++id)
            cases.push_back({id, {{status, access}}, service, statusRead});
        // The other coefficients and limits never become writable.
        for (int32_t id : {oid::trans1_flow_coef_temp_KM, oid::trans1_dens_coef_C3_ori, oid::trans1_carrier_temp_max})
            cases.push_back({id, {{status, access}}, "[1]", {}});
    }
    // The fixed reference density is writable only in calculation mode 1; modes 0 and 2 leave it
    // read only. Every mode costs one read.
    for (int calculation : {0, 1, 2})
        cases.push_back({oid::trans1_fix_ref_density, {{mode, calculation}}, calculation == 1 ? "[0,1]" : "[1]", modeRead});
    // An access status given as the float 2.0 still counts as 2, so the k-factor's test does not
    // depend on the kind in which the host holds the value.
    cases.push_back({oid::trans1_k_factor, {{status, 2.0f}}, "[0,1]", statusRead});

    for (const HandlingCase& c : cases) {
        setValues(c.values);
        // std::map orders its keys, so the trace shows the alphabetically first value. For the
        // zero-point and simulation cases that value is phys_measid.
        SCOPED_TRACE(nameOf(c.id) + " " + std::to_string(c.values.begin()->second.getInt()));
        // The handling and the reads are taken from two separate fills, so each fill must give the
        // same result for the same host values.
        EXPECT_EQ(c.handling, filled(c.id).handling());
        EXPECT_EQ(c.reads, filled(c.id).readNames());
    }
    // The handling is cleared before the values are read, and the write flag
    // goes before the read flag.
    setValues({{measid, 4}, {status, 2}});
    std::vector<std::string> calls = callsOf(oid::trans1_zero_point_tv);
    std::string variable = "CDDVariable[trans1_zero_point_tv].";
    // Index of the call that clears the read flag. The assert below keeps the two following
    // indexes inside the trace before they are used.
    size_t cleared = position(calls, variable + "putHandling(1,false)");
    ASSERT_LT(cleared + 2, calls.size());
    // Right after the clear, the write flag must be set before the read flag. Any other call
    // placed between them breaks these two checks.
    EXPECT_EQ(variable + "putHandling(0,true)", calls[cleared + 1]);
    EXPECT_EQ(variable + "putHandling(1,true)", calls[cleared + 2]);
}

TEST_F(TransducerProcessParametersTest, TheSimulationOffersTheMeasurandsOfTheModelVariant) {
    // Variant 4 offers 0, 1, 2, 4 and 6; variant 8 offers 0 to 6. Every other variant, including
    // 0, 2 and the negative -8, offers no measurand at all.
    const std::pair<int, std::vector<int32_t>> cases[] = {
        {4, {0, 1, 2, 4, 6}}, {8, {0, 1, 2, 3, 4, 5, 6}}, {0, {}}, {2, {}}, {-8, {}}};
    for (const auto& [measid, values] : cases) {
        setValues({{"phys_measid", measid}, {"trans1_status_access", 1}});
        Filled simulation = filled(oid::trans1_simulation_measurand);
        EXPECT_EQ(values, simulation.values()) << measid;
        // All three reads happen even when the variant offers nothing.
        EXPECT_EQ(3, simulation.reads);
        // Whatever the variant, the type stays code 4 with size 1, maxEnumIndex 0 and default int
        // 0.
        EXPECT_TRUE(simulation.has(R"("type":{"code":4,"size":1,"maxEnumIndex":0)")) << simulation.json;
        EXPECT_TRUE(simulation.has(R"("defaultValue":"int 0")"));
    }
    // The enumerators go after the default and before the handling.
    setValues({{"phys_measid", 8}});
    std::vector<std::string> calls = callsOf(oid::trans1_simulation_measurand);
    // The enumerator for 0 must be followed at once by its description, with no other call between
    // the value and its text.
    size_t first = position(calls, "CDDEnumerator.putValue(0)");
    EXPECT_EQ("CDDEnumerator.putDescription(\"Off  |de|Aus  |fr|Désactiver  |it|Disattivato  |es|Off\")"_t,
              calls.at(first + 1));
    // The default is put before the first enumerator, and the last enumerator (6) comes before the
    // handling is cleared.
    EXPECT_LT(position(calls, "CDDType.putDefaultValue(int 0)"), first);
    EXPECT_LT(position(calls, "CDDEnumerator.putValue(6)"),
              position(calls, "CDDVariable[trans1_simulation_measurand].putHandling(0,false)"));
}

// One set-value scenario: a label for the trace, the upper and lower band and the density held by
// the host, the expected range fragment and the expected default.
struct SetValueCase {
    const char* what;
    CDDCommonVariant upper, lower, density;
    std::string range, defaultValue;
};

// The range of a density set value is computed from the band that the host
// holds, with the library's product of the value and the constant; the
// default is the density itself, in the kind the host gives it.
TEST_F(TransducerProcessParametersTest, TheDensitySetValuesTakeTheirRangeAndDefaultFromTheBandAndTheDensity) {
    // With a band of 900 to 1100, the maximum is 1100 × 1.1 = 1210 and the minimum is 900 × 0.9 =
    // 810, both as doubles even when the host gives integers. In the double case, -1.0 × 0.9 gives
    // -0.9. A text upper bound leaves the maximum empty, while the lower bound 0 still gives 0.
    const SetValueCase cases[] = {
        {"integers", 1100, 900, 1000, R"("minValues":{"0":"double 810"},"maxValues":{"0":"double 1210"})", "int 1000"},
        {"floats", 1100.0f, 900.0f, 1000.0f, R"("minValues":{"0":"double 810"},"maxValues":{"0":"double 1210"})",
         "float 1000"},
        // The product in double precision, 2.2 * 1.1, is not quite 2.42.
        {"doubles", 2.2, -1.0, 2.0, R"("minValues":{"0":"double -0.9"},"maxValues":{"0":"double 2.4200000000000004"})",
         "double 2"},
        {"a text", CDDCommonVariant("1100"), 0, 0, R"("minValues":{"0":"double 0"},"maxValues":{"0":"empty"})",
         "int 0"},
    };
    // Both density set values are built by the same rule, so every case runs against each of them.
    for (int32_t id : {oid::trans1_density_ref_value, oid::trans1_density_ref_2_value}) {
        for (const SetValueCase& c : cases) {
            SCOPED_TRACE(nameOf(id) + ": " + c.what);
            setValues({{"trans1_density_ref_upper_range_value", c.upper},
                 {"trans1_density_ref_lower_range_value", c.lower},
                 {"trans1_density", c.density}});
            Filled setValue = filled(id);
            // The fragment has to close the type: maxRangeNo 0, then the range, then the default
            // as the type's last attribute.
            EXPECT_TRUE(setValue.has(R"("maxRangeNo":0,)" + c.range + ",\"defaultValue\":\"" + c.defaultValue + "\"}}"))
                << setValue.json;
            // Upper band, then lower band, then density: three reads in that fixed order for every
            // case, including the text one.
            EXPECT_EQ((std::vector<std::string>{"trans1_density_ref_upper_range_value",
                                                "trans1_density_ref_lower_range_value", "trans1_density"}),
                      filled(id).readNames());
        }
    }
    // One range, the maximum before the minimum, the default last, then
    // the handling; the display format after the type's own.
    setValues({{"trans1_density_ref_upper_range_value", 1100}, {"trans1_density_ref_lower_range_value", 900},
         {"trans1_density", 1000}});
    // Cuts the trace from the type's creation up to the handling clear, so only the type's own
    // calls are compared.
    std::vector<std::string> calls = callsOf(oid::trans1_density_ref_value);
    std::vector<std::string> type(calls.begin() + position(calls, "new CDDType(0)"),
                                  calls.begin() + position(calls, "CDDVariable[trans1_density_ref_value].putHandling(0,false)"));
    // The type's own scaling factor and "%G" formats come first. Then come the range count, the
    // variable's "16.4f" format, the maximum before the minimum, and the default.
    testsupport::trace::Calls expected = {"new CDDType(0)", "CDDVariable[trans1_density_ref_value].setTypeInfo(CDDType(0))"};
    testsupport::trace::append(
        expected, testsupport::trace::onType("trans1_density_ref_value",
                                             {"putScalingFactor(1)", "putDisplayFormat(\"%G\")", "putEditFormat(\"%G\")",
                                              "putMaxRangeNo(0)", "putDisplayFormat(\"16.4f\")", "putMaxValues(0,double 1210)",
                                              "putMinValues(0,double 810)", "putDefaultValue(int 1000)"}));
    EXPECT_EQ(expected, type);
    EXPECT_EQ("[0,1]", filled(oid::trans1_density_ref_value).handling());
    // A new density gives a new default.
    host->setValue("trans1_density", 998.5);
    EXPECT_TRUE(filled(oid::trans1_density_ref_2_value).has(R"("defaultValue":"double 998.5"})"));
}

TEST_F(TransducerProcessParametersTest, TheKorvant30ValuesShowTheirItemOnlyOnTheModelVariantEight) {
    const std::pair<int32_t, const char*> menus[] = {{oid::Val_corr_vol_flow_value, "trans1_corr_vol_flow_value"},
                                                     {oid::Val_ref_density_value, "trans1_ref_density_value"}};
    // Each of these menus shows its one item only on variant 8 and is empty on 4 and 0. It reads
    // the variant exactly once.
    for (const auto& [id, item] : menus) {
        for (int measid : {8, 4, 0}) {
            setValues({{"phys_measid", measid}});
            Filled menu = filled(id);
            EXPECT_EQ(1, menu.reads);
            EXPECT_TRUE(menu.has(measid == 8 ? "\"access\":1,\"items\":[{\"item\":\"" + std::string(item) + "\"}]}"
                                             : std::string("\"access\":1,\"items\":[]}")))
                << menu.json;
        }
        // The empty item list is set before the variant is read.
        setValues({{"phys_measid", 8}});
        // The access is the menu's first call, and the empty item list is set before the item is
        // added on variant 8.
        std::vector<std::string> calls = callsOf(id);
        std::string menu = "CDDMenu[" + nameOf(id) + "].";
        EXPECT_EQ(menu + "putAccess(1)", calls.front());
        EXPECT_LT(position(calls, menu + "setMenuItems()"), position(calls, "CDDMenuItemList.Add(" + std::string(item) + ",-1,-1)"));
    }
    // These objects have fixed content and read nothing from the host. The unit lists the
    // variables to reread when the density unit changes.
    const std::pair<int32_t, std::string> fixed[] = {
        {oid::Group_display_volume_flow,
         R"("label":"Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica","access":1,)"
         R"("items":[{"item":"trans1_volume_flow_status_quality"},{"item":"trans1_volume_flow_status_limit"}]})"},
        {oid::Val_density_display,
         R"("label":"Density value  |de|Dichtewert","access":1,"items":[{"item":"trans1_density"}]})"},
        {oid::Val_temperature_display,
         R"("label":"Temperature  |de|Temperatur","access":1,"items":[{"item":"trans1_temperature_value"}]})"},
        {oid::TB_UNIT_DENSITY,
         R"("unit":"trans1_density_units","reread":["trans1_density","trans1_empty_pipe_adjust_value",)"
         R"("trans1_full_pipe_adjust_value","trans1_density_ref_value","trans1_density_ref_upper_range_value",)"
         R"("trans1_density_ref_lower_range_value"]})"},
    };
    for (const auto& [id, fragment] : fixed) {
        Filled object = filled(id);
        EXPECT_TRUE(object.has(fragment)) << object.json;
        EXPECT_EQ(0, object.reads);
    }
}

// --- Call orders -------------------------------------------------------------------

// The label, help, class, handling and type steps of one fill, in order.
std::vector<std::string> steps(const std::vector<std::string>& calls) {
    std::vector<std::string> steps;
    // Adds a step only when it differs from the last one, so the eight type calls of a fill appear
    // as one "type".
    auto note = [&](const std::string& step) {
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    };
    for (const std::string& call : calls) {
        // Getters are skipped because they change nothing and would split a step in two.
        if (call.ends_with(".getTypeInfo()") || call.ends_with(".getClass()")) continue;
        // The enumerator test must come before the type test, since "CDDType.getEnumeratorSet()"
        // also begins with "CDDType.". For the same reason the default test sits before the type
        // test.
        if (call.find("CDDEnumerator") != std::string::npos || call == "CDDType.getEnumeratorSet()") note("enumerators");
        else if (call.find(".putLabel(") != std::string::npos) note("label");
        else if (call.find(".putHelp(") != std::string::npos) note("help");
        else if (call.starts_with("CDDVariableClass.")) note("classes");
        else if (call.find(".putHandling(") != std::string::npos) note("handling");
        else if (call.find(".putConstantUnit(") != std::string::npos) note("unit");
        else if (call.starts_with("CDDType.putDefaultValue(")) note("default");
        else if (call.starts_with("new CDDType") || call.starts_with("CDDType.") || call.find(".setTypeInfo(") != std::string::npos)
            note("type");
        else if (call.find("Actions()") != std::string::npos) note("actions");
    }
    return steps;
}

TEST_F(TransducerProcessParametersTest, EachVariablePutsItsAttributesInItsOwnOrder) {
    using Steps = std::vector<std::string>;
    // The gas and service-pressure items put their classes first and their handling before the
    // type. The others follow label, help, classes, type and so on, each skipping the steps it
    // lacks.
    const std::pair<int32_t, Steps> expected[] = {
        // The gas items and the service pressure pair: the classes before
        // the label, the handling before the type.
        {oid::trans1_gas_mode, {"classes", "label", "handling", "type", "enumerators"}},
        {oid::trans1_gas_type, {"classes", "label", "handling", "type", "enumerators"}},
        {oid::trans1_sonic_velocity, {"classes", "label", "handling", "unit", "type"}},
        {oid::trans1_temp_coeff_sonic_velocity, {"classes", "label", "handling", "unit", "type"}},
        {oid::trans1_service_pressure_mode, {"classes", "label", "handling", "type", "enumerators"}},
        {oid::trans1_service_pressure, {"classes", "label", "handling", "type"}},
        // The others: label, help, classes, type, default, enumerators,
        // unit, handling, actions.
        {oid::trans1_pressure_mode, {"label", "help", "classes", "type", "enumerators", "handling"}},
        {oid::trans1_pressure, {"label", "help", "classes", "type", "default", "handling"}},
        {oid::trans1_pressure_unit, {"label", "help", "classes", "type", "default", "enumerators", "handling"}},
        {oid::trans1_positive_zero_return, {"label", "help", "classes", "type", "default", "enumerators", "handling"}},
        {oid::trans1_assign_low_flow_cutoff,
         {"label", "help", "classes", "type", "default", "enumerators", "handling", "actions"}},
        {oid::trans1_ecc_cleaning_cycle, {"label", "help", "classes", "type", "default", "unit", "handling"}},
        {oid::trans1_k_factor, {"label", "help", "classes", "type", "handling", "actions"}},
        {oid::trans1_density, {"label", "help", "classes", "type", "default", "handling", "actions"}},
        {oid::trans1_service_testpoint_assign,
         {"label", "help", "classes", "type", "default", "enumerators", "handling", "actions"}},
        {oid::trans1_service_testpoint_2_assign,
         {"label", "help", "classes", "type", "default", "enumerators", "handling", "actions"}},
        {oid::never_used, {"label", "classes", "type", "handling"}},
        {oid::trans1_density_ref_upper_range_value, {"label", "classes", "type"}},
        {oid::phys_sw_rev_amp_As_Integer, {"label", "classes", "type", "default"}},
        {oid::trans1_dens_coef_C0_ori, {"label", "help", "classes", "type", "unit", "handling"}},
        {oid::std_DevMat_V6H4, {"label", "classes", "type", "default", "enumerators", "handling"}},
        {oid::mass5_text_unit_mass, {"label", "classes", "type", "default", "handling"}},
    };
    // The whole sequence of steps must match, so any step moved, added or dropped fails the
    // variable.
    for (const auto& [id, order] : expected) EXPECT_EQ(order, steps(callsOf(id))) << nameOf(id);

    // Formats: the type's own, then the variable's, each list in order.
    const std::pair<int32_t, std::string> formats[] = {
        {oid::trans1_pressure_shock_surpres, R"("displayFormats":["%G","5.2f"],"editFormats":["%G","5.2f"],)"},
        {oid::trans1_on_value_low_flow_cutoff, R"("displayFormats":["%G",".5f"],"editFormats":["%G"],)"},
        {oid::trans1_measuring_periode, R"("displayFormats":["%G"],"editFormats":["%G"],)"},
        {oid::trans1_sonic_velocity, R"("displayFormats":["%G","7.6f"],"editFormats":["%G","7.6f"],)"},
        {oid::trans1_mass_flow_value, R"("displayFormats":["%G","16.4f"],"editFormats":["%G"],"maxRangeNo":-1,)"},
        {oid::trans1_device_id, R"("displayFormats":["%u","04X"],"editFormats":["%u"],"maxRangeNo":-1,)"},
        {oid::trans1_service_pressure, R"("displayFormats":["%G","5.4f"],"editFormats":["%G","5.4f"],"maxRangeNo":0,)"},
        {oid::trans1_supervision_mode,
         R"("type":{"code":3,"size":1,"scalingFactor":1,"displayFormats":["%u"],"editFormats":["%u"],"maxRangeNo":-1}})"},
    };
    for (const auto& [id, fragment] : formats) EXPECT_TRUE(filled(id).has(fragment)) << filled(id).json;
    // Trailing calls of the service pressure fill: its type calls end the fill, with the minimum 0
    // before the maximum 1e+21.
    std::vector<std::string> calls = callsOf(oid::trans1_service_pressure);
    testsupport::trace::Calls type = testsupport::trace::onType(
        "trans1_service_pressure", {"putScalingFactor(1)", "putDisplayFormat(\"%G\")", "putEditFormat(\"%G\")",
                                    "putMaxRangeNo(0)", "putDisplayFormat(\"5.4f\")", "putEditFormat(\"5.4f\")",
                                    "putMinValues(0,double 0)", "putMaxValues(0,double 1e+21)"});
    // Putting attributesAvailable(true) is the very last call of the fill.
    type.push_back("CDDVariable[trans1_service_pressure].putAttributesAvailable(true)");
    // Compares only the tail of the trace, as long as the expected list.
    EXPECT_EQ(type, std::vector<std::string>(calls.end() - type.size(), calls.end()));

    // A constant unit is set like a label; an empty one is set twice.
    for (const auto& [id, unit] : std::vector<std::pair<int32_t, std::string>>{
             {oid::trans1_sonic_velocity, ""}, {oid::trans1_dens_coef_C0_ori, ""}, {oid::trans1_exp_coeff_lin, "e-3"},
             {oid::trans1_ecc_cleaning_cycle, "min  |de|Min.  |fr|min  |it|Minuti  |es|Min"}}) {
        std::vector<std::string> units;
        for (const std::string& call : callsOf(id))
            if (call.find(".putConstantUnit(") != std::string::npos) units.push_back(call.substr(call.find('(')));
        EXPECT_EQ((std::vector<std::string>{"(\"\")", "(\"" + unit + "\")"}), units) << nameOf(id);
    }
    // The help of the Ori coefficients is the empty text, set twice; the
    // dummy variables have only the empty label and no help.
    calls = callsOf(oid::trans1_dens_coef_C5_ori);
    // The Ori coefficient's help is put as the empty text exactly twice.
    EXPECT_EQ(2, std::count(calls.begin(), calls.end(), "CDDVariable[trans1_dens_coef_C5_ori].putHelp(\"\")"));
    // The three dummy variables must produce these attributes whole: empty label, class 12,
    // read-write, and a code 0 type with no range and no default.
    for (int32_t id : {oid::never_used, oid::used_for_density_1, oid::used_for_density_2}) {
        EXPECT_EQ(R"("attributesAvailable":true,"label":"","classes":[12],"handling":[0,1],"type":{"code":0,)"
                  R"("scalingFactor":1,"displayFormats":["%G"],"editFormats":["%G"],"maxRangeNo":-1}})",
                  attributes(id));
    }
}

// --- Defaults, limits and enumerations ---------------------------------------------

// The kind a constant was written in is part of the attribute.
TEST_F(TransducerProcessParametersTest, DefaultsAndLimitsKeepTheKindTheyWereWrittenIn) {
    // Each fragment fixes both the value and the kind it is written in. A range of int 0 to int
    // 100 differs from doubles with the same numbers, and the zero point pairs int limits with a
    // double default.
    const std::pair<int32_t, std::string> expected[] = {
        {oid::trans1_off_value_low_flow_cutoff, R"("maxRangeNo":-1,"defaultValue":"int 50"},"constantUnit":"%"})"},
        {oid::trans1_alarm_delay,
         R"("maxRangeNo":0,"minValues":{"0":"int 0"},"maxValues":{"0":"int 100"},"defaultValue":"int 0"},)"},
        {oid::trans1_zero_point_tv,
         R"("minValues":{"0":"int -1000"},"maxValues":{"0":"int 1000"},"defaultValue":"double 0"},)"},
        {oid::trans1_value_simulation_measurand,
         R"("minValues":{"0":"int -99999"},"maxValues":{"0":"int 99999"},"defaultValue":"double 0"})"},
        {oid::trans1_ecc_duration,
         R"("minValues":{"0":"double 0.01"},"maxValues":{"0":"double 30"},"defaultValue":"double 2"},)"},
        {oid::trans1_epd_response_time,
         R"("minValues":{"0":"double 1"},"maxValues":{"0":"double 60"},"defaultValue":"double 1"},)"},
        {oid::trans1_density_damping, R"("maxRangeNo":-1,"defaultValue":"int 0"},"constantUnit":"s"})"},
        {oid::trans1_density, R"("defaultValue":"double 1"},)"},
        {oid::trans1_actual_baudrate, R"({"value":9,"description":"31.25Kbaud","help":""}],"defaultValue":"int 9"}})"},
        {oid::trans1_unit_ref_density,
         R"("type":{"code":4,"size":2,"maxEnumIndex":0,"enumerators":[{"value":34404,"description":"g/Scc",)"},
        {oid::trans1_unit_ref_density, R"({"value":34406,"description":"kg/Nm³","help":""})"},
        {oid::trans1_unit_ref_density, R"("defaultValue":"int 34405"}})"},
        {oid::trans1_check_configuration, R"("type":{"code":4,"size":2,"maxEnumIndex":0,)"},
        {oid::trans1_gas_mode, R"("type":{"code":4,"size":1,"maxEnumIndex":3,)"},
        {oid::trans1_gas_type, R"({"value":8,"description":"Others|de|Andere","help":""}]}})"},
        {oid::trans1_sonic_velocity, R"("minValues":{"0":"double -1e+21"},"maxValues":{"0":"double 1e+21"}},)"},
        {oid::trans1_pressure, R"("maxValues":{"0":"double 1e+21"},"defaultValue":"double 0"}})"},
        {oid::trans1_pressure_unit,
         R"("type":{"code":4,"size":2,"maxEnumIndex":0,"enumerators":[{"value":34560,"description":"BAR A","help":""},)"
         R"({"value":1142,"description":"PSI A","help":""},{"value":34561,"description":"BAR G","help":""},)"
         R"({"value":1143,"description":"PSI G","help":""}],"defaultValue":"int 34560"}})"},
        {oid::trans1_pressure_mode, R"("maxEnumIndex":1,"enumerators":[{"value":0,)"},
        {oid::trans1_ref_temperature, R"("defaultValue":"double 20"}})"},
        {oid::phys_sw_rev_amp_As_Integer, R"("defaultValue":"int 10201"}})"},
        {oid::trans1_calc_mass_flow, R"("classes":[9,14],"handling":[0,1],)"},
        {oid::trans1_temperature_value, R"("classes":[9,14],"handling":[1],)"},
    };
    // Each fragment must appear in the attributes of its variable; the same variable may be
    // checked against several fragments.
    for (const auto& [id, fragment] : expected) EXPECT_TRUE(filled(id).has(fragment)) << filled(id).json;
    // No default at all on these.
    for (int32_t id : {oid::trans1_gas_mode, oid::trans1_gas_type, oid::trans1_sonic_velocity,
                       oid::trans1_temp_coeff_sonic_velocity, oid::trans1_k_factor, oid::never_used,
                       oid::trans1_out_value, oid::trans1_out_value_status_limit, oid::trans1_carr_tube_temp,
                       oid::trans1_supervision_mode, oid::trans1_osc_amplitude, oid::trans1_amp_gain,
                       oid::trans1_density_ref_upper_range_value, oid::trans1_exp_coeff_lin,
                       oid::trans1_pressure_mode, oid::trans1_service_pressure_mode, oid::trans1_service_pressure,
                       oid::trans1_flow_coef_temp_KM, oid::trans1_fix_ref_density})
        EXPECT_FALSE(filled(id).has("defaultValue")) << nameOf(id);
}

TEST_F(TransducerProcessParametersTest, EnumeratorsComeInTheDescriptionsOrder) {
    // Values are listed in the order the description gives them, so the positive zero return
    // offers 1 before 0 and the pressure unit keeps its four codes unsorted.
    const std::pair<int32_t, std::vector<int32_t>> expected[] = {
        {oid::trans1_positive_zero_return, {1, 0}},
        {oid::trans1_assign_low_flow_cutoff, {0, 1, 2, 3}},
        {oid::trans1_empty_pipe_detection, {0, 1}},
        {oid::trans1_epd_adjustment, {0, 1, 2, 3, 4}},
        {oid::trans1_ecc, {1, 0}},
        {oid::trans1_ecc_polarity, {0, 1}},
        {oid::trans1_actual_baudrate, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {oid::trans1_unit_mass, {0, 1, 2, 3, 4, 5}},
        {oid::trans1_corr_vol_calc_mode, {1, 0}},
        {oid::local_trans1_zero_point_adjust, {1, 0}},
        {oid::local_trans1_service_testpoint_2_assign, {0}},
        {oid::trans1_restore_origin, {1, 0}},
        {oid::trans1_pressure_unit, {34560, 1142, 34561, 1143}},
    };
    for (const auto& [id, values] : expected) EXPECT_EQ(values, filled(id).values()) << nameOf(id);
    // The help text keeps its leading space exactly as given.
    EXPECT_TRUE(filled(oid::trans1_unit_mass).has(R"({"value":3,"description":"oz US","help":" enum_ounces_US_help"})"));
    // The defaults of the positive zero return and of the cleaning.
    EXPECT_TRUE(filled(oid::trans1_positive_zero_return).has(R"("defaultValue":"int 0")"));
    // The cleaning defaults to 1, while the positive zero return defaults to 0.
    EXPECT_TRUE(filled(oid::trans1_ecc).has(R"("defaultValue":"int 1")"));
    // The low-flow cutoff assignment's default is followed directly by its PostEdit action.
    EXPECT_TRUE(filled(oid::trans1_assign_low_flow_cutoff).has(R"("defaultValue":"int 1"},"actions":{"PostEdit":["Meth_CR_1942"]})"));
    // The display value's status byte is the block's status byte.
    EXPECT_EQ(attributes(oid::trans1_volume_flow_status_quality), attributes(oid::trans1_out_value_status_quality));
    EXPECT_EQ(attributes(oid::trans1_volume_flow_status_limit), attributes(oid::trans1_out_value_status_limit));
    // The quality status offers 25 enumerators.
    EXPECT_EQ(25u, filled(oid::trans1_out_value_status_quality).values().size());
}

// The triggers and their local copies: the local copies carry no action;
// the device triggers read back after a write, the second measurement
// copies before.
TEST_F(TransducerProcessParametersTest, TriggersNameTheirActions) {
    // Device triggers read back after writing, the second test point syncs before writing, and the
    // k-factors and cutoffs sync after editing.
    const std::pair<int32_t, std::string> actions[] = {
        {oid::trans1_service_testpoint_assign, R"("actions":{"PostWrite":["method_read_trans1_service_testpoint_assign"]})"},
        {oid::trans1_density_adjust_assign, R"("actions":{"PostWrite":["method_read_trans1_density_adjust_assign"]})"},
        {oid::trans1_restore_origin, R"("actions":{"PostWrite":["method_read_trans1_restore_origin"]})"},
        {oid::trans1_service_testpoint_2_assign,
         R"("actions":{"PreWrite":["method_integer_sync__trans1_service_testpoint_2_assign_WITH_)"
         R"(local_trans1_service_testpoint_2_assign"]})"},
        {oid::trans1_k_factor, R"("actions":{"PostEdit":["method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor"]})"},
        {oid::trans1_on_value_low_flow_cutoff_mass,
         R"("actions":{"PostEdit":["method_float_sync__trans1_low_flow_cutoff_WITH_trans1_on_value_low_flow_cutoff"]})"},
        {oid::trans1_k_factor_positive,
         R"("actions":{"PostEdit":["method_float_sync__trans1_calibration_factor_WITH_trans1_k_factor_positive"]})"},
    };
    for (const auto& [id, fragment] : actions) EXPECT_TRUE(filled(id).has(fragment)) << filled(id).json;
    // The local copies and the negative k-factor carry no actions.
    for (int32_t id : {oid::local_trans1_zero_point_adjust, oid::local_trans1_service_testpoint_assign,
                       oid::local_trans1_density_adjust_assign, oid::local_trans1_restore_origin,
                       oid::trans1_k_factor_negative})
        EXPECT_FALSE(filled(id).has("actions")) << nameOf(id);
    // The two on-values are twins but for their names.
    EXPECT_EQ(attributes(oid::trans1_on_value_low_flow_cutoff), attributes(oid::trans1_on_value_low_flow_cutoff_mass));
    // The local copy of the second test point is read only, while the local restore copy is
    // writable.
    EXPECT_EQ("[1]", filled(oid::local_trans1_service_testpoint_2_assign).handling());
    EXPECT_EQ("[0,1]", filled(oid::local_trans1_restore_origin).handling());
}

// --- The operating-matrix placeholders and the arbitrary units -------------------

TEST_F(TransducerProcessParametersTest, PlaceholdersAreLocalReadOnlyEnumerationsThatReadNothing) {
    // The three shared texts that the placeholders' first enumerators may carry.
    const std::string display = "see Menu View: Display  |de|s. Menü Ansicht: Meßwertanzeige"_t;
    const std::string accessCode =
        "see Menu Device: Access code  |de|s. Menü Gerät: Code Eingabe  |fr|voir Menu Appareil: Entrée code  "
        "|it|vedere Menu Dispositivo: Codice accesso"_t;
    const std::string reset = "see Menu Device: System reset  |de|s. Menü Gerät: System Reset  "
                              "|fr|voir Menu Appareil: Remise à zéro système  |it|vedere Menu Dispositivo: Reset sistema"_t;
    // Counts the placeholders by the description of their first enumerator.
    std::map<std::string, int> pointers;
    std::map<int32_t, std::string> before;
    // Every placeholder from 566 to 648 reads nothing, is read only and is an enumeration with
    // default int 0 that ends its attributes.
    for (int32_t id = 566; id <= 648; ++id) {
        SCOPED_TRACE(nameOf(id));
        Filled placeholder = filled(id);
        EXPECT_EQ(0, placeholder.reads);
        EXPECT_EQ("[1]", placeholder.handling());
        EXPECT_TRUE(placeholder.has(R"("classes":[12],"handling":[1],"type":{"code":4,"size":1,"maxEnumIndex":0)"));
        EXPECT_TRUE(placeholder.json.ends_with(R"("defaultValue":"int 0"}})")) << placeholder.json;
        std::vector<int32_t> values = placeholder.values();
        const auto& enumerators = placeholder.variable().getTypeInfo()->getEnumeratorSet()->items();
        // Only 566 to 580 offer a single enumerator, 0. These are the 15 placeholders whose
        // descriptions are counted below (12 + 2 + 1).
        EXPECT_EQ(id <= 580 ? std::vector<int32_t>{0} : std::vector<int32_t>{}, values);
        if (!enumerators.empty()) {
            ++pointers[enumerators[0].getDescription().bytes()];
            EXPECT_EQ("", enumerators[0].getHelp().bytes());
        }
        // A placeholder has help unless it lies from 574 to 579 or above 642.
        bool help = !(id >= 574 && id <= 579) && id <= 642;
        // Only the text before the classes is searched, so an enumerator's help does not count as
        // the variable's.
        std::string texts = placeholder.json.substr(0, placeholder.json.find("\"classes\""));
        EXPECT_EQ(help, texts.find("\"help\":") != std::string::npos) << placeholder.json;
        // Keeps each JSON to compare after the host's values change.
        before[id] = placeholder.json;
    }
    EXPECT_EQ((std::map<std::string, int>{{display, 12}, {accessCode, 2}, {reset, 1}}), pointers);
    // Whatever the host holds, nothing changes and nothing is read.
    setValues({{"phys_measid", 8}, {"phys_ident_number", 1}, {"trans1_status_access", 2}});
    // Every placeholder must come out byte for byte the same as before the change.
    for (const auto& [id, json] : before) EXPECT_EQ(json, filled(id).json) << nameOf(id);

    // One placeholder's calls, whole.
    using namespace testsupport::trace;
    // The complete call list for one placeholder: label and help each put twice, the empty text
    // first; then classes, type, enumerator, handling cleared and set read only, and finally
    // attributesAvailable.
    const std::string v = "CDDVariable[std_DevMat_V8H5].";
    Calls expected = {v + "putLabel(\"\")",
                      v + "putLabel(\"System reset  |de|System Reset  |fr|Remise à zéro système  |it|Reset sistema\")"_t,
                      v + "putHelp(\"\")", v + "putHelp(\"System reset\")"};
    append(expected, variableClasses("std_DevMat_V8H5", {12}));
    append(expected, {"new CDDType(4)", v + "setTypeInfo(CDDType(4))"});
    append(expected, onType("std_DevMat_V8H5", {"putSize(1)", "putMaxEnumIndex(0)", "putDefaultValue(int 0)"}));
    append(expected, enumerator("std_DevMat_V8H5", 0, reset));
    append(expected, {v + "putHandling(0,false)", v + "putHandling(1,false)", v + "putHandling(1,true)",
                      v + "putAttributesAvailable(true)"});
    // Compares the whole trace, so any extra or reordered call fails.
    EXPECT_EQ(expected, callsOf(oid::std_DevMat_V8H5));
}

TEST_F(TransducerProcessParametersTest, PlaceholderLabelsAreKeptByteForByte) {
    // Reads the label from a fresh fill.
    auto label = [&](int32_t id) { return textOf(filled(id).json, "label"); };
    const std::pair<int32_t, std::string> labels[] = {
        {oid::std_DevMat_V5H1_VH_K10_30, "V5H1    Ref.value density  |de|V5H1   Sollwert Dichte"},
        {oid::std_DevMat_V5H2_VH_K10_30, "V5H2    Analyzing.Meas.point  |de|V5H1   Messst.ausmessen"},
        {oid::std_Sensor_V4H4_VH_K10_30, "V4H4   Cal.Temp. KD1"},
        {oid::std_Sensor_V6H3_VH_K10_30, "V6H3   min temp meas.tube  |de|V6H3   Min.Temp Traeger"},
        {oid::std_DevMat_V0H2_VH, "Density value  |de|Dichtewert"},
        {oid::std_DevMat_V3H3_VH_K10_30, "Pressure shock surpres  |de|Druckst.Unterdr."},
        {oid::std_DevMat_V3H5_VH_K10_30, "EPD low value  |de|MSÜ Wert tief"},
        {oid::std_DevMat_V3H6_VH_K10_30, "EPD high value  |de|MSÜ Wert hoch"},
        {oid::std_DevMat_EinhCorrVolumen, "Unit cor.volume  |de|Einht.Normvolumen"},
        {oid::std_DevMat_V0H0, "Volume flow  |de|Volumenfluss  |fr|Débit volumétrique  |it|Portata volumetrica"},
        {oid::density4_factor_unit_density, "fctor. arb. density  |de|Faktor Dichteeht"},
        {oid::trans1_service_pressure_mode, "Pressure mode|de|Pressure mode"},
        {oid::trans1_pressure, "label_trans1_pressure"},
    };
    // Labels must match byte for byte, including the uneven spacing and the repeated language
    // texts.
    for (const auto& [id, text] : labels) EXPECT_EQ(text, label(id)) << nameOf(id);
    // A label with a position code begins with it in every language; the
    // names with `_VH` whose label has none are these four.
    const std::set<int32_t> withoutCode = {oid::std_DevMat_V0H2_VH, oid::std_DevMat_V3H3_VH_K10_30,
                                           oid::std_DevMat_V3H5_VH_K10_30, oid::std_DevMat_V3H6_VH_K10_30};
    // Counts the labels checked for a position code.
    int coded = 0;
    // Walks 566 to 642. A name without "_VH", or one of the four listed, must not have a label
    // that looks coded: a 'V' first, with three spaces from index 4.
    for (int32_t id = 566; id <= 642; ++id) {
        std::string name = nameOf(id), text = label(id);
        if (name.find("_VH") == std::string::npos || withoutCode.count(id)) {
            EXPECT_FALSE(text.size() > 7 && text[0] == 'V' && text.substr(4, 3) == "   ") << name;
            continue;
        }
        ++coded;
        // The code is the four characters after the underscore of "_V";
        // "std_DevMat_V5H1_VH_K10_30", for example, gives "V5H1".
        size_t v = name.find("_V") + 1;
        std::string code = name.substr(v, 4);
        EXPECT_TRUE(text.starts_with(code + "   ")) << name << ": " << text;
        // Each language section begins with a four-character marker such as "|de|", so its text
        // starts four past the bar. Searching again from there skips the marker's closing bar.
        for (size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 4)) {
            size_t start = at + 4;
            std::string section = text.substr(start, 4);
            // Only the German section of 603 names another column.
            EXPECT_EQ(id == oid::std_DevMat_V5H2_VH_K10_30 ? "V5H1" : code, section) << name;
        }
    }
    // The band holds 66 names with "_VH", and 4 of them have no code, leaving 62.
    EXPECT_EQ(66 - 4, coded);
    // The placeholders whose help is shared with their parameter.
    auto help = [&](int32_t id) { return textOf(filled(id).json, "help"); };
    // These placeholders share their help or label with the parameter they stand for.
    EXPECT_EQ(help(oid::trans1_calc_mass_flow), help(oid::std_DevMat_V0H1));
    EXPECT_EQ(label(oid::trans1_calc_mass_flow), label(oid::std_DevMat_V0H1_VH));
    EXPECT_EQ(help(oid::trans1_restore_origin), help(oid::std_DevMat_V5H4_VH_K10_30));
    EXPECT_EQ(help(oid::std_DevMat_V0H0), help(oid::std_DevMat_V0H0_VH));
    EXPECT_TRUE(help(oid::std_DevMat_V1H5_VH_K10_30).ends_with("|es|Unidad física que acompaña al valor digital de las "
                                                                "temperaturas "));
    // The fixed reference density's help is a bare key text.
    EXPECT_EQ("trans_fix_ref_density_help", help(oid::trans1_fix_ref_density));
}

// --- Every enumeration, and a failing host ---------------------------------------

// The largest enumerator value that an enumeration announces: most give 0,
// a few their largest value. Every enumerated variable of these parameters
// and placeholders is filled and compared, so a stray index shows wherever
// it lies.
TEST_F(TransducerProcessParametersTest, EveryEnumerationAnnouncesItsMaxEnumIndex) {
    // Enumerations that announce a maximum index other than 0, with the value each must give.
    const std::map<int32_t, int> notZero = {
        {oid::trans1_positive_zero_return, 1}, {oid::trans1_gas_mode, 3},
        {oid::trans1_gas_type, 8},             {oid::trans1_out_value_status_limit, 3},
        {oid::trans1_pressure_mode, 1},        {oid::trans1_service_pressure_mode, 1},
    };
    int enumerations = 0;
    for (int32_t id = 296; id <= 662; ++id) {
        // The ids 401 to 565 are skipped by jumping straight to 566.
        if (id == 401) id = 566;  // the commands lie between
        Filled variable = filled(id);
        // Only type code 4 counts as an enumeration.
        if (!variable.has(R"("type":{"code":4,)")) continue;
        ++enumerations;
        auto at = variable.json.find("\"maxEnumIndex\":");
        ASSERT_NE(std::string::npos, at) << nameOf(id);
        // 15 is the length of "\"maxEnumIndex\":", so stoi parses the number that follows and
        // stops at the comma.
        int announced = std::stoi(variable.json.substr(at + 15));
        auto exception = notZero.find(id);
        EXPECT_EQ(exception == notZero.end() ? 0 : exception->second, announced) << nameOf(id);
    }
    // 16 parameters of flow, gas, output and units, the calculation mode,
    // the 9 triggers and local copies, 77 placeholders, the 6 arbitrary-unit
    // variables and 3 pressure settings.
    EXPECT_EQ(16 + 1 + 9 + 77 + 6 + 3, enumerations);
}

// A host that throws at any of a conditional builder's reads, or answers one
// with no value: the host's exception passes through, a missing value leaves
// the object unfinished, and neither leaves a value behind.
TEST_F(TransducerProcessParametersTest, AHostThatFailsAtAnyReadLeavesNothingBehind) {
    // Each conditional builder, paired with the number of host reads it makes. Every one of those
    // reads is made to fail in turn.
    const std::pair<int32_t, int> builders[] = {
        {oid::trans1_empty_pipe_adjust_value, 1}, {oid::trans1_zero_point_tv, 3},
        {oid::trans1_simulation_measurand, 3},    {oid::trans1_value_simulation_measurand, 1},
        {oid::trans1_k_factor, 1},                {oid::trans1_density_ref_value, 3},
        {oid::trans1_density_ref_2_value, 3},     {oid::trans1_dens_coef_C3, 1},
        {oid::trans1_fix_ref_density, 1},         {oid::Val_ref_density_value, 1},
    };
    for (const auto& [id, reads] : builders) {
        SCOPED_TRACE(nameOf(id));
        // Throws at the k-th read for each k, so a failure at the first, middle and last read is
        // each seen separately.
        for (int k = 1; k <= reads; ++k) {
            SCOPED_TRACE(k);
            // The guard covers one attempt, so each failed fill is checked on its own.
            LeakGuard guard;
            host->throwOn("getVariableValue", k);
            EXPECT_THROW(fill(id), standin::HostError);
            // Faults are cleared before the next attempt so they do not carry over.
            host->clearFaults();
        }
        LeakGuard guard;
        host->noAnswerFrom("getVariableValue");
        // With no answer, the fill still returns an object, but attributesAvailable stays unset.
        std::unique_ptr<CDDObject> object = fill(id);
        host->clearFaults();
        EXPECT_FALSE(object->attributesAvailable().has_value());
    }
    // Once the faults are cleared, the same builder completes and sets attributesAvailable to
    // true.
    EXPECT_EQ(std::optional<bool>(true), fill(oid::trans1_zero_point_tv)->attributesAvailable());
    // The private-code method takes its validity from the rule, which reads
    // the access status: unanswered, the method is built as not valid.
    host->setValue("trans1_status_access", 2);
    for (int k = 1; k <= 2; ++k) {
        LeakGuard guard;
        host->throwOn("getVariableValue", k);
        EXPECT_THROW(fill(oid::enter_private_code), standin::HostError);
        host->clearFaults();
    }
    LeakGuard guard;
    host->noAnswerFrom("getVariableValue");
    Filled method = filled(oid::enter_private_code);
    host->clearFaults();
    // An unanswered read builds the method as not valid instead of failing.
    EXPECT_TRUE(method.has(R"("validity":false)")) << method.json;
}

}  // namespace
