# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 toolchain, posix thread
# model (the one Qt's own MinGW builds use, and the one our Qt for Windows is built with):
#   cmake --preset windows      (or --toolchain cmake/toolchains/mingw-w64-x86_64-posix.cmake)
# VELMORA_QT_WINDOWS_PREFIX names a Qt for Windows install to find packages in.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${mingw_triplet}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${mingw_triplet}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${mingw_triplet}-windres REQUIRED)

# A PE file's header carries its link time unless told not to; without it, two builds
# of the same source link to the same bytes. Qt for Windows is built with this file too.
foreach(kind IN ITEMS EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT "-Wl,--no-insert-timestamp")
endforeach()

# Try-compiles see the cache variable too, so the prefix reaches them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMORA_QT_WINDOWS_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
if(VELMORA_QT_WINDOWS_PREFIX)
    # With package look-ups confined to the root path, Qt's prefix must be one of its roots.
    list(APPEND CMAKE_FIND_ROOT_PATH "${VELMORA_QT_WINDOWS_PREFIX}")
    list(APPEND CMAKE_PREFIX_PATH "${VELMORA_QT_WINDOWS_PREFIX}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
