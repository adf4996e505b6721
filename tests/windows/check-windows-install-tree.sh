#!/usr/bin/env bash
# Installs a Windows build into a scratch prefix and checks what the installer will
# carry: the program's licence, the font's, the third-party notice, and every licence
# text the notice names; the notice names every DLL in the tree (a DLL without a
# notice fails). Every PE file (program, Qt's DLLs and plugins, the runtime) is
# stripped: no debug sections, and no build time in its header, whose TimeDateStamp
# is 0 or the build's SOURCE_DATE_EPOCH.
#   check-windows-install-tree.sh BUILD_DIR OBJDUMP SOURCE_DATE_EPOCH
set -euo pipefail
(($# == 3)) || { echo "usage: $0 BUILD_DIR OBJDUMP SOURCE_DATE_EPOCH" >&2; exit 2; }
build_dir=$1
objdump=$2
epoch=$3

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build_dir" --prefix "$stage" >/dev/null

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
doc=share/doc/velmora
for file in LICENSE.txt LICENSE-DejaVu.txt THIRD-PARTY-NOTICES.txt \
    licenses/qt/LICENSES/LGPL-3.0-only.txt licenses/qt/LICENSES/GPL-3.0-only.txt; do
    [[ -s "$stage/$doc/$file" ]] || fail "not installed: $doc/$file"
done
[[ -f "$stage/$doc/THIRD-PARTY-NOTICES.txt" ]] || { echo "$failures problem(s)" >&2; exit 1; }
# The notice has Windows line ends; read without them.
notice="$stage/notice.txt"
tr -d '\r' <"$stage/$doc/THIRD-PARTY-NOTICES.txt" >"$notice"

# Each DLL by its path in the tree, as a heading line of the notice.
dlls=0
while IFS= read -r dll; do
    dlls=$((dlls + 1))
    grep -qxF "$dll" "$notice" || fail "the notice does not name $dll"
done < <(cd "$stage" && find . -iname '*.dll' | sed 's|^\./||' | sort)
((dlls > 0)) || fail "no DLL in the tree"

# Every licence text the notice points at is there.
texts=0
while IFS= read -r text; do
    texts=$((texts + 1))
    [[ -s "$stage/$doc/$text" ]] || fail "the notice names $text, which is not installed"
done < <(grep -oE 'licenses/[^ ,;]+[^ ,;.]' "$notice" | sort -u)
((texts > 0)) || fail "the notice names no licence texts"

# The COFF header's TimeDateStamp: 8 bytes after the "PE\0\0" signature, whose offset
# the DOS header keeps at 0x3c; both little-endian 32-bit numbers.
le32() { od -An -tu4 --endian=little -j "$2" -N4 "$1" | tr -d ' '; }
pe_time_date_stamp() { le32 "$1" $(($(le32 "$1" 60) + 8)); }

pe_files=0
while IFS= read -r file; do
    pe_files=$((pe_files + 1))
    stamp=$(pe_time_date_stamp "$stage/$file")
    ((stamp == 0 || stamp == epoch)) \
        || fail "$file: TimeDateStamp $stamp is neither 0 nor SOURCE_DATE_EPOCH $epoch"
    # grep reads the whole table: leaving at the first match could end objdump with SIGPIPE,
    # which pipefail would read as no debug section.
    if "$objdump" -h "$stage/$file" | grep ' \.debug_' >/dev/null; then
        fail "$file keeps debug sections"
    fi
done < <(cd "$stage" && find . \( -iname '*.dll' -o -iname '*.exe' \) | sed 's|^\./||' | sort)

((failures == 0)) || { echo "$failures problem(s) in the Windows install tree" >&2; exit 1; }
echo "Windows install tree: $dlls DLLs named in the notice, $texts licence texts, $pe_files PE files stripped without a build time"
