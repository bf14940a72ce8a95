// The module's five exports, and what runs while it loads.
#include "frame/attribute_calculation.h"
#include "frame/data_category.h"
#include "frame/module_information.h"
#include "frame/module_path.h"
#include "frame/self_registration.h"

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

namespace {

// No exception leaves an export: its caller may be C (an installer). An
// export's work that throws (memory running out, above all) answers the
// export's failure result instead.
template <class Result, class Work>
Result answerOrFail(Result failure, Work work) noexcept {
    try {
        return work();
    } catch (...) {
        return failure;
    }
}

}  // namespace

// Null where the object cannot be made.
MODULE_EXPORT AttributeCalculationInterface* GetAttributeCalculation() noexcept {
    return answerOrFail<AttributeCalculationInterface*>(nullptr, [] { return new AttributeCalculation(); });
}

MODULE_EXPORT ModuleInformationInterface* GetInformation() noexcept {
    return answerOrFail<ModuleInformationInterface*>(nullptr, [] { return new ModuleInformation(); });
}

// Makes nothing, and so cannot fail.
MODULE_EXPORT void GetAttributeCalcDataCategory(const uint16_t** table, int* count) noexcept {
    if (table) *table = data_category::kTable.data();
    if (count) *count = data_category::kEntries;
}

// 0, or the registration's failure code.
MODULE_EXPORT long MODULE_CALL DllRegisterServer() noexcept {
    return answerOrFail(self_registration::kFailure, self_registration::registerModule);
}

MODULE_EXPORT long MODULE_CALL DllUnregisterServer() noexcept {
    return answerOrFail(self_registration::kFailure, self_registration::unregisterModule);
}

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
