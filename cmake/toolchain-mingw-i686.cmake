# The product: 32-bit Windows, built with MinGW-w64.
set(KORVANT_MINGW_TARGET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)

# Single-precision arithmetic in SSE registers, as on the 64-bit builds the
# tests run on: the x87 unit would keep intermediate floats wider than a
# float, and the methods' band and hysteresis tests would then decide on
# values the device never holds.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
