# Windows has no shared Qt to lean on, so the install tree carries beside
# velmora.exe the Qt DLLs and plugins it loads and the compiler's runtime:
# that folder runs on a machine without Qt, and the installer packs it as it is.
# windeployqt would work this out, but it runs only on Windows, and Qt 6.4's
# deploy scripts do not support cross builds; explicit rules serve the cross
# build from Linux and a native build alike.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)

# What goes beside the program, as paths under bin/; the notice names each of them.
set(velmora_shipped_qt "")

# The file an imported Qt target stands for, as this build configuration uses it.
function(velmora_imported_file target out_var)
    foreach(property IN ITEMS IMPORTED_LOCATION_RELEASE IMPORTED_LOCATION_RELWITHDEBINFO IMPORTED_LOCATION)
        get_target_property(location ${target} ${property})
        if(location)
            set(${out_var} "${location}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${target} names no file")
endfunction()

foreach(library IN ITEMS Qt6::Core Qt6::Gui Qt6::Widgets)
    install(FILES "$<TARGET_FILE:${library}>" DESTINATION "${CMAKE_INSTALL_BINDIR}")
    velmora_imported_file(${library} location)
    cmake_path(GET location FILENAME name)
    list(APPEND velmora_shipped_qt "${name}")
endforeach()

# The native Windows style: Qt 6.7 renamed its plugin when it added the Windows 11 look.
if(Qt6_VERSION VERSION_LESS 6.7)
    set(velmora_ui_style Qt6::QWindowsVistaStylePlugin)
else()
    set(velmora_ui_style Qt6::QModernWindowsStylePlugin)
endif()

# Qt looks for plugins in folders named after their kind beside the program.
# offscreen is there for checks of the installed program on machines without a desktop.
set(velmora_qt_plugins
    Qt6::QWindowsIntegrationPlugin
    Qt6::QOffscreenIntegrationPlugin
    Qt6::QJpegPlugin
    ${velmora_ui_style})
foreach(plugin IN LISTS velmora_qt_plugins)
    get_target_property(plugin_kind ${plugin} QT_PLUGIN_TYPE)
    install(FILES "$<TARGET_FILE:${plugin}>" DESTINATION "${CMAKE_INSTALL_BINDIR}/${plugin_kind}")
    velmora_imported_file(${plugin} location)
    cmake_path(GET location FILENAME name)
    list(APPEND velmora_shipped_qt "${plugin_kind}/${name}")
endforeach()

set(velmora_shipped_runtime "")
if(MINGW)
    include(MinGWRuntime)
    velmora_mingw_runtime_dlls(velmora_shipped_runtime)
    install(FILES ${velmora_shipped_runtime} DESTINATION "${CMAKE_INSTALL_BINDIR}")
elseif(MSVC)
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION "${CMAKE_INSTALL_BINDIR}")
    include(InstallRequiredSystemLibraries)
endif()

include(WindowsNotices)

# The DLLs come with their symbol tables and libstdc++ with its debug information:
# stripped, the installed folder is half the size. strip writes the time into a PE
# file's header unless SOURCE_DATE_EPOCH says which time to write, so it is given the
# build's. This runs after every rule above and the program's own.
if(MINGW AND CMAKE_STRIP)
    install(CODE "
        file(GLOB_RECURSE pe_files
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.exe\"
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/*.dll\")
        foreach(pe_file IN LISTS pe_files)
            execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${VELMORA_SOURCE_DATE_EPOCH}
                \"${CMAKE_STRIP}\" --strip-unneeded \"\${pe_file}\" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
        list(LENGTH pe_files count)
        message(STATUS \"Stripped \${count} PE files\")")
endif()
