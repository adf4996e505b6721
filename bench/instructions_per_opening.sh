#!/usr/bin/env bash
# Instructions one opening of a window costs, counted by callgrind: repeatable where
# times are not. Two runs differ only in the number of repetitions of the same benchmark
# (each the same number of openings), so what every run pays once (fonts, style, first
# decode) cancels out.
#   bench/instructions_per_opening.sh BUILD_DIR KIND ours|form [warm|cold]
# KIND is a kind in window_open_bench's names (open/KIND/SIDE/CACHE): start-up, start,
# main EN, step 2 ES, results, ...
set -euo pipefail

build_dir=$1 kind=$2 side=$3 cache=${4:-warm}
bench="$build_dir/bench/window_open_bench"
few=1 many=6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Collected only inside the timed function, so the count is the openings' alone.
instructions() {
    valgrind --tool=callgrind --callgrind-out-file="$work/out.$1" \
        --toggle-collect='velmora::bench::timeFirstPaint*' \
        "$bench" --benchmark_filter="^open/$kind/$side/$cache/" --benchmark_repetitions="$1" \
        --benchmark_out="$work/report.$1" --benchmark_out_format=json >/dev/null 2>"$work/log.$1"
    grep -o 'refs: *[0-9,]*' "$work/log.$1" | tr -dc '0-9'
}
# Openings per repetition, as the report gives them: the timed ones and the untimed first.
openings_per_repetition() {
    local timed
    timed=$(grep -m1 -o '"iterations": [0-9]*' "$work/report.$few" | tr -dc '0-9')
    [[ -n $timed ]] || { echo "window_open_bench reported no iterations" >&2; exit 1; }
    echo $((timed + 1))
}

first=$(instructions "$few")
all=$(instructions "$many")
per=$(openings_per_repetition)
echo "$kind, $side, $cache: $(((all - first) / ((many - few) * per))) instructions per opening"
