// Shared test support: the live-instance check, and a fixture with the
// stand-in host and the module's AttributeCalculation linked in.
#pragma once

#include "frame/attribute_calculation.h"
#include "host/stand_in_host.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The library's live-instance counts at one moment.
std::map<std::string, int64_t> liveCounts();
// Adds a failure for every class whose live count differs from `baseline`.
void expectSameLiveCounts(const std::map<std::string, int64_t>& baseline);

// Checks, on destruction, that every library object created during its life
// was deleted exactly once.
class LeakGuard {
public:
    LeakGuard() : baseline_(liveCounts()) {}
    ~LeakGuard() { expectSameLiveCounts(baseline_); }

private:
    std::map<std::string, int64_t> baseline_;
};

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // init on the stand-in host, then buildAll.
    void build();
    // A new object of object `id`'s kind, filled by its builder.
    std::unique_ptr<CDDObject> fill(int32_t id);
    // The filled object as the inspector prints it.
    std::string describe(int32_t id);
    // The library calls that filling object `id` makes, in order.
    std::vector<std::string> callsOf(int32_t id);
    // Runs method `id` through executeMethod.
    int execute(int32_t id, bool continueOnFailure = false, int argument = 0);

    std::map<std::string, int64_t> baseline_;
    std::unique_ptr<standin::StandInHost> host;
    std::unique_ptr<AttributeCalculation> module;
};

}  // namespace testsupport
