# `cpack` on a Windows build makes velmora-<version>-win64.exe with NSIS (Debian's
# nsis runs it on Linux as well): it installs the install tree into Program Files,
# adds a Start-menu shortcut and an entry in Add/Remove Programs, and brings an
# uninstaller that takes all of it away again.
set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Velmora)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Velmora)
set(CPACK_NSIS_PACKAGE_NAME "${PROJECT_DESCRIPTION}")
set(CPACK_NSIS_DISPLAY_NAME "${PROJECT_DESCRIPTION}")

# NSIS makes 32-bit installers unless told otherwise: those land in
# "Program Files (x86)" and the 32-bit registry view, and a 64-bit-only Wine
# cannot start them at all. The program is 64-bit, so is its installer.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n  !include FileFunc.nsh")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")

# The shortcut points at the program, so it shows the program's own icon.
set(CPACK_PACKAGE_EXECUTABLES velmora "${PROJECT_DESCRIPTION}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "${CMAKE_INSTALL_BINDIR}\\\\velmora.exe")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/packaging/icons/velmora.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/packaging/icons/velmora.ico")

# Installing over an earlier version removes that one first instead of mixing the two.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)

# The installer opens with the program's licence, which it also installs, with
# Windows line ends.
configure_file("${PROJECT_SOURCE_DIR}/LICENSE" "${PROJECT_BINARY_DIR}/LICENSE.txt" NEWLINE_STYLE CRLF)
install(FILES "${PROJECT_BINARY_DIR}/LICENSE.txt" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/velmora")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_BINARY_DIR}/LICENSE.txt")

# Add/Remove Programs shows the publisher (CPACK_PACKAGE_VENDOR), the version and the
# program's icon from CPack's own entries; the size it shows is EstimatedSize, in KiB,
# measured in the installed folder.
set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
string(JOIN "\n  " size_commands
    "\${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2"
    "IntFmt $0 \"0x%08X\" $0"
    "WriteRegDWORD SHCTX \"${uninstall_key}\" \"EstimatedSize\" \"$0\"")

# Where Windows runs in Spanish, the installer's pages are Spanish: CPack's script loads
# every translation NSIS ships, and NSIS takes the one of the user's language. The
# Start-menu entry keeps the product's name, as the program's Spanish windows do; the
# uninstaller's shortcut beside it, which CPack names Uninstall, becomes Desinstalar in
# any Spanish (primary language 0x0A). Nothing happens where no shortcuts were wanted.
set(start_menu_folder "$SMPROGRAMS\\$STARTMENU_FOLDER")
string(JOIN "\n  " shortcut_commands
    "IntOp $0 $LANGUAGE & 0x3FF"
    "IntCmp $0 0x0A 0 +2 +2"
    "Rename \"${start_menu_folder}\\Uninstall.lnk\" \"${start_menu_folder}\\Desinstalar.lnk\"")
set(delete_shortcut_commands "Delete \"$SMPROGRAMS\\$MUI_TEMP\\Desinstalar.lnk\"")

# CPack writes these values into CPackConfig.cmake as they stand (CPACK_VERBATIM_VARIABLES
# is off), where they are read as CMake again: $, \ and " escaped once more survive that.
function(escape_for_cpack_config out_var text)
    string(REGEX REPLACE "([\\$\"])" "\\\\\\1" text "${text}")
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()
escape_for_cpack_config(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "${size_commands}\n  ${shortcut_commands}")
escape_for_cpack_config(CPACK_NSIS_DELETE_ICONS_EXTRA "${delete_shortcut_commands}")

# Installed files get the time of their installation rather than their build's, so
# the installer holds no time of the build machine.
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "SetDateSave off")

# The install rules strip every PE file themselves, with the build's time in its
# header (cmake/WindowsDeploy.cmake); CPack's own strip would write today's.
set(CPACK_STRIP_FILES OFF)
