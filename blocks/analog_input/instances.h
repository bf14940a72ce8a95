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
