#!/usr/bin/env bash
# Takes the Windows screenshots in docs/screenshots/ (windows_*.png): the real velmora.exe
# of a Windows build, under Wine with Wine's Tahoma on a virtual display with no window
# manager, driven by clicks at screen points (the windows open at their designed places).
# Not part of the tests: run it after changing a window, look at every picture (each
# caption must fit), then commit them.
#   bash tools/windows-screenshots.sh [BUILD_DIR]     (a build of tools/test-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath -m "${1:-build-windows-qt}")
out=docs/screenshots

source tools/wine-prefix.sh
trap wine_cleanup EXIT
wine_prefix_create
wine_display_start

"$build_dir/wine-run.sh" "$build_dir/velmora.exe" &

known=""
# Waits for a window that was not on the display before and prints its id.
next_window() {
    local id
    for _ in $(seq 1 100); do
        for id in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
            if [[ " $known " != *" $id "* && "$(xdotool getwindowname "$id")" == *Velmora* ]]; then
                known+=" $id"
                sleep 2 # its first paint
                echo "$id"
                return
            fi
        done
        sleep 0.2
    done
    echo "no new window appeared" >&2
    return 1
}

click() {
    xdotool mousemove "$1" "$2" click 1
    sleep 1
}

# Wine's windows draw into the screen, not into their own X pictures, and report the
# geometry of their wrappers: the shot is the screen, cut to the window's designed
# rectangle as Wine places it (WIDTHxHEIGHT+X+Y).
shoot() {
    import -window root -crop "$1" +repage "$out/$2"
    echo "$out/$2"
}

# A window class's client area on the screen, WIDTHxHEIGHT+X+Y: its designed position
# and size as the tests' record of the design holds them, below Wine's title bar.
readonly wine_title_bar=23
client_area() {
    local width height x y
    read -r width height x y < <(sed -n \
        "s/.*{\"$1\", WindowRole::[A-Za-z]*, k[A-Za-z]*, [0-9], {\([0-9]*\), \([0-9]*\)}, {\([0-9]*\), \([0-9]*\)}}.*/\3 \4 \1 \2/p" \
        tests/support/window_oracle.cpp)
    [[ -n $y ]] || { echo "no $1 in tests/support/window_oracle.cpp" >&2; return 1; }
    echo "${width}x${height}+${x}+$((y + wine_title_bar))"
}

next_window >/dev/null
shoot "$(client_area TForm2)" windows_start.png
click 756 489                       # Start In English
next_window >/dev/null
click 665 345                       # Step 1
next_window >/dev/null
for y in 245 293 341 389 437; do    # rows a, c, e, g, i
    click 577 "$y"
done
shoot "$(client_area TForm3)" windows_step1_en.png
click 663 509                       # Submit
click 1048 241                      # Step 5 - Results
next_window >/dev/null
shoot "$(client_area TForm7)" windows_results.png
