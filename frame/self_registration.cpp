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

}  // namespace

long registerModule() {
    port::RegKey machine = 0;
    if (port::connectRegistry(port::kLocalMachine, &machine) != port::kSuccess) return kFailure;

    port::RegKey key = 0;
    if (port::createKey(machine, moduleKey().c_str(), port::kOptionNonVolatile, port::kKeyWrite, &key) !=
        port::kSuccess) {
        port::closeKey(machine);
        return kFailure;
    }

    // Every value is written even when an earlier one failed.
    bool written = setText(key, "DLLPATH", identity::modulePath());
    written &= setText(key, "Description", identity::description());
    written &= setText(key, "TechnicalDescription", identity::technicalDescription());
    written &= setNumber(key, "BottomBarStyle", 1);
    written &= setNumber(key, "WriteNotAvailableVariablesToDevice", 1);

    port::closeKey(key);
    port::closeKey(machine);
    return written ? 0 : kFailure;
}

long unregisterModule() {
    port::RegKey machine = 0;
    if (port::connectRegistry(port::kLocalMachine, &machine) != port::kSuccess) return kFailure;

    port::RegKey parent = 0;
    port::RegStatus opened = port::openKey(machine, kParentKey, port::kKeyWrite, &parent);
    if (opened != port::kSuccess) {
        port::closeKey(machine);
        // Nothing was registered: there is nothing to remove.
        return opened == port::kFileNotFound ? 0 : kFailure;
    }

    port::RegStatus deleted = port::deleteKey(parent, identity::deviceTypeText().ptr());
    port::closeKey(parent);
    port::closeKey(machine);
    return deleted == port::kSuccess || deleted == port::kFileNotFound ? 0 : kFailure;
}

}  // namespace self_registration
