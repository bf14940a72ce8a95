#include "tests/support/module_fixture.h"

namespace testsupport {

std::map<std::string, int64_t> liveCounts() {
    std::map<std::string, int64_t> counts;
    for (const auto& [name, count] : ddlib::LiveCount::nonZero()) counts[name] = count;
    return counts;
}

void expectSameLiveCounts(const std::map<std::string, int64_t>& baseline) {
    auto now = liveCounts();
    for (const auto& [name, count] : now) {
        auto it = baseline.find(name);
        int64_t before = it == baseline.end() ? 0 : it->second;
        EXPECT_EQ(count, before) << "live instances of " << name;
    }
    for (const auto& [name, count] : baseline)
        if (!now.count(name)) {
            EXPECT_EQ(0, count) << "live instances of " << name;
        }
}

void ModuleTest::SetUp() {
    baseline_ = liveCounts();
    host = std::make_unique<standin::StandInHost>();
    module = std::make_unique<AttributeCalculation>();
    host->attachModule(module.get());
}

void ModuleTest::TearDown() {
    module.reset();
    host.reset();
    ddlib::CallLog::disable();
    ddlib::CallLog::clear();
    expectSameLiveCounts(baseline_);
}

void ModuleTest::build() {
    module->init(host.get());
    module->buildAll();
}

}  // namespace testsupport
