#!/usr/bin/env bash
# Reads an ELF program and fails unless it carries every protection Debian's own
# packages get: PIE, full RELRO (RELRO + BIND_NOW), stack protector, fortified calls,
# and no library search path of its own (RPATH or RUNPATH).
# Works on stripped binaries: it only reads headers and dynamic symbols, and the
# compile commands of the build that made the program, when given.
set -euo pipefail

if (($# < 1 || $# > 2)); then
    echo "usage: $0 BINARY [COMPILE_COMMANDS_JSON]" >&2
    exit 2
fi
binary=$1
compile_commands=${2:-}
if [[ ! -f "$binary" ]]; then
    echo "$binary: no such file" >&2
    exit 2
fi
if [[ -n "$compile_commands" && ! -f "$compile_commands" ]]; then
    echo "$compile_commands: no such file" >&2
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
# Every library comes from the system's folders. A search path of our own would be
# read before them, and an empty entry in it means the current folder.
if grep -Eq '\((RPATH|RUNPATH)\)' <<<"$dynamic"; then
    missing+=("no RPATH or RUNPATH (found $(grep -Eo '(Library rpath|Library runpath): \[[^]]*\]' <<<"$dynamic"))")
fi
if ! grep -q '__stack_chk_fail' <<<"$symbols"; then
    missing+=("stack protector (__stack_chk_fail)")
fi
# glibc can only fortify a call whose buffer size the compiler knows; a program
# whose copies all have run-time sizes shows no __*_chk symbol however it was
# built. The compile commands then tell, as Debian's blhc reads build logs:
# each must define _FORTIFY_SOURCE last and optimise, or glibc ignores it.
fortified_by=""
if grep -Eq '__[a-z0-9_]+_chk\b' <<<"$symbols"; then   # \b keeps __stack_chk_fail out
    fortified_by="__*_chk calls"
fi
if [[ -n "$compile_commands" ]]; then
    if ! grep -q '"command":' "$compile_commands"; then
        echo "$compile_commands lists no compile command" >&2
        exit 2
    fi
    unfortified=$(grep '"command":' "$compile_commands" | awk '{
        fortify = ""; optimise = ""
        for (i = 1; i <= NF; i++) {
            if ($i ~ /^-[DU]_FORTIFY_SOURCE/) fortify = $i
            if ($i ~ /^-O/) optimise = $i
        }
        if (fortify !~ /^-D_FORTIFY_SOURCE=[123]$/ || optimise == "" || optimise == "-O0") print
    }')
    if [[ -n "$unfortified" ]]; then
        missing+=("_FORTIFY_SOURCE in $(wc -l <<<"$unfortified") compile command(s), first: $(head -n1 <<<"$unfortified")")
        fortified_by="-"
    else
        fortified_by="${fortified_by:+$fortified_by and }every compile command"
    fi
fi
if [[ -z "$fortified_by" ]]; then
    missing+=("_FORTIFY_SOURCE (no __*_chk call; give compile_commands.json to judge by the build)")
fi

if ((${#missing[@]} > 0)); then
    echo "$binary lacks:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    exit 1
fi
echo "$binary: PIE, full RELRO, BIND_NOW, stack protector, no search path of its own; fortified by $fortified_by"
