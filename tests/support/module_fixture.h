// Shared test support: the live-instance check, and a fixture with the
// stand-in host and the module's AttributeCalculation linked in, whose
// objects are filled one at a time (the object's dump, the host requests the
// fill made and a menu's items) or a whole subsystem at once.
#pragma once

#include "frame/attribute_calculation.h"
#include "host/stand_in_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// The identifiers from the first to the last of each range, in order.
std::vector<int32_t> objectsIn(std::initializer_list<std::pair<int32_t, int32_t>> ranges);

// The library's live-instance counts at one moment.
std::map<std::string, int64_t> liveCounts();
// Adds a failure for every class whose live count differs from `baseline`.
void expectSameLiveCounts(const std::map<std::string, int64_t>& baseline);

// Adds a failure for every wiring fault in the host's log (wiringFaultsIn),
// with the line that names it. Every ModuleTest checks it as it ends.
void expectNoWiringFault(const standin::StandInLog& log);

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
// The whole fill of a block object: its block type and number, the block
// kind 0, and its attributes available.
Calls blockObject(const std::string& block, int type, int number);
// `more` appended to `calls`.
void append(Calls& calls, const Calls& more);

}  // namespace trace

// One fill: the object, its dump, the host requests it made and, for a menu,
// its items as the library dumps them.
struct Filled {
    std::unique_ptr<CDDObject> object;
    std::string json;
    // How many values it read from the host.
    int reads = 0;
    std::vector<std::string> requests;
    std::vector<std::string> items;

    CDDVariable& variable() const { return dynamic_cast<CDDVariable&>(*object); }
    // The values of the variable's enumerators, in order.
    std::vector<int32_t> values() const {
        std::vector<int32_t> values;
        for (const CDDEnumerator& e : variable().getTypeInfo()->getEnumeratorSet()->items())
            values.push_back(e.getValue());
        return values;
    }
    bool has(const std::string& fragment) const { return json.find(fragment) != std::string::npos; }
    // A list of the dump by its key, "handling" (the codes set true) or
    // "PostEdit" (the actions): "[1]", "[0,1]", or "none".
    std::string codes(const std::string& key) const {
        const std::string marker = "\"" + key + "\":";
        auto start = json.find(marker);
        if (start == std::string::npos) return "none";
        start += marker.size();
        return json.substr(start, json.find(']', start) + 1 - start);
    }
    std::string handling() const { return codes("handling"); }
    // The variables read, in order.
    std::vector<std::string> readNames() const {
        std::vector<std::string> names;
        for (const std::string& request : requests)
            if (request.starts_with("getVariableValue ")) names.push_back(request.substr(17));
        return names;
    }
    // The names of the objects a menu's items name, in order.
    std::vector<std::string> itemNames() const {
        std::vector<std::string> names;
        const std::string marker = "{\"item\":\"";
        for (const std::string& item : items)
            names.push_back(item.starts_with(marker)
                                ? item.substr(marker.size(), item.find('"', marker.size()) - marker.size())
                                : "");
        return names;
    }
    // How often `variable` was read.
    int readsOf(const std::string& variable) const {
        auto names = readNames();
        return static_cast<int>(std::count(names.begin(), names.end(), variable));
    }
};

// A menu's items as the library dumps them; none for any other object.
std::vector<std::string> itemsOf(CDDObject& object);

// The host requests one fill makes for blocks, collections and collection
// members.
struct Requests {
    int blocks = 0;
    int collections = 0;
    int members = 0;
};

// What filling every object of a subsystem or block gives, object by object.
struct WholeFill {
    // The host values each object reads; every other object reads none. An
    // object given without a number (std::nullopt) is not counted.
    std::map<int32_t, std::optional<int>> reads;
    // The requests of the objects that make other requests than the usual
    // ones: a command asks for its block once, any other object asks nothing.
    std::map<int32_t, Requests> requests;
    // Further checks on each fill.
    std::function<void(int32_t id, const Filled& object)> eachObject;
    // What is done with each method; when not given, it runs twice (stopping,
    // then going on after a failure), each run returning `answer` and
    // deleting its runtime.
    std::function<void(int32_t id)> eachMethod;
    int answer = 42;
};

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
    // One fill; the host's requests are cleared before it.
    Filled filled(int32_t id);
    // The filled object as the inspector prints it.
    std::string jsonOf(int32_t id);
    // Fills each of `ids` and checks it as `expected` says: its attributes
    // available, its reads, its block, collection and member requests, the
    // further checks, then, for a method, its runs; nothing leaks and nothing
    // is logged. A failure names the object. Gives the number of objects of
    // each kind.
    std::map<enumDDObjectKind, int> fillWhole(const std::vector<int32_t>& ids, const WholeFill& expected);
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
