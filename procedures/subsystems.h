// The transfer passes and the device-wide procedures: the model variant and
// the ident-number selection with the block objects they number, the write
// locking around a write pass, the read and write pass lists with their
// actions, and the device check with its abort flag.
#pragma once

#include "frame/description.h"

namespace procedures {

void describeModelVariant(description::Parts& parts);
void describeBlockObjects(description::Parts& parts);
void describeWriteLocking(description::Parts& parts);
void describeTransferPasses(description::Parts& parts);
void describeDeviceCheck(description::Parts& parts);

}  // namespace procedures
