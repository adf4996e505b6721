#!/usr/bin/env bash
# Starts the real program the ways a user may without a graphical session and checks
# what they see: --version and --help answer with status 0; a plain start says in one
# line on stderr that there is no graphical session and ends with status 1, not
# with Qt's abort and its advice to reinstall. The same for a platform that Qt does not
# have, and for a Wayland session where Qt has no Wayland plugin: the second is shown
# to a copy of the program whose qt.conf gives it a plugin folder holding only Qt's X11
# plugin, XCB_PLUGIN, so nothing is taken off the machine.
set -uo pipefail

(($# == 2)) || { echo "usage: $0 PROGRAM XCB_PLUGIN" >&2; exit 2; }
program=$1
xcb_plugin=$2
[[ -f $xcb_plugin ]] || { echo "no Qt X11 plugin at $xcb_plugin" >&2; exit 2; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run NAME ARGS...: the program with no display of any kind; output kept in $scratch.
run() {
    local name=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" \
        >"$scratch/$name.out" 2>"$scratch/$name.err"
    echo $?
}

status=$(run plain)
[[ $status == 1 ]] || fail "plain start: status $status, expected 1"
[[ $(wc -l <"$scratch/plain.err") == 1 ]] || fail "plain start: stderr is not one line: $(cat "$scratch/plain.err")"
grep -q 'graphical session' "$scratch/plain.err" || fail "plain start does not say what is missing"
grep -qi 'reinstall' "$scratch/plain.err" && fail "plain start gives reinstall advice"
[[ -s "$scratch/plain.out" ]] && fail "plain start wrote to stdout"

status=$(run ignored --no-such-option extra words)
[[ $status == 1 ]] || fail "unknown arguments: status $status, expected 1 as without them"

status=$(run version --version)
[[ $status == 0 ]] || fail "--version: status $status"
grep -qE '^Velmora Personality Analysis [0-9]+\.[0-9]+\.[0-9]+$' "$scratch/version.out" \
    || fail "--version printed: $(cat "$scratch/version.out")"

status=$(run help --help)
[[ $status == 0 ]] || fail "--help: status $status"
grep -q -- '--version' "$scratch/help.out" || fail "--help does not list --version"

# A display that is named but not there: the same one line and status 1.
status=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:1999 timeout 20 "$program" >"$scratch/gone.out" 2>"$scratch/gone.err"; echo $?)
[[ $status == 1 ]] || fail "unreachable display: status $status, expected 1"
[[ $(wc -l <"$scratch/gone.err") == 1 ]] || fail "unreachable display: stderr is not one line: $(cat "$scratch/gone.err")"

# expect_one_line NAME PHRASE: status 1 and one line on stderr that holds PHRASE.
expect_one_line() {
    local name=$1 phrase=$2 status=$3
    [[ $status == 1 ]] || fail "$name: status $status, expected 1"
    [[ $(wc -l <"$scratch/$name.err") == 1 ]] || fail "$name: stderr is not one line: $(cat "$scratch/$name.err")"
    grep -qF -- "$phrase" "$scratch/$name.err" || fail "$name: does not say \"$phrase\": $(cat "$scratch/$name.err")"
}

# A platform that Qt does not have: one line naming it, not Qt's abort (status 134).
status=$(env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform DISPLAY=:1999 timeout 20 "$program" \
    >"$scratch/unknown.out" 2>"$scratch/unknown.err"; echo $?)
expect_one_line unknown '"no-such-platform"' "$status"

# A Wayland session where Qt has no Wayland plugin and no X display: the line names the package.
mkdir -p "$scratch/copy/plugins/platforms"
cp "$program" "$scratch/copy/velmora"
ln -s "$xcb_plugin" "$scratch/copy/plugins/platforms/"
printf '[Paths]\nPlugins=%s\n' "$scratch/copy/plugins" >"$scratch/copy/qt.conf"
mkdir -m 700 "$scratch/runtime"
status=$(env -u DISPLAY -u QT_QPA_PLATFORM -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH \
    XDG_RUNTIME_DIR="$scratch/runtime" WAYLAND_DISPLAY=wayland-0 timeout 20 "$scratch/copy/velmora" \
    >"$scratch/no-plugin.out" 2>"$scratch/no-plugin.err"; echo $?)
expect_one_line no-plugin 'qt6-wayland' "$status"

((failures == 0)) || exit 1
echo "without a display: one line and status 1; --version and --help answer"
