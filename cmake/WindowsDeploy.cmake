# Windows has no shared Qt to lean on, so the install tree carries beside
# velmora.exe the Qt DLLs and plugins it loads and the compiler's runtime:
# that folder runs on a machine without Qt, and the installer packs it as it is.
# windeployqt would work this out, but it runs only on Windows, and Qt 6.4's
# deploy scripts do not support cross builds; explicit rules serve the cross
# build from Linux and a native build alike.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)

foreach(library IN ITEMS Qt6::Core Qt6::Gui Qt6::Widgets)
    install(FILES "$<TARGET_FILE:${library}>" DESTINATION "${CMAKE_INSTALL_BINDIR}")
endforeach()

# The native Windows style: Qt 6.7 renamed its plugin when it added the Windows 11 look.
if(Qt6_VERSION VERSION_LESS 6.7)
    set(velmora_windows_style Qt6::QWindowsVistaStylePlugin)
else()
    set(velmora_windows_style Qt6::QModernWindowsStylePlugin)
endif()

# Qt looks for plugins in folders named after their kind beside the program.
# offscreen is there for checks of the installed program on machines without a desktop.
set(velmora_qt_plugins
    Qt6::QWindowsIntegrationPlugin
    Qt6::QOffscreenIntegrationPlugin
    Qt6::QJpegPlugin
    ${velmora_windows_style})
foreach(plugin IN LISTS velmora_qt_plugins)
    get_target_property(plugin_kind ${plugin} QT_PLUGIN_TYPE)
    install(FILES "$<TARGET_FILE:${plugin}>" DESTINATION "${CMAKE_INSTALL_BINDIR}/${plugin_kind}")
endforeach()

if(MINGW)
    include(MinGWRuntime)
    velmora_mingw_runtime_dlls(runtime_dlls)
    install(FILES ${runtime_dlls} DESTINATION "${CMAKE_INSTALL_BINDIR}")
elseif(MSVC)
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION "${CMAKE_INSTALL_BINDIR}")
    include(InstallRequiredSystemLibraries)
endif()
