#include "frame/module_path.h"

#include "frame/identity.h"
#include "platform/port/windows_functions.h"

namespace module_path {

std::string longForm(const std::string& fileName, const FileFinder& find) {
    // The first two characters are the drive.
    size_t separator = fileName.size() > 2 ? fileName.find('\\', 2) : std::string::npos;
    if (separator == std::string::npos) return fileName;

    std::string path = fileName.substr(0, separator);
    for (;;) {
        size_t end = fileName.find('\\', separator + 1);
        std::string prefix = fileName.substr(0, end);
        std::optional<std::string> found = find(prefix);
        if (!found) return fileName;
        path += "\\";
        path += *found;
        if (end == std::string::npos) return path;
        separator = end;
    }
}

std::string withoutExtension(const std::string& path) {
    size_t dot = path.rfind('.');
    size_t separator = path.find_last_of("\\/");
    if (dot == std::string::npos) return path;
    if (separator != std::string::npos && dot < separator) return path;
    return path.substr(0, dot);
}

void computeModulePath() {
    std::optional<std::string> fileName = port::moduleFileName();
    std::string path = fileName ? longForm(*fileName, port::findFileName) : std::string();
    identity::setModulePath(CStrPP(path.c_str()), CStrPP(withoutExtension(path).c_str()));
}

}  // namespace module_path
