// The port's stand-in on systems other than Windows.
#include "platform/port/registry_file.h"
#include "platform/port/registry_stand_in.h"
#include "platform/port/windows_functions.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>

namespace port {
namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

struct Key {
    std::string path;  // as first created
    std::map<std::string, standin::RegistryValue> values;
};

struct Registry {
    std::mutex mutex;
    std::map<std::string, Key> keys;  // by upper-case path
    std::map<RegKey, std::string> open;  // handle -> upper-case path ("" = root)
    RegKey nextHandle = 0x1000;
    std::map<standin::RegistryOperation, long> failures;
    std::map<std::string, long> valueFailures;
    std::optional<std::optional<std::string>> moduleFileName;
    bool loaded = false;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

const char* backingFile() { return std::getenv("KORVANT_REGISTRY_FILE"); }

// Reads the keys from the file, once; false where the file cannot be read.
bool load(Registry& r) {
    if (r.loaded) return true;
    const char* file = backingFile();
    if (!file) {
        r.loaded = true;
        return true;
    }
    std::string error;
    std::optional<std::vector<registry_file::Key>> keys = registry_file::read(file, &error);
    if (!keys) {
        std::fprintf(stderr, "registry stand-in: %s\n", error.c_str());
        return false;
    }
    r.loaded = true;
    for (registry_file::Key& key : *keys) {
        Key& kept = r.keys[upper(key.path)];
        kept.path = key.path;
        for (auto& [name, value] : key.values) kept.values[name] = {value.type, std::move(value.data)};
    }
    return true;
}

// Writes the keys to the file; false where it cannot be written whole.
bool save(const Registry& r) {
    const char* file = backingFile();
    if (!file) return true;
    std::vector<registry_file::Key> keys;
    for (const auto& [id, key] : r.keys) {
        registry_file::Key& written = keys.emplace_back();
        written.path = key.path;
        for (const auto& [name, value] : key.values) written.values[name] = {value.type, value.data};
    }
    std::string error;
    if (registry_file::write(file, keys, &error)) return true;
    std::fprintf(stderr, "registry stand-in: %s\n", error.c_str());
    return false;
}

// Keeps a change of the keys: written to the file, or, where the file cannot
// be written, undone (the keys as `before`) and refused as Windows refuses a
// registry it cannot write to.
RegStatus keep(Registry& r, std::map<std::string, Key>&& before) {
    if (save(r)) return kSuccess;
    r.keys = std::move(before);
    return kAccessDenied;
}

long failure(Registry& r, standin::RegistryOperation operation) {
    auto it = r.failures.find(operation);
    return it == r.failures.end() ? kSuccess : it->second;
}

std::string join(const std::string& base, const char* subKey) {
    std::string sub = subKey ? subKey : "";
    while (!sub.empty() && sub.back() == '\\') sub.pop_back();
    if (base.empty()) return sub;
    if (sub.empty()) return base;
    return base + "\\" + sub;
}

RegKey newHandle(Registry& r, const std::string& path) {
    RegKey handle = r.nextHandle++;
    r.open[handle] = path;
    return handle;
}

}  // namespace

RegStatus connectRegistry(RegKey root, RegKey* result) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (long status = failure(r, standin::RegistryOperation::Connect)) return status;
    if (root != kLocalMachine || !result) return kAccessDenied;
    if (!load(r)) return kAccessDenied;
    *result = newHandle(r, "");
    return kSuccess;
}

RegStatus createKey(RegKey key, const char* subKey, uint32_t, uint32_t, RegKey* result) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (long status = failure(r, standin::RegistryOperation::Create)) return status;
    auto it = r.open.find(key);
    if (it == r.open.end() || !result) return kAccessDenied;
    std::string path = join(r.keys.count(it->second) ? r.keys[it->second].path : it->second, subKey);
    std::map<std::string, Key> before = r.keys;
    // Every key on the way is created too.
    std::string partial;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '\\')) {
        partial = partial.empty() ? part : partial + "\\" + part;
        auto& created = r.keys[upper(partial)];
        if (created.path.empty()) created.path = partial;
    }
    if (RegStatus status = keep(r, std::move(before))) return status;
    *result = newHandle(r, upper(path));
    return kSuccess;
}

RegStatus openKey(RegKey key, const char* subKey, uint32_t, RegKey* result) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (long status = failure(r, standin::RegistryOperation::Open)) return status;
    auto it = r.open.find(key);
    if (it == r.open.end() || !result) return kAccessDenied;
    std::string path = upper(join(it->second, subKey));
    if (!r.keys.count(path)) return kFileNotFound;
    *result = newHandle(r, path);
    return kSuccess;
}

RegStatus setValue(RegKey key, const char* name, uint32_t type, const void* data, uint32_t size) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (long status = failure(r, standin::RegistryOperation::SetValue)) return status;
    auto failing = r.valueFailures.find(name ? name : "");
    if (failing != r.valueFailures.end()) return failing->second;
    auto it = r.open.find(key);
    if (it == r.open.end() || !r.keys.count(it->second)) return kAccessDenied;
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::map<std::string, Key> before = r.keys;
    r.keys[it->second].values[name ? name : ""] = {type, std::vector<uint8_t>(bytes, bytes + size)};
    return keep(r, std::move(before));
}

RegStatus deleteKey(RegKey key, const char* subKey) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (long status = failure(r, standin::RegistryOperation::Delete)) return status;
    auto it = r.open.find(key);
    if (it == r.open.end()) return kAccessDenied;
    std::string path = upper(join(it->second, subKey));
    if (!r.keys.count(path)) return kFileNotFound;
    for (const auto& other : r.keys)
        if (other.first.size() > path.size() && other.first.compare(0, path.size() + 1, path + "\\") == 0)
            return kAccessDenied;  // a key with subkeys is not deleted
    std::map<std::string, Key> before = r.keys;
    r.keys.erase(path);
    return keep(r, std::move(before));
}

RegStatus closeKey(RegKey key) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (long status = failure(r, standin::RegistryOperation::Close)) return status;
    return r.open.erase(key) ? kSuccess : kAccessDenied;
}

std::optional<std::string> moduleFileName() {
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        if (r.moduleFileName) return *r.moduleFileName;
    }
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&moduleFileName), &info) || !info.dli_fname) return std::nullopt;
    char resolved[PATH_MAX];
    if (realpath(info.dli_fname, resolved)) return std::string(resolved);
    return std::string(info.dli_fname);
}

std::optional<std::string> findFileName(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace standin {

bool keyExists(const std::string& path) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    load(r);
    return r.keys.count(upper(path)) != 0;
}

std::optional<std::map<std::string, RegistryValue>> keyValues(const std::string& path) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    load(r);
    auto it = r.keys.find(upper(path));
    if (it == r.keys.end()) return std::nullopt;
    return it->second.values;
}

std::vector<std::string> keys() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    load(r);
    std::vector<std::string> result;
    for (const auto& entry : r.keys) result.push_back(entry.second.path);
    return result;
}

void clearRegistry() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.keys.clear();
    r.loaded = true;
    save(r);
}

void failOperation(RegistryOperation operation, long status) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (status == kSuccess) r.failures.erase(operation);
    else r.failures[operation] = status;
}

void failValue(const std::string& valueName, long status) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (status == kSuccess) r.valueFailures.erase(valueName);
    else r.valueFailures[valueName] = status;
}

void resetFailures() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.failures.clear();
    r.valueFailures.clear();
}

void setModuleFileNameForTest(std::optional<std::string> name) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.moduleFileName = std::move(name);
}

void clearModuleFileNameForTest() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.moduleFileName.reset();
}

}  // namespace standin
}  // namespace port
