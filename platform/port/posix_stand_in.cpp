// The port's stand-in on systems other than Windows.
#include "platform/port/registry_file.h"
#include "platform/port/registry_stand_in.h"
#include "platform/port/windows_functions.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>

namespace port {
namespace {

using registry_file::complain;
using registry_file::Key;
using registry_file::shown;
using registry_file::upperCase;

using Keys = std::map<std::string, Key>;  // by upper-case path

struct Registry {
    std::mutex mutex;
    Keys keys;  // where no file keeps them
    std::map<RegKey, std::string> open;  // handle -> path as the calls named it ("" = root)
    RegKey nextHandle = 0x1000;
    std::map<standin::RegistryOperation, long> failures;
    std::map<std::string, long> valueFailures;
    std::optional<std::optional<std::string>> moduleFileName;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

// The file's keys, by upper-case path.
Keys fromFile(std::vector<Key>&& read) {
    Keys keys;
    for (Key& key : read) {
        const std::string id = upperCase(key.path);
        keys[id] = std::move(key);
    }
    return keys;
}

// The keys in the file's form, in the order of their upper-case paths.
std::vector<Key> toFile(Keys&& keys) {
    std::vector<Key> written;
    written.reserve(keys.size());
    for (auto& [id, key] : keys) written.push_back(std::move(key));
    return written;
}

// The keys as they stand, for a look at them: the process's own, or, where a
// file keeps them, the file's as it is now (read without its lock: each
// change replaces it whole). Nothing, with the reason on standard error,
// where the file cannot be read.
std::optional<Keys> current(const Registry& r) {
    const std::optional<std::string> file = registry_file::fromEnvironment();
    if (!file) return r.keys;
    std::string error;
    std::optional<std::vector<Key>> read = registry_file::read(*file, &error);
    if (!read) {
        complain(error);
        return std::nullopt;
    }
    return fromFile(std::move(*read));
}

// Where `status` is a failure, says on standard error that the call `call`
// on the key `key` (its full path as the calls named it) failed with
// `status`, and why: every
// failure of a call but a key that is not there, which is an answer
// (unregistering what was never registered), not a fault. Answers `status`.
RegStatus failed(RegStatus status, const char* call, const std::string& key, const std::string& why) {
    if (status == kSuccess || status == kFileNotFound) return status;
    complain(registry_file::joined({call, " HKEY_LOCAL_MACHINE", key.empty() ? "" : "\\", shown(key), " failed (",
                                    std::to_string(status), status == kAccessDenied ? ", access denied" : "", "): ", why}));
    return status;
}

// Why a change of the keys in the file, which was refused, failed a call.
const char* const kFileRefused = "the registry file was left as it was (the line before says why)";

// Makes a change of the keys: `apply` changes them and answers its status
// and, where it fails, why (`why`). Where a file keeps them, the change is
// made under the file's lock, on the keys read from it afresh, and written
// back before the lock is released, so that what other processes wrote
// meanwhile stays; where the file cannot be locked, read or written whole,
// the change is refused as Windows refuses a registry it cannot write to,
// the file stays as it was, and the file's message is said.
template <typename Apply>
RegStatus change(Registry& r, std::string& why, Apply&& apply) {
    const std::optional<std::string> file = registry_file::fromEnvironment();
    if (!file) return apply(r.keys);
    RegStatus status = kSuccess;
    std::string error;
    const bool kept = registry_file::update(
        *file,
        [&](std::vector<Key>& keys) {
            Keys changed = fromFile(std::move(keys));
            status = apply(changed);
            if (status == kSuccess) keys = toFile(std::move(changed));
            return status == kSuccess;
        },
        &error);
    if (kept) return status;
    complain(error);
    why = kFileRefused;
    return kAccessDenied;
}

long failure(Registry& r, standin::RegistryOperation operation) {
    auto it = r.failures.find(operation);
    return it == r.failures.end() ? kSuccess : it->second;
}

const char* const kMadeToFail = "the test made this call fail (failOperation)";
const char* const kNotOpen = "the key's handle is not open";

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
    const char* const call = "RegConnectRegistryA";
    if (long status = failure(r, standin::RegistryOperation::Connect)) return failed(status, call, "", kMadeToFail);
    if (root != kLocalMachine || !result)
        return failed(kAccessDenied, call, "", "only HKEY_LOCAL_MACHINE is kept, and its handle needs a place");
    if (!current(r)) return failed(kAccessDenied, call, "", "the registry file cannot be read (the line before says why)");
    *result = newHandle(r, "");
    return kSuccess;
}

RegStatus createKey(RegKey key, const char* subKey, uint32_t, uint32_t, RegKey* result) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const char* const call = "RegCreateKeyExA";
    auto it = r.open.find(key);
    const std::string named = join(it == r.open.end() ? "" : it->second, subKey);
    if (long status = failure(r, standin::RegistryOperation::Create)) return failed(status, call, named, kMadeToFail);
    if (it == r.open.end() || !result) return failed(kAccessDenied, call, named, kNotOpen);
    std::string path, why;
    if (RegStatus status = change(r, why, [&](Keys& keys) {
            auto base = keys.find(upperCase(it->second));
            path = join(base != keys.end() ? base->second.path : it->second, subKey);
            if (std::optional<std::string> unfit = registry_file::unholdablePath(path)) {
                why = *unfit;
                return kAccessDenied;
            }
            // Every key on the way is created too.
            std::string partial;
            std::stringstream parts(path);
            std::string part;
            while (std::getline(parts, part, '\\')) {
                partial = partial.empty() ? part : partial + "\\" + part;
                auto& created = keys[upperCase(partial)];
                if (created.path.empty()) created.path = partial;
            }
            return kSuccess;
        }))
        return failed(status, call, named, why);
    *result = newHandle(r, named);
    return kSuccess;
}

RegStatus openKey(RegKey key, const char* subKey, uint32_t, RegKey* result) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const char* const call = "RegOpenKeyExA";
    auto it = r.open.find(key);
    const std::string path = join(it == r.open.end() ? "" : it->second, subKey);
    if (long status = failure(r, standin::RegistryOperation::Open)) return failed(status, call, path, kMadeToFail);
    if (it == r.open.end() || !result) return failed(kAccessDenied, call, path, kNotOpen);
    const std::optional<Keys> keys = current(r);
    if (!keys) return failed(kAccessDenied, call, path, "the registry file cannot be read (the line before says why)");
    if (!keys->count(upperCase(path))) return kFileNotFound;
    *result = newHandle(r, path);
    return kSuccess;
}

RegStatus setValue(RegKey key, const char* name, uint32_t type, const void* data, uint32_t size) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const char* const call = "RegSetValueExA";
    auto it = r.open.find(key);
    const std::string value = name ? name : "", path = it == r.open.end() ? std::string() : it->second;
    const std::string of = registry_file::joined({"value \"", shown(value), "\": "});
    if (long status = failure(r, standin::RegistryOperation::SetValue)) return failed(status, call, path, of + kMadeToFail);
    auto failing = r.valueFailures.find(value);
    if (failing != r.valueFailures.end())
        return failed(failing->second, call, path, registry_file::joined({of, "the test made this value fail (failValue)"}));
    if (it == r.open.end()) return failed(kAccessDenied, call, path, of + kNotOpen);
    const auto* bytes = static_cast<const uint8_t*>(data);
    std::string why;
    const RegStatus status = change(r, why, [&](Keys& keys) {
        auto set = keys.find(upperCase(path));
        if (set == keys.end()) {
            why = "the key is not there: another process deleted it after it was opened";
            return kAccessDenied;
        }
        if (std::optional<std::string> unfit = registry_file::unholdableName(value)) {
            why = *unfit;
            return kAccessDenied;
        }
        // A name in another case names the value there, which keeps its name.
        registry_file::Value& written = set->second.values[value];
        written.type = type;
        written.data.assign(bytes, bytes + size);
        return kSuccess;
    });
    return failed(status, call, path, of + why);
}

RegStatus deleteKey(RegKey key, const char* subKey) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const char* const call = "RegDeleteKeyA";
    auto it = r.open.find(key);
    const std::string path = join(it == r.open.end() ? "" : it->second, subKey), id = upperCase(path);
    if (long status = failure(r, standin::RegistryOperation::Delete)) return failed(status, call, path, kMadeToFail);
    if (it == r.open.end()) return failed(kAccessDenied, call, path, kNotOpen);
    std::string why;
    const RegStatus status = change(r, why, [&](Keys& keys) {
        if (!keys.count(id)) return kFileNotFound;
        for (const auto& other : keys)
            if (other.first.size() > id.size() && other.first.compare(0, id.size() + 1, id + "\\") == 0) {
                why = registry_file::joined({"the key has a subkey, ", shown(other.second.path)});
                return kAccessDenied;  // a key with subkeys is not deleted
            }
        keys.erase(id);
        return kSuccess;
    });
    return failed(status, call, path, why);
}

RegStatus closeKey(RegKey key) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (long status = failure(r, standin::RegistryOperation::Close)) return failed(status, "RegCloseKey", "", kMadeToFail);
    return r.open.erase(key) ? kSuccess : failed(kAccessDenied, "RegCloseKey", "", kNotOpen);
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
    const std::optional<Keys> keys = current(r);
    return keys && keys->count(upperCase(path)) != 0;
}

std::optional<registry_file::Values> keyValues(const std::string& path) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const std::optional<Keys> keys = current(r);
    if (!keys) return std::nullopt;
    auto it = keys->find(upperCase(path));
    if (it == keys->end()) return std::nullopt;
    return it->second.values;
}

std::vector<std::string> keys() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::vector<std::string> result;
    if (const std::optional<Keys> keys = current(r))
        for (const auto& entry : *keys) result.push_back(entry.second.path);
    return result;
}

void clearRegistry() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::string why;
    change(r, why, [](Keys& keys) {
        keys.clear();
        return kSuccess;
    });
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
