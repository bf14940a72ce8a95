// The validity rules of the variables, methods and menus.
#pragma once

#include "frame/attribute_calculation.h"

namespace validity {

// Runs the rule of object `id`, a variable, method or menu.
bool evaluate(const AttributeCalculation& self, int context, int32_t id);

}  // namespace validity
