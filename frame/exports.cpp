// The module's five exports, and what runs while it loads.
#include "frame/attribute_calculation.h"
#include "frame/data_category.h"
#include "frame/module_information.h"
#include "frame/module_path.h"
#include "frame/self_registration.h"

#include <new>

#if defined(_WIN32)
#  define WIN32_LEAN_AND_MEAN
#  include <windows.h>
// frame/exports.def names the exports; nothing here is marked for export, so
// that no other name (such as a decorated __stdcall one) gets into the table.
#  define MODULE_EXPORT extern "C"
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

// The library's start-up: the module path is computed once while the process
// loads the library, after the process-wide strings exist.
#if defined(_WIN32)
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) module_path::computeModulePath();
    return TRUE;
}
#else
__attribute__((constructor)) static void computeModulePathAtLoad() { module_path::computeModulePath(); }
#endif
