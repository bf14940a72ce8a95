// Test access to the stand-in registry (not on Windows): read what the module
// wrote and make operations fail.
#pragma once

#include "platform/port/registry_text.h"

#include <optional>
#include <string>
#include <vector>

namespace port::standin {

using RegistryValue = registry_file::Value;

enum class RegistryOperation { Connect, Create, Open, SetValue, Delete, Close };

// Full key paths below HKEY_LOCAL_MACHINE ("SOFTWARE\\..."), compared
// without regard to case.
bool keyExists(const std::string& path);
std::optional<registry_file::Values> keyValues(const std::string& path);
std::vector<std::string> keys();
void clearRegistry();
// Makes every call of `operation` fail with `status` (0 turns it off again).
void failOperation(RegistryOperation operation, long status);
// Makes only the `valueName` calls of SetValue fail.
void failValue(const std::string& valueName, long status);
void resetFailures();
// Replaces the module file name that moduleFileName reports (nothing: the
// call fails) until cleared.
void setModuleFileNameForTest(std::optional<std::string> name);
void clearModuleFileNameForTest();

}  // namespace port::standin
