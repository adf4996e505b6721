#!/usr/bin/env bash
# Builds the committed HEAD twice, from two fresh clones in two folders, one after the
# other (and under two time zones), and checks that both give the same bytes: the Linux
# program and its .deb, and the Windows program and its NSIS installer. Where two
# differ, diffoscope shows how. Only what is compared is built: no tests.
#   check-reproducible.sh [linux] [windows]     (both by default)
# The Windows half needs Qt for Windows (tools/build-qt-windows.sh, run by
# tools/test-windows.sh). SOURCE_DATE_EPOCH is left as the caller has it: unset, each
# build takes the last commit's time. Uncommitted changes are not part of the check.
set -euo pipefail
cd "$(dirname "$0")/.."
source_root=$PWD

# What the builds need (as root, only what is missing), and git for the clones and
# Debian's diffoscope for showing a difference.
bash tools/install-deps.sh
bash tools/install-deps.sh git diffoscope-minimal nsis
commit=$(git rev-parse HEAD)
systems=("$@")
((${#systems[@]} > 0)) || systems=(linux windows)

scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The artefacts of one build, copied to $scratch/NAME/out under fixed names.
build_linux() {
    (cd "$1" && cmake --preset release >/dev/null && cmake --build --preset release >/dev/null &&
        cd build-release && cpack -G DEB >/dev/null)
    cp "$1/build-release/app/velmora" "$1/build-release"/velmora_*.deb "$2/"
}
build_windows() {
    (cd "$1" && cmake --preset windows-qt -DVELMORA_BUILD_TESTS=OFF >/dev/null &&
        cmake --build --preset windows-qt >/dev/null && cd build-windows-qt && cpack -G NSIS >/dev/null)
    cp "$1/build-windows-qt/velmora.exe" "$1/build-windows-qt"/velmora-*-win64.exe "$2/"
}

if [[ " ${systems[*]} " == *" windows "* ]]; then
    VELMORA_QT_WINDOWS_PREFIX="$(bash tools/build-qt-windows.sh --prefix)"
    [[ -f "$VELMORA_QT_WINDOWS_PREFIX/.velmora-stamp" ]] \
        || { echo "no Qt for Windows in $VELMORA_QT_WINDOWS_PREFIX: run tools/build-qt-windows.sh" >&2; exit 1; }
    export VELMORA_QT_WINDOWS_PREFIX
fi

run=0
for zone in UTC Pacific/Kiritimati; do
    run=$((run + 1))
    tree="$scratch/tree$run" out="$scratch/out$run"
    git clone -q "$source_root" "$tree"
    git -C "$tree" checkout -q --detach "$commit"
    mkdir -p "$out"
    for system in "${systems[@]}"; do
        echo "build $run of $commit ($system, TZ=$zone) in $tree"
        TZ=$zone "build_$system" "$tree" "$out"
    done
    rm -rf "$tree"
done

different=0 compared=0
for first in "$scratch"/out1/*; do
    name=$(basename "$first")
    second="$scratch/out2/$name"
    compared=$((compared + 1))
    if cmp -s "$first" "$second"; then
        echo "identical: $name ($(sha256sum "$first" | cut -c1-16))"
    else
        echo "DIFFERENT: $name" >&2
        diffoscope "$first" "$second" >&2 || true
        different=$((different + 1))
    fi
done
((different == 0)) || { echo "$different artefact(s) differ between two builds of $commit" >&2; exit 1; }
echo "two builds of $commit: all $compared artefacts identical"
