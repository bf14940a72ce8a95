#include "tests/support/module_fixture.h"

#include "tests/support/full_pass.h"

namespace testsupport {

namespace trace {

namespace {
// The codes a clear sets false, in this order; classes emits one putClassInfo(code,false) per
// entry, after a single getClass.
constexpr int kClearedClasses[] = {2, 15, 14, 9, 10, 11, 16, 13, 18, 12};

// For codes {3}: owner.getClass(), the ten false calls, then owner.getClass() and
// putClassInfo(3,true), 13 entries in all; getClass is repeated before each true code but appears
// only once before all the false ones.
Calls classes(const std::string& owner, const char* classClass, std::initializer_list<int> codes) {
    Calls out = {owner + ".getClass()"};
    for (int code : kClearedClasses)
        out.push_back(std::string(classClass) + ".putClassInfo(" + std::to_string(code) + ",false)");
    for (int code : codes) {
        out.push_back(owner + ".getClass()");
        out.push_back(std::string(classClass) + ".putClassInfo(" + std::to_string(code) + ",true)");
    }
    return out;
}
}  // namespace

Calls variableClasses(const std::string& variable, std::initializer_list<int> codes) {
    return classes("CDDVariable[" + variable + "]", "CDDVariableClass", codes);
}

Calls methodClass(const std::string& method, int code) {
    return classes("CDDMethod[" + method + "]", "CDDMethodClass", {code});
}

Calls onType(const std::string& variable, std::initializer_list<std::string> typeCalls) {
    Calls out;
    for (const std::string& call : typeCalls) {
        out.push_back("CDDVariable[" + variable + "].getTypeInfo()");
        out.push_back("CDDType." + call);
    }
    return out;
}

Calls enumerator(const std::string& variable, int value, const std::string& description, const std::string& help) {
    return {"new CDDEnumerator()",
            "CDDEnumerator.putValue(" + std::to_string(value) + ")",
            "CDDEnumerator.putDescription(" + ddlib::quote(description) + ")",
            "CDDEnumerator.putHelp(" + ddlib::quote(help) + ")",
            "CDDVariable[" + variable + "].getTypeInfo()",
            "CDDType.getEnumeratorSet()",
            "CDDEnumeratorSet.Add()",
            "delete CDDEnumerator"};
}

Calls bitEnumerator(const std::string& variable, int32_t mask, const std::string& description) {
    return {"new CDDBitEnumerator(" + std::to_string(mask) + ")",
            "CDDBitEnumerator.putDescription(" + ddlib::quote(description) + ")",
            "CDDBitEnumerator.putHelp(\"\")",
            "new CDDDefinition()",
            "CDDBitEnumerator.putMethod()",
            "CDDVariable[" + variable + "].getTypeInfo()",
            "CDDType.getBitEnumeratorSet()",
            "CDDBitEnumeratorSet.Add()",
            "delete CDDBitEnumerator"};
}

Calls dataItem(const std::string& variable, int32_t mask, bool toReply) {
    return {"new CDDDataItem()",
            "CDDDataItem.putKind(1)",
            "CDDDataItem.getReference()",
            "CDDReference.putDefinition(" + variable + ")",
            "CDDDataItem.putMask(" + std::to_string(mask) + ")",
            toReply ? "CDDTransaction.getReply()" : "CDDTransaction.getRequest()",
            "CDDDataItemList.Add(-1,-1)",
            "delete CDDDataItem"};
}

Calls blockObject(const std::string& block, int type, int number) {
    const std::string object = "CDDBlock[" + block + "].";
    return {object + "putType(" + std::to_string(type) + ")", object + "putNumber(" + std::to_string(number) + ")",
            object + "putBlockKind(0)", object + "putAttributesAvailable(true)"};
}

void append(Calls& calls, const Calls& more) { calls.insert(calls.end(), more.begin(), more.end()); }

}  // namespace trace

// Both ends are inclusive: {{5,7},{10,10}} gives 5,6,7,10, and a range whose first is above its
// last adds nothing.
std::vector<int32_t> objectsIn(std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    std::vector<int32_t> ids;
    for (const auto& [first, last] : ranges)
        for (int32_t id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

std::map<std::string, int64_t> liveCounts() {
    std::map<std::string, int64_t> counts;
    // Only non-zero counts come back, so a class with no live instances is absent;
    // expectSameLiveCounts reads a missing name as 0.
    for (const auto& [name, count] : ddlib::LiveCount::nonZero()) counts[name] = count;
    return counts;
}

void expectSameLiveCounts(const std::map<std::string, int64_t>& baseline) {
    auto now = liveCounts();
    // This loop catches classes live now whose count differs from the start, including those
    // absent from the baseline.
    for (const auto& [name, count] : now) {
        auto it = baseline.find(name);
        int64_t before = it == baseline.end() ? 0 : it->second;
        EXPECT_EQ(count, before) << "live instances of " << name;
    }
    // This one catches classes that had live instances at the start and have none now.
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

void expectNoWiringFault(const standin::StandInLog& log) {
    for (const std::string& line : wiringFaultsIn(log)) ADD_FAILURE() << line;
}

// The host log is checked before the host is freed; live counts are compared last, so objects
// these resets delete count as deleted.
void ModuleTest::TearDown() {
    expectNoWiringFault(host->log());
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

std::string ModuleTest::nameOf(int32_t id) const { return module->definition(id).nameBytes(); }

// The result must be the same pointer that was passed in, with 1 as the first argument; a mismatch
// only adds a failure, and the object is still returned.
std::unique_ptr<CDDObject> ModuleTest::fill(int32_t id) {
    std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(id)));
    EXPECT_EQ(object.get(), module->calculateObjectAttributes(1, object.get()));
    return object;
}

std::vector<std::string> itemsOf(CDDObject& object) {
    std::vector<std::string> items;
    // Objects that are not menus, and menus without an item list, give an empty vector.
    if (auto* menu = dynamic_cast<CDDMenu*>(&object); menu && menu->getMenuItems())
        for (const CDDMenuItem& item : menu->getMenuItems()->items()) {
            std::string text;
            item.writeJson(text);
            items.push_back(text);
        }
    return items;
}

Filled ModuleTest::filled(int32_t id) {
    // Clearing first makes result.requests hold only this fill's requests; reads is a difference,
    // so earlier getVariableValue counts do not matter.
    host->clearRequests();
    int before = host->count("getVariableValue");
    Filled result;
    result.object = fill(id);
    result.json = "{";
    result.object->writeJson(result.json);
    result.json += "}";
    result.reads = host->count("getVariableValue") - before;
    result.requests = host->requests();
    result.items = itemsOf(*result.object);
    return result;
}

std::map<enumDDObjectKind, int> ModuleTest::fillWhole(const std::vector<int32_t>& ids, const WholeFill& expected) {
    std::map<enumDDObjectKind, int> kinds;
    // The guard spans the whole loop, so leaks are checked once, after every object has been
    // filled and run.
    LeakGuard guard;
    for (int32_t id : ids) {
        SCOPED_TRACE(nameOf(id));
        const enumDDObjectKind kind = module->definition(id).getKind();
        ++kinds[kind];
        const int blocks = host->count("getBlock"), collections = host->count("getCollection"),
                  members = host->count("getCollectionMember");
        Filled object = filled(id);
        EXPECT_EQ(std::optional<bool>(true), object.object->attributesAvailable());
        // An id absent from reads must read 0 values; one mapped to nullopt is not checked; one
        // mapped to 3 must read exactly 3.
        const auto reads = expected.reads.find(id);
        if (reads == expected.reads.end()) {
            EXPECT_EQ(0, object.reads);
        } else if (reads->second) {
            EXPECT_EQ(*reads->second, object.reads);
        }
        const auto given = expected.requests.find(id);
        const Requests asked =
            given != expected.requests.end() ? given->second : Requests{.blocks = kind == ddKindCommand ? 1 : 0};
        EXPECT_EQ(asked.blocks, host->count("getBlock") - blocks);
        EXPECT_EQ(asked.collections, host->count("getCollection") - collections);
        EXPECT_EQ(asked.members, host->count("getCollectionMember") - members);
        if (expected.eachObject) expected.eachObject(id, object);
        // Only methods go on; one with eachMethod gets just that check, otherwise it runs once
        // stopping and once going on after a failure.
        if (kind != ddKindMethod) continue;
        if (expected.eachMethod) {
            expected.eachMethod(id);
            continue;
        }
        for (bool continueOnFailure : {false, true}) {
            EXPECT_EQ(expected.answer, execute(id, continueOnFailure));
            // The created and deleted counts are totals on the host, so they must match after
            // every run.
            EXPECT_EQ(host->runtimesCreated(), host->runtimesDeleted());
        }
    }
    // No object of the set may log anything; this is checked once, after all objects.
    EXPECT_TRUE(host->log().messages().empty());
    return kinds;
}

std::string ModuleTest::jsonOf(int32_t id) {
    std::string json = "{";
    fill(id)->writeJson(json);
    return json + "}";
}

std::vector<std::string> ModuleTest::callsOf(int32_t id) {
    std::unique_ptr<CDDObject> object(ddNewObjectOfKind(module->definition(id)));
    // Logging covers only calculateObjectAttributes, so the object's creation is not recorded;
    // clearing afterwards leaves nothing for the next call. The return value is not checked here,
    // unlike in fill.
    ddlib::CallLog::clear();
    ddlib::CallLog::enable();
    module->calculateObjectAttributes(1, object.get());
    ddlib::CallLog::disable();
    auto calls = ddlib::CallLog::entries();
    ddlib::CallLog::clear();
    return calls;
}

std::vector<std::string> ModuleTest::ownCalls(int32_t id, const std::string& kind) {
    std::vector<std::string> own;
    // For kind "CDDMenu" and name "m", "CDDMenu[m].putX()" gives "putX()"; calls on other objects
    // are dropped.
    const std::string prefix = kind + "[" + nameOf(id) + "].";
    for (const std::string& call : callsOf(id))
        if (call.starts_with(prefix)) own.push_back(call.substr(prefix.size()));
    return own;
}

int ModuleTest::execute(int32_t id, bool continueOnFailure, int argument) {
    // The method is built on the stack from its definition and run with 1 as the first argument,
    // as in fill.
    CDDMethod method(module->definition(id));
    return module->executeMethod(1, &method, argument, continueOnFailure);
}

}  // namespace testsupport
