#!/usr/bin/env bash
# Installs the Windows installer silently under Wine, checks what it put in place
# (the program, its Start-menu shortcut, its Add/Remove Programs entry), starts the
# installed program, uninstalls it and checks everything went again. Prints the
# installer's size and the installed size. Needs WINEPREFIX and DISPLAY.
#   check-windows-installer.sh INSTALLER
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
installer=$1

install_dir="$WINEPREFIX/drive_c/Program Files/Velmora"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora'
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Velmora Personality Analysis"

fail() { echo "installer: $*" >&2; exit 1; }
# The installers return before the copies they start have finished.
settle() { wineserver --wait; }

wine "$installer" /S
settle
[[ -f "$install_dir/bin/velmora.exe" ]] || fail "no bin/velmora.exe in Program Files"
[[ -f "$start_menu/Velmora Personality Analysis.lnk" ]] || fail "no Start-menu shortcut"
[[ "$(wine reg query "$uninstall_key" /v DisplayName 2>/dev/null)" == *"Velmora Personality Analysis"* ]] \
    || fail "no entry in Add/Remove Programs"
echo "installer: $(stat -c %s "$installer") bytes; installed: $(du -sb "$install_dir" | cut -f1) bytes"

# Only what the installer brought: no build folder on the DLL search path.
env -u WINEPATH bash "$here/check-windows-program.sh" wine 'C:\Program Files\Velmora\bin\velmora.exe'

wine 'C:\Program Files\Velmora\Uninstall.exe' /S
settle
[[ ! -e "$install_dir" ]] || fail "the uninstaller left $install_dir"
[[ ! -e "$start_menu" ]] || fail "the uninstaller left the Start-menu folder"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the uninstaller left its Add/Remove Programs entry"
fi
echo "installer: installs, starts and uninstalls"
