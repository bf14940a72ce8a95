// The module's own path, in the long form of every component, worked out
// once while the module loads.
#pragma once

#include <functional>
#include <optional>
#include "platform/ddlib/strpp.h"

#include <string>

namespace module_path {

using FileFinder = std::function<std::optional<std::string>(const std::string&)>;

// What separates the components of the file names the system reports: "\"
// on Windows; "/" alone elsewhere, where "\" is a character of a name.
#if defined(_WIN32)
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// The long form of a file name: its first component (the drive on Windows),
// then every further component as the file search reports it. When a
// component cannot be found, the file name is kept as it was given.
std::string longForm(const std::string& fileName, const FileFinder& find, char separator = kSeparator);

// The path up to its extension's "."; a path whose last component has no "."
// is kept whole.
CStrPP withoutExtension(const CStrPP& path);

// Computes both path strings from the module's file name and stores them
// (run while the module loads).
void computeModulePath();

}  // namespace module_path
