#!/usr/bin/env bash
# Instructions one opening of a window costs, counted by callgrind: repeatable where
# times are not. Two runs differ only in the number of openings, so what every run
# pays once (fonts, style, first decode) cancels out.
#   [OPENINGS=51] bench/instructions_per_opening.sh BUILD_DIR KIND ours|form [--cold]
# KIND is a name window_open_bench prints: start-up, start, main EN, step 2 ES, results, ...
set -euo pipefail

build_dir=$1 kind=$2 side=$3
shift 3
options=("$@")
bench="$build_dir/bench/window_open_bench"
few=1 many=${OPENINGS:-51}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out.$1" \
        --toggle-collect='velmora::bench::timeFirstPaint*' \
        "$bench" --kind "$kind" --side "$side" --samples "$1" "${options[@]}" >/dev/null 2>"$work/log.$1"
    grep -o 'refs: *[0-9,]*' "$work/log.$1" | tr -dc '0-9'
}

first=$(instructions "$few")
all=$(instructions "$many")
echo "$kind, $side${options[*]:+ ${options[*]}}: $(((all - first) / (many - few))) instructions per opening"
