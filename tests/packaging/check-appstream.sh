#!/usr/bin/env bash
# Holds AppStream metadata, a file or an install tree, to appstreamcli --strict: any
# error, warning or notice fails; pedantic hints are shown.
#   check-appstream.sh validate METAINFO
#   check-appstream.sh validate-tree TREE
# AppStream 1.0 replaced <developer_name> with <developer id=...>, which it asks for;
# AppStream 0.16 (Debian 12) does not know that tag yet and gives a notice for it. With a
# validator older than 1.0 that one notice is let through; any other fails as before.
set -uo pipefail
(($# == 2)) || { echo "usage: $0 validate|validate-tree PATH" >&2; exit 2; }

report=$(appstreamcli "$1" --no-net --strict "$2" 2>&1)
status=$?
echo "$report"
((status == 0)) && exit 0

version=$(appstreamcli --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')
if [[ -n $version ]] && ((version < 1)); then
    others=$(grep -E '^[EWI]: ' <<<"$report" | grep -Ev '^I: [^ ]+: unknown-tag developer$')
    if [[ -z $others ]]; then
        echo "(AppStream $(appstreamcli --version | cut -d' ' -f3) does not know <developer> yet: that notice alone is let through)"
        exit 0
    fi
fi
exit 1
