# Binaries get the protections Debian builds its own packages with, so the .deb
# we ship is no weaker than the distribution around it. Only ELF targets: the
# Windows build uses the toolchain's defaults.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
endif()

include(CheckPIESupported)
include(CheckCXXCompilerFlag)

# check_pie_supported() is what lets POSITION_INDEPENDENT_CODE add -pie when linking
# executables; without it CMake compiles position-independent code but links a fixed one.
check_pie_supported(OUTPUT_VARIABLE pie_messages LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
    message(FATAL_ERROR "The linker cannot make position-independent executables:\n${pie_messages}")
endif()
set_target_properties(velmora_options PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)

target_compile_options(velmora_options INTERFACE -fstack-protector-strong)
check_cxx_compiler_flag(-fstack-clash-protection VELMORA_HAVE_STACK_CLASH_PROTECTION)
if(VELMORA_HAVE_STACK_CLASH_PROTECTION)
    target_compile_options(velmora_options INTERFACE -fstack-clash-protection)
endif()

# glibc only fortifies optimised code and warns otherwise, so Debug builds go without.
# The sanitizers already check the same calls more thoroughly and trip over the
# fortified wrappers. -U first: some compilers define a level of their own.
if(NOT VELMORA_SANITIZE)
    target_compile_options(velmora_options INTERFACE
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

# Whether glibc fortified anything shows in the program only where a call had
# a buffer size known at compile time; tests/packaging/check-hardening.sh falls back on
# the compile commands, so every build writes them.
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Full RELRO: relocations are resolved at start-up and the tables made read-only.
target_link_options(velmora_options INTERFACE "LINKER:-z,relro,-z,now")
