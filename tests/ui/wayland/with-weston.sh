#!/usr/bin/env bash
# Runs a command as a client of a private weston: the headless back end drawing with
# pixman, in a runtime folder and under a socket name of its own, started here and
# stopped again whatever the command does. Exits with the command's status; 77 (CTest's
# skip) when weston is not installed.
#   with-weston.sh COMMAND [ARGS...]
set -uo pipefail

(($# >= 1)) || { echo "usage: $0 COMMAND [ARGS...]" >&2; exit 2; }
command -v weston >/dev/null || { echo "weston is not installed (tools/install-deps.sh installs it)" >&2; exit 77; }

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
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket="$socket" \
    --width=1366 --height=768 --idle-time=0 --log="$runtime/weston.log" &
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

env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
status=$?
if ((status != 0)); then
    echo "--- weston's log" >&2
    grep -v '^ ' "$runtime/weston.log" | tail -20 >&2
fi
exit "$status"
