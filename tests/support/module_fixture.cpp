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

std::unique_ptr<CDDObject> ModuleTest::fill(int32_t id) {
    std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(id)));
    EXPECT_EQ(object.get(), module->calculateObjectAttributes(1, object.get()));
    return object;
}

std::string ModuleTest::describe(int32_t id) {
    std::string json = "{";
    fill(id)->describe(json);
    return json + "}";
}

std::vector<std::string> ModuleTest::callsOf(int32_t id) {
    std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(id)));
    ddlib::CallLog::clear();
    ddlib::CallLog::enable();
    module->calculateObjectAttributes(1, object.get());
    ddlib::CallLog::disable();
    auto calls = ddlib::CallLog::entries();
    ddlib::CallLog::clear();
    return calls;
}

int ModuleTest::execute(int32_t id, bool continueOnFailure, int argument) {
    CDDMethod method(module->definition(id));
    return module->executeMethod(1, &method, argument, continueOnFailure);
}

}  // namespace testsupport
