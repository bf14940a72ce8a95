#include "frame/self_registration.h"

#include "frame/identity.h"
#include "platform/port/windows_functions.h"

#include <cstdint>
#include <string>

namespace self_registration {
namespace {

constexpr const char* kParentKey = "SOFTWARE\\Morphax\\PB\\DTMs\\E15";

std::string moduleKey() { return std::string(kParentKey) + "\\" + identity::deviceTypeText().ptr(); }

bool setText(port::RegKey key, const char* name, const CStrPP& text) {
    // REG_SZ with its closing zero.
    return port::setValue(key, name, port::kTypeString, text.ptr(),
                          static_cast<uint32_t>(text.Length() + 1)) == port::kSuccess;
}

bool setNumber(port::RegKey key, const char* name, uint32_t number) {
    return port::setValue(key, name, port::kTypeDword, &number, sizeof number) == port::kSuccess;
}

// A key the registry opened, closed when it ends (the last opened first):
// also where an exception (memory running out) leaves the work half-way.
struct OpenKey {
    port::RegKey handle = 0;
    OpenKey() = default;
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() {
        if (handle) port::closeKey(handle);
    }
};

}  // namespace

long registerModule() {
    OpenKey machine;
    if (port::connectRegistry(port::kLocalMachine, &machine.handle) != port::kSuccess) return kFailure;

    OpenKey key;
    if (port::createKey(machine.handle, moduleKey().c_str(), port::kOptionNonVolatile, port::kKeyWrite,
                        &key.handle) != port::kSuccess)
        return kFailure;

    // Every value is written even when an earlier one failed.
    bool written = setText(key.handle, "DLLPATH", identity::modulePath());
    written &= setText(key.handle, "Description", identity::description());
    written &= setText(key.handle, "TechnicalDescription", identity::technicalDescription());
    written &= setNumber(key.handle, "BottomBarStyle", 1);
    written &= setNumber(key.handle, "WriteNotAvailableVariablesToDevice", 1);
    return written ? 0 : kFailure;
}

long unregisterModule() {
    OpenKey machine;
    if (port::connectRegistry(port::kLocalMachine, &machine.handle) != port::kSuccess) return kFailure;

    OpenKey parent;
    port::RegStatus opened = port::openKey(machine.handle, kParentKey, port::kKeyWrite, &parent.handle);
    // Nothing was registered: there is nothing to remove.
    if (opened != port::kSuccess) return opened == port::kFileNotFound ? 0 : kFailure;

    port::RegStatus deleted = port::deleteKey(parent.handle, identity::deviceTypeText().ptr());
    return deleted == port::kSuccess || deleted == port::kFileNotFound ? 0 : kFailure;
}

}  // namespace self_registration
