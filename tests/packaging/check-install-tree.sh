#!/usr/bin/env bash
# Installs a build tree into a scratch prefix and checks that a desktop would find
# the program there: the desktop entry under the application id, the metainfo that
# points at it, and the icon its Icon= key names at every ICON_SIZE (the design's sizes,
# tests/packaging/CMakeLists.txt), each PNG really that size; the licences (the Debian copyright file, the font's licence) and the
# third-party notice, which names the font, and the change log. With --program
# VERSION it also expects bin/velmora and its manual page, which man renders without
# a warning and which carries the version, as the program's --version does.
set -euo pipefail

usage() { echo "usage: $0 [--program VERSION] BUILD_DIR APP_ID ICON_SIZE..." >&2; exit 2; }
expect_program=false
if [[ ${1:-} == --program ]]; then expect_program=true; version=${2:?}; shift 2; fi
(($# >= 3)) || usage
build_dir=$1
app_id=$2
shift 2
icon_sizes=("$@")

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build_dir" --prefix "$stage" >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
need() { [[ -f "$stage/$1" ]] || fail "not installed: $1"; }

doc=share/doc/velmora
for file in copyright LICENSE-DejaVu.txt THIRD-PARTY-NOTICES.txt changelog.gz; do
    need "$doc/$file"
done
if [[ -f "$stage/$doc/copyright" ]]; then
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$stage/$doc/copyright" \
        || fail "$doc/copyright is not in copyright-format 1.0"
    grep -q '^Files: ui/resources/fonts/DejaVuSansCondensed.ttf' "$stage/$doc/copyright" \
        || fail "$doc/copyright does not cover the embedded font"
fi
if [[ -f "$stage/$doc/THIRD-PARTY-NOTICES.txt" ]]; then
    grep -q 'DejaVu Sans Condensed' "$stage/$doc/THIRD-PARTY-NOTICES.txt" || fail "the notice does not name the font"
fi

if $expect_program; then
    program=$stage/bin/velmora
    [[ -x "$program" ]] || fail "not installed or not executable: bin/velmora"
    [[ $("$program" --version) == *" $version" ]] || fail "velmora --version does not say $version"
    page=share/man/man1/velmora.1.gz
    need "$page"
    if [[ -f "$stage/$page" ]]; then
        # man reports what groff warns about on its stderr.
        rendered=$(MANWIDTH=80 man --warnings -l "$stage/$page" 2>"$stage/man.err") || fail "man cannot render $page"
        [[ ! -s "$stage/man.err" ]] || fail "man warns about $page: $(cat "$stage/man.err")"
        grep -q '^NAME' <<<"$rendered" || fail "$page renders without a NAME section"
        zcat "$stage/$page" | grep "^\.TH VELMORA .* $version\"" >/dev/null || fail "$page does not carry version $version"
    fi
fi

desktop=share/applications/$app_id.desktop
need "$desktop"
need "share/metainfo/$app_id.metainfo.xml"

# PNG keeps width and height as big-endian 32-bit numbers at bytes 16 to 23.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }

if [[ -f "$stage/$desktop" ]]; then
    icon=$(sed -n 's/^Icon=//p' "$stage/$desktop")
    [[ -n "$icon" ]] || fail "$desktop has no Icon= key"
    need "share/icons/hicolor/scalable/apps/$icon.svg"
    for size in "${icon_sizes[@]}"; do
        png="share/icons/hicolor/${size}x${size}/apps/$icon.png"
        need "$png"
        if [[ -f "$stage/$png" ]]; then
            actual=$(png_size "$stage/$png")
            [[ "$actual" == "${size}x${size}" ]] || fail "$png is $actual"
        fi
    done
fi

# Cross-checks the metainfo against the desktop entry it launches.
bash "$(dirname "$0")/check-appstream.sh" validate-tree "$stage" || fail "appstreamcli validate-tree"

if ((failures > 0)); then
    echo "$failures problem(s) in the installed tree" >&2
    exit 1
fi
echo "install tree complete for $app_id"
