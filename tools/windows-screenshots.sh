#!/usr/bin/env bash
# Takes the Windows screenshots in docs/screenshots/ (windows_*.png): the real velmora.exe
# of a Windows build, under Wine with Wine's Tahoma on a virtual display, driven by clicks
# at the controls' designed places. Not part of the tests: run it after changing a window,
# look at every picture (each caption must fit), then commit them.
#   bash tools/windows-screenshots.sh [BUILD_DIR]     (a build of tools/test-windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath -m "${1:-build-windows}")
out=docs/screenshots

source tools/wine-prefix.sh
trap wine_cleanup EXIT
wine_prefix_create
wine_display_start

QT_QPA_PLATFORM=windows "$build_dir/wine-run.sh" "$build_dir/ui/velmora.exe" &

known=""
# Waits for a window that was not on the display before and prints its id.
next_window() {
    local id
    for _ in $(seq 1 100); do
        for id in $(xdotool search --onlyvisible --name "Velmora" 2>/dev/null); do
            if [[ " $known " != *" $id "* ]]; then
                known+=" $id"
                sleep 1 # its first paint
                echo "$id"
                return
            fi
        done
        sleep 0.2
    done
    echo "no new window appeared" >&2
    return 1
}

# Clicks at a point given in the window's own coordinates.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
    sleep 0.5
}

shoot() {
    import-im6.q16 -window "$1" "$out/$2"
    echo "$out/$2"
}

start=$(next_window)
shoot "$start" windows_start.png
click "$start" 261 276                     # Start In English
main=$(next_window)
# The main window's controls sit below its menu bar.
menu_bar=$(( $(xwininfo -id "$main" | sed -n 's/.*Height: //p') - 294 ))
click "$main" 197 $((60 + menu_bar))       # Step 1
step=$(next_window)
for row in 0 2 3 5 8; do                   # five ticks, as the user is asked for
    click "$step" 160 $((52 + 24 * row))
done
shoot "$step" windows_step1_en.png
click "$step" 245 316                      # Submit
click "$main" 464 $((164 + menu_bar))      # Step 5 - Results
results=$(next_window)
shoot "$results" windows_results.png
