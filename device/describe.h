// The device-wide builders: identity items, bus parameters
// and channel setup, the tool menus with their standard methods, and the
// communication-error handling settings.
#pragma once

#include "frame/description.h"

namespace device {

void describeIdentity(description::Catalogue& catalogue);
void describeBusParameters(description::Catalogue& catalogue);
void describeToolMenus(description::Catalogue& catalogue);
void describeCommErrorHandling(description::Catalogue& catalogue);

}  // namespace device
