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
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")

# The shortcut points at the program, so it shows the program's own icon.
set(CPACK_PACKAGE_EXECUTABLES velmora "${PROJECT_DESCRIPTION}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "${CMAKE_INSTALL_BINDIR}\\\\velmora.exe")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/packaging/icons/velmora.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/packaging/icons/velmora.ico")

# Installing over an earlier version removes that one first instead of mixing the two.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
