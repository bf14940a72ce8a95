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
#  include <cxxabi.h>
#  define MODULE_EXPORT extern "C" __attribute__((visibility("default")))
#  define MODULE_CALL
#endif

// A POSIX thread that is cancelled inside an export (DllRegisterServer
// waiting for the registry file's lock) unwinds through it: with glibc the
// cancellation is an unwinding of its own (abi::__forced_unwind), which no
// handler may end and which cannot leave a noexcept function. Elsewhere
// (Windows) no exception leaves an export, as the noexcept says.
#if defined(__GLIBC__) && defined(__GLIBCXX__)
#  define MODULE_CANCELLATION_UNWINDS 1
#  define MODULE_NOEXCEPT
#else
#  define MODULE_NOEXCEPT noexcept
#endif

namespace {

// No exception leaves an export: its caller may be C (an installer). An
// export's work that throws (memory running out, above all) answers the
// export's failure result instead. A thread's cancellation goes on.
template <class Result, class Work>
Result answerOrFail(Result failure, Work work) MODULE_NOEXCEPT {
    try {
        return work();
#if defined(MODULE_CANCELLATION_UNWINDS)
    } catch (abi::__forced_unwind&) {
        throw;
#endif
    } catch (...) {
        return failure;
    }
}

}  // namespace

// Null where the object cannot be made.
MODULE_EXPORT AttributeCalculationInterface* GetAttributeCalculation() MODULE_NOEXCEPT {
    return answerOrFail<AttributeCalculationInterface*>(nullptr, [] { return new AttributeCalculation(); });
}

MODULE_EXPORT ModuleInformationInterface* GetInformation() MODULE_NOEXCEPT {
    return answerOrFail<ModuleInformationInterface*>(nullptr, [] { return new ModuleInformation(); });
}

// Makes nothing, and so cannot fail.
MODULE_EXPORT void GetAttributeCalcDataCategory(const uint16_t** table, int* count) noexcept {
    if (table) *table = data_category::kTable.data();
    if (count) *count = data_category::kEntries;
}

// 0, or the registration's failure code.
MODULE_EXPORT long MODULE_CALL DllRegisterServer() MODULE_NOEXCEPT {
    return answerOrFail(self_registration::kFailure, self_registration::registerModule);
}

MODULE_EXPORT long MODULE_CALL DllUnregisterServer() MODULE_NOEXCEPT {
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
