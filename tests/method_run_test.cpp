// The run protocol of a method body on the scripted runtime.
#include "frame/method_run.h"
#include "registry/object_ids.h"
#include "tests/support/full_pass.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using standin::Fault;
using testsupport::ModuleTest;

class MethodRunTest : public ModuleTest {
protected:
    // Runs `body` as the body of method std_Save.
    int run(MethodBody body, bool continueOnFailure = false) {
        build();
        CDDMethod method(module->definition(oid::std_Save));
        return runMethod(*module, 5, &method, 9, continueOnFailure, host.get(), body);
    }
    const std::vector<std::string>& calls() { return host->runtimeCalls(); }
};

void readTwoCommands(MethodRun& run) {
    run.readCommand(oid::read__MPX__phys_device_man_id);
    run.readCommand(oid::read__MPX__phys_device_id);
    run.runtime().saveValues();
}

TEST_F(MethodRunTest, BeginsFirstEndsLastAndReturnsTheRuntimesResult) {
    host->script().endResult = 42;
    EXPECT_EQ(42, run(readTwoCommands));
    const std::vector<std::string> expected = {
        "beginMethod(5,std_Save,9)",
        "readCommand(read__MPX__phys_device_man_id)",
        "hasCommunicationError -> false",
        "readCommand(read__MPX__phys_device_id)",
        "hasCommunicationError -> false",
        "saveValues",
        "endMethod -> 42",
        "delete",
    };
    EXPECT_EQ(expected, calls());
    EXPECT_EQ(1, host->runtimesCreated());
    EXPECT_EQ(1, host->runtimesDeleted());
}

TEST_F(MethodRunTest, AFailedDeviceCallEndsTheBodyUnlessItContinuesOnFailure) {
    host->script().failingCalls = {1};
    host->script().endResult = 3;
    EXPECT_EQ(3, run(readTwoCommands));
    const std::vector<std::string> stopped = {
        "beginMethod(5,std_Save,9)",
        "readCommand(read__MPX__phys_device_man_id)",
        "hasCommunicationError -> true",
        "failMethod(0)",
        "abortMethod(-2)",
        "endMethod -> 3",
        "delete",
    };
    EXPECT_EQ(stopped, calls());
}

TEST_F(MethodRunTest, ContinuingOnFailureGoesOnWithoutFailOrAbort) {
    host->script().failingCalls = {1};
    EXPECT_EQ(0, run(readTwoCommands, true));
    const std::vector<std::string> continued = {
        "beginMethod(5,std_Save,9)",
        "readCommand(read__MPX__phys_device_man_id)",
        "hasCommunicationError -> true",
        "readCommand(read__MPX__phys_device_id)",
        "hasCommunicationError -> false",
        "saveValues",
        "endMethod -> 0",
        "delete",
    };
    EXPECT_EQ(continued, calls());
}

TEST_F(MethodRunTest, AMessageOfItsOwnAbortsTheBody) {
    run([](MethodRun& r) {
        r.abortWithMessage(CStrPP("stop"));
        r.runtime().saveValues();
    });
    const std::vector<std::string> expected = {
        "beginMethod(5,std_Save,9)", "abortWithMessage(\"stop\")", "abortMethod(-2)", "endMethod -> 0", "delete",
    };
    EXPECT_EQ(expected, calls());
}

TEST_F(MethodRunTest, AnotherExceptionPassesOnAndStillDeletesTheRuntime) {
    EXPECT_THROW(run([](MethodRun& r) {
                     r.owned().add(new CDDCommonVariant(1));
                     throw std::runtime_error("host failure");
                 }),
                 std::runtime_error);
    EXPECT_EQ((std::vector<std::string>{"beginMethod(5,std_Save,9)", "delete"}), calls());
    EXPECT_EQ(1, host->runtimesDeleted());
}

// Whatever the host's runtime throws from a call inside the body reaches the
// host, an int, a text and a struct as much as the host's own error, and the
// host's types named as the module's own exceptions too: none is taken for
// the body's own end (no abortMethod, no endMethod), and the runtime is
// deleted on the way.
TEST_F(MethodRunTest, WhatTheRuntimeThrowsInsideTheBodyPassesOn) {
    build();
    CDDMethod method(module->definition(oid::std_Save));
    // The body's calls are the 3rd (readCommand) to the 7th (saveValues) of
    // the run, after createMethodRuntime and beginMethod.
    for (int64_t k = 3; k <= 7; ++k) {
        for (const auto& [fault, kind] : testsupport::kThrownKinds) {
            SCOPED_TRACE(std::to_string(k) + " " + kind);
            host->clearRuntimeCalls();
            host->failCall(k, fault);
            std::string caught = "nothing";
            try {
                runMethod(*module, 5, &method, 9, false, host.get(), readTwoCommands);
            } catch (...) {
                caught = testsupport::currentException();
            }
            host->clearFaults();
            EXPECT_TRUE(caught.starts_with(kind)) << caught;
            // beginMethod up to the call that threw, then the deletion.
            ASSERT_EQ(static_cast<size_t>(k), calls().size());
            EXPECT_EQ("delete", calls().back());
            EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
        }
    }
}

TEST_F(MethodRunTest, NoRuntimeFromTheHostRunsNothing) {
    host->noAnswerFrom("createMethodRuntime");
    EXPECT_EQ(-1, run(readTwoCommands));
    EXPECT_TRUE(calls().empty());
}

TEST_F(MethodRunTest, DeviceAndUserCallsAreEachChecked) {
    host->script().failingCalls = {4};
    run([](MethodRun& r) {
        r.getItemId(oid::phys_ident_number);
        r.displayMessage(CStrPP("hello"));
        r.editVariable(CStrPP("edit"), oid::phys_ident_number);
        r.delayWithMessage(CStrPP("wait"));
        r.writeCommand(oid::write_trans1_tag_desc);
    });
    const std::vector<std::string> expected = {
        "beginMethod(5,std_Save,9)",
        "getItemId(phys_ident_number) -> 0",
        "hasCommunicationError -> false",
        "displayMessage(\"hello\",0)",
        "hasCommunicationError -> false",
        "editVariable(\"edit\",0,phys_ident_number)",
        "hasCommunicationError -> false",
        "delayWithMessage(1,\"wait\",0)",
        "hasCommunicationError -> true",
        "failMethod(0)",
        "abortMethod(-2)",
        "endMethod -> 0",
        "delete",
    };
    EXPECT_EQ(expected, calls());
}

// Each named value is one runtime call with the object's item name and the
// value as given, with no check for a communication error; a put answers
// what the runtime answered.
std::vector<bool> answers;

TEST_F(MethodRunTest, NamedValuesAreOneRuntimeCallEach) {
    host->script().ints["phys_ident_number"] = -3;
    host->script().floats["trans1_density"] = 2.5f;
    host->script().longs["func2_TOT_channel"] = 70000;
    host->script().refused = {"putFloatValue"};
    answers.clear();
    run([](MethodRun& r) {
        answers.push_back(r.putInt(oid::phys_measid, r.getInt(oid::phys_ident_number)));
        answers.push_back(r.putFloat(oid::trans1_density_ref_value, r.getFloat(oid::trans1_density)));
        answers.push_back(r.putLong(oid::func2_TOT_channel_new, r.getLong(oid::func2_TOT_channel)));
        const CStrPP name = r.nameOf(oid::phys_write_locking);
        answers.push_back(r.putInt(name, r.getInt(name) + 1));
        answers.push_back(r.addAbortMethod(oid::meth_abort));
    });
    const std::vector<std::string> expected = {
        "beginMethod(5,std_Save,9)",
        "getIntValue(phys_ident_number) -> -3",
        "putIntValue(phys_measid,-3)",
        "getFloatValue(trans1_density) -> 2.5",
        "putFloatValue(trans1_density_ref_value,2.5)",
        "getLongValue(func2_TOT_channel) -> 70000",
        "putLongValue(func2_TOT_channel_new,70000)",
        "getIntValue(phys_write_locking) -> 0",
        "putIntValue(phys_write_locking,1)",
        "addAbortMethod(meth_abort)",
        "endMethod -> 0",
        "delete",
    };
    EXPECT_EQ(expected, calls());
    EXPECT_EQ((std::vector<bool>{true, false, true, true, true}), answers);
}

}  // namespace
