// The device-wide parts of the description: identity items, bus parameters
// and channel setup, the tool menus with their standard methods, and the
// communication-error handling settings.
#pragma once

#include "frame/description.h"

namespace device {

void describeIdentity(description::Parts& parts);
void describeBusParameters(description::Parts& parts);
void describeToolMenus(description::Parts& parts);
void describeCommErrorHandling(description::Parts& parts);

}  // namespace device
