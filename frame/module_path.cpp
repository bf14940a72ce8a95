#include "frame/module_path.h"

#include "frame/identity.h"
#include "platform/port/windows_functions.h"

#include <algorithm>

namespace module_path {

std::string longForm(const std::string& fileName, const FileFinder& find, char separator) {
    // The first two characters are the drive on Windows; elsewhere they are
    // the root's "/" and the start of the first folder, which stays as it is.
    size_t at = fileName.size() > 2 ? fileName.find(separator, 2) : std::string::npos;
    if (at == std::string::npos) return fileName;

    std::string path = fileName.substr(0, at);
    for (;;) {
        size_t end = fileName.find(separator, at + 1);
        std::string prefix = fileName.substr(0, end);
        std::optional<std::string> found = find(prefix);
        if (!found) return fileName;
        path += separator;
        path += *found;
        if (end == std::string::npos) return path;
        at = end;
    }
}

CStrPP withoutExtension(const CStrPP& path) {
    // The text before the last dot; a dot before the last separator belongs
    // to a folder's name, and the path then has no extension to cut.
    int dot = path.FindLast(".");
    int separator = std::max(path.FindLast("\\"), path.FindLast("/"));
    if (dot < 0 || dot < separator) return path;
    return path.Left(dot);
}

void computeModulePath() {
    std::optional<std::string> fileName = port::moduleFileName();
    std::string path = fileName ? longForm(*fileName, port::findFileName) : std::string();
    CStrPP modulePath(path.c_str());
    identity::setModulePath(modulePath, withoutExtension(modulePath));
}

}  // namespace module_path
