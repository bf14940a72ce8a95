// The descriptors of the analog-input blocks: everything that names a
// block's objects (the template, the device-wide menus and procedures, the
// tests) takes them from here.
#pragma once

#include "blocks/analog_input/func1.h"
#include "blocks/analog_input/func12.h"
#include "blocks/analog_input/func13.h"
#include "blocks/analog_input/func14.h"
#include "blocks/analog_input/func15.h"
#include "blocks/analog_input/func5.h"
#include "blocks/analog_input/func6.h"

namespace analog_input {

// Every analog-input block of the device. Lists that the host sees in an
// order of their own (the device-wide menus, the dependents table) write
// that order and are checked against this list.
inline constexpr const AnalogInput* kBlocks[] = {&kFunc1, &kFunc12, &kFunc13, &kFunc14, &kFunc15, &kFunc5, &kFunc6};

}  // namespace analog_input
