// Export control for the object-model library stand-in. The library is its
// own shared object, shared by the host and the module, as the real library is.
#pragma once

#if defined(_WIN32)
#  if defined(DDLIB_BUILDING)
#    define DDLIB_API __declspec(dllexport)
#  else
#    define DDLIB_API __declspec(dllimport)
#  endif
#else
#  define DDLIB_API __attribute__((visibility("default")))
#endif

#include <cstdint>

// The stand-in's own accessors, through which tests and the inspector read
// objects back, are hidden where DDLIB_MODULE_VIEW is defined: the module's
// code is built so, and the compiler then rejects any use of an operation
// that the library does not offer.

// The library's `long`: 32 bits on Windows, where the library's exported names
// carry the type `long`; elsewhere `long` is wider, so a 32-bit integer stands
// in for it (and there a long argument and an int argument are one type).
#if defined(_WIN32)
using DDLong = long;
#else
using DDLong = int32_t;
#endif
