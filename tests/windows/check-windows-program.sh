#!/usr/bin/env bash
# Starts velmora.exe under Wine with Qt's windows platform, as on a Windows desktop,
# and checks that it opens its start window and quits with 0 when VELMORA_QUIT_AFTER_MS
# says so. Needs WINEPREFIX and DISPLAY (with-wine-display.sh makes both).
#   check-windows-program.sh START_CAPTION [LAUNCHER...] PROGRAM
# START_CAPTION is the start window's whole caption as the tests' record of the design
# gives it (window_oracle_dump). LAUNCHER runs the program: the build's wine-run.sh, or
# plain wine for an installed copy.
set -euo pipefail

quit_after_ms=8000
# Wine hands each window's title to its X window, so the display shows which opened. The
# title is matched up to its first character beyond ASCII, which reaches X in the encoding
# Wine picks for it.
start_title=$(LC_ALL=C sed 's/[^ -~].*//; s/ *$//' <<<"$1")
shift

titled_window_open() {
    local id
    for id in $(xdotool search --name . 2>/dev/null); do
        [[ "$(xdotool getwindowname "$id" 2>/dev/null)" != "$start_title"* ]] || return 0
    done
    return 1
}

QT_QPA_PLATFORM=windows VELMORA_QUIT_AFTER_MS=$quit_after_ms "$@" &
program=$!

seen=""
for _ in $(seq 1 $((quit_after_ms / 200))); do
    if titled_window_open; then
        seen=yes
        break
    fi
    sleep 0.2
done

status=0
wait "$program" || status=$?
if [[ -z "$seen" ]]; then
    echo "${*: -1}: no window titled '$start_title' appeared" >&2
    exit 1
fi
if ((status != 0)); then
    echo "${*: -1}: exited with $status" >&2
    exit 1
fi
echo "${*: -1}: opened its start window and quit with 0"
