// The module's five exports, and what runs while it loads.
#include "frame/attribute_calculation.h"
#include "frame/data_category.h"
#include "frame/module_information.h"
#include "frame/module_path.h"
#include "frame/self_registration.h"

#include <new>

#if defined(_WIN32)
#  define MODULE_EXPORT extern "C" __declspec(dllexport)
#  define MODULE_CALL __stdcall
#else
#  define MODULE_EXPORT extern "C" __attribute__((visibility("default")))
#  define MODULE_CALL
#endif

MODULE_EXPORT AttributeCalculationInterface* GetAttributeCalculation() {
    return new (std::nothrow) AttributeCalculation();
}

MODULE_EXPORT ModuleInformationInterface* GetInformation() { return new (std::nothrow) ModuleInformation(); }

MODULE_EXPORT void GetAttributeCalcDataCategory(const uint16_t** table, int* count) {
    if (table) *table = data_category::kTable.data();
    if (count) *count = data_category::kEntries;
}

MODULE_EXPORT long MODULE_CALL DllRegisterServer() { return self_registration::registerModule(); }

MODULE_EXPORT long MODULE_CALL DllUnregisterServer() { return self_registration::unregisterModule(); }

#if !defined(_WIN32)
// The library's start-up: the module path is computed once while the process
// loads the library, after the process-wide strings exist.
__attribute__((constructor)) static void computeModulePathAtLoad() { module_path::computeModulePath(); }
#endif
