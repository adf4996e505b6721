# Two builds of one commit give the same bytes, wherever and whenever they run, so
# anyone can check that a published package came from the published source.
#
# VELMORA_SOURCE_DATE_EPOCH is the one time the build writes anywhere (the manual
# page's date, the packages' file times, the PE headers strip rewrites): the
# SOURCE_DATE_EPOCH of the environment, else the last commit's time, else, in a
# source tree without git, the date of the change log's newest entry. It is worked
# out at every configure, so a reconfigured tree follows new commits.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
else()
    find_package(Git QUIET)
    set(status 1)
    if(GIT_FOUND)
        execute_process(COMMAND "${GIT_EXECUTABLE}" log -1 --format=%ct
            WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
            OUTPUT_VARIABLE epoch RESULT_VARIABLE status
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT status EQUAL 0)
        # Read by CMake itself: neither git nor dpkg-dev needs to be there (Changelog.cmake).
        include(Changelog)
        velmora_changelog_newest("${PROJECT_SOURCE_DIR}/CHANGELOG" changelog_version epoch)
    endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is '${epoch}': it must be a number of seconds")
endif()
set(VELMORA_SOURCE_DATE_EPOCH "${epoch}")
message(STATUS "SOURCE_DATE_EPOCH: ${VELMORA_SOURCE_DATE_EPOCH}")

# Compilers write the paths of the files they read into debug information and
# __FILE__: mapped to paths relative to the source and build folders, they are the
# same in every checkout. Generated files (moc, uic, rcc) live in the build folder,
# which may sit inside the source folder: its mapping must win, and GCC uses the
# last matching option while Clang uses the first. The resource compiler takes none.
set(source_map "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")
set(build_map "-ffile-prefix-map=${PROJECT_BINARY_DIR}/=")
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:${source_map};${build_map}>")
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:${build_map};${source_map}>")
endif()
