#!/usr/bin/env bash
# Installs the Windows installer silently under Wine, checks what it put in place
# (the program, its licences and notice, its Start-menu shortcuts, its Add/Remove
# Programs entry with publisher, version, icon and size), starts the installed
# program, uninstalls it and checks everything went again; then once more with Windows
# in Spanish, where the uninstaller's shortcut is Spanish. Prints the installer's
# size and the installed size. Needs WINEPREFIX and DISPLAY (with-wine-display.sh).
#   check-windows-installer.sh START_CAPTION INSTALLER_FOLDER VERSION
# START_CAPTION: as check-windows-program.sh takes it; the folder holds the one installer
# cpack made.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
start_caption=$1
version=$3
installers=("$2"/velmora-*-win64.exe)
[[ ${#installers[@]} -eq 1 && -f ${installers[0]} ]] || { echo "not one installer in $2" >&2; exit 1; }
installer=${installers[0]}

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
[[ -f "$start_menu/Uninstall.lnk" ]] || fail "no Start-menu shortcut to the uninstaller"
for file in LICENSE.txt THIRD-PARTY-NOTICES.txt LICENSE-DejaVu.txt licenses/qt/LICENSES/LGPL-3.0-only.txt; do
    [[ -s "$install_dir/share/doc/velmora/$file" ]] || fail "no share/doc/velmora/$file in Program Files"
done
# One value of the Add/Remove Programs entry, as reg prints it: NAME TYPE DATA.
entry_value() { wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
[[ $(entry_value DisplayName) == "Velmora Personality Analysis" ]] || fail "no entry in Add/Remove Programs"
[[ $(entry_value Publisher) == "The Velmora developers" ]] || fail "Add/Remove Programs names no publisher"
[[ $(entry_value DisplayVersion) == "$version" ]] || fail "Add/Remove Programs shows version '$(entry_value DisplayVersion)', not $version"
[[ $(entry_value DisplayIcon) == *'\bin\velmora.exe' ]] || fail "Add/Remove Programs shows no program icon"
# EstimatedSize is in KiB: within a tenth of what the folder really takes.
installed_kib=$(( $(du -sk "$install_dir" | cut -f1) ))
estimated_kib=$(( $(entry_value EstimatedSize) ))
(( estimated_kib > 0 && estimated_kib * 10 >= installed_kib * 9 && estimated_kib * 10 <= installed_kib * 11 )) \
    || fail "Add/Remove Programs estimates ${estimated_kib} KiB for a folder of ${installed_kib} KiB"
echo "installer: $(stat -c %s "$installer") bytes; installed: $(du -sb "$install_dir" | cut -f1) bytes"

# Only what the installer brought: no build folder on the DLL search path.
env -u WINEPATH bash "$here/check-windows-program.sh" "$start_caption" wine 'C:\Program Files\Velmora\bin\velmora.exe'

wine 'C:\Program Files\Velmora\Uninstall.exe' /S
settle
[[ ! -e "$install_dir" ]] || fail "the uninstaller left $install_dir"
[[ ! -e "$start_menu" ]] || fail "the uninstaller left the Start-menu folder"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the uninstaller left its Add/Remove Programs entry"
fi

# Wine takes the user's language from the locale. es_ES.UTF-8 is compiled into a folder
# of our own (LOCPATH): the system's locales stay as they are.
spanish_locales=$(mktemp -d)
trap 'rm -rf "$spanish_locales"' EXIT
localedef -i es_ES -f UTF-8 "$spanish_locales/es_ES.UTF-8"
in_spanish() { LOCPATH="$spanish_locales" LC_ALL=es_ES.UTF-8 "$@"; }
in_spanish wine "$installer" /S
settle
[[ -f "$start_menu/Velmora Personality Analysis.lnk" ]] || fail "no Start-menu shortcut in Spanish"
[[ -f "$start_menu/Desinstalar.lnk" && ! -e "$start_menu/Uninstall.lnk" ]] \
    || fail "the uninstaller's shortcut is not Spanish: $(ls "$start_menu" | tr '\n' ' ')"
in_spanish wine 'C:\Program Files\Velmora\Uninstall.exe' /S
settle
[[ ! -e "$install_dir" && ! -e "$start_menu" ]] || fail "the Spanish uninstall left files or shortcuts"
echo "installer: installs, starts and uninstalls, in English and in Spanish"
