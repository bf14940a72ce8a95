// The whole description at once, as a host meets it: after buildAll every
// object of every kind is filled under several device states, every method
// is run with and without continuing on failure, and every validity question
// is asked. Every object must come back finished, every method through its
// runtime, nothing may be reported to the message log, and every library
// object the module made must be gone again.
#include "registry/object_table.h"
#include "tests/support/module_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using testsupport::LeakGuard;
using testsupport::ModuleTest;

// One device state: the values the host holds for the variables that decide
// most of the description.
struct DeviceState {
    const char* what;
    std::map<std::string, CDDCommonVariant> values;
};

const DeviceState kStates[] = {
    {"every value 0", {}},
    {"Korvant 10, profile blocks, locked",
     {{"phys_measid", 4}, {"phys_ident_number", 0}, {"trans1_status_access", 0}}},
    {"Korvant 30, manufacturer blocks, service access",
     {{"phys_measid", 8},
      {"phys_ident_number", 1},
      {"trans1_status_access", 2},
      {"trans1_gas_mode", 3},
      {"trans1_service_pressure_mode", 1},
      {"trans1_pressure_mode", 1},
      {"func2_TOT_channel_new", 273},
      {"func3_TOT_channel_new", 277},
      {"func4_TOT_channel_new", 398}}},
    {"values no variant has", {{"phys_measid", 5}, {"phys_ident_number", -1}, {"trans1_status_access", 7}}},
};

class WholeDescriptionTest : public ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        build();
    }

    void hold(const DeviceState& state) {
        host->clearValues();
        for (const auto& [name, value] : state.values) host->setValue(name, value);
    }
};

TEST_F(WholeDescriptionTest, EveryObjectIsFilledUnderEveryDeviceStateWithoutALeak) {
    std::map<enumDDObjectKind, int> kinds;
    for (const registry::ObjectRow& row : registry::kObjectTable) ++kinds[row.kind];
    for (const DeviceState& state : kStates) {
        SCOPED_TRACE(state.what);
        hold(state);
        LeakGuard guard;
        std::map<enumDDObjectKind, int> filled;
        for (const registry::ObjectRow& row : registry::kObjectTable) {
            std::unique_ptr<CDDObject> object = fill(row.id);
            ASSERT_TRUE(object->attributesAvailable().value_or(false)) << row.name;
            ++filled[row.kind];
        }
        EXPECT_EQ(kinds, filled);
        EXPECT_TRUE(host->log().messages().empty());
    }
}

TEST_F(WholeDescriptionTest, EveryMethodRunsToItsEndUnderEveryDeviceState) {
    int methods = 0;
    for (const registry::ObjectRow& row : registry::kObjectTable) methods += row.kind == ddKindMethod;
    EXPECT_EQ(121, methods);
    host->script().endResult = 5;
    for (const DeviceState& state : kStates) {
        SCOPED_TRACE(state.what);
        hold(state);
        LeakGuard guard;
        for (const registry::ObjectRow& row : registry::kObjectTable) {
            if (row.kind != ddKindMethod) continue;
            for (bool continueOnFailure : {false, true}) {
                int created = host->runtimesCreated();
                EXPECT_EQ(5, execute(row.id, continueOnFailure)) << row.name;
                EXPECT_EQ(created + 1, host->runtimesCreated()) << row.name;
            }
        }
        EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
        EXPECT_TRUE(host->log().messages().empty());
    }
}

TEST_F(WholeDescriptionTest, EveryValidityQuestionIsAnsweredUnderEveryDeviceState) {
    AttributeCalculationInterface& asked = *module;
    for (const DeviceState& state : kStates) {
        SCOPED_TRACE(state.what);
        hold(state);
        LeakGuard guard;
        int questions = 0;
        for (const registry::ObjectRow& row : registry::kObjectTable) {
            std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(row.id)));
            switch (row.kind) {
                case ddKindVariable: asked.calculateVariableValidity(1, object.get()); break;
                case ddKindMethod: asked.calculateMethodValidity(1, object.get()); break;
                case ddKindMenu: asked.calculateMenuValidity(1, object.get()); break;
                default: continue;
            }
            ++questions;
        }
        EXPECT_EQ(1938, questions);
        EXPECT_TRUE(host->log().messages().empty());
    }
}

}  // namespace
