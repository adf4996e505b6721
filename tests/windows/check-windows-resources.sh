#!/usr/bin/env bash
# Checks that a Windows program carries what Explorer shows of it: an icon with every
# size of the application icon, and version information naming the given version.
# Reads the .exe with icoutils' wrestool, so it runs without Windows or Wine.
#   check-windows-resources.sh PROGRAM VERSION
set -euo pipefail
program=$1
version=$2

fail() { echo "$program: $*" >&2; exit 1; }

resources=$(wrestool --list "$program")
grep -q 'type=group_icon' <<<"$resources" || fail "no icon resource"
icons=$(grep -c '\[type=icon ' <<<"$resources" || true)
sizes=$(find "$(dirname "$0")/../../packaging/icons/hicolor" -name velmora.png | wc -l)
((icons == sizes)) || fail "$icons icon images, not one for each of the $sizes sizes"

# The version block's strings are UTF-16: values follow their names.
strings=$(wrestool --extract --raw --type=version "$program" | strings --encoding=l | paste -sd '|')
for field in FileVersion ProductVersion; do
    grep -q "|$field|$version|" <<<"|$strings|" || fail "$field is not $version (version strings: $strings)"
done
echo "$program: icon at $icons sizes, version $version"
