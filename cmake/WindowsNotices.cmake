# The Windows install carries the licence texts of everything in it and a notice
# that names every DLL beside the program: what it is, its version, its licence,
# where its licence texts are installed and where its source is. Included by
# WindowsDeploy.cmake, which lists what ships:
#   velmora_shipped_qt        Qt's DLLs and plugins, as paths under bin/
#   velmora_shipped_runtime   the compiler's runtime DLLs, as paths on this machine
# Qt's licences come from the Qt for Windows cache (tools/build-qt-windows.sh copies
# them out of Qt's source); the runtime's from the Debian packages that hold the DLLs.
set(doc_dir "${CMAKE_INSTALL_DATAROOTDIR}/doc/velmora")
set(licence_dir "${doc_dir}/licenses")

# The program's own LICENSE.txt is installed with the installer's licence page
# (cmake/WindowsInstaller.cmake).
set(qt_licences "${QT6_INSTALL_PREFIX}/licenses")
if(NOT EXISTS "${qt_licences}/qt/source.txt")
    set(missing "${qt_licences} holds no licences of Qt for Windows: tools/build-qt-windows.sh puts them there")
    if(CMAKE_CROSSCOMPILING)
        message(FATAL_ERROR "${missing}")
    endif()
    # A native build against Qt's own installer, which keeps Qt's licences itself.
    message(WARNING "${missing}; the install carries no notice")
    return()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${qt_licences}/qt/source.txt")
install(DIRECTORY "${qt_licences}/qt" DESTINATION "${licence_dir}" PATTERN dlls EXCLUDE)

set(notices "")
set(qt_texts "licenses/qt/LICENSES/LGPL-3.0-only.txt, licenses/qt/LICENSES/GPL-3.0-only.txt, licenses/qt/LICENSES/GPL-2.0-only.txt")
foreach(dll IN LISTS velmora_shipped_qt)
    cmake_path(GET dll FILENAME name)
    set(bundled "${qt_licences}/qt/dlls/${name}.txt")
    if(NOT EXISTS "${bundled}")
        message(FATAL_ERROR "Qt for Windows records no third-party code for ${name}: add it to tools/build-qt-windows.sh")
    endif()
    file(READ "${bundled}" bundled)
    # Its texts are named under the licence folder; here, under the notice's folder.
    string(REGEX REPLACE "(text: |, )qt/" "\\1licenses/qt/" bundled "${bundled}")
    string(APPEND notices
        "\n${CMAKE_INSTALL_BINDIR}/${dll}\n"
        "  Qt ${Qt6_VERSION}: LGPL-3.0-only (Qt is also offered under GPL-2.0-only and\n"
        "  GPL-3.0-only); texts: ${qt_texts}.\n"
        "  Source: see \"Qt's source\" below. Holds, besides Qt's own code:\n"
        "${bundled}")
endforeach()

# The runtime DLLs by what they are and their licence; the rest comes from dpkg.
set(runtime_libstdc++-6.dll "GCC's C++ runtime library (libstdc++)")
set(runtime_libgcc_s_seh-1.dll "GCC's runtime library (libgcc)")
set(runtime_libwinpthread-1.dll "MinGW-w64's POSIX threads library (winpthreads)")
set(licence_libstdc++-6.dll "GPL-3.0-or-later WITH GCC-exception-3.1")
set(licence_libgcc_s_seh-1.dll "GPL-3.0-or-later WITH GCC-exception-3.1")
set(licence_libwinpthread-1.dll "MIT AND BSD-3-Clause")
foreach(dll IN LISTS velmora_shipped_runtime)
    cmake_path(GET dll FILENAME name)
    if(NOT DEFINED runtime_${name})
        message(FATAL_ERROR "No notice for the runtime DLL ${name}: describe it in ${CMAKE_CURRENT_LIST_FILE}")
    endif()
    execute_process(COMMAND dpkg-query --search "${dll}" OUTPUT_VARIABLE owner
        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE ":.*" "" package "${owner}")
    execute_process(
        COMMAND dpkg-query --show "--showformat=\${Version}|\${source:Package}|\${source:Version}" "${package}"
        OUTPUT_VARIABLE versions COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "|" ";" versions "${versions}")
    list(GET versions 0 version)
    list(GET versions 1 source)
    list(GET versions 2 source_version)
    # Debian's copyright file of the package holds its licence (and for GCC's runtime
    # the GCC Runtime Library Exception); the GPL it refers to is Debian's common one.
    set(texts "licenses/${source}/copyright.txt")
    install(FILES "/usr/share/doc/${package}/copyright" DESTINATION "${licence_dir}/${source}" RENAME copyright.txt)
    if(licence_${name} MATCHES "GPL-3.0")
        install(FILES /usr/share/common-licenses/GPL-3 DESTINATION "${licence_dir}/${source}" RENAME GPL-3.txt)
        string(APPEND texts ", licenses/${source}/GPL-3.txt")
    endif()
    string(APPEND notices
        "\n${CMAKE_INSTALL_BINDIR}/${name}\n"
        "  ${runtime_${name}}, from Debian's ${package} ${version}: ${licence_${name}};\n"
        "  texts: ${texts}.\n"
        "  Source: Debian's ${source} source package ${source_version}\n"
        "  (apt-get source ${source}=${source_version}).\n")
endforeach()

file(READ "${qt_licences}/qt/source.txt" qt_source)
string(REGEX REPLACE "\n+$" "" qt_source "${qt_source}")
string(REPLACE "\n" "\n  " qt_source "  ${qt_source}")
string(APPEND notices "\nQt's source\n${qt_source}\n")

file(STRINGS "${PROJECT_SOURCE_DIR}/ui/resources/fonts/LICENSE-DejaVu.txt" dejavu_origin LIMIT_COUNT 1)
set(licence_name "LICENSE.txt")
set(program_name "${CMAKE_INSTALL_BINDIR}/velmora.exe")
set(platform_notices "${notices}")
configure_file("${PROJECT_SOURCE_DIR}/packaging/THIRD-PARTY-NOTICES.txt.in"
    "${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt" @ONLY NEWLINE_STYLE CRLF)
install(FILES "${PROJECT_BINARY_DIR}/THIRD-PARTY-NOTICES.txt" DESTINATION "${doc_dir}")
