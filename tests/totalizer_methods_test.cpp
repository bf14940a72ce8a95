// The reset and preset methods of Totalizer 1, run through executeMethod on
// the scripted runtime: the whole sequence, every point where a
// communication error can end it, the named values it shows, and its
// builder's call order.
#include "core/text.h"
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>

namespace {

using testsupport::LeakGuard;

const std::string kResetMessage = "Reset|de|Rücksetzen|fr|Remise à zéro|it|Reset|sp|Reset"_t;
const std::string kPresetMessage = "Preset|de|Vorladen|fr|Initialiser|it|Preimposta|sp|Predeterminar";

struct Method {
    int32_t id;
    const char* name;
    const std::string& message;
    int setting;
};

const Method kMethods[] = {{oid::func2_reset_totalizer, "func2_reset_totalizer", kResetMessage, 1},
                           {oid::func2_preset_totalizer, "func2_preset_totalizer", kPresetMessage, 2}};

class TotalizerMethodTest : public testsupport::BuiltModuleTest {
protected:
    // The whole run between its beginning and its end, with the answers of
    // its four checks.
    static std::vector<std::string> whole(const Method& m, std::vector<std::string> checks) {
        const std::string message = "\"" + m.message + "\"";
        return {"setNamedValues",
                "displayMessage(" + message + ",0)",
                checks[0],
                "putIntValue(func2_TOT_set_tot," + std::to_string(m.setting) + ")",
                "writeCommand(write_func2_TOT_set_tot)",
                checks[1],
                "setNamedValues",
                "delayWithMessage(1," + message + ",0)",
                checks[2],
                "putIntValue(func2_TOT_set_tot,0)",
                "writeCommand(write_func2_TOT_set_tot)",
                checks[3],
                "saveValues"};
    }
};

const std::string kNoError = "hasCommunicationError -> false";
const std::string kError = "hasCommunicationError -> true";

TEST_F(TotalizerMethodTest, ARunWritesTheSettingThenTotalizeAndShowsItsMessageTwice) {
    LeakGuard guard;
    for (const Method& m : kMethods) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(m.name, nameOf(m.id));
        for (bool continueOnFailure : {false, true})
            EXPECT_EQ(whole(m, {kNoError, kNoError, kNoError, kNoError}), run(m.id, continueOnFailure));
        EXPECT_EQ(0, host->script().ints["func2_TOT_set_tot"]);
    }
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
    EXPECT_TRUE(host->log().messages().empty());
}

// The calls that reach the device or the user: the message, the two writes
// and the pause. An error found after the k-th ends the run there unless it
// is to continue; after the first write the set switch stays at the setting.
TEST_F(TotalizerMethodTest, ACommunicationErrorEndsTheRunWhereItIsFound) {
    LeakGuard guard;
    for (const Method& m : kMethods) {
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(std::string(m.name) + ", error after device call " + std::to_string(k));
            host->script().ints.clear();
            host->script().failingCalls = {k};
            std::vector<std::string> checks(4, kNoError);
            checks[k - 1] = kError;
            std::vector<std::string> expected = whole(m, checks);
            EXPECT_EQ(expected, run(m.id, true));

            const size_t end = std::find(expected.begin(), expected.end(), kError) - expected.begin();
            expected.erase(expected.begin() + end + 1, expected.end());
            expected.insert(expected.end(), {"failMethod(0)", "abortMethod(-2)"});
            host->script().ints.clear();
            EXPECT_EQ(expected, run(m.id, false));
            // Held: after the first write, the switch stays at reset or preset
            // and the device is not written back to totalize.
            const int written = k >= 2 && k <= 3 ? m.setting : 0;
            EXPECT_EQ(k == 1 ? 0u : 1u, host->script().ints.count("func2_TOT_set_tot"));
            if (k > 1) {
                EXPECT_EQ(written, host->script().ints["func2_TOT_set_tot"]);
            }
        }
    }
    host->script().failingCalls.clear();
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
}

TEST_F(TotalizerMethodTest, BothMessagesShowTheSameNamedValues) {
    for (const Method& m : kMethods) {
        SCOPED_TRACE(m.name);
        ddlib::CallLog::clear();
        ddlib::CallLog::enable();
        run(m.id, false);
        ddlib::CallLog::disable();
        std::vector<std::string> named;
        for (const std::string& call : ddlib::CallLog::entries())
            if (call.find("CVBCollection") != std::string::npos) named.push_back(call);
        ddlib::CallLog::clear();
        // The runtime keeps both collections until it ends.
        const std::vector<std::string> once = {"new CVBCollection()",
                                               "CVBCollection.Add(\"sz\",chars \"" + m.message + "\")",
                                               "CVBCollection.Add(\"iLen\",int 250)"};
        std::vector<std::string> twice = once;
        twice.insert(twice.end(), once.begin(), once.end());
        twice.insert(twice.end(), 2, "delete CVBCollection");
        EXPECT_EQ(twice, named);
    }
}

TEST_F(TotalizerMethodTest, BuildersSetClassLabelAccessAndValidityInThisOrder) {
    for (const Method& m : kMethods) {
        SCOPED_TRACE(m.name);
        std::vector<std::string> calls = callsOf(m.id);
        const std::string method = std::string("CDDMethod[") + m.name + "].";
        const std::string label = m.setting == 1 ? "Reset  |de|Rücksetzen  |fr|Remise à zéro  |it|Reset  |es|Reset"_t
                                                 : "Preset  |de|Vorladen  |fr|Initialiser  |it|Preimposta  "
                                                   "|es|Predeterminar";
        std::vector<std::string> expected = {method + "getClass()"};
        for (int code : {2, 15, 14, 9, 10, 11, 16, 13, 18, 12})
            expected.push_back("CDDMethodClass.putClassInfo(" + std::to_string(code) + ",false)");
        expected.insert(expected.end(), {method + "getClass()", "CDDMethodClass.putClassInfo(14,true)",
                                         method + "putLabel(\"" + label + "\")",
                                         method + "putAccess(0)", method + "putValidity(true)",
                                         method + "putAttributesAvailable(true)"});
        EXPECT_EQ(expected, calls);
    }
}

}  // namespace
