#!/usr/bin/env bash
# What a Windows screen reader is told, as far as Wine's UI Automation gets: the real
# velmora.exe of a Windows build, under Wine on a private virtual display with a window
# manager (openbox), walked by real key strokes (xdotool) from the start window through a
# step, the results and the trait selection, in English and in Spanish. After each key it
# prints the element with the keyboard focus, and for each window on opening its whole
# tree, as the build's uia_dump.exe reads them through UI Automation: control types,
# names, help texts, automation ids, values, toggle and selection states. Under Wine 10
# that is not far: UI Automation's COM client (CUIAutomation) is registered and each
# window hands WM_GETOBJECT its own provider, but the client's next call,
# IUIAutomation::ElementFromHandle, answers E_NOTIMPL, so each query prints the window,
# its provider and that answer, and no element (docs/accessibility.md); on Windows the
# same walk prints the elements.
#
#   bash tools/windows-accessibility-dump.sh [BUILD_DIR]     (default: build-windows-qt)
#
# BUILD_DIR is a windows-qt build holding velmora.exe, uia_dump.exe and window_oracle_dump.exe
# (cmake --build --preset windows-qt --target velmora uia_dump window_oracle_dump). The
# windows are found by the titles the tests' record of the design gives them
# (tools/window-oracle.sh). Not part of the tests:
# its output is for reading beside what Orca hears on Linux (tools/check-screen-reader.sh).
# Installs the Debian packages it needs; the Wine prefix and the display are temporary.
# Each key is given KEY_PAUSE seconds (default 2), each query UIA_TIMEOUT seconds (60);
# WINDOWS_ONLY=1: each window's own element alone (see focus_in below).
# Exits 3 where the program stops answering (see uia() below).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(realpath -m "${1:-build-windows-qt}")
key_pause=${KEY_PAUSE:-2}
for file in velmora.exe uia_dump.exe window_oracle_dump.exe wine-run.sh; do
    [[ -e "$build_dir/$file" ]] || { echo "$build_dir/$file is missing" >&2; exit 1; }
done

bash tools/install-deps.sh wine wine64 fonts-wine xvfb xauth xdotool openbox

source tools/wine-prefix.sh
source tools/window-oracle.sh
cleanup() {
    [[ -n "${openbox_pid:-}" ]] && kill "$openbox_pid" 2>/dev/null || true
    wine_cleanup
}
trap cleanup EXIT
wine_prefix_create
wine_display_start
# The window manager gives the window that opens the keyboard, as a desktop does.
openbox >/dev/null 2>&1 &
openbox_pid=$!
# Titles reach Wine's command line as UTF-8.
export LC_ALL=C.UTF-8

oracle=$("$build_dir/wine-run.sh" "$build_dir/window_oracle_dump.exe" | tr -d '\r')
title_of() { oracle_fact "$(oracle_window "$@").caption"; } # ROLE [LANGUAGE [STEP]]
start_title=$(title_of start)
results_title=$(title_of results)
readonly start_title results_title

# A client's call into a window that never returns leaves its own line as the last one,
# and the program, stopped while it answers, takes no more keys: the walk ends there. Wine
# 8.0's client hung so on its first step from a window to its children (Wine's provider
# thread and Qt's GUI thread waiting for each other); Wine 10's stops before, at
# ElementFromHandle, and returns.
readonly uia_timeout=${UIA_TIMEOUT:-60}
uia() { # [--brief] COMMAND TITLE     --brief: without the lines on the client and the window
    local status skip='^$'
    if [[ $1 == --brief ]]; then
        skip='^\(client:\|CoCreateInstance\|hwnd\|WM_GETOBJECT\)'
        shift
    fi
    set +e
    timeout "$uia_timeout" wine "$build_dir/uia_dump.exe" "$@" 2>&1 | tr -d '\r' | grep -v "$skip" | sed 's/^/    /'
    status=${PIPESTATUS[0]}
    set -e
    if ((status == 124)); then
        echo "    <no answer within $uia_timeout s>"
        echo "The program no longer answers UI Automation; the walk ends here." >&2
        exit 3
    fi
}

wait_for() { # TITLE
    local pattern
    pattern="^$(sed 's/[][().*^$+?{}|\\]/\\&/g' <<<"$1")"
    for _ in $(seq 1 150); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 && { sleep 1; return 0; }
        sleep 0.2
    done
    echo "no window titled '$1' appeared" >&2
    return 1
}

press() { # KEY TIMES WHAT
    echo "[$1 x$2: $3]"
    for _ in $(seq "$2"); do
        xdotool key --clearmodifiers "$1"
        sleep "$key_pause"
    done
}

# WINDOWS_ONLY=1 asks each window for its own element alone, never for its tree or its
# focus, so that the walk reaches every window even with a client that hangs below one.
focus_in() { [[ -n ${WINDOWS_ONLY:-} ]] || uia --brief focus "$1"; }

opened() { # TITLE WHAT
    wait_for "$1"
    echo "== $2: the window"
    uia window "$1"
    if [[ -z ${WINDOWS_ONLY:-} ]]; then
        echo "== $2: the whole tree"
        uia tree "$1"
    fi
}

walk() { # LANGUAGE CODE
    local main_title step_title trait_title
    main_title=$(title_of main "$2")
    step_title=$(title_of step "$2" 1)
    trait_title=$(title_of trait "$2")
    echo "===== $1"
    opened "$main_title" "the $1 main window"
    focus_in "$main_title"
    press Tab 1 "the status line"
    focus_in "$main_title"
    press Tab 1 "Step 1"
    focus_in "$main_title"
    press space 1 "the step 1 window opens"
    opened "$step_title" "the $1 step 1 window"
    focus_in "$step_title"
    press Tab 1 "the first tick box"
    press space 1 "ticked"
    focus_in "$step_title"
    press Tab 9 "across the tick boxes to the first descriptor"
    focus_in "$step_title"
    press shift+Tab 10 "back to Submit"
    focus_in "$step_title"
    press space 1 "Submit: back in the main window"
    focus_in "$main_title"
    press Tab 4 "to Step 5 - Results"
    press space 1 "the results window opens"
    opened "$results_title" "the results window"
    focus_in "$results_title"
    press alt+F4 1 "the results window closes"
    press Tab 1 "to Special Analysis"
    focus_in "$main_title"
    press space 1 "the trait selection opens"
    opened "$trait_title" "the $1 trait selection"
    focus_in "$trait_title"
    press shift+Tab 1 "into the last trait group"
    focus_in "$trait_title"
    press space 1 "chosen"
    focus_in "$trait_title"
    press alt+F4 1 "the trait selection closes"
    press alt+F4 1 "the main window closes: back in the start window"
}

QT_QPA_PLATFORM=windows "$build_dir/wine-run.sh" "$build_dir/velmora.exe" >/dev/null 2>&1 &
program=$!

opened "$start_title" "the start window"
focus_in "$start_title"
press Tab 1 "comenzara en Espanol"
focus_in "$start_title"
press shift+Tab 1 "back to Start In English"
press Return 1 "Start In English"
walk English en
focus_in "$start_title"
press Tab 1 "comenzara en Espanol"
press Return 1 "the Spanish main window opens"
walk Spanish es
press alt+F4 1 "the start window closes: the program ends"
wait "$program" || true
