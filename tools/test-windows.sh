#!/usr/bin/env bash
# The program on Windows, checked from this Debian machine: Qt for Windows built from
# Debian's sources (once; then cached), the program and its tests cross-built with
# MinGW-w64, the tests run under Wine, the real program started under Wine on a virtual
# display, and the NSIS installer installed, started and uninstalled under Wine.
#
# Qt for Windows pairs with the host tools of the Debian release it comes from
# (tools/build-qt-windows.sh --release). On that release this runs here; on any other it
# runs in a throw-away root of that release (tools/debian-root.sh: as root), which takes
# a few minutes more and leaves no build folder behind, only the installer in its place.
#
# Installs the Debian packages it needs. Leaves nothing behind but those and Qt's cache
# (tools/build-qt-windows.sh): the Wine prefix and the display are temporary.
set -euo pipefail
cd "$(dirname "$0")/.."

release=$(bash tools/build-qt-windows.sh --release)
if [[ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != "$release" ]]; then
    echo "Qt for Windows belongs on Debian's $release: the Windows checks run in a root of it"
    source tools/debian-root.sh
    debian_root_make "$release" --windows
    debian_root_run 'bash tools/test-windows.sh'
    # The installer comes out of the root, to where a build here would have put it.
    installer=build-windows-qt/tests/windows/installer
    mkdir -p "$installer"
    cp "$debian_root/src/$installer"/velmora-*-win64.exe "$installer/"
    exit
fi

bash tools/install-deps.sh --windows

# The windows-qt preset finds Qt for Windows through this variable.
bash tools/build-qt-windows.sh
VELMORA_QT_WINDOWS_PREFIX="$(bash tools/build-qt-windows.sh --prefix)"
export VELMORA_QT_WINDOWS_PREFIX

cmake --preset windows-qt >/dev/null
cmake --build --preset windows-qt

# The suites use Qt's offscreen platform and need no display. Without a window manager,
# Wine's X11 driver waits two seconds for each window it hides, so should a suite ever
# reach a real window, it is better off with none. They run in the build's own Wine prefix,
# which CTest's fixtures set up and remove (tests/windows/wine-server.sh); the real
# program and the installer each run in a throw-away prefix with a display of their own.
# Now and then a test program under Wine dies before its first line, with nothing of
# ours run yet (the Wine client losing its server); a failed test gets one more go.
(unset DISPLAY WINEPREFIX; ctest --preset windows-qt --parallel "$(nproc)" --repeat until-pass:2)
echo "Windows: tests, program and installer pass under Wine"
