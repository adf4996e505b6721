#!/usr/bin/env bash
# Reads an ELF program and fails unless it carries every protection Debian's own
# packages get: PIE, full RELRO (RELRO + BIND_NOW), stack protector, fortified calls.
# Works on stripped binaries: it only reads headers and dynamic symbols.
set -euo pipefail

if (($# != 1)); then
    echo "usage: $0 BINARY" >&2
    exit 2
fi
binary=$1
if [[ ! -f "$binary" ]]; then
    echo "$binary: no such file" >&2
    exit 2
fi

headers=$(readelf --wide --file-header --program-headers "$binary")
dynamic=$(readelf --wide --dynamic "$binary")
symbols=$(readelf --wide --dyn-syms "$binary")

missing=()
# A shared object is DYN too; only the DF_1_PIE flag tells a PIE program from a library.
if ! grep -Eq '^ *Type: +DYN' <<<"$headers" || ! grep -Eq '\(FLAGS_1\).*\bPIE\b' <<<"$dynamic"; then
    missing+=("PIE (ELF type DYN with DF_1_PIE)")
fi
if ! grep -q 'GNU_RELRO' <<<"$headers"; then
    missing+=("RELRO (GNU_RELRO segment)")
fi
if ! grep -Eq '\(BIND_NOW\)|\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic"; then
    missing+=("BIND_NOW (immediate binding)")
fi
if ! grep -q '__stack_chk_fail' <<<"$symbols"; then
    missing+=("stack protector (__stack_chk_fail)")
fi
# A program that calls none of the functions glibc can fortify has no __*_chk
# symbol to show however it was built; only unprotected calls with no protected
# one beside them prove fortification missing. \b keeps __stack_chk_fail out.
fortify_note=""
if ! grep -Eq '__[a-z0-9_]+_chk\b' <<<"$symbols"; then
    libc=$(ldd "$binary" | awk '$1 == "libc.so.6" { print $3 }')
    fortifiable=$(readelf --wide --dyn-syms "$libc" | sed -nE 's/.* __([a-z0-9_]+)_chk@.*/\1/p' | sort -u)
    imported=$(awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' <<<"$symbols" | sort -u)
    unprotected=$(comm -12 <(echo "$fortifiable") <(echo "$imported") | paste -sd ' ')
    if [[ -n "$unprotected" ]]; then
        missing+=("_FORTIFY_SOURCE (no __*_chk call beside: $unprotected)")
    else
        fortify_note=" (no fortifiable libc call to protect)"
    fi
fi

if ((${#missing[@]} > 0)); then
    echo "$binary lacks:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "$binary: PIE, full RELRO, BIND_NOW, stack protector, fortified calls$fortify_note"
