// The transducer block's second half as a whole: attributes that every
// enumeration of the block gives, checked over all of its objects at once.
#include "registry/object_ids.h"
#include "tests/support/built_module.h"

#include <gtest/gtest.h>


#include <map>
#include <string>

namespace {

using testsupport::Filled;
using testsupport::LeakGuard;

class TransducerWholeTest : public testsupport::BuiltModuleTest {};

// The largest enumerator value that an enumeration announces: most give 0,
// a few their largest value. Every enumerated variable of the block's second
// half is filled and compared, so a stray index shows wherever it lies.
TEST_F(TransducerWholeTest, EveryEnumerationAnnouncesItsMaxEnumIndex) {
    const std::map<int32_t, int> notZero = {
        {oid::trans1_positive_zero_return, 1}, {oid::trans1_gas_mode, 3},
        {oid::trans1_gas_type, 8},             {oid::trans1_out_value_status_limit, 3},
        {oid::trans1_pressure_mode, 1},        {oid::trans1_service_pressure_mode, 1},
    };
    int enumerations = 0;
    for (int32_t id = 296; id <= 662; ++id) {
        if (id == 401) id = 566;  // the commands lie between
        Filled variable = filled(id);
        if (!variable.has(R"("type":{"code":4,)")) continue;
        ++enumerations;
        auto at = variable.json.find("\"maxEnumIndex\":");
        ASSERT_NE(std::string::npos, at) << nameOf(id);
        int announced = std::stoi(variable.json.substr(at + 15));
        auto exception = notZero.find(id);
        EXPECT_EQ(exception == notZero.end() ? 0 : exception->second, announced) << nameOf(id);
    }
    // 16 parameters of flow, gas, output and units, the calculation mode,
    // the 9 triggers and local copies, 77 placeholders, the 6 arbitrary-unit
    // variables and 3 pressure settings.
    EXPECT_EQ(16 + 1 + 9 + 77 + 6 + 3, enumerations);
}

}  // namespace

namespace {

// A host that throws at any of a conditional builder's reads, or answers one
// with no value: the host's exception passes through, a missing value leaves
// the object unfinished, and neither leaves a value behind.
TEST_F(TransducerWholeTest, AHostThatFailsAtAnyReadLeavesNothingBehind) {
    const std::pair<int32_t, int> builders[] = {
        {oid::trans1_empty_pipe_adjust_value, 1}, {oid::trans1_zero_point_tv, 3},
        {oid::trans1_simulation_measurand, 3},    {oid::trans1_value_simulation_measurand, 1},
        {oid::trans1_k_factor, 1},                {oid::trans1_density_ref_value, 3},
        {oid::trans1_density_ref_2_value, 3},     {oid::trans1_dens_coef_C3, 1},
        {oid::trans1_fix_ref_density, 1},         {oid::Val_ref_density_value, 1},
    };
    for (const auto& [id, reads] : builders) {
        SCOPED_TRACE(nameOf(id));
        for (int k = 1; k <= reads; ++k) {
            SCOPED_TRACE(k);
            LeakGuard guard;
            host->throwOn("getVariableValue", k);
            EXPECT_THROW(fill(id), standin::HostError);
            host->clearFaults();
        }
        LeakGuard guard;
        host->noAnswerFrom("getVariableValue");
        std::unique_ptr<CDDObject> object = fill(id);
        host->clearFaults();
        EXPECT_FALSE(object->attributesAvailable().has_value());
    }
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
    EXPECT_TRUE(method.has(R"("validity":false)")) << method.json;
}

}  // namespace
