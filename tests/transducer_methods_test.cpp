// The transducer block's methods: the synchronisation copies, the system
// reset and the nominal diameter, run through executeMethod on the scripted
// runtime, with their builders' call order.
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <optional>
#include <set>

namespace {


using TransducerMethodTest = testsupport::BuiltModuleTest;

struct CopyCase {
    int32_t id;
    std::vector<std::string> body;
};

// Every copy writes the value it read, unchanged; whether the run may
// continue on a failure changes nothing, as none reaches the device.
TEST_F(TransducerMethodTest, SynchronisationMethodsCopyOneVariableIntoAnother) {
    standin::RuntimeScript& script = host->script();
    script.editedInt = -7;
    script.ints["func4_TOT_channel"] = -1;
    script.ints["trans1_zero_point_adjust"] = 1;
    script.ints["trans1_install_direction_sensor"] = 1;
    script.ints["trans1_flow_direction"] = 0;
    script.ints["trans1_service_testpoint_assign"] = 3;
    script.ints["trans1_service_testpoint_2_assign"] = 4;
    script.ints["trans1_density_adjust_assign"] = 5;
    script.ints["trans1_restore_origin"] = 6;
    script.longs["func2_TOT_channel"] = INT32_MIN;
    script.longs["func3_TOT_channel"] = INT32_MAX;
    script.floats["trans1_zero_point_tv"] = 0.1f;
    script.floats["trans1_zero_point"] = -2.5f;
    script.floats["trans1_on_value_low_flow_cutoff"] = 3.0f;
    script.failingCalls = {1, 2, 3};

    const std::vector<std::string> empty;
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
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.id));
        EXPECT_EQ(c.body, run(c.id, false));
        EXPECT_EQ(c.body, run(c.id, true));
    }
    // The flow direction goes back into the installation direction (136),
    // which the run of 135 above set to 1.
    EXPECT_EQ((std::vector<std::string>{"getIntValue(trans1_flow_direction) -> 1",
                           "putIntValue(trans1_install_direction_sensor,1)", "saveValues"}),
              run(136));
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
}

TEST_F(TransducerMethodTest, FloatCopiesKeepTheSinglePrecisionValue) {
    const float values[] = {0.1f, -1.0e-38f, 3.4028235e38f, 1.0f / 3.0f};
    for (float value : values) {
        host->script().floats["trans1_zero_point_tv"] = value;
        run(oid::method_float_sync__trans1_zero_point_tv_WITH_trans1_zero_point);
        EXPECT_EQ(std::bit_cast<uint32_t>(value), std::bit_cast<uint32_t>(host->script().floats["trans1_zero_point"]));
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
    const std::set<int32_t> accessFirst = {134, 137, 138, 139, 140, 210};
    std::vector<int32_t> ids = {63, 64, 65, 66, 67, 68, 210};
    for (int32_t id = 134; id <= 149; ++id) ids.push_back(id);
    for (int32_t id : ids) {
        SCOPED_TRACE(nameOf(id));
        std::string method = "CDDMethod[" + nameOf(id) + "]";
        std::vector<std::string> classes = testsupport::trace::methodClass(nameOf(id), 14);
        std::vector<std::string> expected = {method + ".putLabel(\"\")"};
        if (accessFirst.count(id)) expected.push_back(method + ".putAccess(1)");
        expected.insert(expected.end(), classes.begin(), classes.end());
        if (!accessFirst.count(id)) expected.push_back(method + ".putAccess(1)");
        expected.push_back(method + ".putValidity(true)");
        expected.push_back(method + ".putAttributesAvailable(true)");
        EXPECT_EQ(expected, callsOf(id));
    }
}

// --- System reset ----------------------------------------------------------------------

TEST_F(TransducerMethodTest, ASystemResetIsCopiedToTheDeviceAndWritten) {
    for (int request : {1, 3}) {
        host->script().ints["trans1_system_reset"] = request;
        std::string value = std::to_string(request);
        EXPECT_EQ((std::vector<std::string>{"getIntValue(trans1_system_reset) -> " + value,
                          "putIntValue(trans1_system_reset_device," + value + ")", "saveValues",
                          "putIntValue(trans1_system_reset,0)", "saveValues", "writeCommand(write_trans1_system_reset)",
                          "hasCommunicationError -> false"}),
                  run(oid::trans1_system_reset_post_edit));
    }
    // No reset: nothing is written, saved or sent.
    EXPECT_EQ((std::vector<std::string>{"getIntValue(trans1_system_reset) -> 0"}),
              run(oid::trans1_system_reset_post_edit));
}

TEST_F(TransducerMethodTest, AFailedResetWriteEndsTheMethodUnlessItContinues) {
    const std::vector<std::string> written = {
        "getIntValue(trans1_system_reset) -> 2", "putIntValue(trans1_system_reset_device,2)", "saveValues",
        "putIntValue(trans1_system_reset,0)",    "saveValues", "writeCommand(write_trans1_system_reset)",
        "hasCommunicationError -> true"};
    for (bool continueOnFailure : {false, true}) {
        host->script().ints["trans1_system_reset"] = 2;
        host->script().failingCalls = {1};
        std::vector<std::string> body = written;
        if (!continueOnFailure) body.insert(body.end(), {"failMethod(0)", "abortMethod(-2)"});
        EXPECT_EQ(body,
                  run(oid::trans1_system_reset_post_edit, continueOnFailure));
        // Both saves happened before the write.
        EXPECT_EQ(2, host->script().ints["trans1_system_reset_device"]);
        EXPECT_EQ(0, host->script().ints["trans1_system_reset"]);
    }
}

// --- Nominal diameter ------------------------------------------------------------------

struct DiameterRun {
    int unit;
    int diameter;
    std::optional<float> size;  // written into the nominal size
};

TEST_F(TransducerMethodTest, TheNominalDiameterSetsTheNominalSizeInTheCurrentUnit) {
    constexpr std::nullopt_t none = std::nullopt;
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
        script({{"trans1_nominal_size_units", c.unit}, {"trans1_nominal_diameter", c.diameter}});
        std::vector<std::string> calls = run(oid::method_sync__nominal_diameter__with__nominal_size);
        std::vector<std::string> reads = {
            "getIntValue(trans1_nominal_size_units) -> " + std::to_string(c.unit),
            "getIntValue(trans1_nominal_diameter) -> " + std::to_string(c.diameter)};
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(reads, std::vector<std::string>(calls.begin(), calls.begin() + 2));
        EXPECT_EQ(c.size ? 3u : 2u, calls.size());
        if (c.size) {
            EXPECT_EQ(std::bit_cast<uint32_t>(*c.size),
                      std::bit_cast<uint32_t>(host->script().floats["trans1_nominal_size"]));
        } else {
            EXPECT_EQ(0u, host->script().floats.count("trans1_nominal_size"));
        }
        for (const std::string& call : calls) {
            EXPECT_EQ(std::string::npos, call.find("saveValues"));
            EXPECT_EQ(std::string::npos, call.find("hasCommunicationError"));
        }
    }
}

TEST_F(TransducerMethodTest, TheResetAndDiameterMethodsPutTheirAccessInTheirOwnPlace) {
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
        EXPECT_EQ("CDDMethod[" + nameOf(id) + "].putLabel(\"\")", calls.front());
        EXPECT_EQ("CDDMethod[" + nameOf(id) + "].putValidity(true)", calls[calls.size() - 2]);
    }
}

}  // namespace
