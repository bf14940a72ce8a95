// The transducer block's second half as a whole: attributes that every
// enumeration of the block gives, checked over all of its objects at once.
#include "registry/object_ids.h"
#include "tests/support/filled.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using testsupport::Filled;

class TransducerWholeTest : public testsupport::FillTest {};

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
