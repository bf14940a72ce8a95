# The product: 32-bit Windows, built with MinGW-w64.
set(KORVANT_MINGW_TARGET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
