#!/usr/bin/env bash
# Instructions from process start to the end of the start window's first paint, for the
# program and for the bare Qt yardstick (bench/startup/bare_start_window.cpp: the same form
# and picture with none of the program's set-up), on Qt's offscreen platform and on an X
# server (Xvfb). callgrind counts instructions, which repeat from run to run where times do
# not; the count is cut at the end of the first QWidgetRepaintManager::paintAndFlush, the
# moment the first frame is drawn and handed to the screen.
#
#   bench/startup_instructions.sh [--limit RATIO]
#
# Builds the two programs in the default preset, prints both counts and their ratio per
# platform, and with --limit exits 1 when a ratio is above it: instruction counts repeat, so
# only a real regression trips it.
set -euo pipefail
cd "$(dirname "$0")/.."

limit=""
if [[ "${1:-}" == --limit ]]; then
    limit=$2
fi

bash tools/install-deps.sh valgrind xvfb xauth
cmake --preset default >/dev/null
cmake --build --preset default --target velmora bare_start_window >/dev/null
ours=build/app/velmora
bare=build/bench/bare_start_window

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [[ -z "$xvfb_pid" ]] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Both quit long after their first paint, even slowed down by valgrind: only the first
# dump, written as that paint ends, is read.
instructions_to_first_paint() {
    local platform=$1 program=$2 out="$work/$platform.$(basename "$2")"
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI -u QT_STYLE_OVERRIDE \
        QT_QPA_PLATFORM="$platform" VELMORA_QUIT_AFTER_MS=5000 \
        valgrind --tool=callgrind --callgrind-out-file="$out" \
        --dump-after='QWidgetRepaintManager::paintAndFlush()' "$program" >/dev/null 2>"$out.log"
    if [[ ! -f "$out.1" ]]; then
        echo "$(basename "$program") on $platform was never painted (see valgrind's output below)" >&2
        cat "$out.log" >&2
        exit 1
    fi
    sed -n 's/^summary: *//p' "$out.1"
}

tripped=0
measure() {
    local platform=$1 ours_count bare_count ratio
    # A first run of each, unmeasured, leaves any font cache the machine lacks behind it.
    QT_QPA_PLATFORM="$platform" VELMORA_QUIT_AFTER_MS=0 "$bare" >/dev/null 2>&1 || true
    QT_QPA_PLATFORM="$platform" VELMORA_QUIT_AFTER_MS=0 "$ours" >/dev/null 2>&1 || true
    ours_count=$(instructions_to_first_paint "$platform" "$ours")
    bare_count=$(instructions_to_first_paint "$platform" "$bare")
    ratio=$(awk -v a="$ours_count" -v b="$bare_count" 'BEGIN { printf "%.3f", a / b }')
    printf '%-9s velmora %12s  bare Qt %12s  ratio %s\n' "$platform" "$ours_count" "$bare_count" "$ratio"
    if [[ -n "$limit" ]] && awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r > l) }'; then
        echo "start-up on $platform costs $ratio times the bare Qt window's instructions, above $limit" >&2
        tripped=1
    fi
}

echo "instructions to the start window's first paint:"
measure offscreen

# Xvfb picks a free display itself and writes its number once it is ready to serve.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(cat "$work/display")" measure xcb

exit "$tripped"
