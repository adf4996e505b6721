# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain:
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
# Debian ships two thread models side by side; either builds this code, as it
# starts no threads. The unsuffixed name follows whichever alternative is set.
find_program(CMAKE_CXX_COMPILER
    NAMES ${mingw_triplet}-g++-win32 ${mingw_triplet}-g++-posix ${mingw_triplet}-g++
    REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${mingw_triplet}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
