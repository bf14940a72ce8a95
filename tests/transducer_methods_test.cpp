// The transducer block's methods, run through executeMethod on the scripted
// runtime: the synchronisation copies, the system reset and the nominal
// diameter; the density band at its edges, the read-backs, the access codes,
// the generic synchronisation methods with the named parameters of their
// definition and the channel copies; and the order in which each method's
// builder puts its attributes.
#include "platform/ddlib/trace.h"
#include "registry/object_ids.h"
#include "registry/object_table.h"
#include "tests/support/built_module.h"
#include "tests/support/description_counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace {

using testsupport::LeakGuard;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Adds two helpers to the built-module fixture, whose host holds the scripted runtime and whose
// run executes a method and returns the runtime calls it made.
class TransducerMethodTest : public testsupport::BuiltModuleTest {
protected:
    // `calls` with the failure of the last device call: the check answers
    // true and, unless the run continues, the method fails and ends there.
    static std::vector<std::string> failedAt(std::vector<std::string> calls, size_t check, bool continueOnFailure) {
        // Index `check` must hold the "hasCommunicationError -> false" entry of a successful run;
        // for a read-back, check 1 turns {"readCommand(...)", "hasCommunicationError -> false"}
        // into the same two entries ending in "-> true".
        calls[check] = "hasCommunicationError -> true";
        if (!continueOnFailure) {
            // Cutting to check + 1 drops every call a successful run makes after the check; with
            // check 4 for the private code, the clearing put and the save go, and the fail and
            // abort calls take their place.
            calls.resize(check + 1);
            calls.insert(calls.end(), {"failMethod(0)", "abortMethod(-2)"});
        }
        return calls;
    }

    // Reads what the scripted runtime holds for a float variable after a run, so the tests can
    // compare written results bit for bit.
    float floatOf(const std::string& name) { return host->script().floats[name]; }
};

// The same single-precision value, bit for bit; any two values that are not
// numbers.
bool same(float expected, float actual) {
    // A NaN has many bit patterns, so only its kind is compared and any NaN matches any other.
    if (std::isnan(expected)) return std::isnan(actual);
    // Comparing bits rather than with == also tells 0.0f from -0.0f, and it is the only way a band
    // case with a NaN limit could compare equal at all.
    return std::bit_cast<uint32_t>(expected) == std::bit_cast<uint32_t>(actual);
}

// As the runtime prints it: the digits that read back to the value.
std::string text(float value) { return ddlib::floatText(value); }

// One synchronisation method, given by its object id, and the runtime calls it is expected to
// make.
struct CopyCase {
    int32_t id;
    // The calls as the scripted runtime logs them; an empty body means the method makes no runtime
    // call at all.
    std::vector<std::string> body;
};

// Every copy writes the value it read, unchanged; whether the run may
// continue on a failure changes nothing, as none reaches the device.
TEST_F(TransducerMethodTest, SynchronisationMethodsCopyOneVariableIntoAnother) {
    standin::RuntimeScript& script = host->script();
    // getEditedIntValue answers with this value; methods 63 to 65 copy it into the new totalizer
    // channels.
    script.editedInt = -7;
    script.ints["func4_TOT_channel"] = -1;
    script.ints["trans1_zero_point_adjust"] = 1;
    script.ints["trans1_install_direction_sensor"] = 1;
    script.ints["trans1_flow_direction"] = 0;
    script.ints["trans1_service_testpoint_assign"] = 3;
    script.ints["trans1_service_testpoint_2_assign"] = 4;
    script.ints["trans1_density_adjust_assign"] = 5;
    script.ints["trans1_restore_origin"] = 6;
    // The extremes of 32-bit range show that the long copies pass every bit of the value through.
    script.longs["func2_TOT_channel"] = INT32_MIN;
    script.longs["func3_TOT_channel"] = INT32_MAX;
    script.floats["trans1_zero_point_tv"] = 0.1f;
    script.floats["trans1_zero_point"] = -2.5f;
    script.floats["trans1_on_value_low_flow_cutoff"] = 3.0f;
    // The first three device checks would answer true, yet no body below contains a check, so both
    // runs of each case must come out identical.
    script.failingCalls = {1, 2, 3};

    const std::vector<std::string> empty;
    // Ids 63 to 68 feed the new totalizer channels, 134 to 140 copy one trans1 integer into
    // another, 142 reads a float and saves it without writing anything, and the ids with empty
    // bodies do nothing at all.
    const CopyCase cases[] = {
        {63, {"getEditedIntValue -> -7", "putIntValue(func2_TOT_channel_new,-7)", "saveValues"}},
        {64, {"getEditedIntValue -> -7", "putIntValue(func3_TOT_channel_new,-7)", "saveValues"}},
        {65, {"getEditedIntValue -> -7", "putIntValue(func4_TOT_channel_new,-7)", "saveValues"}},
        {66, {"getLongValue(func2_TOT_channel) -> -2147483648", "putLongValue(func2_TOT_channel_new,-2147483648)",
              "saveValues"}},
        {67, {"getLongValue(func3_TOT_channel) -> 2147483647", "putLongValue(func3_TOT_channel_new,2147483647)",
              "saveValues"}},
        {68, {"getIntValue(func4_TOT_channel) -> -1", "putIntValue(func4_TOT_channel_new,-1)", "saveValues"}},
        {134, {"getIntValue(trans1_zero_point_adjust) -> 1", "putIntValue(local_trans1_zero_point_adjust,1)",
               "saveValues"}},
        {135, {"getIntValue(trans1_install_direction_sensor) -> 1", "putIntValue(trans1_flow_direction,1)",
               "saveValues"}},
        {137, {"getIntValue(trans1_service_testpoint_assign) -> 3",
               "putIntValue(local_trans1_service_testpoint_assign,3)", "saveValues"}},
        {138, {"getIntValue(trans1_service_testpoint_2_assign) -> 4",
               "putIntValue(local_trans1_service_testpoint_2_assign,4)", "saveValues"}},
        {139, {"getIntValue(trans1_density_adjust_assign) -> 5", "putIntValue(local_trans1_density_adjust_assign,5)",
               "saveValues"}},
        {140, {"getIntValue(trans1_restore_origin) -> 6", "putIntValue(local_trans1_restore_origin,6)",
               "saveValues"}},
        {141, empty},
        {142, {"getFloatValue(trans1_on_value_low_flow_cutoff) -> 3", "saveValues"}},
        {144, empty},
        {145, empty},
        {147, empty},
        {149, empty},
        {210, empty},
    };
    // The runs share the script, so a value one copy writes stays there for the later runs.
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.id));
        // The same method runs once with continueOnFailure false and once with it true; each must
        // make the same calls.
        EXPECT_EQ(c.body, run(c.id, false));
        EXPECT_EQ(c.body, run(c.id, true));
    }
    // The flow direction goes back into the installation direction (136),
    // which the run of 135 above set to 1.
    EXPECT_EQ((std::vector<std::string>{"getIntValue(trans1_flow_direction) -> 1",
                                        "putIntValue(trans1_install_direction_sensor,1)", "saveValues"}),
              run(136));
    // Each of the 39 runs must delete the runtime it created, whichever way its run ended.
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
}

TEST_F(TransducerMethodTest, FloatCopiesKeepTheSinglePrecisionValue) {
    // A value with no exact binary form, a subnormal, the largest finite float and a repeating
    // fraction: any rounding on the way changes at least the last bit.
    const float values[] = {0.1f, -1.0e-38f, 3.4028235e38f, 1.0f / 3.0f};
    for (float value : values) {
        host->script().floats["trans1_zero_point_tv"] = value;
        // Copies the test value into the zero point.
        run(oid::method_float_sync__trans1_zero_point_tv_WITH_trans1_zero_point);
        EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(host->script().floats["trans1_zero_point"]));
        // The reverse copy uses the negated value, so the result cannot be a leftover from the
        // first copy.
        host->script().floats["trans1_zero_point"] = -value;
        run(oid::method_float_sync__trans1_zero_point_WITH_trans1_zero_point_tv);
        EXPECT_EQ(std::bit_cast<uint32_t>(-value),
                  std::bit_cast<uint32_t>(host->script().floats["trans1_zero_point_tv"]));
        // The copy no object names runs the same way.
        host->script().floats["trans1_zero_point_tv"] = value;
        run(oid::method_float_sync_trans1_zero_point_tv_WITH_trans1_zero_point);
        EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(host->script().floats["trans1_zero_point"]));
    }
}

// Six builders put the access right after the label, the other seventeen
// after the class; every one has no label text, class 14 and access 1.
TEST_F(TransducerMethodTest, SynchronisationMethodBuildersPutTheirAccessInTheirOwnPlace) {
    // The six ids whose builders put the access before the class calls.
    const std::set<int32_t> accessFirst = {134, 137, 138, 139, 140, 210};
    // 210 is listed here apart from the loop's range of 134 to 149; with the 16 ids of that range,
    // 23 builders are checked.
    std::vector<int32_t> ids = {63, 64, 65, 66, 67, 68, 210};
    for (int32_t id = 134; id <= 149; ++id) ids.push_back(id);
    for (int32_t id : ids) {
        SCOPED_TRACE(nameOf(id));
        std::string method = "CDDMethod[" + nameOf(id) + "]";
        // The calls that put class 14 on a method of this name, in the order every builder makes
        // them.
        std::vector<std::string> classes = testsupport::trace::methodClass(nameOf(id), 14);
        std::vector<std::string> expected = {method + ".putLabel(\"\")"};
        if (accessFirst.count(id)) expected.push_back(method + ".putAccess(1)");
        expected.insert(expected.end(), classes.begin(), classes.end());
        if (!accessFirst.count(id)) expected.push_back(method + ".putAccess(1)");
        expected.push_back(method + ".putValidity(true)");
        expected.push_back(method + ".putAttributesAvailable(true)");
        // The whole list must match, so an extra call, a missing one or a swapped pair all fail.
        EXPECT_EQ(expected, callsOf(id));
    }
}

// --- System reset ----------------------------------------------------------------------

TEST_F(TransducerMethodTest, ASystemResetIsCopiedToTheDeviceAndWritten) {
    // Any non-zero request takes the full path; 1 and 3 show that the value itself is passed on.
    // The last run leaves the reset at 0, which is what the check after the loop reads.
    for (int request : {1, 3}) {
        host->script().ints["trans1_system_reset"] = request;
        std::string value = std::to_string(request);
        // The device copy is saved before the request is cleared and saved again, and only then is
        // the write command sent and checked.
        EXPECT_EQ(
            (std::vector<std::string>{"getIntValue(trans1_system_reset) -> " + value,
                                      "putIntValue(trans1_system_reset_device," + value + ")", "saveValues",
                                      "putIntValue(trans1_system_reset,0)", "saveValues",
                                      "writeCommand(write_trans1_system_reset)", "hasCommunicationError -> false"}),
            run(oid::trans1_system_reset_post_edit));
    }
    // No reset: nothing is written, saved or sent.
    EXPECT_EQ((std::vector<std::string>{"getIntValue(trans1_system_reset) -> 0"}),
              run(oid::trans1_system_reset_post_edit));
}

TEST_F(TransducerMethodTest, AFailedResetWriteEndsTheMethodUnlessItContinues) {
    // The successful sequence up to a check that answers true; request 2 shows the value passed to
    // the device variable unchanged.
    const std::vector<std::string> written = {
        "getIntValue(trans1_system_reset) -> 2", "putIntValue(trans1_system_reset_device,2)", "saveValues",
        "putIntValue(trans1_system_reset,0)",    "saveValues", "writeCommand(write_trans1_system_reset)",
        "hasCommunicationError -> true"};
    for (bool continueOnFailure : {false, true}) {
        host->script().ints["trans1_system_reset"] = 2;
        // The first device check answers true; it is the only check this method makes.
        host->script().failingCalls = {1};
        std::vector<std::string> body = written;
        // Only a run that may not continue adds the fail and abort calls; the one that continues
        // ends with the failed check.
        if (!continueOnFailure) body.insert(body.end(), {"failMethod(0)", "abortMethod(-2)"});
        EXPECT_EQ(body, run(oid::trans1_system_reset_post_edit, continueOnFailure));
        // Both saves happened before the write.
        EXPECT_EQ(2, host->script().ints["trans1_system_reset_device"]);
        EXPECT_EQ(0, host->script().ints["trans1_system_reset"]);
    }
}

// --- Nominal diameter ------------------------------------------------------------------

struct DiameterRun {
    // Unit code for the nominal size, passed to the method exactly as listed.
    int unit;
    // The nominal diameter the method maps to a size; -1 and diameters it does not map give no
    // size.
    int diameter;
    std::optional<float> size;  // written into the nominal size
};

TEST_F(TransducerMethodTest, TheNominalDiameterSetsTheNominalSizeInTheCurrentUnit) {
    // Short name so that the rows of the table stay aligned.
    constexpr std::nullopt_t none = std::nullopt;
    // Diameter 9 gives 15 in unit 1013 and 0.5 in unit 1019; units 0 and 1000 write nothing
    // whatever the diameter.
    const DiameterRun cases[] = {
        {1013, 9, 15.0f},  {1019, 9, 0.5f},      {1019, 0, 0.041666668f}, {1019, 1, 0.083333336f},
        {1013, 20, 100.0f}, {1019, 20, 4.0f},    {1013, 4, 4.0f},         {1019, 4, 0.15625f},
        {1019, 15, 1.5f},  {1013, 17, 50.0f},    {1013, 10, none},        {1019, 2, none},
        {1013, 3, none},   {1013, 5, none},      {1019, 7, none},         {1013, 13, none},
        {1019, 18, none},  {1013, 21, none},     {1019, -1, none},        {0, 9, none},
        {1000, 11, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.diameter));
        // Sets the two integers this method reads, unit first and diameter second.
        script({{"trans1_nominal_size_units", c.unit}, {"trans1_nominal_diameter", c.diameter}});
        std::vector<std::string> calls = run(oid::method_sync__nominal_diameter__with__nominal_size);
        std::vector<std::string> reads = {
            "getIntValue(trans1_nominal_size_units) -> " + std::to_string(c.unit),
            "getIntValue(trans1_nominal_diameter) -> " + std::to_string(c.diameter)};
        // Without this, the two-element slice below would read past the end of a shorter list.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(reads, std::vector<std::string>(calls.begin(), calls.begin() + 2));
        // A mapped pair makes exactly one more call, the put of the size; an unmapped pair stops
        // after the two reads.
        EXPECT_EQ(c.size ? 3u : 2u, calls.size());
        if (c.size) {
            EXPECT_EQ(std::bit_cast<uint32_t>(*c.size),
                      std::bit_cast<uint32_t>(host->script().floats["trans1_nominal_size"]));
        } else {
            // The name must have no entry at all, so a write of any value, even 0, fails the case.
            EXPECT_EQ(0u, host->script().floats.count("trans1_nominal_size"));
        }
        // The method writes into the working value only: it neither saves nor reaches the device.
        for (const std::string& call : calls) {
            EXPECT_EQ(std::string::npos, call.find("saveValues"));
            EXPECT_EQ(std::string::npos, call.find("hasCommunicationError"));
        }
    }
}

TEST_F(TransducerMethodTest, TheResetAndDiameterMethodsPutTheirAccessInTheirOwnPlace) {
    // Position of the access call in the builder's call list; a builder that never makes that call
    // gives the list's length.
    auto accessAt = [&](int32_t id, const std::string& access) {
        std::vector<std::string> calls = callsOf(id);
        return std::find(calls.begin(), calls.end(), "CDDMethod[" + nameOf(id) + "]." + access) - calls.begin();
    };
    // The reset method: access 0, after the class; the diameter method:
    // access 1, right after the label.
    EXPECT_EQ(1 + 13, accessAt(oid::trans1_system_reset_post_edit, "putAccess(0)"));
    EXPECT_EQ(1, accessAt(oid::method_sync__nominal_diameter__with__nominal_size, "putAccess(1)"));
    for (int32_t id : {oid::trans1_system_reset_post_edit, oid::method_sync__nominal_diameter__with__nominal_size}) {
        std::vector<std::string> calls = callsOf(id);
        // Each of the two builders begins with an empty label and puts its validity just before
        // its last call.
        EXPECT_EQ("CDDMethod[" + nameOf(id) + "].putLabel(\"\")", calls.front());
        EXPECT_EQ("CDDMethod[" + nameOf(id) + "].putValidity(true)", calls[calls.size() - 2]);
    }
}

// --- The density band ----------------------------------------------------------------

struct BandCase {
    // Names the case in the trace.
    const char* what;
    // The density the band is formed from.
    float density;
    // The reference value the method checks against the band.
    float setValue;
    // True when the method must overwrite the set value with the density.
    bool replaced;
};

// The band is plus and minus 10 % of the density in single precision; a set
// value stays only strictly inside it.
TEST_F(TransducerMethodTest, TheBandMethodsKeepTheSetValueStrictlyInsideTheBand) {
    // With a negative density the delta is negative, so the upper limit is the lower number: -1000
    // gives -1100 and -900, and even -1050 is replaced. A density of 0 gives a band of width 0,
    // which nothing lies strictly inside.
    const BandCase cases[] = {
        {"inside", 1000.0f, 950.0f, false},
        {"on the lower edge", 1000.0f, 900.0f, true},
        {"on the upper edge", 1000.0f, 1100.0f, true},
        {"below", 1000.0f, 899.99f, true},
        {"above", 1000.0f, 1100.01f, true},
        {"just inside the upper edge", 1000.0f, std::nextafter(1100.0f, 0.0f), false},
        {"a set value that is not a number", 1000.0f, kNaN, true},
        {"a density that is not a number", kNaN, 1000.0f, true},
        {"a density of 0", 0.0f, 0.0f, true},
        {"a density of 0, a set value of 1", 0.0f, 1.0f, true},
        {"a negative density, its own value", -1000.0f, -1000.0f, true},
        {"a negative density, between its limits", -1000.0f, -1050.0f, true},
        {"a negative density, above both limits", -1000.0f, 0.0f, true},
        {"a small density", 0.7f, 0.7f, false},
    };
    // Both band methods take the same path; the second one also hands over its values and shows a
    // message.
    for (int32_t id : {oid::method_calculate_ref_density_range_with_value, oid::method_calculate_ref_density_range}) {
        for (const BandCase& c : cases) {
            SCOPED_TRACE(nameOf(id) + ": " + c.what);
            // Each case begins with only these two floats, so no limit from an earlier case
            // remains.
            host->script().floats = {{"trans1_density", c.density}, {"trans1_density_ref_value", c.setValue}};
            // Formed exactly as the method forms it: the float density times the double 0.1,
            // narrowed once.
            float delta = static_cast<float>(c.density * 0.1);
            float upper = c.density + delta, lower = c.density - delta;
            std::vector<std::string> body = {"getFloatValue(trans1_density) -> " + text(c.density),
                                             "putFloatValue(trans1_density_ref_upper_range_value," + text(upper) + ")",
                                             "putFloatValue(trans1_density_ref_lower_range_value," + text(lower) + ")",
                                             "getFloatValue(trans1_density_ref_value) -> " + text(c.setValue)};
            // A replacement writes the density itself, not a limit.
            if (c.replaced) body.push_back("putFloatValue(trans1_density_ref_value," + text(c.density) + ")");
            body.push_back("saveValues");
            if (id == oid::method_calculate_ref_density_range)
                body.insert(body.end(),
                            {"setNamedValues", "displayMessage(\"In method\",0)", "hasCommunicationError -> false"});
            // Every band case makes its save even when the set value stays.
            EXPECT_EQ(body, run(id));
            // same() is needed for the NaN cases, where every limit is NaN and == would always
            // fail.
            EXPECT_TRUE(same(upper, floatOf("trans1_density_ref_upper_range_value")));
            EXPECT_TRUE(same(lower, floatOf("trans1_density_ref_lower_range_value")));
            // The set value ends as the density when replaced, otherwise as it was read.
            EXPECT_TRUE(same(c.replaced ? c.density : c.setValue, floatOf("trans1_density_ref_value")));
        }
    }
    // A density of 1000 gives the band 900 to 1100 exactly.
    host->script().floats = {{"trans1_density", 1000.0f}};
    // In double, 1000 times 0.1 rounds to 100 exactly, so both limits come out as exact integers.
    run(oid::method_calculate_ref_density_range_with_value);
    EXPECT_EQ(1100.0f, floatOf("trans1_density_ref_upper_range_value"));
    EXPECT_EQ(900.0f, floatOf("trans1_density_ref_lower_range_value"));
}

// The delta is the single-precision density times the double 0.1, rounded
// once to single precision: the product with a single-precision 0.1 would
// differ in its last bit for these densities.
TEST_F(TransducerMethodTest, TheDeltaIsFormedWithTheDoubleConstant) {
    // The text the call log uses for a float, so the expected entry matches the logged one
    // character for character.
    auto asText = [](float value) { return CDDCommonVariant(value).toText(); };
    for (float density : {1.1f, 9.0f, -42.42f}) {
        SCOPED_TRACE(density);
        float delta = static_cast<float>(density * 0.1);
        // The test's premise: for each of these densities the two ways of forming the delta print
        // differently, so finding the entry proves which one the method used.
        ASSERT_NE(asText(delta), asText(density * 0.1f));
        host->script().floats = {{"trans1_density", density}};
        // Logging is on only for this run, and the log is cleared before and after so that no
        // other run's entries are counted.
        ddlib::CallLog::clear();
        ddlib::CallLog::enable();
        run(oid::method_calculate_ref_density_range);
        ddlib::CallLog::disable();
        std::vector<std::string> entries = ddlib::CallLog::entries();
        ddlib::CallLog::clear();
        // The named delta must carry the double-constant product, not the all-float one.
        EXPECT_NE(entries.end(),
                  std::find(entries.begin(), entries.end(), "CVBCollection.Add(\"fDelta\"," + asText(delta) + ")"));
        // The limits are formed from that same delta, checked bit for bit.
        EXPECT_TRUE(same(density + delta, floatOf("trans1_density_ref_upper_range_value")));
        EXPECT_TRUE(same(density - delta, floatOf("trans1_density_ref_lower_range_value")));
    }
}

// The message method hands its five working values over, the set value as
// read before a replacement, and shows its message; a failed message ends
// it unless it continues, with the values already saved.
TEST_F(TransducerMethodTest, TheMessageMethodHandsOverFiveFloatsAndShowsItsMessage) {
    for (bool continueOnFailure : {false, true}) {
        // 1200 lies above the band of 900 to 1100, so the set value is replaced with 1000.
        host->script().floats = {{"trans1_density", 1000.0f}, {"trans1_density_ref_value", 1200.0f}};
        // The first check, the one after the message, answers true.
        host->script().failingCalls = {1};
        ddlib::CallLog::clear();
        ddlib::CallLog::enable();
        std::vector<std::string> calls = run(oid::method_calculate_ref_density_range, continueOnFailure);
        ddlib::CallLog::disable();
        // Keeps only the named-value entries; the log holds other calls as well.
        std::vector<std::string> named;
        for (const std::string& entry : ddlib::CallLog::entries())
            if (entry.find("CVBCollection") != std::string::npos) named.push_back(entry);
        ddlib::CallLog::clear();
        // The fifth value is 1200, the set value as read, even though 1000 has already been put;
        // the collection is created and deleted within the run.
        EXPECT_EQ((std::vector<std::string>{
                      "new CVBCollection()", "CVBCollection.Add(\"fDelta\",float 100)",
                      "CVBCollection.Add(\"f_trans1_density\",float 1000)",
                      "CVBCollection.Add(\"f_limit1\",float 1100)", "CVBCollection.Add(\"f_limit2\",float 900)",
                      "CVBCollection.Add(\"f_trans1_density_ref_value\",float 1200)", "delete CVBCollection"}),
                  named);
        std::vector<std::string> expected = {
            "getFloatValue(trans1_density) -> 1000", "putFloatValue(trans1_density_ref_upper_range_value,1100)",
            "putFloatValue(trans1_density_ref_lower_range_value,900)",
            "getFloatValue(trans1_density_ref_value) -> 1200", "putFloatValue(trans1_density_ref_value,1000)",
            "saveValues", "setNamedValues", "displayMessage(\"In method\",0)", "hasCommunicationError -> false"};
        // Index 8 is the only check; the save at index 5 precedes it, so the values are kept
        // either way.
        EXPECT_EQ(failedAt(expected, 8, continueOnFailure), calls) << continueOnFailure;
    }
    // The method after a read reaches neither the device nor the user.
    host->script().failingCalls = {1, 2};
    for (const std::string& call : run(oid::method_calculate_ref_density_range_with_value))
        EXPECT_EQ(std::string::npos, call.find("hasCommunicationError"));
}

// --- Read-backs ---------------------------------------------------------------------

TEST_F(TransducerMethodTest, ReadBacksReadTheirTriggerAndSaveNothing) {
    // Each read-back method and the read command it sends.
    const std::pair<int32_t, const char*> readBacks[] = {
        {oid::method_read_trans1_service_testpoint_assign, "read_trans1_service_testpoint_assign"},
        {oid::method_read_trans1_density_adjust_assign, "read_trans1_density_adjust_assign"},
        {oid::method_read_trans1_restore_origin, "read_trans1_restore_origin"},
    };
    for (const auto& [id, command] : readBacks) {
        SCOPED_TRACE(nameOf(id));
        std::vector<std::string> expected =
            (std::vector<std::string>{"readCommand(" + std::string(command) + ")", "hasCommunicationError -> false"});
        // Cleared because the inner loop of the previous pair left the first check failing.
        host->script().failingCalls = {};
        EXPECT_EQ(expected, run(id));
        for (bool continueOnFailure : {false, true}) {
            // The read command is the only device call, so the check at index 1 is the one that
            // fails.
            host->script().failingCalls = {1};
            EXPECT_EQ(failedAt(expected, 1, continueOnFailure), run(id, continueOnFailure));
        }
    }
}

// --- Access codes -------------------------------------------------------------------

struct CodeCase {
    // The code typed into the entry field.
    int entered;
    // The private code as held after the device read.
    int privateCode;
    // The access status the method must write.
    int status;
};

TEST_F(TransducerMethodTest, AnEnteredCodeSetsTheAccessStatus) {
    // A code equal to the private code gives 1, even when both are 7519 or both are 0; 7519
    // against another code gives 2; every other pair gives 0, with 7518, -7519 and 59 against 47
    // among them.
    const CodeCase cases[] = {
        {59, 59, 1},   {7519, 59, 2},  {7519, 7519, 1}, {0, 59, 0},  {0, 0, 1},
        {1234, 59, 0}, {-7519, 59, 0}, {47, 47, 1},     {59, 47, 0}, {7518, 59, 0},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.entered) + " against " + std::to_string(c.privateCode));
        // The status begins at 2, so each case shows the value written rather than one already
        // present.
        host->script().ints = {{"local_access_code", c.entered},
                               {"trans1_define_private_code", c.privateCode},
                               {"trans1_status_access", 2}};
        std::string entered = std::to_string(c.entered);
        // The private code is read from the device first; the entered code is moved into the
        // access code, the entry is cleared, and the access code is read back for the comparison.
        EXPECT_EQ((std::vector<std::string>{
                      "readCommand(read_trans1_define_private_code)", "hasCommunicationError -> false",
                      "getIntValue(local_access_code) -> " + entered, "putIntValue(trans1_access_code," + entered + ")",
                      "putIntValue(local_access_code,0)", "getIntValue(trans1_access_code) -> " + entered,
                      "getIntValue(trans1_define_private_code) -> " + std::to_string(c.privateCode),
                      "putIntValue(trans1_status_access," + std::to_string(c.status) + ")", "saveValues"}),
                  run(oid::enter_access_code));
        // The entered code stays as the access code, and the entry field is always left at 0.
        EXPECT_EQ(c.entered, host->script().ints["trans1_access_code"]);
        EXPECT_EQ(0, host->script().ints["local_access_code"]);
        EXPECT_EQ(c.status, host->script().ints["trans1_status_access"]);
    }
}

TEST_F(TransducerMethodTest, AFailedPrivateCodeReadLeavesTheEnteredCodeUnlessTheRunContinues) {
    const std::vector<std::string> expected = {
        "readCommand(read_trans1_define_private_code)", "hasCommunicationError -> false",
        "getIntValue(local_access_code) -> 7519", "putIntValue(trans1_access_code,7519)",
        "putIntValue(local_access_code,0)", "getIntValue(trans1_access_code) -> 7519",
        "getIntValue(trans1_define_private_code) -> 59", "putIntValue(trans1_status_access,2)", "saveValues"};
    for (bool continueOnFailure : {false, true}) {
        // The status begins at 1 so that a status of 2 can only come from the run.
        host->script().ints = {
            {"local_access_code", 7519}, {"trans1_define_private_code", 59}, {"trans1_status_access", 1}};
        // The device read of the private code fails at its check.
        host->script().failingCalls = {1};
        // Without continuing, the run stops after the check, before the entered code is read.
        EXPECT_EQ(failedAt(expected, 1, continueOnFailure), run(oid::enter_access_code, continueOnFailure));
        // Ended before anything was written, or gone on with the private
        // code that the runtime holds.
        EXPECT_EQ(continueOnFailure ? 2 : 1, host->script().ints["trans1_status_access"]);
        EXPECT_EQ(continueOnFailure ? 0 : 7519, host->script().ints["local_access_code"]);
    }
}

// Entering a private code also makes it the access code, before the write to the device.
TEST_F(TransducerMethodTest, ANewPrivateCodeIsStoredAsTheAccessCodeToo) {
    const std::vector<std::string> expected = {
        "getIntValue(local_define_private_code) -> 1234", "putIntValue(trans1_define_private_code,1234)",
        "putIntValue(trans1_access_code,1234)", "writeCommand(write_trans1_define_private_code)",
        "hasCommunicationError -> false", "putIntValue(local_define_private_code,0)", "saveValues"};
    // The status is present here only to show that this method leaves it as it was.
    host->script().ints = {{"local_define_private_code", 1234}, {"trans1_status_access", 1}};
    EXPECT_EQ(expected, run(oid::enter_private_code));
    EXPECT_EQ(1, host->script().ints["trans1_status_access"]);
    for (bool continueOnFailure : {false, true}) {
        // Resets the ints, which drops the private code and the access code written by the run
        // above, so the checks below see only this run's writes.
        host->script().ints = {{"local_define_private_code", 1234}};
        // The write's check, the only one this method makes, answers true.
        host->script().failingCalls = {1};
        // Index 4 is the check after the write; the clearing of the entry and the save come after
        // it.
        EXPECT_EQ(failedAt(expected, 4, continueOnFailure), run(oid::enter_private_code, continueOnFailure));
        // Stored before the write; the entry field cleared only after it.
        EXPECT_EQ(1234, host->script().ints["trans1_define_private_code"]);
        EXPECT_EQ(1234, host->script().ints["trans1_access_code"]);
        EXPECT_EQ(continueOnFailure ? 0 : 1234, host->script().ints["local_define_private_code"]);
    }
}

// The status method only sends a read command and checks it.
TEST_F(TransducerMethodTest, TheStatusReadWritesNothing) {
    const std::vector<std::string> expected =
        (std::vector<std::string>{"readCommand(read_trans1_status_access)", "hasCommunicationError -> false"});
    EXPECT_EQ(expected, run(oid::meth_pre_read_status_access));
    for (bool continueOnFailure : {false, true}) {
        host->script().failingCalls = {1};
        // Its single check fails; continuing leaves the two calls, and stopping adds the fail and
        // abort calls.
        EXPECT_EQ(failedAt(expected, 1, continueOnFailure), run(oid::meth_pre_read_status_access, continueOnFailure));
    }
}

// --- Generic synchronisation and channel copies -------------------------------------

struct ParameterCase {
    // Names the case in the trace.
    const char* what;
    // Named parameters added to a copy of the method's definition, in order.
    std::vector<std::pair<std::string, CDDCommonVariant>> parameters;
    // The variable names read for the case, in order.
    std::vector<std::string> reads;
};

// The generic forms read a variable for each named parameter that holds a
// variable's identifier, once per run, before their runtime exists; a
// parameter without a name, a missing one and one that names no variable
// cost no read. The body only begins and ends the run.
TEST_F(TransducerMethodTest, GenericSynchronisationResolvesItsNamedParameters) {
    // The variable with the highest identifier, of the object rows.
    int32_t lastVariable = 0;
    // Keeps the id of the last variable row, the upper edge for the lookups below.
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (row.kind == ddKindVariable) lastVariable = row.id;
    // Only the first two parameters are looked at: a variable named third is not read. The float
    // 342.75 and the text "342" both read trans1_density, while 0 and the empty text read nothing,
    // as do commands, methods and ids out of range.
    const ParameterCase cases[] = {
        {"two variables",
         {{"a", oid::trans1_density}, {"b", oid::trans1_zero_point}},
         {"trans1_density", "trans1_zero_point"}},
        {"the same variable twice",
         {{"a", oid::func2_TOT_channel}, {"b", oid::func2_TOT_channel}},
         {"func2_TOT_channel", "func2_TOT_channel"}},
        {"own values", {{"", 7}, {"", 2.5}}, {}},
        {"an own value, then a variable",
         {{"", oid::trans1_density}, {"b", oid::trans1_zero_point}},
         {"trans1_zero_point"}},
        {"a float identifier", {{"a", 342.75}, {"b", 0}}, {"trans1_density"}},
        {"no parameter", {}, {}},
        {"one parameter", {{"a", oid::trans1_density}}, {"trans1_density"}},
        {"a third one is not read",
         {{"a", oid::trans1_density}, {"", 1}, {"c", oid::trans1_zero_point}},
         {"trans1_density"}},
        {"out of range", {{"a", 0}, {"b", testsupport::kDescriptionObjects + 1}}, {}},
        {"negative and huge", {{"a", -1}, {"b", 70000}}, {}},
        {"the last and the first variable",
         {{"a", lastVariable}, {"b", 1}},
         {nameOf(lastVariable), "__MPX__phys_device_man_id"}},
        {"a command and a method", {{"a", oid::read_trans1_density}, {"b", oid::method_float_sync}}, {}},
        {"a menu, then a variable", {{"a", oid::Val_density_display}, {"b", oid::phys_measid}}, {"phys_measid"}},
        {"a text", {{"a", CDDCommonVariant("342")}, {"b", CDDCommonVariant("")}}, {"trans1_density"}},
    };
    // Each of the three generic methods resolves its parameters the same way.
    for (int32_t id : {oid::method_integer_sync, oid::method_integer_sync_fx, oid::method_float_sync}) {
        for (const ParameterCase& c : cases) {
            SCOPED_TRACE(nameOf(id) + ": " + c.what);
            // Only the copy gets the parameters; the module's own definition stays without them.
            CDDDefinition definition(module->definition(id));
            for (const auto& [name, value] : c.parameters)
                definition.getNamedParameters()->Add(CDDNamedVariant(CStrPP(name.c_str()), value));
            CDDMethod method(definition);
            // Each case looks only at its own requests.
            host->clearRequests();
            // Start of this case's runtime calls in the host's log.
            size_t before = host->runtimeCalls().size();
            {
                LeakGuard guard;
                // 42 is what the scripted runtime answers at endMethod, and executeMethod returns
                // it.
                EXPECT_EQ(42, module->executeMethod(1, &method, 5, false));
            }
            std::vector<std::string> reads;
            // "getVariableValue " is 17 characters long, so the substring is the variable's name.
            for (const std::string& request : host->requests())
                if (request.starts_with("getVariableValue ")) reads.push_back(request.substr(17));
            EXPECT_EQ(c.reads, reads);
            // Every read comes before the runtime.
            auto runtime = std::find(host->requests().begin(), host->requests().end(), "createMethodRuntime 1");
            // Each case must create a runtime once its parameters are resolved.
            ASSERT_NE(host->requests().end(), runtime);
            EXPECT_EQ(host->requests().end(), std::find_if(runtime, host->requests().end(), [](const std::string& r) {
                          return r.starts_with("getVariableValue");
                      }));
            // Method id 1 and the 5 passed to executeMethod reach beginMethod; the body does
            // nothing between begin and end.
            EXPECT_EQ((std::vector<std::string>{"beginMethod(1," + nameOf(id) + ",5)", "endMethod -> 42", "delete"}),
                      std::vector<std::string>(host->runtimeCalls().begin() + before, host->runtimeCalls().end()));
        }
    }
    // The definition the module holds names no parameter: nothing is read.
    int reads = host->count("getVariableValue");
    // Runs the module's own definition, whose parameter list is empty.
    EXPECT_EQ(42, execute(oid::method_float_sync));
    EXPECT_EQ(reads, host->count("getVariableValue"));
}

TEST_F(TransducerMethodTest, AVariableTheHostCannotAnswerEndsTheGenericMethodBeforeItsRuntime) {
    // Two variable parameters, so the method must read the host twice.
    CDDDefinition definition(module->definition(oid::method_integer_sync));
    definition.getNamedParameters()->Add(CDDNamedVariant(CStrPP("a"), CDDCommonVariant(oid::trans1_density)));
    definition.getNamedParameters()->Add(CDDNamedVariant(CStrPP("b"), CDDCommonVariant(oid::trans1_zero_point)));
    CDDMethod method(definition);
    LeakGuard guard;
    // A read with no answer makes executeMethod return -1.
    host->noAnswerFrom("getVariableValue");
    EXPECT_EQ(-1, module->executeMethod(1, &method, 0, false));
    host->clearFaults();
    // A host exception at the second read is not caught; it leaves executeMethod.
    host->throwOn("getVariableValue", 2);
    EXPECT_THROW(module->executeMethod(1, &method, 0, false), standin::HostError);
    // Neither failure got as far as creating a runtime.
    EXPECT_EQ(0, host->runtimesCreated());
}

TEST_F(TransducerMethodTest, ChannelCopiesWriteTheEditedValueIntoTheTotalizersChannel) {
    // Each copy and the channel it writes into.
    const std::pair<int32_t, const char*> copies[] = {
        {oid::method_integer_sync__func2_TOT_channel_new_WITH_func2_TOT_channel, "func2_TOT_channel"},
        {oid::method_integer_sync__func3_TOT_channel_new_WITH_func3_TOT_channel, "func3_TOT_channel"},
        {oid::method_integer_sync__func4_TOT_channel_new_WITH_func4_TOT_channel, "func4_TOT_channel"},
    };
    host->script().editedInt = 277;
    // Two checks would fail, yet the copies make none, so both runs give the same calls.
    host->script().failingCalls = {1, 2};
    for (const auto& [id, channel] : copies) {
        for (bool continueOnFailure : {false, true}) {
            EXPECT_EQ((std::vector<std::string>{"getEditedIntValue -> 277",
                                                "putIntValue(" + std::string(channel) + ",277)", "saveValues"}),
                      run(id, continueOnFailure))
                << nameOf(id);
            // The edited value stays in the channel after the save.
            EXPECT_EQ(277, host->script().ints[channel]);
        }
    }
}

// --- Method builders ------------------------------------------------------------------

TEST_F(TransducerMethodTest, EachMethodBuilderPutsItsAttributesInItsOwnOrder) {
    // One builder: its method's id, label, access value and whether the access comes before the
    // class calls.
    struct Builder {
        int32_t id;
        std::string label;
        int access;
        bool accessFirst;
    };
    // Only the two code-entry methods have a label; these two and the status read have access 0.
    const Builder builders[] = {
        {oid::method_calculate_ref_density_range_with_value, "", 1, true},
        {oid::method_calculate_ref_density_range, "", 1, true},
        {oid::method_read_trans1_service_testpoint_assign, "", 1, true},
        {oid::method_read_trans1_density_adjust_assign, "", 1, true},
        {oid::method_read_trans1_restore_origin, "", 1, true},
        {oid::enter_access_code, "Set Access Code", 0, false},
        {oid::enter_private_code, "Set Private Code", 0, false},
        {oid::meth_pre_read_status_access, "", 0, false},
        {oid::method_integer_sync, "", 1, false},
        {oid::method_integer_sync_fx, "", 1, false},
        {oid::method_float_sync, "", 1, false},
        {oid::method_integer_sync__func2_TOT_channel_new_WITH_func2_TOT_channel, "", 1, false},
        {oid::method_integer_sync__func3_TOT_channel_new_WITH_func3_TOT_channel, "", 1, false},
        {oid::method_integer_sync__func4_TOT_channel_new_WITH_func4_TOT_channel, "", 1, false},
    };
    // At status 1 the private code's method is valid, so every builder in the table ends with a
    // valid method.
    host->setValue("trans1_status_access", 1);
    for (const Builder& b : builders) {
        std::string method = "CDDMethod[" + nameOf(b.id) + "].";
        std::string access = method + "putAccess(" + std::to_string(b.access) + ")";
        std::vector<std::string> expected = {method + "putLabel(\"" + b.label + "\")"};
        if (b.accessFirst) expected.push_back(access);
        // The class calls go between the label and the access, or between the label and the
        // validity when the access came first.
        testsupport::trace::append(expected, testsupport::trace::methodClass(nameOf(b.id), 14));
        if (!b.accessFirst) expected.push_back(access);
        expected.insert(expected.end(), {method + "putValidity(true)", method + "putAttributesAvailable(true)"});
        EXPECT_EQ(expected, callsOf(b.id)) << nameOf(b.id);
    }
    // The private code's method is valid at customer or service access only.
    for (const auto& [status, valid] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, true}, {3, false}}) {
        host->setValue("trans1_status_access", status);
        std::vector<std::string> calls = callsOf(oid::enter_private_code);
        // The validity is the second-to-last call, just before putAttributesAvailable.
        EXPECT_EQ(std::string("CDDMethod[enter_private_code].putValidity(") + (valid ? "true" : "false") + ")",
                  calls[calls.size() - 2]);
    }
}

}  // namespace
