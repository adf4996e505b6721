#!/usr/bin/env bash
# Runs a command as a client of a private weston: the headless back end drawing with
# pixman, in a runtime folder and under a socket name of its own, started here and
# stopped again whatever the command does. Exits with the command's status; 77 (CTest's
# skip) when weston (or what the option below needs) is not installed.
#   with-weston.sh [--xwayland | --kiosk | --keys] COMMAND [ARGS...]
# Plain, the command runs on Wayland (QT_QPA_PLATFORM=wayland) under weston's desktop
# shell. With --kiosk, under weston's kiosk shell instead, which makes every top-level
# window full screen by its own configure, the client asking nothing. With --keys, weston
# draws into a private X server (Xvfb) through its X11 back end instead, so that keys
# pressed there with xdotool reach weston's own bindings (Super+Shift+M maximises the
# window that has the keyboard): the command gets that server's display in
# VELMORA_COMPOSITOR_KEYS_DISPLAY. With --xwayland, weston also serves X11 clients
# through Xwayland and takes screenshots (weston-screenshooter): the command gets both
# DISPLAY and WAYLAND_DISPLAY, and no platform, as on a Wayland desktop.
set -uo pipefail

xwayland=0
keys=0
shell=desktop-shell.so
case ${1:-} in
--xwayland) xwayland=1 && shift ;;
--kiosk) shell=kiosk-shell.so && shift ;;
--keys) keys=1 && shift ;;
esac
(($# >= 1)) || { echo "usage: $0 [--xwayland | --kiosk | --keys] COMMAND [ARGS...]" >&2; exit 2; }
command -v weston >/dev/null || { echo "weston is not installed (tools/install-deps.sh installs it)" >&2; exit 77; }
if ((xwayland)) && ! command -v Xwayland >/dev/null; then
    echo "Xwayland is not installed (tools/install-deps.sh installs it)" >&2
    exit 77
fi
if ((keys)) && ! { command -v Xvfb && command -v xdotool; } >/dev/null; then
    echo "Xvfb or xdotool is not installed (tools/install-deps.sh installs them)" >&2
    exit 77
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket="velmora-test-$$"
weston_pid=""
xvfb_pid=""
stop_weston() {
    for pid in $weston_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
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
backend=headless-backend.so
keys_display=""
weston_env=()
if ((keys)); then
    # The X server picks a free display itself and names it once it listens.
    Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$runtime/x-display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 200); do
        [[ -s $runtime/x-display ]] && break
        sleep 0.05
    done
    [[ -s $runtime/x-display ]] || { echo "Xvfb did not start" >&2; exit 1; }
    keys_display=":$(tr -d '\n' <"$runtime/x-display")"
    backend=x11-backend.so
    weston_env=(DISPLAY="$keys_display")
fi
env "${weston_env[@]}" XDG_RUNTIME_DIR="$runtime" weston --backend="$backend" --shell="$shell" --use-pixman \
    --socket="$socket" --width=1366 --height=768 --idle-time=0 --log="$runtime/weston.log" "${extra[@]}" 2>/dev/null &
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
elif ((keys)); then
    # With no window manager the X server sends keys to the window under the pointer:
    # weston's, which covers the whole screen.
    DISPLAY=$keys_display xdotool mousemove 683 384
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
        VELMORA_COMPOSITOR_KEYS_DISPLAY="$keys_display" "$@"
else
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
fi
status=$?
if ((status != 0)); then
    echo "--- weston's log" >&2
    grep -v '^ ' "$runtime/weston.log" | tail -20 >&2
fi
exit "$status"
