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
// libraryFile: the file that a path names from the current folder, as the
// loader is given it; notALibraryFile: why that file is refused before the
// loader opens it (nullptr: it is not).
#if defined(_WIN32)
// LoadLibrary looks for a relative path (a name without a folder too) in
// the program's own folder and on the search path before the current folder,
// and takes a library of that name already loaded: such a path is given
// after the current folder. Only that is added: the path is not otherwise
// made whole, which would drop a trailing dot (a name without an extension,
// to which LoadLibrary then adds .dll).
std::string libraryFile(const std::string& path) {
    const bool relative = path.find_first_of("\\/") != 0 && !(path.size() >= 2 && path[1] == ':');
    if (!relative) return path;
    std::string folder(MAX_PATH, '\0');
    for (;;) {
        const DWORD size = GetCurrentDirectoryA(static_cast<DWORD>(folder.size()), folder.data());
        if (size == 0) return path;  // left to LoadLibrary
        if (size < folder.size()) {
            folder.resize(size);
            break;
        }
        folder.resize(size);
    }
    return folder + (folder.back() == '\\' ? "" : "\\") + path;
}
// LoadLibrary opens and reads whatever the path names: a device such as CON
// would be read from the console. Anything but a file on a disk (a folder,
// a device, a pipe) is refused before; a path that opens nothing is left to
// LoadLibrary, whose error says why.
const char* notALibraryFile(const std::string& file) {
    HANDLE handle = CreateFileA(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    BY_HANDLE_FILE_INFORMATION information{};
    const bool regular = GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &information) &&
                         !(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
    CloseHandle(handle);
    return regular ? nullptr : "not a regular file";
}
void* openLibrary(const std::string& file) { return LoadLibraryA(file.c_str()); }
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
const char* notALibraryFile(const std::string& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 && !S_ISREG(status.st_mode) ? "not a regular file" : nullptr;
}
void* openLibrary(const std::string& file) { return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL); }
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
    const std::string file = libraryFile(path);
    if (const char* refused = notALibraryFile(file)) throw LoadError("cannot load " + path + ": " + file + ": " + refused);
    handle_ = openLibrary(file);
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
