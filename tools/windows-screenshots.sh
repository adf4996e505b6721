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
source tools/window-oracle.sh
trap wine_cleanup EXIT
wine_prefix_create
wine_display_start

# Which class each window is, its title, its designed place and its controls' boxes, from
# the tests' record of the design (tools/window-oracle.sh), which the Windows build makes too.
oracle=$("$build_dir/wine-run.sh" "$build_dir/window_oracle_dump.exe" | tr -d '\r')
[[ -n $oracle ]] || { echo "window_oracle_dump.exe printed nothing" >&2; exit 1; }

"$build_dir/wine-run.sh" "$build_dir/velmora.exe" &

known=""
# Waits for a window of the class that was not on the display before and prints its id.
next_window() { # CLASS
    local id caption
    caption=$(oracle_fact "$1.caption")
    for _ in $(seq 1 100); do
        for id in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
            if [[ " $known " != *" $id "* && "$(xdotool getwindowname "$id")" == "$caption" ]]; then
                known+=" $id"
                sleep 2 # its first paint
                echo "$id"
                return
            fi
        done
        sleep 0.2
    done
    echo "no window titled \"$caption\" appeared" >&2
    return 1
}

# Wine's windows draw into the screen, not into their own X pictures, and report the
# geometry of their wrappers: the shot is the screen, cut to the window's client area.
# Wine puts a window's client area at its designed position, below a title bar of its
# own; a main window's controls sit below its menu bar as well.
readonly wine_title_bar=23 wine_menu_bar=19

# One line of the oracle, its numbers printed: KIND frame, or KIND box CONTROL.
oracle_numbers() {
    local key="$1.$2"
    [[ $2 != box ]] || key="$1.$3.box"
    oracle_fact "$key" | tr '\t' ' '
}

# A window class's client area on the screen, WIDTHxHEIGHT+X+Y.
client_area() {
    local x y width height
    read -r x y width height < <(oracle_numbers "$1" frame)
    echo "${width}x${height}+${x}+$((y + wine_title_bar))"
}

# Clicks a control of a window class where the design puts it: at its middle, or, where
# the design leaves its width open (tick boxes), just inside its left edge, on the box.
# With "menu", the window has a menu bar above its controls.
click() {
    local kind=$1 control=$2 below_menu=0 x y bx by bw bh
    [[ "${3:-}" != menu ]] || below_menu=$wine_menu_bar
    read -r x y _ _ < <(oracle_numbers "$kind" frame)
    read -r bx by bw bh < <(oracle_numbers "$kind" box "$control")
    local px=$((x + bx + (bw > 0 ? bw / 2 : 6)))
    local py=$((y + wine_title_bar + below_menu + by + bh / 2))
    xdotool mousemove "$px" "$py" click 1
    sleep 1
}

shoot() {
    import -window root -crop "$1" +repage "$out/$2"
    echo "$out/$2"
}

start=$(oracle_window start)
main=$(oracle_window main en)
step1=$(oracle_window step en 1)
results=$(oracle_window results)

next_window "$start" >/dev/null
shoot "$(client_area "$start")" windows_start.png
click "$start" Button1              # Start In English
next_window "$main" >/dev/null
click "$main" Button2 menu          # Step 1
next_window "$step1" >/dev/null
for row in 1 3 5 7 9; do            # rows a, c, e, g, i
    click "$step1" "CheckBox$row"
done
shoot "$(client_area "$step1")" windows_step1_en.png
click "$step1" Button1              # Submit
click "$main" Button6 menu          # Step 5 - Results
next_window "$results" >/dev/null
shoot "$(client_area "$results")" windows_results.png
