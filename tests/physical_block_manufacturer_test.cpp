// The physical block's manufacturer-specific parameters: the special
// parameters and service values, the system conditions with the error
// catalogue, the module identification, the local display settings and the
// placeholders with their 101 commands;
// the builders that follow the host's values with the reads they cost; and
// the whole physical block filled under every model variant.
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/physical_block_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace {

using physicaltest::englishOf;
using physicaltest::numbersOf;
using physicaltest::tagsOf;
using physicaltest::textOf;
using physicaltest::textsOf;
using testsupport::LeakGuard;

// The subsystem's identifiers.
std::vector<int32_t> manufacturerObjects() { return testsupport::objectsIn({{2213, 2224}, {2226, 2379}, {2839, 2839}}); }

// Adds only a filter over recorded calls to the shared fixture; the fills, the read counts and the
// JSON all come from PhysicalBlockFixture.
class PhysicalBlockManufacturerTest : public physicaltest::PhysicalBlockFixture {
protected:
    // The calls of one fill on the variable itself, by operation: "putHandling(0,true)", ...
    std::vector<std::string> variableCalls(int32_t id, const std::string& operation) {
        // Keeps the calls of one fill whose text begins with the variable's own prefix and the
        // operation, in recorded order and with repeats kept, so a test can count a call made
        // twice.
        std::vector<std::string> calls;
        for (const std::string& call : callsStartingWith(id, "CDDVariable[" + nameOf(id) + "]." + operation))
            calls.push_back(call.substr(call.find("].") + 2));
        return calls;
    }
};

// --- Both catalogue, whole -------------------------------------------------------------------

TEST_F(PhysicalBlockManufacturerTest, FillsEveryObjectReadingOnlyWhatItsConditionsNeed) {
    // Only these four objects may read a host value, once each; every other object of the
    // subsystem must fill without a single read.
    testsupport::WholeFill expected;
    expected.reads = {{oid::phys_language, 1},
                      {oid::phys_hmi_assign_line, 1},
                      {oid::phys_hmi_mult_assign_line, 1},
                      {oid::trans1_simu_fail_safemode, 1}};
    // Each object must finish with its attributes available, and its JSON inside the whole run
    // must equal that of a separate fill of the same identifier.
    expected.eachObject = [&](int32_t id, const testsupport::Filled& object) {
        EXPECT_NE(std::string::npos, object.json.find("\"attributesAvailable\":true"));
        EXPECT_EQ(object.json, jsonOf(id));
    };
    // The counts add up to the identifier ranges: 12 (2213 to 2224) plus 154 (2226 to 2379) plus 1
    // (2839) gives 167, which is 65 variables, 101 commands and 1 menu.
    EXPECT_EQ((std::map<enumDDObjectKind, int>{{ddKindVariable, 65}, {ddKindCommand, 101}, {ddKindMenu, 1}}),
              fillWhole(manufacturerObjects(), expected));
}

// Every object of both catalogue, and every method, under each model variant,
// ident-number selection and access status the builders look at.
TEST_F(PhysicalBlockManufacturerTest, FillsTheWholeBlockUnderEveryVariantAndRunsEveryMethodWithoutALeak) {
    // 663 to 757 adds 95 identifiers to the 167, so each pass fills 262 objects.
    std::vector<int32_t> ids = manufacturerObjects();
    for (int32_t id = 663; id <= 757; ++id) ids.push_back(id);
    // Every executed method must end with this scripted result, so the check after execute sees 7
    // whatever path the method took.
    host->script().endResult = 7;
    int filled = 0, runs = 0;
    // The host's own copies of the values it answers are set before the guard counts.
    for (const char* variable : {"phys_measid", "phys_ident_number", "trans1_status_access"})
        host->setValue(variable, 0);
    // One guard spans all twelve combinations, so a leak in any fill or method run under any
    // variant shows up.
    LeakGuard guard;
    // 3 model variants times 2 ident numbers times 2 access states gives the 12 passes counted
    // below.
    for (int measid : {0, 4, 8})
        for (int identNumber : {0, 1})
            for (int access : {0, 2}) {
                host->setValue("phys_measid", measid);
                host->setValue("phys_ident_number", identNumber);
                host->setValue("trans1_status_access", access);
                for (int32_t id : ids) {
                    ++filled;
                    EXPECT_EQ(std::optional<bool>(true), fill(id)->attributesAvailable()) << nameOf(id);
                    // Only methods are executed; variables, commands and menus are just filled.
                    if (module->definition(id).getKind() != ddKindMethod) continue;
                    // The failing call list is set again before each run, so every method meets
                    // the same scripted failure and must still return the end result.
                    host->script().failingCalls = {1};
                    // The second argument is true when access is 2 and false when it is 0, so each
                    // method runs both ways within the loop.
                    EXPECT_EQ(7, execute(id, access != 0));
                    ++runs;
                }
            }
    // 12 passes times 262 objects is 3144 fills.
    EXPECT_EQ(12 * (167 + 95), filled);
    // Five methods are among the 262 identifiers, each run once per pass: 12 times 5 gives 60.
    EXPECT_EQ(12 * 5, runs);
    // Every script runtime that a method run created must have been deleted again.
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
    // No fill or run may leave a message in the host's log.
    EXPECT_TRUE(host->log().messages().empty());
}

// --- The builders that follow the host ----------------------------------------------------

struct ChoiceCase {
    // The object whose enumerators depend on the host.
    int32_t id;
    // The host variable that is set before the fill.
    std::string variable;
    // The value given to that variable.
    int value;
    // The enumerator values expected, in order; empty means the builder adds none.
    std::vector<int64_t> values;
};

TEST_F(PhysicalBlockManufacturerTest, LanguagesAndMainLinesFollowTheModelVariantAndIdentNumber) {
    // The twelve language codes 0 to 11, which measid 8 offers in full.
    std::vector<int64_t> allLanguages(12);
    std::iota(allLanguages.begin(), allLanguages.end(), 0);
    const std::vector<int64_t> listA13 = {0, 1, 2, 3, 4, 5, 6, 15, 16, 17, 18, 25, 26};
    const std::vector<int64_t> listB20 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 32, 33, 34, 35, 36, 37, 42, 43, 44, 45};
    // Values that no branch names fall through to a default list: measid 0 and 5 both give the
    // five languages, measid 0 and 9 give no main-line values, and ident number -1 gives the same
    // list as 1.
    const ChoiceCase cases[] = {
        {oid::phys_language, "phys_measid", 4, {0, 1, 2, 3, 4, 11}},
        {oid::phys_language, "phys_measid", 8, allLanguages},
        {oid::phys_language, "phys_measid", 0, {0, 1, 2, 3, 4}},
        {oid::phys_language, "phys_measid", 5, {0, 1, 2, 3, 4}},
        {oid::phys_hmi_assign_line, "phys_measid", 4, listA13},
        {oid::phys_hmi_assign_line, "phys_measid", 8, listB20},
        {oid::phys_hmi_assign_line, "phys_measid", 0, {}},
        {oid::phys_hmi_assign_line, "phys_measid", 9, {}},
        {oid::phys_hmi_mult_assign_line, "phys_ident_number", 0, {0, 1, 2, 3, 4, 22, 23, 33}},
        {oid::phys_hmi_mult_assign_line, "phys_ident_number", 1, listB20},
        {oid::phys_hmi_mult_assign_line, "phys_ident_number", -1, listB20},
    };
    // The three builders share one type prefix; the enumerators follow maxEnumIndex 0 in the JSON.
    const std::map<int32_t, std::string> fixed = {
        {oid::phys_language, R"("type":{"code":4,"size":1,"maxEnumIndex":0)"},
        {oid::phys_hmi_assign_line, R"("type":{"code":4,"size":1,"maxEnumIndex":0)"},
        {oid::phys_hmi_mult_assign_line, R"("type":{"code":4,"size":1,"maxEnumIndex":0)"},
    };
    // The defaults stay fixed whatever list the host selects.
    const std::map<int32_t, std::string> defaults = {
        {oid::phys_language, "int 0"}, {oid::phys_hmi_assign_line, "int 1"}, {oid::phys_hmi_mult_assign_line, "int 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.id) + " with " + c.variable + " " + std::to_string(c.value));
        // Host values persist across cases, so each case sets its own variable before filling.
        host->setValue(c.variable, c.value);
        testsupport::Filled object = filled(c.id);
        const std::string& json = object.json;
        // Whatever the value, each builder reads the host exactly once.
        EXPECT_EQ(1, object.reads);
        EXPECT_EQ(c.values, numbersOf(json, "value"));
        EXPECT_EQ(defaults.at(c.id), textOf(json, "defaultValue"));
        // Class 14 and handling [0,1] must come right before the type fragment, in this exact key
        // order.
        EXPECT_NE(std::string::npos, json.find(R"("classes":[14],"handling":[0,1],)" + fixed.at(c.id)));
    }
    // A code stands for what its list says.
    host->setValue("phys_measid", 8);
    // Descriptions run in the order of the values, so position 9 under measid 8 belongs to value 9
    // of listB20.
    EXPECT_EQ("Temperature", englishOf(textsOf(jsonOf(oid::phys_hmi_assign_line), "description").at(9)));
    host->setValue("phys_ident_number", 0);
    auto profile = textsOf(jsonOf(oid::phys_hmi_mult_assign_line), "description");
    EXPECT_EQ("Volume flow", englishOf(profile.at(1)));
    EXPECT_EQ("Mass flow", englishOf(profile.at(2)));
    // This description is compared whole, not through englishOf, because it holds a single text
    // with no language tags.
    EXPECT_EQ("TOT1-Out value", profile.at(7));
    host->setValue("phys_ident_number", 1);
    auto manufacturer = textsOf(jsonOf(oid::phys_hmi_mult_assign_line), "description");
    EXPECT_EQ("Mass flow", englishOf(manufacturer.at(1)));
    EXPECT_EQ("Mass flow in %", englishOf(manufacturer.at(2)));
    EXPECT_EQ("AI2-Out value", manufacturer.at(11));
    host->setValue("phys_measid", 8);
    // The two blanks inside the language name are part of the expected text.
    EXPECT_EQ("Bahasa  Indonesia", textsOf(jsonOf(oid::phys_language), "description").at(10));
}

TEST_F(PhysicalBlockManufacturerTest, TheSimulationFailSafeModeIsWritableAtCustomerOrServiceAccess) {
    // Access 1 and 2 add putHandling(0,true); 0 and -1 do not. Both flags are cleared first in
    // every case, and flag 1 is always set.
    const std::map<int, std::vector<std::string>> handling = {
        {0, {"putHandling(0,false)", "putHandling(1,false)", "putHandling(1,true)"}},
        {1, {"putHandling(0,false)", "putHandling(1,false)", "putHandling(0,true)", "putHandling(1,true)"}},
        {2, {"putHandling(0,false)", "putHandling(1,false)", "putHandling(0,true)", "putHandling(1,true)"}},
        {-1, {"putHandling(0,false)", "putHandling(1,false)", "putHandling(1,true)"}},
    };
    for (const auto& [access, calls] : handling) {
        SCOPED_TRACE(access);
        // The access status stays set for the two fills that follow: the call capture and
        // filled().
        host->setValue("trans1_status_access", access);
        // variableCalls runs its own fill, separate from the filled() call below, and both must
        // see the same access.
        EXPECT_EQ(calls, variableCalls(oid::trans1_simu_fail_safemode, "putHandling"));
        testsupport::Filled object = filled(oid::trans1_simu_fail_safemode);
        const std::string& json = object.json;
        // Each fill reads the access status once.
        EXPECT_EQ(1, object.reads);
        // The enumerators do not depend on access; only the handling flags do.
        EXPECT_EQ((std::vector<int64_t>{0, 1}), numbersOf(json, "value"));
    }
}

// The one read of each builder that follows the host comes where the
// description places it: after the fixed enumerators or the default, and for
// the fail-safe mode after the handling flags are cleared. A host that throws
// at that read lets its exception pass, one that gives no value leaves the
// object unfinished; neither leaves anything behind.
TEST_F(PhysicalBlockManufacturerTest, EachBuilderThatFollowsTheHostReadsOnceInItsPlaceAndSurvivesAFailingHost) {
    // Each builder is paired with the last call recorded before its host read. For the language
    // builder that is the deletion of an enumerator, and for the fail-safe mode it is clearing
    // flag 1.
    const std::pair<int32_t, std::string> builders[] = {
        {oid::phys_language, "delete CDDEnumerator"},
        {oid::phys_hmi_assign_line, "CDDType.putDefaultValue(int 1)"},
        {oid::phys_hmi_mult_assign_line, "CDDType.putDefaultValue(int 0)"},
        {oid::trans1_simu_fail_safemode, "CDDVariable[trans1_simu_fail_safemode].putHandling(1,false)"},
    };
    for (const auto& [id, lastBeforeRead] : builders) {
        SCOPED_TRACE(nameOf(id));
        {
            LeakGuard guard;
            // The host throws when the builder reads its value with getVariableValue.
            host->throwOn("getVariableValue", 1);
            // The object is built directly rather than through fill, so the exception can be
            // caught around the calculation while unique_ptr still frees the object.
            std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(id)));
            // The log is cleared and enabled only around this one calculation, so its last entry
            // is the step just before the throwing read.
            ddlib::CallLog::clear();
            ddlib::CallLog::enable();
            EXPECT_THROW(module->calculateObjectAttributes(1, object.get()), standin::HostError);
            ddlib::CallLog::disable();
            auto calls = ddlib::CallLog::entries();
            ddlib::CallLog::clear();
            // The fault is cleared before any assertion can return, so it cannot carry into the
            // no-answer fill below.
            host->clearFaults();
            ASSERT_FALSE(calls.empty());
            // This pins where the read happens, not just that it happens.
            EXPECT_EQ(lastBeforeRead, calls.back());
            if (id == oid::phys_language) {
                // The language builder adds five enumerators before it reads, the same count as
                // the five-language fallback list.
                EXPECT_EQ(5, std::count(calls.begin(), calls.end(), "CDDEnumeratorSet.Add()"));
            }
        }
        LeakGuard guard;
        // With no answer, the builder stops before finishing: attributesAvailable stays without a
        // value rather than becoming false.
        host->noAnswerFrom("getVariableValue");
        std::unique_ptr<CDDObject> object = fill(id);
        host->clearFaults();
        EXPECT_FALSE(object->attributesAvailable().has_value());
    }
}

// --- Special parameters and service values ------------------------------------------------

TEST_F(PhysicalBlockManufacturerTest, ServiceValuesAreAsTheDescriptionGivesThem) {
    // The table needs access 1, and its four items must appear in exactly this order.
    EXPECT_NE(std::string::npos, jsonOf(oid::Tab_spec_parameter)
                                     .find(R"("access":1,"items":[{"item":"phys_actual_error_code"},)"
                                           R"({"item":"std_DevMat_V6H2"},{"item":"phys_bus_address"},)"
                                           R"({"item":"phys_measid"}]})"));
    // Two helps are set to the empty text twice, two not at all.
    EXPECT_EQ((std::vector<std::string>{"putHelp(\"\")", "putHelp(\"\")"}),
              variableCalls(oid::phys_bus_address, "putHelp"));
    // The help of the PA input value is also set to the empty text twice.
    EXPECT_EQ((std::vector<std::string>{"putHelp(\"\")", "putHelp(\"\")"}),
              variableCalls(oid::phys_pa_input_value, "putHelp"));
    EXPECT_EQ(std::vector<std::string>{}, variableCalls(oid::std_DevMat_V6H2, "putHelp"));
    EXPECT_EQ(std::vector<std::string>{}, variableCalls(oid::phys_troubleshooting, "putHelp"));

    // Each fragment fixes the key order as well as the values: class, handling, type code and
    // size, formats, range count and default.
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_bus_address)
                                     .find(R"("classes":[14],"handling":[1],"type":{"code":3,"size":1,)"
                                           R"("scalingFactor":1,"displayFormats":["%u"],"editFormats":["%u"],)"
                                           R"("maxRangeNo":-1,"defaultValue":"int 0"}})"));
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_pa_input_value)
                                     .find(R"("classes":[9,14],"handling":[1],"type":{"code":0,"scalingFactor":1,)"
                                           R"("displayFormats":["%G"],"editFormats":["%G"],"maxRangeNo":-1,)"
                                           R"("defaultValue":"double 0"}})"));
    // This placeholder is class 12, holds a single enumerator with value 0, and its description
    // carries the de, fr and it tags.
    std::string placeholder = jsonOf(oid::std_DevMat_V6H2);
    EXPECT_NE(std::string::npos, placeholder.find(R"("classes":[12],"handling":[1],)"));
    EXPECT_EQ(std::vector<int64_t>{0}, numbersOf(placeholder, "value"));
    EXPECT_EQ("de fr it", tagsOf(textOf(placeholder, "description")));

    // The status of the PA input value, quality first: Good, Uncertain, Bad.
    EXPECT_EQ((std::vector<int64_t>{32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19, 20, 21, 22, 23, 0, 1, 2, 3, 4,
                                    5, 6, 7}),
              numbersOf(jsonOf(oid::phys_pa_input_value_quality), "value"));
    // Unlike the other enumerations in this block, maxEnumIndex is 3 here, and the limit has no
    // default value.
    std::string limit = jsonOf(oid::phys_pa_input_value_limit);
    EXPECT_EQ((std::vector<int64_t>{0, 1, 2, 3}), numbersOf(limit, "value"));
    EXPECT_EQ(3, numbersOf(limit, "maxEnumIndex").at(0));
    EXPECT_EQ("(none)", textOf(limit, "defaultValue"));
    EXPECT_EQ("fr it es", tagsOf(textOf(limit, "description")));

    // Each counter is read only although its block has a write command for it.
    for (int32_t counter : {oid::TOT1_overflow, oid::TOT2_overflow, oid::TOT3_overflow}) {
        // Each counter must be read only (handling [1]), and its help must show the number with
        // commas in English and with periods in the German part.
        std::string json = jsonOf(counter);
        EXPECT_NE(std::string::npos, json.find(R"("classes":[14],"handling":[1],"type":{"code":3,"size":2,)")) << json;
        EXPECT_NE(std::string::npos, textOf(json, "help").find("9,999,999  |de|")) << json;
        EXPECT_NE(std::string::npos, textOf(json, "help").find("9.999.999")) << json;
    }

    // The operating hours: no default, and the unit after the handling.
    std::string hours = jsonOf(oid::phys_operating_hours);
    EXPECT_EQ("(none)", textOf(hours, "defaultValue"));
    EXPECT_EQ("h", textOf(hours, "constantUnit"));
    // The trailing blank after the German label is part of the text.
    EXPECT_EQ("Operating hours   |de|Betriebsstundenzähler ", textOf(hours, "label"));
    // Adding ". " to the actual side is only cosmetic; the check is that the help starts with the
    // English sentence, then three blanks, then the |de| tag.
    EXPECT_EQ(". Value of engine-hour indicator for the sensor.   |de|",
              ". " + textOf(hours, "help").substr(0, textOf(hours, "help").find("|de|") + 4));
    auto calls = callsOf(oid::phys_operating_hours);
    // Gives the position of the first matching call, or the size of the list when there is none.
    auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
    EXPECT_LT(at("CDDVariable[phys_operating_hours].putHandling(1,true)"),
              at("CDDVariable[phys_operating_hours].putConstantUnit(\"\")"));

    std::string troubleshooting = jsonOf(oid::phys_troubleshooting);
    // The troubleshooting variable is class 2 with 24 groups, coded 0 to 23.
    EXPECT_NE(std::string::npos,
              troubleshooting.find(R"("classes":[2],"handling":[0,1],"type":{"code":4,"size":1,"maxEnumIndex":0,)"));
    std::vector<int64_t> groups(24);
    std::iota(groups.begin(), groups.end(), 0);
    EXPECT_EQ(groups, numbersOf(troubleshooting, "value"));
    // Each group description carries a German text only.
    for (const std::string& description : textsOf(troubleshooting, "description"))
        EXPECT_EQ("de", tagsOf(description)) << description;
    EXPECT_EQ("int 0", textOf(troubleshooting, "defaultValue"));
}

// --- The system conditions and the error catalogue -----------------------------------------

// The titles of the catalogue, in its order.
const std::vector<std::string> kTitles = {
    "E001: ROM / RAM failure  (S).",
    "E011: Amplifier EEPROM failure (S).",
    "E012: Amplifier EEPROM data inconsistent (S).",
    "E031: S-KEP failure/S-KEP not inserted (S).",
    "E032: S-KEP data inconsistent (S).",
    "E041: T-KEP failure (S).",
    "E042: T-KEP data inconsistent (S).",
    "E051: Compatibility problem amplifier - I/O module (S).",
    "E111: TOT could not be restarted (S).",
    "E205: Save to T-KEP failed (S).",
    "E206: Restore from T-KEP failed (S).",
    "E261: Communication failure (S).",
    "E379/E380: Oscillation frequency out of range (S).",
    "E381/E382: Measuring tube - Temperature failure (S).",
    "E383/E384: Carrier tube - Temperature failure (S).",
    "E385/E386/E387: El. Dyn. Sensor failure (S).",
    "E388/E389/E390: Amplifier failure (S).",
    "E586: Oscillation amplitude too low (P).",
    "E587: No oscillation possible (P).",
    "E588: Noise level too high (P).",
    "E601: Positive zero return active (S).",
    "E691: Simulation failsafe active (S).",
    "E692: Simulation measure flow active (S).",
    "E700: Empty pipe detected (P).",
    "E701: Excitation too high (P).",
    "E702: Fluid inhomogeneous (P).",
    "E703/E704: Noise limit (P).",
    "E705: Noise limit (P).",
    "E731: Zeropoint Adjustment failure (P).",
};

// The entries of one section: each a title line, a line break and two
// blanks, and the explanation.
std::vector<std::pair<std::string, std::string>> entriesOf(const std::string& section) {
    // Splits a section at each newline followed by two blanks, then pairs the pieces. For example,
    // "A\n  B\n  C" gives (A, B) and (C, "(missing)"), so an odd piece still shows in the entry
    // count.
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> lines;
    // Each step moves past the three separator characters; the loop stops once a piece reaches the
    // end of the section.
    for (size_t start = 0, end; start <= section.size(); start = end + 3) {
        end = section.find("\n  ", start);
        if (end == std::string::npos) end = section.size();
        lines.push_back(section.substr(start, end - start));
        if (end == section.size()) break;
    }
    // Pieces pair up as title then explanation; a stray extra line would shift every later pair.
    for (size_t i = 0; i + 1 < lines.size(); i += 2) entries.emplace_back(lines[i], lines[i + 1]);
    if (lines.size() % 2) entries.emplace_back(lines.back(), "(missing)");
    return entries;
}

TEST_F(PhysicalBlockManufacturerTest, TheErrorCatalogueHoldsTwentyNineEntriesInEachLanguage) {
    // The catalogue is the variable's own help, and the previous condition must carry the same
    // text.
    std::string catalogue = textOf(jsonOf(oid::phys_actual_error_code), "help");
    EXPECT_EQ(catalogue, textOf(jsonOf(oid::phys_prev_sys_cond), "help"));
    // The German half begins after a 7-character marker: a newline, two blanks and "|de|".
    size_t german = catalogue.find("\n  |de|");
    ASSERT_NE(std::string::npos, german);
    // There is only one language switch, so nothing after the marker may hold another |de|.
    EXPECT_EQ(std::string::npos, catalogue.find("|de|", german + 7));
    EXPECT_EQ("de", tagsOf(catalogue));
    ASSERT_EQ('\n', catalogue.back());

    auto english = entriesOf(catalogue.substr(0, german));
    // The length leaves out the 7-character marker at the front and the final newline at the end.
    auto germanEntries = entriesOf(catalogue.substr(german + 7, catalogue.size() - german - 8));
    ASSERT_EQ(29u, english.size());
    ASSERT_EQ(29u, germanEntries.size());
    for (size_t i = 0; i < 29; ++i) {
        EXPECT_EQ(kTitles[i], english[i].first);
        // German titles match the English ones from entry 1 onwards; entry 0 must differ, as
        // checked below.
        if (i > 0) {
            EXPECT_EQ(kTitles[i], germanEntries[i].first);
        }
        EXPECT_TRUE(english[i].second.find("Remedy:") != std::string::npos) << english[i].second;
        EXPECT_TRUE(germanEntries[i].second.find("Abhilfe:") != std::string::npos) << germanEntries[i].second;
    }
    EXPECT_NE(kTitles[0], germanEntries[0].first);
    // The run of three blanks inside the explanation is part of the text.
    EXPECT_EQ("System Failure. Error when accessing the program memory (ROM) or the   random access memory (RAM) of "
              "the processor. Remedy: Replace the amplifier board.",
              english[0].second);
    // Two entries are system failures, one a system error without its period.
    auto starting = [&](const std::string& kind) {
        // rfind(kind, 0) == 0 is a prefix test on the explanation.
        return std::count_if(english.begin(), english.end(),
                             [&](const auto& entry) { return entry.second.rfind(kind, 0) == 0; });
    };
    EXPECT_EQ(2, starting("System Failure. "));
    EXPECT_EQ(1, starting("System error "));
    // Every entry falls into exactly one of the three kinds; "System error" is matched without a
    // following blank.
    EXPECT_EQ(29, starting("System Failure. ") + starting("System error") + starting("Process error. "));
    // 58 lines per half give 57 separators each, plus one newline before the German tag and the
    // final one: 116. This also shows that no explanation holds a newline of its own.
    EXPECT_EQ(29 * 2 + 28 * 2 + 2, std::count(catalogue.begin(), catalogue.end(), '\n'));
}

TEST_F(PhysicalBlockManufacturerTest, SystemConditionsNameTheErrorsWithTheirCatalogueEntries) {
    std::string current = jsonOf(oid::phys_actual_error_code);
    std::string previous = jsonOf(oid::phys_prev_sys_cond);
    // Both conditions share the class, the handling, the type prefix and the default.
    for (const std::string& json : {current, previous}) {
        EXPECT_NE(std::string::npos, json.find(R"("classes":[9,14],"handling":[1],"type":{"code":4,"size":2,)"
                                               R"("maxEnumIndex":0,)"));
        EXPECT_EQ("int 0", textOf(json, "defaultValue"));
    }
    EXPECT_EQ("Act.Sys.Condition  |de|Akt.Syst.Zustand  |fr|Condition système actuel  |it|Condizioni attuale sistema",
              textOf(current, "label"));
    EXPECT_EQ("Prev.Sys.Cond.  |de|Alt.Syst.Zust.", textOf(previous, "label"));

    std::vector<int64_t> values = numbersOf(current, "value");
    ASSERT_EQ(63u, values.size());
    // 0 to 41 without 7 gives 41 values; the 22 added below bring the total to 63.
    std::vector<int64_t> expected(42);
    std::iota(expected.begin(), expected.end(), 0);
    expected.erase(expected.begin() + 7);
    expected.insert(expected.end(), {48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 70, 72, 78, 79, 96, 97, 98, 99,
                                     101, 102, 103});
    EXPECT_EQ(expected, values);
    std::vector<int64_t> previousValues = values;
    // The previous condition lacks 72, 78 and 79, leaving 60 values in the same order.
    for (int64_t left : {72, 78, 79})
        previousValues.erase(std::find(previousValues.begin(), previousValues.end(), left));
    EXPECT_EQ(previousValues, numbersOf(previous, "value"));

    std::map<int64_t, std::pair<std::string, std::string>> rows;
    auto descriptions = textsOf(current, "description");
    auto helps = textsOf(current, "help");
    // The first help is the variable's own, the catalogue; the 63 left belong to the values in
    // order.
    helps.erase(helps.begin());  // the catalogue
    ASSERT_EQ(63u, helps.size());
    // Rows are keyed by value, so later lookups do not depend on list positions.
    for (size_t i = 0; i < values.size(); ++i) rows[values[i]] = {descriptions[i], helps[i]};

    // The rows of the previous condition are the current one's, word for word.
    auto previousDescriptions = textsOf(previous, "description");
    auto previousHelps = textsOf(previous, "help");
    for (size_t i = 0; i < previousValues.size(); ++i) {
        EXPECT_EQ(rows[previousValues[i]].first, previousDescriptions[i]);
        // The i + 1 skips the previous condition's own catalogue help.
        EXPECT_EQ(rows[previousValues[i]].second, previousHelps[i + 1]);
    }

    std::string catalogue = textOf(current, "help");
    // The helps of these values are empty, so only their description tag is checked.
    const std::set<int64_t> withoutNumber = {0, 3, 25, 26, 29, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40, 41};
    for (const auto& [value, row] : rows) {
        SCOPED_TRACE(value);
        const auto& [description, help] = row;
        EXPECT_EQ("de", tagsOf(description));
        if (withoutNumber.count(value)) {
            EXPECT_EQ("", help);
            continue;
        }
        // The entry in English, then in German.
        EXPECT_EQ("de", tagsOf(help));
        std::string english = englishOf(description);
        // Titles in the catalogue end with a period; a description without one gets it added.
        std::string title = english.back() == '.' ? english : english + ".";
        // Value 48 is skipped here: its description is that of 22 while its help is that of 49, so
        // its title cannot come from its own description.
        if (value != 48) {
            EXPECT_EQ(title + "\n  ", help.substr(0, title.size() + 3));
        }
        // The English part runs up to the two blanks before the German tag.
        std::string englishEntry = help.substr(0, help.find("  |de|"));
        // An entry counts as copied only if its title, separator and explanation appear whole,
        // followed by a newline.
        bool fromCatalogue = catalogue.find(englishEntry + "\n") != std::string::npos;
        const std::set<int64_t> own = {6, 72, 78, 79, 97, 98, 101, 102, 103};
        const std::set<int64_t> reworded = {18, 19, 53, 58};
        // A help must come from the catalogue exactly when its value is in neither the own nor the
        // reworded set.
        EXPECT_EQ(!own.count(value) && !reworded.count(value), fromCatalogue) << help;
    }
    // Equal descriptions stay separate values with the same help.
    for (const auto& group : std::vector<std::vector<int64_t>>{{4, 27, 28}, {22, 23}, {49, 50, 51}, {101, 103}}) {
        for (int64_t value : group) {
            // Each value in a group has the same description and help as the group's first value.
            EXPECT_EQ(rows[group[0]].first, rows[value].first);
            EXPECT_EQ(rows[group[0]].second, rows[value].second);
        }
    }
    EXPECT_EQ(rows[22].first, rows[48].first);
    EXPECT_EQ(rows[49].second, rows[48].second);
    EXPECT_EQ(rows[53].first, rows[58].first);
    // The example of the description: three blanks before the German part.
    EXPECT_EQ("E587: No oscillation possible (P).\n  Process error. Extreme process conditions exist. The measuring "
              "system can therefore not   be started. Remedy: Change or improve process conditions.   |de|",
              rows[2].second.substr(0, rows[2].second.find("|de|") + 4));
    // Rows 18 and 19 wrap one word apart from the catalogue; 53 and 58 leave
    // out its final period.
    auto words = [](std::string text) {
        // Collapses each run of blanks to a single blank, so "a   b" becomes "a b" and two texts
        // that differ only in line wrapping compare equal.
        text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
                   text.end());
        return text;
    };
    std::string e381 = "E381/E382: Measuring tube - Temperature failure (S).\n  ";
    // Moves past the title and separator; the explanation then runs to the next newline.
    size_t at = catalogue.find(e381) + e381.size();
    std::string catalogueE381 = catalogue.substr(at, catalogue.find('\n', at) - at);
    // Row 18's explanation, between the title prefix and the blanks before the German tag.
    std::string rowE381 = rows[18].second.substr(e381.size(), rows[18].second.find("  |de|") - e381.size());
    // The two explanations differ in their blanks but hold the same words.
    EXPECT_NE(catalogueE381, rowE381);
    EXPECT_EQ(words(catalogueE381), words(rowE381));
    std::string e705 = "E705: Noise limit (P).\n  ";
    at = catalogue.find(e705) + e705.size();
    std::string catalogueE705 = catalogue.substr(at, catalogue.find('\n', at) - at);
    // Row 53 is the catalogue's explanation with its last character, the period, dropped and
    // followed by the German tag.
    EXPECT_EQ(e705 + catalogueE705.substr(0, catalogueE705.size() - 1) + "  |de|",
              rows[53].second.substr(0, rows[53].second.find("|de|") + 4));
    // The catalogue names E692 as a measured flow, rows 101 and 103 as the volume flow.
    EXPECT_NE(std::string::npos, catalogue.find("E692: Simulation measure flow active (S)."));
    // Row 101's help starts with a title that does not appear in the catalogue.
    EXPECT_EQ(0u, rows[101].second.find("E692: Simulation Volume flow active (S).\n  "));
}

// --- Module identification, local display, placeholders ---------------------------------------

TEST_F(PhysicalBlockManufacturerTest, ModuleIdentificationStringsHoldOneBlankAndTheirOwnHandling) {
    // These eight are read only; the rest of the identifier range is writable.
    const std::set<int32_t> readOnly = {oid::phys_serial_num,   oid::phys_sensor_type, oid::phys_hw_ident_sensor,
                                        oid::phys_prod_num_sensor, oid::phys_sw_rev_amp, oid::phys_io_type,
                                        oid::phys_sw_rev_io,    oid::phys_sw_ident_io};
    int writable = 0;
    // The loop walks a contiguous identifier range and relies on every identifier in between
    // belonging to this group.
    for (int32_t id = oid::phys_serial_num; id <= oid::trans1_unit_corr_vol_flow; ++id) {
        std::string json = jsonOf(id);
        SCOPED_TRACE(json);
        EXPECT_NE(std::string::npos, json.find(std::string(R"("classes":[14],"handling":)") +
                                               (readOnly.count(id) ? "[1]" : "[0,1]")));
        writable += readOnly.count(id) ? 0 : 1;
        EXPECT_EQ("", tagsOf(textOf(json, "help")));
        // The I/O type and the identifiers from the language onwards are enumerations, so the
        // string type check is skipped for them.
        if (id == oid::phys_io_type || id >= oid::phys_language) continue;
        // A 16-character string type whose default is a single blank.
        EXPECT_NE(std::string::npos, json.find(R"("type":{"code":7,"size":16,"defaultValue":"chars \" \""}})"));
    }
    // 14 writable plus the 8 read only makes 22 identifiers in the range.
    EXPECT_EQ(14, writable);
    // The two blanks inside the label are part of the text.
    EXPECT_NE(std::string::npos, textOf(jsonOf(oid::phys_prod_num_io), "label").find("Prod-Nr.  A/E"));

    std::string io = jsonOf(oid::phys_io_type);
    EXPECT_EQ((std::vector<int64_t>{0, 1, 2}), numbersOf(io, "value"));
    EXPECT_EQ("int 0", textOf(io, "defaultValue"));

    std::string units = jsonOf(oid::trans1_unit_corr_vol_flow);
    const std::vector<int64_t> codes = {1522, 1523, 1524, 1525, 1532, 1533, 1534, 1535,
                                        33024, 33025, 33026, 33027, 33028, 33029, 33030, 33031};
    EXPECT_EQ(codes, numbersOf(units, "value"));
    EXPECT_EQ("int 1524", textOf(units, "defaultValue"));
    EXPECT_NE(std::string::npos, units.find(R"("type":{"code":4,"size":2,"maxEnumIndex":0,)"));
    auto helps = textsOf(units, "help");
    // The first help is the variable's own and begins with a blank; each code's help below follows
    // it in the order of the codes.
    EXPECT_EQ(" trans_unit_corr_vol_flow_help", helps.at(0));
    for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(" unit_" + std::to_string(codes[i]) + "_help", helps.at(i + 1));
    auto symbols = textsOf(units, "description");
    // Symbols line up with the codes, so position 2 holds code 1524's symbol.
    EXPECT_EQ("Nm³/h", symbols.at(2));
    EXPECT_EQ("Scf/d", symbols.at(14));
    EXPECT_EQ("Scf/h", symbols.at(15));
}

TEST_F(PhysicalBlockManufacturerTest, DampingAndContrastAreShownWithoutDecimalsWithinTheirRange) {
    const std::map<int32_t, std::string> expected = {
        {oid::phys_display_damping,
         R"("classes":[14],"handling":[0,1],"type":{"code":0,"scalingFactor":1,"displayFormats":["%G","3.0f"],)"
         R"("editFormats":["%G"],"maxRangeNo":0,"minValues":{"0":"double 0"},"maxValues":{"0":"double 100"},)"
         R"("defaultValue":"double 1"},"constantUnit":"s"})"},
        {oid::phys_display_contrast,
         R"("classes":[14],"handling":[0,1],"type":{"code":0,"scalingFactor":1,"displayFormats":["%G","3.0f"],)"
         R"("editFormats":["%G"],"maxRangeNo":0,"minValues":{"0":"double 10"},"maxValues":{"0":"double 100"},)"
         R"("defaultValue":"double 50"},"constantUnit":"%"})"},
    };
    // Both fragments fix the two display formats, a single range with its limits, the default and
    // the unit.
    for (const auto& [id, fragment] : expected) EXPECT_NE(std::string::npos, jsonOf(id).find(fragment)) << jsonOf(id);
    // The default before the second format, the limits after it, the unit before the handling.
    std::vector<std::string> steps;
    // Each call that contains one of the steps appends it, so the resulting list shows their call
    // order and any repeats.
    for (const std::string& call : callsOf(oid::phys_display_damping)) {
        for (const char* step : {"putDefaultValue", "putDisplayFormat(\"3.0f\")", "putMinValues", "putMaxValues",
                                 "putConstantUnit(\"s\")", "putHandling(1,true)"})
            if (call.find(step) != std::string::npos) steps.push_back(step);
    }
    EXPECT_EQ((std::vector<std::string>{"putDefaultValue", "putDisplayFormat(\"3.0f\")", "putMinValues",
                                        "putMaxValues", "putConstantUnit(\"s\")", "putHandling(1,true)"}),
              steps);
}

TEST_F(PhysicalBlockManufacturerTest, DisplayLinesKeepTheirDefaultsListsAndHelps) {
    // The default and value count expected for one display line.
    struct Line {
        int32_t id;
        std::string defaultValue;
        size_t values;
    };
    const Line lines[] = {
        {oid::phys_hmi_assign_line_2, "int 0", 18},   {oid::phys_hmi_assign_line_add, "int 43", 24},
        {oid::phys_hmi_mult_assign_line_add, "int 0", 24}, {oid::phys_hmi_assign_line_info, "int 24", 26},
        {oid::phys_hmi_mult_assign_line_info, "int 0", 26},
    };
    for (const auto& line : lines) {
        std::string json = jsonOf(line.id);
        SCOPED_TRACE(json);
        EXPECT_EQ(line.defaultValue, textOf(json, "defaultValue"));
        auto values = numbersOf(json, "value");
        // Each list must have this many values and keep them in ascending order.
        EXPECT_EQ(line.values, values.size());
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        bool addition = line.id == oid::phys_hmi_assign_line_add || line.id == oid::phys_hmi_mult_assign_line_add;
        // Only lists of 24 or more values are checked: the two addition lists lack both 24 and 26,
        // and the two info lists hold them.
        if (line.values >= 24) {
            EXPECT_EQ(addition, std::find(values.begin(), values.end(), 24) == values.end() &&
                                    std::find(values.begin(), values.end(), 26) == values.end());
        }
    }
    // A description stands for the same text in every list.
    host->setValue("phys_ident_number", 0);
    // Position 3 of one list and position 1 of the other describe the same value, so their texts
    // must match.
    EXPECT_EQ(textsOf(jsonOf(oid::phys_hmi_assign_line_2), "description").at(3),
              textsOf(jsonOf(oid::phys_hmi_mult_assign_line), "description").at(1));

    // The 100 % values: "%G" both ways, no default, no range, no handling at all.
    for (int32_t id : {oid::phys_hmi_100pc_value, oid::phys_hmi_mult_100pc_value, oid::phys_hmi_100pc_value_add,
                       oid::phys_hmi_mult_100pc_value_add, oid::phys_hmi_100pc_value_info,
                       oid::phys_hmi_mult_100pc_value_info}) {
        std::string json = jsonOf(id);
        EXPECT_NE(std::string::npos, json.find(R"("help":"100%-value","classes":[14],"type":{"code":0,)"
                                               R"("scalingFactor":1,"displayFormats":["%G"],"editFormats":["%G"],)"
                                               R"("maxRangeNo":-1}})"))
            << json;
        // These values never get a handling call.
        EXPECT_EQ(std::vector<std::string>{}, variableCalls(id, "putHandling"));
    }
    std::string massflow = jsonOf(oid::phys_hmi_100pc_value_for_massflow);
    // A class 12 placeholder with one enumerator, 1, which is also its default.
    EXPECT_NE(std::string::npos, massflow.find(R"("classes":[12],"handling":[1],)"));
    EXPECT_EQ(std::vector<int64_t>{1}, numbersOf(massflow, "value"));
    EXPECT_EQ("int 1", textOf(massflow, "defaultValue"));

    // The German help keeps its three blanks, and it starts with the tag, so there is no English
    // text before it.
    const std::string german = "|de|In dieser Funktion legen Sie die maximale Anzahl der Nachkommastellen   des "
                               "Anzeigewerts der Zusatzzeile fest.";
    const std::map<int32_t, std::string> formats = {
        {oid::phys_hmi_format, "Format"},           {oid::phys_hmi_mult_format, "Format"},
        {oid::phys_hmi_format_add, german},         {oid::phys_hmi_mult_format_add, german},
        {oid::phys_hmi_format_info, german},        {oid::phys_hmi_mult_format_info, german},
    };
    // All six format variables share the five precision choices; the last one, 4, is shown as
    // X.XXXX and is the default.
    for (const auto& [id, help] : formats) {
        std::string json = jsonOf(id);
        EXPECT_EQ(help, textOf(json, "help"));
        EXPECT_EQ((std::vector<int64_t>{0, 1, 2, 3, 4}), numbersOf(json, "value"));
        EXPECT_EQ("X.XXXX", textsOf(json, "description").at(4));
        EXPECT_EQ("int 4", textOf(json, "defaultValue"));
    }
    for (int32_t id : {oid::phys_hmi_display_mode_add, oid::phys_hmi_mult_display_mode_add,
                       oid::phys_hmi_display_mode_info, oid::phys_hmi_mult_display_mode_info}) {
        std::string json = jsonOf(id), first = jsonOf(oid::phys_hmi_display_mode_add);
        // Everything from the label key on is identical for the four display modes, so they differ
        // only before it.
        EXPECT_EQ(first.substr(first.find("\"label\"")), json.substr(json.find("\"label\"")));
        EXPECT_EQ((std::vector<int64_t>{0, 1}), numbersOf(json, "value"));
        EXPECT_EQ("int 0", textOf(json, "defaultValue"));
    }
    std::string selection = jsonOf(oid::trans1_block_selection);
    // Block selection offers 1 and 2, with 1 as the default.
    EXPECT_EQ((std::vector<int64_t>{1, 2}), numbersOf(selection, "value"));
    EXPECT_EQ("int 1", textOf(selection, "defaultValue"));
    EXPECT_EQ("fr it es", tagsOf(textsOf(selection, "description").at(1)));
}

TEST_F(PhysicalBlockManufacturerTest, PlaceholdersAndTheDeviceIdentifier) {
    std::string ioType = jsonOf(oid::std_phys_io_type);
    EXPECT_NE(std::string::npos, ioType.find(R"("classes":[12],"handling":[1],"type":{"code":4,"size":1,)"
                                             R"("maxEnumIndex":0,"defaultValue":"int 0"}})"));
    // The placeholder has the same label as the module's I/O type but no help.
    EXPECT_EQ(textOf(jsonOf(oid::phys_io_type), "label"), textOf(ioType, "label"));
    EXPECT_EQ("(none)", textOf(ioType, "help"));
    // Both identifier references hold one enumerator, 1, which is also their default, and their
    // help carries four language tags.
    for (int32_t id : {oid::phys_ident_number_verweis, oid::phys_ident_number_verweis_VH}) {
        std::string json = jsonOf(id);
        EXPECT_EQ(std::vector<int64_t>{1}, numbersOf(json, "value"));
        EXPECT_EQ("int 1", textOf(json, "defaultValue"));
        EXPECT_EQ("de fr it es", tagsOf(textOf(json, "help")));
    }
    EXPECT_EQ("fr it es", tagsOf(textOf(jsonOf(oid::phys_ident_number_verweis), "label")));
    EXPECT_EQ("V6H1   Selection GSD", textOf(jsonOf(oid::phys_ident_number_verweis_VH), "label"));
    std::string simulate = jsonOf(oid::std_simulate);
    // The label doubles as the description, and no help is ever set.
    EXPECT_EQ(textOf(simulate, "label"), textOf(simulate, "description"));
    EXPECT_EQ(std::vector<std::string>{}, variableCalls(oid::std_simulate, "putHelp"));
    EXPECT_NE(std::string::npos, jsonOf(oid::phys_device_id)
                                     .find(R"("classes":[14],"handling":[1],"type":{"code":7,"size":16,)"
                                           R"("defaultValue":"chars \"KORVANT 30 PBUS\""}})"));
}

// --- Commands ---------------------------------------------------------------------------

TEST_F(PhysicalBlockManufacturerTest, CommandsAddressTheirBlockByIndexAndCarryWhatTheHandOverLists) {
    // The index of each command, in identifier order from 2226.
    const std::vector<int64_t> indexes = {
        33, 68, 38, 41, 43, 37, 37, 37, 37, 37, 37, 73, 72, 72, 44, 44, 45, 46, 46, 47, 47, 48, 48, 49,
        49, 50, 50, 51, 51, 52, 52, 53, 53, 54, 54, 55, 55, 56, 56, 57, 57, 58, 58, 59, 59, 60, 60,  // to 2272
        62, 62, 63, 63, 64, 64, 88, 88, 89, 89, 90, 90, 91, 91, 99, 99, 100, 100, 101, 101, 102, 102, 103, 103,
        104, 104, 105, 105, 106, 106, 107, 107, 108, 108, 109, 109, 110, 110, 111, 111, 112, 112, 113, 113,
        114, 114, 115, 115, 116, 116, 117, 117, 61, 61};
    // 2226 to 2326 inclusive is 101 commands, one index each.
    ASSERT_EQ(101u, indexes.size());
    // Only the six overflow commands address a function block; every other command addresses the
    // physical block.
    const std::map<int32_t, std::string> blocks = {
        {oid::read_TOT1_overflow, "function_block_2"}, {oid::write_TOT1_overflow, "function_block_2"},
        {oid::read_TOT2_overflow, "function_block_3"}, {oid::write_TOT2_overflow, "function_block_3"},
        {oid::read_TOT3_overflow, "function_block_4"}, {oid::write_TOT3_overflow, "function_block_4"}};
    // For each command, the variables sent in its request and those expected in its reply, taken
    // from the host's recorded transactions; a later record for the same side replaces an earlier
    // one.
    std::map<int32_t, std::pair<std::vector<int32_t>, std::vector<int32_t>>> handedOver;
    for (const auto& record : host->store().transactions())
        (record.reply ? handedOver[record.command].second : handedOver[record.command].first) = record.variables;
    int reads = 0, writes = 0;
    for (int32_t id = 2226; id <= 2326; ++id) {
        std::string json = jsonOf(id);
        SCOPED_TRACE(json);
        // A command counts as a write when its name starts with "write_".
        bool write = nameOf(id).rfind("write_", 0) == 0;
        (write ? writes : reads) += 1;
        const auto& [request, reply] = handedOver[id];
        // A write sends exactly one variable and expects no reply; a read sends nothing and
        // expects at least one variable back.
        EXPECT_TRUE(write ? reply.empty() && request.size() == 1 : request.empty() && !reply.empty());
        std::string items;
        for (int32_t variable : write ? request : reply) {
            // 0xFC and 0x03 share no bit and together make 0xFF; every other variable is handed
            // over with mask 0.
            int32_t mask = variable == oid::phys_pa_input_value_quality ? 0xFC
                           : variable == oid::phys_pa_input_value_limit ? 0x03
                                                                        : 0;
            // Items are joined with commas and no blanks, as the JSON is written.
            items += std::string(items.empty() ? "" : ",") + R"({"kind":1,"variable":")" + nameOf(variable) +
                     R"(","mask":)" + std::to_string(mask) + "}";
        }
        std::string block = blocks.count(id) ? blocks.at(id) : "physical_block";
        // The JSON tail from the block key on must match exactly: operation 3 for writes and 2 for
        // reads, and one transaction numbered 0.
        EXPECT_EQ(R"("block":")" + block + R"(","index":)" + std::to_string(indexes[id - 2226]) +
                      R"(,"operation":)" + (write ? "3" : "2") + R"(,"transactions":[{"number":0,"request":[)" +
                      (write ? items : "") + R"(],"reply":[)" + (write ? "" : items) + "]}]}",
                  json.substr(json.find("\"block\"")));
    }
    // 54 reads plus 47 writes accounts for all 101 commands.
    EXPECT_EQ(54, reads);
    EXPECT_EQ(47, writes);
    // The PA input value is read together with its masked quality and limit, in this order.
    EXPECT_EQ((std::vector<int32_t>{oid::phys_pa_input_value, oid::phys_pa_input_value_quality,
                                    oid::phys_pa_input_value_limit}),
              handedOver[oid::read_phys_pa_input_value].second);
    // The troubleshooting variable has a read and a write command of its own, one carrying it in
    // the reply and the other in the request.
    EXPECT_EQ(std::vector<int32_t>{oid::phys_troubleshooting}, handedOver[oid::read_phys_phys_troubleshooting].second);
    EXPECT_EQ(std::vector<int32_t>{oid::phys_troubleshooting}, handedOver[oid::write_phys_troubleshooting].first);
}

}  // namespace
