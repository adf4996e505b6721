#!/usr/bin/env bash
# Runs a command as a client of a private weston: the headless back end drawing with
# pixman, in a runtime folder and under a socket name of its own, started here and
# stopped again whatever the command does. Exits with the command's status; 77 (CTest's
# skip) when weston (or, with --xwayland, Xwayland) is not installed.
#   with-weston.sh [--xwayland] COMMAND [ARGS...]
# Plain, the command runs on Wayland (QT_QPA_PLATFORM=wayland). With --xwayland, weston
# also serves X11 clients through Xwayland and takes screenshots (weston-screenshooter):
# the command gets both DISPLAY and WAYLAND_DISPLAY, and no platform, as on a Wayland
# desktop.
set -uo pipefail

xwayland=0
if [[ ${1:-} == --xwayland ]]; then
    xwayland=1
    shift
fi
(($# >= 1)) || { echo "usage: $0 [--xwayland] COMMAND [ARGS...]" >&2; exit 2; }
command -v weston >/dev/null || { echo "weston is not installed (tools/install-deps.sh installs it)" >&2; exit 77; }
if ((xwayland)) && ! command -v Xwayland >/dev/null; then
    echo "Xwayland is not installed (tools/install-deps.sh installs it)" >&2
    exit 77
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket="velmora-test-$$"
weston_pid=""
stop_weston() {
    if [[ -n $weston_pid ]]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap stop_weston EXIT

# 1366x768: the smallest screen the windows are designed for. No idle timeout: a slow
# machine must not see the screen locked in the middle of a test.
extra=()
if ((xwayland)); then
    extra=(--xwayland --debug)
    # Xwayland's socket goes there. An X server makes the folder when it is missing (a
    # machine that never ran one, a fresh root); weston does not, and weston 14 crashes.
    [[ -d /tmp/.X11-unix ]] || mkdir -m 1777 /tmp/.X11-unix
fi
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket="$socket" \
    --width=1366 --height=768 --idle-time=0 --log="$runtime/weston.log" "${extra[@]}" 2>/dev/null &
weston_pid=$!

for _ in $(seq 200); do
    [[ -S $runtime/$socket ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ ! -S $runtime/$socket ]]; then
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

if ((xwayland)); then
    # weston names the X display it listens on once its Xwayland module has loaded.
    display=""
    for _ in $(seq 200); do
        display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")
        [[ -n $display ]] && break
        sleep 0.05
    done
    if [[ -z $display ]]; then
        echo "weston started no X server:" >&2
        cat "$runtime/weston.log" >&2
        exit 1
    fi
    env -u QT_QPA_PLATFORM DISPLAY="$display" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" "$@"
else
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
fi
status=$?
if ((status != 0)); then
    echo "--- weston's log" >&2
    grep -v '^ ' "$runtime/weston.log" | tail -20 >&2
fi
exit "$status"
