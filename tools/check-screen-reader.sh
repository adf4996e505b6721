#!/usr/bin/env bash
# What a blind user hears. Starts the program under a private X server (Xvfb) with a
# window manager (openbox), a private D-Bus session and Debian's Orca screen reader,
# walks it by real key strokes (xdotool) from the start window through a step, the
# results and the trait selection, in English and in Spanish, and prints after each
# key what Orca would have spoken, as its debug log records it, then checks it.
#
#   bash tools/check-screen-reader.sh [PROGRAM]     (default: build/app/velmora)
#   bash tools/check-screen-reader.sh --install     installs what it needs, and walks nothing
#
# Works with Orca 43 (Debian 12) and Orca 48 (Debian 13); where the two generations say
# different things, the checks say which they expect of which (orca --version).
# Installs what it needs from Debian's archive when it is missing (as root or with sudo),
# then runs tools/screen-reader/run.py, which holds the rest: the walks and what they must
# hear are the table tools/screen-reader/walk.py.
# SYNTHESISER=1 lets Speech Dispatcher start its default synthesiser (espeak-ng where it is
# installed), so that the voice Orca asks for, and a change of voice, reach a real one.
# ORCA_LOG=FILE keeps Orca's whole debug log of the first walk there, and of the keys' walk
# in FILE.keys. Exits 1 when a phrase the walk expects was not spoken, 2 when the program
# or the record of the design is missing. Speech is on, but no synthesiser runs: nothing is
# played, only logged. Each key waits until the accessibility bus is quiet and Orca and the
# program answer on it, at most KEY_SECONDS (2); on a busy machine KEY_SECONDS=4 lets each
# key wait up to four. ORCA_READY_SECONDS (60) bounds the wait for Orca to start.
# The windows, and their texts, come from the tests' record of the design, as
# build/tests/support/window_oracle_dump prints it (WINDOW_ORACLE=PROGRAM names another):
# a window is found by its role and language, never by its class name.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# What the check needs from Debian's archive; --install installs it and walks nothing, so that
# a user without root can walk afterwards.
install_what_the_check_needs() {
    bash "$here/install-deps.sh" xvfb openbox orca python3-pyatspi at-spi2-core dbus dbus-x11 xdotool
    if [[ -n ${SYNTHESISER:-} ]]; then
        bash "$here/install-deps.sh" speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    fi
}
if [[ ${1:-} == --install ]]; then
    install_what_the_check_needs
    exit
fi

program=$(realpath "${1:-build/app/velmora}")
[[ -x $program ]] || { echo "no program at $program: build it first" >&2; exit 2; }
window_oracle=${WINDOW_ORACLE:-$(dirname "$program")/../tests/support/window_oracle_dump}
[[ -x $window_oracle ]] || { echo "no $window_oracle: build the target window_oracle_dump" >&2; exit 2; }
install_what_the_check_needs
# Debian's own Python, which python3-gi and python3-pyatspi are installed for; -B: it leaves no
# compiled files in the tree.
exec /usr/bin/python3 -B "$here/screen-reader/run.py" "$program" "$window_oracle"
