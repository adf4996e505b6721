#!/usr/bin/env bash
# Checks that the committed HEAD builds to the same bytes wherever and however it is
# built: the Linux program and its .deb, and the Windows program and its NSIS installer.
# One fresh clone of HEAD, in a folder of its own, is built under another time zone,
# umask and locale, and compared with the preset builds already in this source tree
# (build-release/ from tools/test.sh, build-windows-qt/ from tools/test-windows.sh), so
# CI builds each artefact once more, not twice. Where two differ, diffoscope shows how.
#   check-reproducible.sh [linux] [windows]     (both by default)
# The reference folders are reconfigured and brought up to date first, which costs
# nothing straight after CI's own builds and builds them where they are missing. The
# fresh build makes only what is compared. SOURCE_DATE_EPOCH is left as the caller has
# it: unset, both builds take the last commit's time. The working tree must match HEAD,
# since the reference is built from it and the fresh build from the commit.
set -euo pipefail
cd "$(dirname "$0")/.."
source_root=$PWD

# What the builds need (as root, only what is missing), and git for the clone and
# Debian's diffoscope for showing a difference.
bash tools/install-deps.sh
bash tools/install-deps.sh git diffoscope-minimal nsis
commit=$(git rev-parse HEAD)
systems=("$@")
((${#systems[@]} > 0)) || systems=(linux windows)

if ! git diff --quiet HEAD --; then
    echo "the working tree differs from HEAD: commit first, the fresh build is of $commit" >&2
    exit 1
fi
if [[ " ${systems[*]} " == *" windows "* ]]; then
    VELMORA_QT_WINDOWS_PREFIX="$(bash tools/build-qt-windows.sh --prefix)"
    [[ -f "$VELMORA_QT_WINDOWS_PREFIX/.velmora-stamp" ]] \
        || { echo "no Qt for Windows in $VELMORA_QT_WINDOWS_PREFIX: run tools/build-qt-windows.sh" >&2; exit 1; }
    export VELMORA_QT_WINDOWS_PREFIX
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/velmora-reproducible.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The first of the candidates that differs from the current value.
other_than() {
    local current=$1 candidate
    shift
    for candidate in "$@"; do
        [[ "$candidate" == "$current" ]] || { echo "$candidate"; return; }
    done
}
fresh_zone=$(other_than "${TZ:-}" Pacific/Kiritimati Etc/GMT+12)
fresh_umask=$(other_than "$(umask)" 0002 0022)
fresh_locale=$(other_than "${LC_ALL:-${LANG:-}}" C.UTF-8 C)

# The artefacts of one build folder, copied to DEST under fixed names; packing goes to
# a scratch folder, so the build folder keeps no package it did not have. cpack gives
# the .deb's folders and its members the packing user's umask, so both sides pack under
# the usual 022; the builds themselves run under different ones.
pack_linux() {
    local build=$1 dest=$2
    (umask 0022 && cd "$build" && cpack -G DEB -B "$dest/pack" >/dev/null)
    cp "$build/app/velmora" "$dest/pack"/velmora_*.deb "$dest/"
    rm -rf "$dest/pack"
}
pack_windows() {
    local build=$1 dest=$2
    (umask 0022 && cd "$build" && cpack -G NSIS -B "$dest/pack" >/dev/null)
    cp "$build/velmora.exe" "$dest/pack"/velmora-*-win64.exe "$dest/"
    rm -rf "$dest/pack"
}
preset_linux=release folder_linux=build-release
preset_windows=windows-qt folder_windows=build-windows-qt

# The reference: this tree's own preset build, up to date with HEAD.
reference() {
    local system=$1 preset folder
    preset="preset_$system" folder="folder_$system"
    echo "reference: $source_root/${!folder} ($system)"
    cmake --preset "${!preset}" >/dev/null
    cmake --build --preset "${!preset}" >/dev/null
    "pack_$system" "$source_root/${!folder}" "$scratch/reference"
}

# The fresh build: the same preset in the clone, only the program and what its package
# installs. With the install rules no longer depending on everything, cpack packs the
# Windows program without building the test suites the preset also holds.
fresh() {
    local system=$1 tree=$2 preset folder
    preset="preset_$system" folder="folder_$system"
    echo "fresh: $tree/${!folder} ($system, TZ=$fresh_zone, umask $fresh_umask, LC_ALL=$fresh_locale)"
    (
        cd "$tree"
        umask "$fresh_umask"
        export TZ=$fresh_zone LC_ALL=$fresh_locale
        # Compiled afresh: a compiler cache would hand back the reference's objects.
        unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
        export CCACHE_DISABLE=1
        cmake --preset "${!preset}" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
        if [[ $system == windows ]]; then
            cmake --build --preset "${!preset}" --target velmora >/dev/null
        else
            cmake --build --preset "${!preset}" >/dev/null
        fi
        "pack_$system" "$tree/${!folder}" "$scratch/fresh"
    )
}

mkdir -p "$scratch/reference" "$scratch/fresh"
tree="$scratch/clone-of-$(git rev-parse --short HEAD)"
git clone -q "$source_root" "$tree"
git -C "$tree" checkout -q --detach "$commit"
for system in "${systems[@]}"; do
    reference "$system"
    fresh "$system" "$tree"
done
rm -rf "$tree"

different=0 compared=0
for first in "$scratch"/reference/*; do
    name=$(basename "$first")
    second="$scratch/fresh/$name"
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
