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
