// The Windows functions that the module uses for its path and its
// registration, behind one thin port. On Windows they are the system's; on
// other systems an implementation of our own stands in: an in-memory registry
// (kept in a file when KORVANT_REGISTRY_FILE names one) and the loaded
// library's own file name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace port {

using RegKey = uintptr_t;
using RegStatus = long;

constexpr RegStatus kSuccess = 0;          // ERROR_SUCCESS
constexpr RegStatus kFileNotFound = 2;     // ERROR_FILE_NOT_FOUND
constexpr RegStatus kAccessDenied = 5;     // ERROR_ACCESS_DENIED

constexpr RegKey kLocalMachine = 0x80000002u;  // HKEY_LOCAL_MACHINE
constexpr uint32_t kKeyWrite = 0x20006;        // KEY_WRITE
constexpr uint32_t kOptionNonVolatile = 0;     // REG_OPTION_NON_VOLATILE
constexpr uint32_t kTypeString = 1;            // REG_SZ
constexpr uint32_t kTypeDword = 4;             // REG_DWORD

// RegConnectRegistryA with no machine name.
RegStatus connectRegistry(RegKey root, RegKey* result);
// RegCreateKeyExA: no class, the given options and access, default security.
RegStatus createKey(RegKey key, const char* subKey, uint32_t options, uint32_t access, RegKey* result);
// RegOpenKeyExA.
RegStatus openKey(RegKey key, const char* subKey, uint32_t access, RegKey* result);
// RegSetValueExA.
RegStatus setValue(RegKey key, const char* name, uint32_t type, const void* data, uint32_t size);
// RegDeleteKeyA: deletes a subkey that has no subkeys.
RegStatus deleteKey(RegKey key, const char* subKey);
// RegCloseKey.
RegStatus closeKey(RegKey key);

// GetModuleFileNameA for this module's own instance, whole however long it
// is; nothing when the call fails.
std::optional<std::string> moduleFileName();
// FindFirstFileA on `path`, the search closed again at once: the name of the
// file found, as the file system reports it; nothing when the search fails.
std::optional<std::string> findFileName(const std::string& path);

}  // namespace port
