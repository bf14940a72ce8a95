#include "bench/loaded_module.h"

#include <cstdlib>
#include <stdexcept>

namespace bench {

std::string modulePath() {
    const char* path = std::getenv("KORVANT_MODULE");
    // Unset, the path the build compiled in is used.
    if (!path) return KORVANT_BENCH_MODULE;
    // An empty name would load the program itself, which exports no module.
    if (!*path)
        throw std::runtime_error("KORVANT_MODULE is empty: an empty path names no file (unset it to load the module "
                                 "the build made)");
    return path;
}

// loader_ is built from modulePath() before anything else, so an empty KORVANT_MODULE throws
// before any file is loaded.
LoadedModule::LoadedModule(bool build) : loader_(modulePath()) {
    // module_ owns the object the export returns and deletes it on reset.
    module_.reset(loader_.getAttributeCalculation());
    if (!module_) throw std::runtime_error("GetAttributeCalculation gave no object");
    // Attached before init, so the host is set up before the module is. main builds one with build
    // false only to find out whether the module loads.
    host_.attachModule(module_.get());
    if (build) buildAll();
}

LoadedModule::~LoadedModule() {
    // The module's objects go before the module's code does.
    module_.reset();
    // This runs in the body, so before any member is destroyed; loader_ is declared first and
    // destroyed last, so the module's code outlives both the module and what the host received.
    host_.store().clearReceived();
}

void LoadedModule::buildAll() {
    // init must come before buildAll, which hands every object to the host.
    module_->init(&host_);
    module_->buildAll();
}

std::vector<const CDDDefinition*> LoadedModule::announced() const {
    std::vector<const CDDDefinition*> definitions;
    // The store keeps objects in the order received, so the definitions come back in buildAll's
    // order.
    for (const auto& object : host_.store().objects()) definitions.push_back(object->getcDefinition());
    return definitions;
}

std::unique_ptr<CDDObject> LoadedModule::fill(const CDDDefinition& definition) {
    std::unique_ptr<CDDObject> object(ddNewObjectOfKind(definition));
    AttributeCalculationInterface& m = *module_;
    CDDObject* o = object.get();
    // Starting at o means a kind that no case names counts as filled and gives back the untouched
    // object.
    CDDObject* result = o;
    switch (definition.getKind()) {
        case ddKindVariable: result = m.calculateVariableAttributes(kContext, o); break;
        case ddKindCommand: result = m.calculateCommandAttributes(kContext, o); break;
        case ddKindMenu: result = m.calculateMenuAttributes(kContext, o); break;
        case ddKindEditDisplay: result = m.calculateEditDisplayAttributes(kContext, o); break;
        case ddKindMethod: result = m.calculateMethodAttributes(kContext, o); break;
        case ddKindRefresh: result = m.calculateRefreshAttributes(kContext, o); break;
        case ddKindUnit: result = m.calculateUnitAttributes(kContext, o); break;
        case ddKindWriteAsOne: result = m.calculateWriteAsOneAttributes(kContext, o); break;
        case ddKindArray: result = m.calculateArrayAttributes(kContext, o); break;
        case ddKindCollection: result = m.calculateCollectionAttributes(kContext, o); break;
        case ddKindItemArray: result = m.calculateItemArrayAttributes(kContext, o); break;
        case ddKindConnection: result = m.calculateConnectionAttributes(kContext, o); break;
        case ddKindBlock: result = m.calculateBlockAttributes(kContext, o); break;
        case ddKindRecord: result = m.calculateRecordAttributes(kContext, o); break;
        case ddKindVariableList: result = m.calculateVariableListAttributes(kContext, o); break;
        case ddKindResponseCodes: result = m.calculateResponseCodesAttributes(kContext, o); break;
    }
    // A slot that returns another pointer, or null, gives null here; the new object is still freed
    // by its unique_ptr.
    if (result != o) return nullptr;
    return object;
}

bool LoadedModule::validity(const CDDObject& object) {
    switch (object.getcDefinition()->getKind()) {
        case ddKindVariable: return module_->calculateVariableValidity(kContext, &object);
        case ddKindMethod: return module_->calculateMethodValidity(kContext, &object);
        case ddKindMenu: return module_->calculateMenuValidity(kContext, &object);
        // Other kinds count as valid, so fullPass counts one for each of them.
        default: return true;
    }
}

int LoadedModule::run(const CDDDefinition& method) {
    // A method object is made from the definition for this one run.
    CDDMethod object(method);
    return module_->executeMethod(kContext, &object, 0, false);
}

void LoadedModule::setLongPathValues() {
    host_.setValue("phys_measid", CDDCommonVariant(4));
    host_.setValue("phys_ident_number", CDDCommonVariant(1));
    host_.setValue("trans1_status_access", CDDCommonVariant(2));
}

long fullPass() {
    LoadedModule loaded;
    long sum = 0;
    // One for each fill that gave back its own object.
    for (const CDDDefinition* definition : loaded.announced()) sum += loaded.fill(*definition) ? 1 : 0;
    loaded.setLongPathValues();
    // Asked after setLongPathValues, over every stored object; the requests added next include
    // those made while filling, since the log is not cleared.
    for (const auto& object : loaded.host().store().objects()) sum += loaded.validity(*object) ? 1 : 0;
    return sum + static_cast<long>(loaded.host().requests().size());
}

}  // namespace bench
