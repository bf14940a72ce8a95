// The port on Windows: the system's own functions.
#include "platform/port/windows_functions.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace port {
namespace {

// The port's root key is HKEY_LOCAL_MACHINE's 32-bit value; in a 64-bit
// process that handle is the sign-extended one, so the root is mapped by name.
HKEY handle(RegKey key) { return key == kLocalMachine ? HKEY_LOCAL_MACHINE : reinterpret_cast<HKEY>(key); }

// Makes a registry call that opens a key, and hands the key on when it succeeds.
template <class Call>
RegStatus opening(RegKey* result, Call call) {
    HKEY opened = nullptr;
    LONG status = call(&opened);
    if (status == ERROR_SUCCESS && result) *result = reinterpret_cast<RegKey>(opened);
    return status;
}

// The module or program that holds this code.
HMODULE thisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&thisModule), &module);
    return module;
}

}  // namespace

RegStatus connectRegistry(RegKey root, RegKey* result) {
    return opening(result, [&](HKEY* opened) { return RegConnectRegistryA(nullptr, handle(root), opened); });
}

RegStatus createKey(RegKey key, const char* subKey, uint32_t options, uint32_t access, RegKey* result) {
    return opening(result, [&](HKEY* opened) {
        return RegCreateKeyExA(handle(key), subKey, 0, nullptr, options, access, nullptr, opened, nullptr);
    });
}

RegStatus openKey(RegKey key, const char* subKey, uint32_t access, RegKey* result) {
    return opening(result, [&](HKEY* opened) { return RegOpenKeyExA(handle(key), subKey, 0, access, opened); });
}

RegStatus setValue(RegKey key, const char* name, uint32_t type, const void* data, uint32_t size) {
    return RegSetValueExA(handle(key), name, 0, type, static_cast<const BYTE*>(data), size);
}

RegStatus deleteKey(RegKey key, const char* subKey) { return RegDeleteKeyA(handle(key), subKey); }

RegStatus closeKey(RegKey key) { return RegCloseKey(handle(key)); }

std::optional<std::string> moduleFileName() {
    // The longest file name that Windows knows is 32767 characters; a name
    // that fills the buffer may have been cut, so the buffer grows.
    for (DWORD size = MAX_PATH; size <= 65536; size *= 2) {
        std::string name(size, '\0');
        DWORD length = GetModuleFileNameA(thisModule(), name.data(), size);
        if (length == 0) return std::nullopt;
        if (length < size) {
            name.resize(length);
            return name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> findFileName(const std::string& path) {
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA(path.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;
    FindClose(search);
    return std::string(found.cFileName);
}

}  // namespace port
