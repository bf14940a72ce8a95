# Cross-compiling for Windows with Debian's MinGW-w64 compilers; included by
# the toolchain files, which set KORVANT_MINGW_TARGET.
set(CMAKE_SYSTEM_NAME Windows)
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR "${KORVANT_MINGW_TARGET}")

# The POSIX thread model: the standard library's std::mutex needs it. (C is
# for GoogleTest's build, which enables it.)
find_program(CMAKE_CXX_COMPILER NAMES ${KORVANT_MINGW_TARGET}-g++-posix ${KORVANT_MINGW_TARGET}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${KORVANT_MINGW_TARGET}-gcc-posix ${KORVANT_MINGW_TARGET}-gcc REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${KORVANT_MINGW_TARGET}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${KORVANT_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's own run-time libraries are linked in, so that a program or
# DLL needs no DLL beside it but its own and the system's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
