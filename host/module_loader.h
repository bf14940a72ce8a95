// Loads the built module the way a host does: through its exports, from the
// library file (never linked in).
#pragma once

#include "frame/attribute_calculation_interface.h"
#include "frame/module_information.h"

#include <cstdint>
#include <string>

namespace standin {

class ModuleLoader {
public:
    using GetAttributeCalculationFn = AttributeCalculationInterface* (*)();
    using GetInformationFn = ModuleInformationInterface* (*)();
    using GetDataCategoryFn = void (*)(const uint16_t**, int*);
    using RegistrationFn = long (*)();

    // Loads the library; throws std::runtime_error naming what is missing.
    explicit ModuleLoader(const std::string& path);
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    GetAttributeCalculationFn getAttributeCalculation = nullptr;
    GetInformationFn getInformation = nullptr;
    GetDataCategoryFn getAttributeCalcDataCategory = nullptr;
    RegistrationFn dllRegisterServer = nullptr;
    RegistrationFn dllUnregisterServer = nullptr;

private:
    void* handle_ = nullptr;
};

}  // namespace standin
