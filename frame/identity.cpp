/*
 * Keeps the module's identity strings in one function-local static, which builtAtLoad constructs
 * while the module's statics are initialized rather than on the first call. Each accessor returns
 * a reference into that one object. setModulePath writes the two path members in place, so a
 * reference taken earlier sees the new path. The members are built in declaration order and
 * destroyed in reverse when the static is torn down.
 */
#include "frame/identity.h"

namespace identity {
namespace {

// One object so the construction order is the declaration order.
struct ProcessStrings {
    CStrPP manufacturerName{kManufacturerName};
    CStrPP deviceTypeText{kDeviceTypeText};
    CStrPP description{kDeviceDescription};
    CStrPP helpFileName{"MPXTVPB15290101.html"};
    CStrPP versionLabel{"Version:"};
    CStrPP moduleVersion{"1.5.153.348"};
    CStrPP shortVersion{"1.0.1"};
    // Built from kTechnicalDescription at compile time; with manufacturer 17 and ident 5417 it
    // reads 1:17;5417,1,1.
    CStrPP technicalDescription{kTechnicalDescription.chars};
    CStrPP generationTime{"Wed Oct 21 15:24:19 2015"};
    CStrPP modulePathWithoutExtension;
    CStrPP modulePath;
};

ProcessStrings& strings() {
    static ProcessStrings instance;
    return instance;
}

// Built while the module loads, not on first use.
[[maybe_unused]] const ProcessStrings& builtAtLoad = strings();

}  // namespace

const CStrPP& manufacturerName() { return strings().manufacturerName; }
const CStrPP& deviceTypeText() { return strings().deviceTypeText; }
const CStrPP& description() { return strings().description; }
const CStrPP& helpFileName() { return strings().helpFileName; }
const CStrPP& versionLabel() { return strings().versionLabel; }
const CStrPP& moduleVersion() { return strings().moduleVersion; }
const CStrPP& shortVersion() { return strings().shortVersion; }
const CStrPP& technicalDescription() { return strings().technicalDescription; }
const CStrPP& generationTime() { return strings().generationTime; }
const CStrPP& modulePathWithoutExtension() { return strings().modulePathWithoutExtension; }
const CStrPP& modulePath() { return strings().modulePath; }

void setModulePath(const CStrPP& path, const CStrPP& withoutExtension) {
    strings().modulePath = path;
    strings().modulePathWithoutExtension = withoutExtension;
}

}  // namespace identity
