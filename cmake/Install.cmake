# Where the program goes on `cmake --install`, and on Windows the Qt runtime
# beside it, so the install folder runs on a machine without Qt.
include(GNUInstallDirs)

if(NOT TARGET velmora)
    return()
endif()

install(TARGETS velmora RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

if(WIN32)
    # A GUI program: no console window opens behind it.
    set_target_properties(velmora PROPERTIES WIN32_EXECUTABLE ON)

    # Found again here because the deploy helpers read variables that
    # find_package sets only in the scope that called it.
    find_package(Qt6 REQUIRED COMPONENTS Core)
    if(Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
        qt_generate_deploy_app_script(TARGET velmora OUTPUT_SCRIPT deploy_script)
    else()
        qt_generate_deploy_app_script(TARGET velmora FILENAME_VARIABLE deploy_script)
    endif()
    install(SCRIPT "${deploy_script}")
endif()
