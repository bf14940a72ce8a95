#include "host/module_loader.h"

#include <dlfcn.h>

#include <stdexcept>

namespace standin {
namespace {

template <class Fn>
Fn resolve(void* handle, const char* name) {
    void* symbol = dlsym(handle, name);
    if (!symbol) throw std::runtime_error(std::string("the module does not export ") + name);
    return reinterpret_cast<Fn>(symbol);
}

}  // namespace

ModuleLoader::ModuleLoader(const std::string& path) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* error = dlerror();
        throw std::runtime_error("cannot load " + path + ": " + (error ? error : "unknown error"));
    }
    try {
        getAttributeCalculation = resolve<GetAttributeCalculationFn>(handle_, "GetAttributeCalculation");
        getInformation = resolve<GetInformationFn>(handle_, "GetInformation");
        getAttributeCalcDataCategory = resolve<GetDataCategoryFn>(handle_, "GetAttributeCalcDataCategory");
        dllRegisterServer = resolve<RegistrationFn>(handle_, "DllRegisterServer");
        dllUnregisterServer = resolve<RegistrationFn>(handle_, "DllUnregisterServer");
    } catch (...) {
        dlclose(handle_);
        throw;
    }
}

ModuleLoader::~ModuleLoader() {
    if (handle_) dlclose(handle_);
}

}  // namespace standin
