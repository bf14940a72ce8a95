// Loads the built module the way a host does: through its exports, from the
// library file (never linked in).
#pragma once

#include "frame/attribute_calculation_interface.h"
#include "frame/module_information.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace standin {

// A module file that the system cannot load (missing, no library, built
// for another system): the message names the file and the system's reason.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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

    // Loads the library at `path`, a file's path: a relative path names a
    // file from the current folder, a name without a folder a file of that
    // folder (never looked for on the library path, nor on Windows beside
    // the program first). Throws LoadError where the file cannot be loaded,
    // also where the path names anything but a regular file (a FIFO, a
    // folder, a device, refused before the system opens it), and
    // std::runtime_error naming an export that is missing.
    explicit ModuleLoader(const std::string& path);
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    GetAttributeCalculationFn getAttributeCalculation = nullptr;
    GetInformationFn getInformation = nullptr;
    GetDataCategoryFn getAttributeCalcDataCategory = nullptr;
    RegistrationFn dllRegisterServer = nullptr;
    RegistrationFn dllUnregisterServer = nullptr;

    // The module's information object from GetInformation, to be deleted
    // while the module is loaded; std::runtime_error where it gives none.
    std::unique_ptr<ModuleInformationInterface> information() const;

private:
    void* handle_ = nullptr;
};

// The file of the running program where it really is, links followed,
// however the program was started: through a symbolic link, or found on
// PATH. On Linux the link /proc/self/exe; where /proc is not mounted (a
// chroot, a container), the path the system was asked to start (execve's
// file name, which the kernel keeps as AT_EXECFN; not argv[0], which the
// caller chooses freely), resolved against the current folder (the one it
// was started in: dtmhost never changes it); on Windows GetModuleFileName.
// Empty when the system does not tell.
std::string programPath();
#if !defined(_WIN32)
// programPath from `selfLink` (a link to the program, /proc/self/exe) or,
// where that link cannot be read, `startedAs` (the path the program was
// started by; null for none): the file it names with every link followed,
// where that is a regular file. Empty where neither names one.
std::string programPath(const std::string& selfLink, const char* startedAs);
#endif

// A path as the system's file functions give it (the module's path), as
// UTF-8 text: off Windows its bytes unchanged, the file system's own; on
// Windows converted from the ANSI code page those functions use.
std::string pathText(const std::string& systemPath);

}  // namespace standin
