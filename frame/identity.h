// The module's process-wide identity strings and module path. The nine
// identity strings are built at load in the order below and destroyed at
// unload in reverse; the two path strings follow them, empty until the
// module path has been computed.
#pragma once

#include "platform/ddlib/ddlib.h"

namespace identity {

// Resource numbers and other numbers that ModuleInformation reports.
constexpr int kCode1 = 1;
constexpr int kManufacturerId = 17;
constexpr int kCode101 = 101;  // names no resource of the module
constexpr int kIconGroupId = 102;
constexpr int kLogoBitmapId = 103;
constexpr int kDeviceBitmapId = 104;
constexpr int kIdentNumber = 5417;
constexpr int kCode11 = 11;

const CStrPP& manufacturerName();
const CStrPP& deviceTypeText();
const CStrPP& description();
const CStrPP& helpFileName();
const CStrPP& versionLabel();
const CStrPP& moduleVersion();
const CStrPP& shortVersion();
const CStrPP& technicalDescription();
const CStrPP& generationTime();

const CStrPP& modulePathWithoutExtension();
const CStrPP& modulePath();
// Sets both path strings (done once while the module loads).
void setModulePath(const CStrPP& path, const CStrPP& withoutExtension);

}  // namespace identity
