// Entering the module into the registry and removing it again.
#pragma once

namespace self_registration {

// SELFREG_E_CLASS: the registry refused the module's key or one of its values
// (the exports answer it too where the work throws, as when memory runs out).
constexpr long kFailure = static_cast<long>(0x80040201u);

// Writes the module's key and its five values; 0 on success.
long registerModule();
// Deletes the device-type subkey; 0 on success, also when it is not there.
long unregisterModule();

}  // namespace self_registration
