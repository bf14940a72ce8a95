#include "host/module_loader.h"

#if defined(_WIN32)
#  define WIN32_LEAN_AND_MEAN
#  include <windows.h>
#else
#  include <dlfcn.h>
#  include <sys/stat.h>
#  include <unistd.h>
#  include <climits>
#  include <cstdlib>
#  if defined(__linux__)
#    include <sys/auxv.h>
#  endif
#endif

#include <stdexcept>

namespace standin {
namespace {

// The system's library loading: LoadLibrary on Windows, dlopen elsewhere.
#if defined(_WIN32)
// LoadLibrary looks for a relative path (a name without a folder too) in
// the program's own folder and on the search path before the current folder,
// and takes a library of that name already loaded: the path is made whole
// first, so that it names the file that it names from the current folder.
std::string libraryFile(const std::string& path) {
    std::string whole(MAX_PATH, '\0');
    for (;;) {
        const DWORD size = GetFullPathNameA(path.c_str(), static_cast<DWORD>(whole.size()), whole.data(), nullptr);
        if (size == 0) return path;  // left to LoadLibrary, whose error says why
        if (size < whole.size()) return whole.substr(0, size);
        whole.resize(size);
    }
}
void* openLibrary(const std::string& path) { return LoadLibraryA(libraryFile(path).c_str()); }
std::string loadError() { return "error " + std::to_string(GetLastError()); }
void* findSymbol(void* handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}
void closeLibrary(void* handle) { FreeLibrary(static_cast<HMODULE>(handle)); }
#else
// dlopen looks for a name without a slash on the library path, not in the
// current folder: such a name is given as ./NAME, the file it names.
std::string libraryFile(const std::string& path) { return path.find('/') == std::string::npos ? "./" + path : path; }
// dlopen opens and reads whatever the path names: a FIFO would hold it until
// a writer comes, a device would be read as a file. Anything but a regular
// file (links followed) is refused before; a path that names nothing is left
// to dlopen, whose message says so.
const char* notALibraryFile(const std::string& path) {
    struct stat file {};
    return stat(libraryFile(path).c_str(), &file) == 0 && !S_ISREG(file.st_mode) ? "not a regular file" : nullptr;
}
void* openLibrary(const std::string& path) { return dlopen(libraryFile(path).c_str(), RTLD_NOW | RTLD_LOCAL); }
std::string loadError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}
void* findSymbol(void* handle, const char* name) { return dlsym(handle, name); }
void closeLibrary(void* handle) { dlclose(handle); }
#endif

template <class Fn>
Fn resolve(void* handle, const char* name) {
    void* symbol = findSymbol(handle, name);
    if (!symbol) throw std::runtime_error(std::string("the module does not export ") + name);
    return reinterpret_cast<Fn>(symbol);
}

}  // namespace

ModuleLoader::ModuleLoader(const std::string& path) {
#if !defined(_WIN32)
    if (const char* refused = notALibraryFile(path))
        throw LoadError("cannot load " + path + ": " + libraryFile(path) + ": " + refused);
#endif
    handle_ = openLibrary(path);
    if (!handle_) throw LoadError("cannot load " + path + ": " + loadError());
    try {
        getAttributeCalculation = resolve<GetAttributeCalculationFn>(handle_, "GetAttributeCalculation");
        getInformation = resolve<GetInformationFn>(handle_, "GetInformation");
        getAttributeCalcDataCategory = resolve<GetDataCategoryFn>(handle_, "GetAttributeCalcDataCategory");
        dllRegisterServer = resolve<RegistrationFn>(handle_, "DllRegisterServer");
        dllUnregisterServer = resolve<RegistrationFn>(handle_, "DllUnregisterServer");
    } catch (...) {
        closeLibrary(handle_);
        throw;
    }
}

std::unique_ptr<ModuleInformationInterface> ModuleLoader::information() const {
    std::unique_ptr<ModuleInformationInterface> object(getInformation());
    if (!object) throw std::runtime_error("GetInformation gave no object");
    return object;
}

ModuleLoader::~ModuleLoader() {
    if (handle_) closeLibrary(handle_);
}

std::string programPath() {
#if defined(_WIN32)
    char name[MAX_PATH * 4];
    DWORD length = GetModuleFileNameA(nullptr, name, sizeof name);
    return length > 0 && length < sizeof name ? std::string(name, length) : std::string();
#elif defined(__linux__)
    return programPath("/proc/self/exe", reinterpret_cast<const char*>(getauxval(AT_EXECFN)));
#else
    // No such link here: the name the program was started by.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(static_cast<std::string (*)()>(&programPath)), &info) && info.dli_fname) return info.dli_fname;
    return std::string();
#endif
}

#if !defined(_WIN32)
std::string programPath(const std::string& selfLink, const char* startedAs) {
    char name[PATH_MAX];
    const ssize_t length = readlink(selfLink.c_str(), name, sizeof name);
    if (length > 0 && static_cast<size_t>(length) < sizeof name) return std::string(name, length);
    if (!startedAs || !*startedAs) return std::string();
    char* resolved = realpath(startedAs, nullptr);
    if (!resolved) return std::string();
    const std::string path(resolved);
    std::free(resolved);
    struct stat file {};
    return stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) ? path : std::string();
}
#endif

std::string pathText(const std::string& systemPath) {
#if defined(_WIN32)
    const int size = static_cast<int>(systemPath.size());
    const int wide = MultiByteToWideChar(CP_ACP, 0, systemPath.data(), size, nullptr, 0);
    if (wide <= 0) return systemPath;
    std::wstring text(wide, L'\0');
    MultiByteToWideChar(CP_ACP, 0, systemPath.data(), size, text.data(), wide);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string out(bytes > 0 ? bytes : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wide, out.data(), bytes, nullptr, nullptr);
    return out;
#else
    return systemPath;
#endif
}

}  // namespace standin
