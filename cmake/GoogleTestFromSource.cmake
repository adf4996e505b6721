# Debian's libgtest-dev holds libraries for Linux only; a cross build compiles
# GoogleTest itself from the sources Debian's googletest package installs.
set(VELMORA_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for builds that cannot use the system's")
if(NOT EXISTS "${VELMORA_GOOGLETEST_SOURCE}/googletest/CMakeLists.txt")
    message(FATAL_ERROR "No GoogleTest sources in ${VELMORA_GOOGLETEST_SOURCE} (Debian: apt-get install googletest)")
endif()

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# Its build names its targets GTest::gtest and GTest::gtest_main, as find_package(GTest) does.
add_subdirectory("${VELMORA_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL SYSTEM)
# GoogleTest's own code is not held to this project's warnings.
set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
