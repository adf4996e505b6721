#!/usr/bin/env bash
# Packs an optimised build folder into a .deb in a scratch folder and holds it to
# Debian's lintian: any error or warning fails; informational tags are listed.
# Installs nothing and leaves the build folder as it was.
#   check-lintian.sh BUILD_DIR
set -euo pipefail
(($# == 1)) || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build_dir=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build_dir" && cpack -G DEB -B "$scratch" >/dev/null)
debs=("$scratch"/*.deb)
[[ -f "${debs[0]}" ]] || { echo "cpack made no .deb" >&2; exit 1; }

# lintian warns when run as root, which CI is; that notice is no finding.
status=0
lintian --fail-on error,warning --display-info "${debs[0]}" 2> >(grep -v 'root privileges' >&2) || status=$?
if ((status != 0)); then
    echo "lintian: errors or warnings on $(basename "${debs[0]}")" >&2
    exit 1
fi
echo "lintian: no errors or warnings on $(basename "${debs[0]}")"
