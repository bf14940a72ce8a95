/*
 * Runs the built module's methods on the scripted runtime, whose endMethod answers 42, and checks
 * each run's frame (beginMethod with argument 3, then endMethod and delete) before handing back
 * only the calls between them.
 */
#include "tests/support/built_module.h"

namespace testsupport {

void BuiltModuleTest::SetUp() {
    ModuleTest::SetUp();
    build();
    host->script().endResult = 42;
}

standin::RuntimeScript& BuiltModuleTest::script(std::map<std::string, int> ints) {
    // Resetting the whole script wipes endResult too, so it is set to 42 again right after.
    host->script() = {};
    host->script().endResult = 42;
    host->script().ints = std::move(ints);
    return host->script();
}

std::vector<std::string> BuiltModuleTest::run(int32_t id, bool continueOnFailure) {
    size_t before = host->runtimeCalls().size();
    EXPECT_EQ(42, execute(id, continueOnFailure, 3));
    std::vector<std::string> calls(host->runtimeCalls().begin() + static_cast<std::ptrdiff_t>(before),
                                   host->runtimeCalls().end());
    EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
    // Fewer than three calls cannot hold beginMethod, endMethod and delete, so the frame is not
    // checked.
    if (calls.size() < 3) {
        ADD_FAILURE() << "the run of " << nameOf(id) << " made " << calls.size() << " runtime calls";
        return calls;
    }
    EXPECT_EQ("beginMethod(1," + nameOf(id) + ",3)", calls.front());
    EXPECT_EQ((std::vector<std::string>{"endMethod -> 42", "delete"}),
              std::vector<std::string>(calls.end() - 2, calls.end()));
    return std::vector<std::string>(calls.begin() + 1, calls.end() - 2);
}

std::string BuiltModuleTest::attributes(int32_t id) {
    std::string json = jsonOf(id);
    return json.substr(json.find("\"attributesAvailable\""));
}

}  // namespace testsupport
