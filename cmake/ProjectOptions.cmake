# One interface target carries the language standard, warnings and sanitizer flags;
# every target of the project links it instead of repeating them.
add_library(velmora_options INTERFACE)
target_compile_features(velmora_options INTERFACE cxx_std_17)
# Plain ISO C++: -std=c++17, not gnu++17, for every target made after this.
set(CMAKE_CXX_EXTENSIONS OFF)

if(MSVC)
    # The descriptor banks hold UTF-8 literals with accented letters.
    target_compile_options(velmora_options INTERFACE /W4 /utf-8 /permissive-)
else()
    target_compile_options(velmora_options INTERFACE -Wall -Wextra -Wpedantic)
endif()

if(VELMORA_SANITIZE)
    set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(velmora_options INTERFACE ${sanitize_flags})
    target_link_options(velmora_options INTERFACE ${sanitize_flags})
endif()

# GoogleTest's tests and Google Benchmark's benchmarks register themselves through static
# objects, as those libraries are made to: under clazy (the clazy preset) its check for global
# statics, which in the program cost start-up time, is off for the folder that calls this.
macro(velmora_static_registration_folder)
    if(CMAKE_CXX_COMPILER MATCHES "clazy")
        add_compile_options("SHELL:-Xclang -plugin-arg-clazy -Xclang no-non-pod-global-static")
    endif()
endmacro()

include(Hardening)
