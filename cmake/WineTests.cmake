# A Windows build made on Linux runs its tests under Wine: CTest starts every
# test program through a script that puts Qt's DLLs and the MinGW runtime on
# Wine's DLL search path. Wine runs in the caller's WINEPREFIX, or else in the
# build's own prefix, made on first use (tools/wine-prefix.sh) and removed after
# the tests (tests/windows). Included before any target exists, as targets take
# their emulator from CMAKE_CROSSCOMPILING_EMULATOR when they are made.
if(CMAKE_CROSSCOMPILING_EMULATOR OR NOT MINGW)
    return()
endif()
find_program(VELMORA_WINE wine)
if(NOT VELMORA_WINE)
    message(STATUS "No wine: the tests build but cannot run here")
    return()
endif()

include(MinGWRuntime)
velmora_mingw_runtime_dlls(runtime_dlls)
set(dll_dirs "")
foreach(dll IN LISTS runtime_dlls)
    cmake_path(GET dll PARENT_PATH dll_dir)
    list(APPEND dll_dirs "${dll_dir}")
endforeach()
if(VELMORA_BUILD_UI)
    find_package(Qt6 REQUIRED COMPONENTS Core)
    list(PREPEND dll_dirs "$<TARGET_FILE_DIR:Qt6::Core>")
endif()
list(REMOVE_DUPLICATES dll_dirs)
# One quoted word each for the script's list, spaces and all.
list(JOIN dll_dirs "\" \"" VELMORA_WINE_DLL_DIRS)
set(VELMORA_WINE_DLL_DIRS "\"${VELMORA_WINE_DLL_DIRS}\"")

set(VELMORA_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
set(VELMORA_WINE_PREFIX_SCRIPT "${PROJECT_SOURCE_DIR}/tools/wine-prefix.sh")
configure_file("${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in" wine-run.sh.genex @ONLY)
file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/wine-run.sh"
    INPUT "${CMAKE_CURRENT_BINARY_DIR}/wine-run.sh.genex"
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_BINARY_DIR}/wine-run.sh")
# What every test run through Wine needs, in its properties: the Wine server of the
# fixture in tests/windows.
set(VELMORA_WINE_TEST_PROPERTIES FIXTURES_REQUIRED wine)
