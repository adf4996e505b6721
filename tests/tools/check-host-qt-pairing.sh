#!/usr/bin/env bash
# Which Debian versions of qt6-base-dev tools/build-qt-windows.sh takes as the host tools of
# its Qt: those of its own upstream version, whatever Debian revision or suffix follows it,
# and no other version that merely begins with the same characters.
#   check-host-qt-pairing.sh BUILD-QT-WINDOWS-SCRIPT
set -uo pipefail
script=$1

# The script's Qt version, from the install prefix it names (…/qt6-windows-VERSION).
prefix=$(QT_WINDOWS_CACHE=/nonexistent bash "$script" --prefix) || exit 1
version=${prefix##*/qt6-windows-}
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "no Qt version in '$prefix'" >&2; exit 1; }

# Debian version of the host's qt6-base-dev (V: the script's Qt version) | pairs?
cases="
V+dfsg-9+deb13u2 | yes
V-1              | yes
V+dfsg-1~bpo12+1 | yes
V~rc1-1          | yes
V1+dfsg-1        | no
V0-1             | no
V.1-1            | no
1V-1             | no
V                | no
                 | no
"

failures=0
while IFS='|' read -r debian expected; do
    debian=$(echo "$debian" | xargs) expected=$(echo "$expected" | xargs)
    [[ -n $expected ]] || continue
    debian=${debian//V/$version}
    if bash "$script" --pairs-with "$debian"; then got=yes; else got=no; fi
    if [[ $got != "$expected" ]]; then
        echo "qt6-base-dev '$debian' for Qt $version: expected $expected, got $got" >&2
        failures=$((failures + 1))
    fi
done <<<"$cases"
((failures == 0)) && echo "host Qt pairing: every case as expected for Qt $version"
exit $((failures > 0))
