# The DLLs every program made by MinGW-w64's g++ (posix threads) loads besides
# the system's: GCC's C++ runtime and the thread library. A cross compiler finds
# them on its library path; a native MinGW keeps them beside itself.
function(velmora_mingw_runtime_dlls out_var)
    cmake_path(GET CMAKE_CXX_COMPILER PARENT_PATH compiler_dir)
    set(dlls "")
    foreach(runtime IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${runtime}
            OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
            set(runtime_path "${compiler_dir}/${runtime}")
        endif()
        if(NOT EXISTS "${runtime_path}")
            message(FATAL_ERROR "The MinGW runtime ${runtime} is neither on the compiler's library path nor beside it")
        endif()
        cmake_path(NORMAL_PATH runtime_path)
        list(APPEND dlls "${runtime_path}")
    endforeach()
    set(${out_var} "${dlls}" PARENT_SCOPE)
endfunction()
