// Support of the Windows tests: the files beside the test program, where the
// build puts the module and the inspector too, and the real registry.
#pragma once

#include "host/module_loader.h"

#ifndef NOMINMAX
#  define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace windows_test {

inline std::string besideTheProgram(const std::string& name) {
    std::string program = standin::programPath();
    return program.substr(0, program.find_last_of('\\') + 1) + name;
}

inline std::string builtModule() { return besideTheProgram("MPXTVPB15290101.dll"); }

// A registry value: its type and its bytes.
using RegistryValue = std::pair<DWORD, std::vector<BYTE>>;

inline RegistryValue text(const std::string& value) {
    return {REG_SZ, std::vector<BYTE>(value.c_str(), value.c_str() + value.size() + 1)};
}

inline RegistryValue number(DWORD value) {
    auto bytes = reinterpret_cast<const BYTE*>(&value);
    return {REG_DWORD, std::vector<BYTE>(bytes, bytes + sizeof value)};
}

// The values of a key below HKEY_LOCAL_MACHINE; nothing when it is not there.
inline std::optional<std::map<std::string, RegistryValue>> readKey(const std::string& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
    std::map<std::string, RegistryValue> values;
    for (DWORD index = 0;; ++index) {
        char name[256];
        BYTE data[1024];
        DWORD nameSize = sizeof name, dataSize = sizeof data, type = 0;
        if (RegEnumValueA(key, index, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
        values[name] = {type, std::vector<BYTE>(data, data + dataSize)};
    }
    RegCloseKey(key);
    return values;
}

inline bool keyExists(const std::string& path) { return readKey(path).has_value(); }

// The number of subkeys of a key below HKEY_LOCAL_MACHINE.
inline DWORD subkeyCount(const std::string& path) {
    HKEY key = nullptr;
    DWORD count = 0;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr);
    RegCloseKey(key);
    return count;
}

}  // namespace windows_test
