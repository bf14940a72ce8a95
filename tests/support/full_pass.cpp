#include "tests/support/full_pass.h"

#include "frame/attribute_calculation.h"
#include "host/module_loader.h"
#include "registry/object_table.h"

#include <functional>
#include <map>
#include <new>

namespace testsupport {

CDDObject* calculateByKind(AttributeCalculationInterface& m, int context, CDDObject* object) {
    switch (object->getcDefinition()->getKind()) {
        case ddKindVariable: return m.calculateVariableAttributes(context, object);
        case ddKindCommand: return m.calculateCommandAttributes(context, object);
        case ddKindMenu: return m.calculateMenuAttributes(context, object);
        case ddKindEditDisplay: return m.calculateEditDisplayAttributes(context, object);
        case ddKindMethod: return m.calculateMethodAttributes(context, object);
        case ddKindRefresh: return m.calculateRefreshAttributes(context, object);
        case ddKindUnit: return m.calculateUnitAttributes(context, object);
        case ddKindWriteAsOne: return m.calculateWriteAsOneAttributes(context, object);
        case ddKindArray: return m.calculateArrayAttributes(context, object);
        case ddKindCollection: return m.calculateCollectionAttributes(context, object);
        case ddKindItemArray: return m.calculateItemArrayAttributes(context, object);
        case ddKindConnection: return m.calculateConnectionAttributes(context, object);
        case ddKindBlock: return m.calculateBlockAttributes(context, object);
        case ddKindRecord: return m.calculateRecordAttributes(context, object);
        case ddKindVariableList: return m.calculateVariableListAttributes(context, object);
        case ddKindResponseCodes: return m.calculateResponseCodesAttributes(context, object);
    }
    return m.calculateObjectAttributes(context, object);
}

std::unique_ptr<CDDObject> newObject(int32_t id, const char* name, enumDDObjectKind kind) {
    ddlib::CallLog::Suppress hostsOwnWork;
    return std::unique_ptr<CDDObject>(ddNewObjectOfKind(CDDDefinition(id, CStrPP(name), kind)));
}

namespace {

// Ends a pass early (see fullPass's `stop`).
struct PassStopped {};

// Runs the operations of one pass: an exception that leaves one is noted and
// the pass goes on, unless the pass is to stop after it.
class PassRunner {
public:
    PassRunner(PassOutcome& outcome, const std::function<bool()>& stop) : outcome_(outcome), stop_(stop) {}
    template <class Operation>
    void operator()(Operation&& operation) {
        try {
            operation();
        } catch (const standin::HostError& error) {
            outcome_.caught.push_back(std::string("HostError: ") + error.what());
        } catch (const std::bad_alloc&) {
            outcome_.caught.push_back("bad_alloc");
        } catch (...) {
            outcome_.caught.push_back("other");
        }
        if (stop_ && stop_()) throw PassStopped{};
    }

private:
    PassOutcome& outcome_;
    const std::function<bool()>& stop_;
};

using Validity = bool (AttributeCalculationInterface::*)(int, const CDDObject*);

const registry::ObjectRow& firstOf(enumDDObjectKind kind) {
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (row.kind == kind) return row;
    return registry::kObjectTable[0];
}

void runPass(AttributeCalculationInterface& module, standin::StandInHost& host, bool dumps, PassOutcome& outcome,
             PassRunner& attempt) {
    attempt([&] {
        module.init(&host);
        module.buildAll();
    });
    for (const registry::ObjectRow& row : registry::kObjectTable) {
        std::unique_ptr<CDDObject> object = newObject(row.id, row.name, row.kind);
        attempt([&] {
            if (calculateByKind(module, kPassContext, object.get()) != object.get())
                outcome.caught.push_back("another object returned");
            if (!dumps) return;
            ddlib::CallLog::Suppress hostsOwnWork;
            std::string dump;
            object->describe(dump);
            outcome.filled.push_back(std::hash<std::string>{}(dump));
        });
    }
    const std::map<enumDDObjectKind, Validity> validities = {
        {ddKindVariable, &AttributeCalculationInterface::calculateVariableValidity},
        {ddKindMethod, &AttributeCalculationInterface::calculateMethodValidity},
        {ddKindMenu, &AttributeCalculationInterface::calculateMenuValidity}};
    auto ask = [&](Validity validity, const registry::ObjectRow& row) {
        std::unique_ptr<CDDObject> object = newObject(row.id, row.name, row.kind);
        bool valid = false;
        attempt([&] { valid = (module.*validity)(kPassContext, object.get()); });
        outcome.validity.push_back(valid);
    };
    for (const registry::ObjectRow& row : registry::kObjectTable) {
        auto validity = validities.find(row.kind);
        if (validity != validities.end()) ask(validity->second, row);
    }
    // The questions a host may ask in error, which the module answers and
    // writes to the host's log: each validity of an object of another kind.
    ask(validities.at(ddKindVariable), firstOf(ddKindMethod));
    ask(validities.at(ddKindMethod), firstOf(ddKindMenu));
    ask(validities.at(ddKindMenu), firstOf(ddKindVariable));
    // Every method, and one the description does not have.
    auto execute = [&](int32_t id, const char* name) {
        std::unique_ptr<CDDObject> method = newObject(id, name, ddKindMethod);
        int result = -100;
        attempt([&] { result = module.executeMethod(kPassContext, static_cast<CDDMethod*>(method.get()), 0, false); });
        outcome.results.push_back(result);
    };
    for (const registry::ObjectRow& row : registry::kObjectTable)
        if (row.kind == ddKindMethod) execute(row.id, row.name);
    execute(0, "no_method");
}

}  // namespace

PassOutcome fullPass(AttributeCalculationInterface& module, standin::StandInHost& host, bool dumps,
                     const std::function<bool()>& stop) {
    PassOutcome outcome;
    {
        ddlib::CallLog::Suppress hostsOwnWork;
        host.store().clearReceived();
        host.log().clear();
    }
    PassRunner attempt(outcome, stop);
    try {
        runPass(module, host, dumps, outcome, attempt);
    } catch (const PassStopped&) {
        outcome.stopped = true;
    }
    return outcome;
}

std::unique_ptr<AttributeCalculationInterface> newModule(const std::string& modulePath) {
#if defined(_WIN32)
    (void)modulePath;
    return std::make_unique<AttributeCalculation>();
#else
    static std::map<std::string, std::unique_ptr<standin::ModuleLoader>> loaders;
    std::unique_ptr<standin::ModuleLoader>& loader = loaders[modulePath];
    if (!loader) loader = std::make_unique<standin::ModuleLoader>(modulePath);
    return std::unique_ptr<AttributeCalculationInterface>(loader->getAttributeCalculation());
#endif
}

}  // namespace testsupport
