// The object-model library stand-in, whole.
#pragma once

#include "dddefinition.h"
#include "ddenums.h"
#include "ddobjects.h"
#include "ddparts.h"
#include "json.h"
#include "strpp.h"
#include "trace.h"
#include "variant.h"
