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
#if defined(_WIN32)
    using RegistrationFn = long(__stdcall*)();
#else
    using RegistrationFn = long (*)();
#endif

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

// The file of the running program where it really is, links followed (on
// Linux /proc/self/exe, on Windows GetModuleFileName), however the program
// was started: through a symbolic link, or found on PATH. Empty when the
// system does not tell.
std::string programPath();

// A path as the system's file functions give it (the module's path), as
// UTF-8 text: off Windows its bytes unchanged, the file system's own; on
// Windows converted from the ANSI code page those functions use.
std::string pathText(const std::string& systemPath);

}  // namespace standin
