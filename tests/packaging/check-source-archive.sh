#!/usr/bin/env bash
# A release archive of the source (`git archive` output, unpacked where neither git nor
# dpkg-dev is installed, as on Windows) configures and builds the program: the time the
# build writes and the package's version come from the change log, read by CMake itself.
#   check-source-archive.sh SOURCE_ROOT
# The archive is of the working tree's tracked files as they stand (HEAD where nothing is
# changed). It is configured and built with a PATH that holds every program of the caller's
# but git and dpkg-dev's, and without SOURCE_DATE_EPOCH. Exits 77 (CTest's skip) outside a
# git checkout, where there is nothing to archive.
set -euo pipefail
root=$1

git -C "$root" rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: nothing to archive" >&2; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-archive.XXXXXX")
trap 'rm -rf "$work"' EXIT

# stash create says nothing and fails where the index's file times are stale (a tree copied
# over its checkout, as the Debian roots' is): refreshed first, as git status would.
git -C "$root" update-index -q --refresh >/dev/null || true
tree=$(git -C "$root" stash create) || { echo "git stash create failed in $root" >&2; exit 1; }
git -C "$root" archive --prefix=velmora/ "${tree:-HEAD}" | tar -x -C "$work"

# What the build must find, worked out here with the real PATH and tools the build does not
# use: the change log's newest version and its date in seconds (GNU date reads RFC 5322).
changelog="$work/velmora/CHANGELOG"
expected_version=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$changelog")
expected_epoch=$(date -d "$(sed -n 's/^ -- .*>  //p' "$changelog" | head -n 1)" +%s)

# Every program of the caller's PATH but git's and dpkg-dev's (dpkg-parsechangelog and the
# other dpkg-* tools), each by a link in one folder.
bin="$work/bin"
mkdir "$bin"
IFS=: read -r -a folders <<<"$PATH"
for folder in "${folders[@]}"; do
    [[ -d $folder ]] || continue
    for program in "$folder"/*; do
        name=${program##*/}
        [[ -x $program && ! -d $program ]] || continue
        [[ $name == git || $name == git-* || $name == dpkg-* ]] && continue
        [[ -e $bin/$name ]] || ln -s "$program" "$bin/$name"
    done
done
for missing in git dpkg-parsechangelog; do
    if PATH=$bin command -v "$missing" >/dev/null; then
        echo "the stripped PATH still finds $missing" >&2
        exit 1
    fi
done

cd "$work"
log=$(env -u SOURCE_DATE_EPOCH PATH="$bin" cmake -S velmora -B build -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF 2>&1) \
    || { echo "$log"; echo "configuring the archive without git and dpkg-dev failed" >&2; exit 1; }
epoch=$(sed -n 's/^-- SOURCE_DATE_EPOCH: //p' <<<"$log")
if [[ $epoch != "$expected_epoch" ]]; then
    echo "SOURCE_DATE_EPOCH is '$epoch'; the change log's newest entry is dated $expected_epoch" >&2
    exit 1
fi
env -u SOURCE_DATE_EPOCH PATH="$bin" cmake --build build --target velmora -j "${CMAKE_BUILD_PARALLEL_LEVEL:-2}" >/dev/null \
    || { echo "building the program from the archive without git and dpkg-dev failed" >&2; exit 1; }
version=$(QT_QPA_PLATFORM=offscreen build/app/velmora --version)
if [[ $version != *" $expected_version"* ]]; then
    echo "the program says '$version'; the change log's newest entry is $expected_version" >&2
    exit 1
fi
echo "the archive configures (SOURCE_DATE_EPOCH $epoch) and builds velmora $expected_version without git or dpkg-dev"
