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

// A file name of its own for this test process in the test temp folder, so
// that suites run side by side (worktrees, ctest -j) do not share files.
std::string tempFile(const std::string& name);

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

// Expected library calls of the sequences every builder shares, as the
// library stand-in logs them ("CDDVariable[name].getClass()", ...).
namespace trace {

using Calls = std::vector<std::string>;

// clearVariableClasses (getClass, then the ten codes false), then each
// code true, each through getClass.
Calls variableClasses(const std::string& variable, std::initializer_list<int> codes);
// clearMethodClasses likewise, then the one code true.
Calls methodClass(const std::string& method, int code);
// Calls on a variable's type, each reached through getTypeInfo:
// onType("x", {"putSize(1)"}) gives getTypeInfo(), then CDDType.putSize(1).
Calls onType(const std::string& variable, std::initializer_list<std::string> typeCalls);
// One enumerator: built empty, its value, description and help, added to the
// type's set (through getTypeInfo and getEnumeratorSet), and deleted.
Calls enumerator(const std::string& variable, int value, const std::string& description,
                 const std::string& help = "");
// One bit enumerator: built from its mask, its description and help, the
// empty method definition (new), added to the type's set, and deleted. The
// builder deletes each empty definition when it ends ("delete CDDDefinition").
Calls bitEnumerator(const std::string& variable, int32_t mask, const std::string& description);
// One data item that carries `variable` with `mask`, added to the reply list
// of a read (`toReply`) or the request list of a write, which the builder asks
// of the transaction anew for the item, and deleted.
Calls dataItem(const std::string& variable, int32_t mask, bool toReply);
// `more` appended to `calls`.
void append(Calls& calls, const Calls& more);

}  // namespace trace

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // init on the stand-in host, then buildAll.
    void build();
    // The item name of object `id`.
    std::string nameOf(int32_t id) const;
    // A new object of object `id`'s kind, filled by its builder.
    std::unique_ptr<CDDObject> fill(int32_t id);
    // The filled object as the inspector prints it.
    std::string describe(int32_t id);
    // The library calls that filling object `id` makes, in order.
    std::vector<std::string> callsOf(int32_t id);
    // Those of them that the builder made on the object itself, whose log
    // names it `kind`[name] ("CDDMenu", "CDDVariable"), without that prefix.
    std::vector<std::string> ownCalls(int32_t id, const std::string& kind);
    // Runs method `id` through executeMethod.
    int execute(int32_t id, bool continueOnFailure = false, int argument = 0);

    std::map<std::string, int64_t> baseline_;
    std::unique_ptr<standin::StandInHost> host;
    std::unique_ptr<AttributeCalculation> module;
};

}  // namespace testsupport
