#!/usr/bin/env bash
# The run command as a new user meets it: a fresh clone on a Debian 12 machine with none of
# the project's packages, timed from `bash tools/run.sh` to the start window on the screen.
#
#   sudo bash bench/first_run.sh [--runs N]
#
# The machine is a throw-away Debian 12 root made with debootstrap (minbase: not even the
# apt lists, so run.sh fetches those too) from the mirror the host's apt configuration names, with
# the host's network. Each run gets a copy of it, a fresh clone of this repository's HEAD
# (cloned from outside: the root has no git either) and the host's X socket; run.sh runs
# inside with chroot against an Xvfb display outside, `xdotool search --sync` waits for the
# start window, and the program is stopped. Prints the wall time to the window, the time
# of each phase (from the output's time stamps) and the CPU time of the whole run: on a
# shared machine the wall time grows with the load, the CPU time much less. Unmounts and
# removes everything again.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

runs=1
if [[ ${1:-} == --runs ]]; then runs=$2; fi
if [[ $(id -u) -ne 0 ]]; then
    echo "debootstrap and chroot need root: sudo bash $0" >&2
    exit 1
fi

# What measures, on the host; the root itself gets nothing but what run.sh installs.
bash tools/install-deps.sh debootstrap xvfb xdotool git time

# The host's own mirrors of Debian's archive, as its apt configuration names them.
source tools/apt-mirror.sh
mirror=$(apt_mirror) || exit 1
security_mirror=$(apt_mirror -security) || exit 1

work=$(mktemp -d /var/tmp/velmora-first-run.XXXXXX)
xvfb_pid=""
unmount_root() {
    local root=$1
    # Deepest first; --lazy only for what a stray process may still hold.
    findmnt -rn -o TARGET | { grep "^$root/" || true; } | sort -r | while read -r target; do
        umount "$target" 2>/dev/null || umount --lazy "$target"
    done
}
cleanup() {
    [[ -z "$xvfb_pid" ]] || kill "$xvfb_pid" 2>/dev/null || true
    unmount_root "$work/root"
    rm -rf "$work"
}
trap cleanup EXIT

echo "debootstrap bookworm from $mirror (not timed)"
debootstrap --variant=minbase bookworm "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 \
    || { tail "$work/debootstrap.log" >&2; exit 1; }
cat >"$work/base/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security_mirror bookworm-security main
EOF
cp /etc/resolv.conf "$work/base/etc/resolv.conf"

# The first free display: Xvfb writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
until [[ -s "$work/display" ]]; do
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
    sleep 0.1
done
display=":$(cat "$work/display")"

calc() { awk "BEGIN { printf \"%.1f\", $* }"; }
# Each output line with the seconds since the run began (microseconds kept as integers).
stamp() {
    local start=${1/./} line elapsed
    while IFS= read -r line; do
        elapsed=$(( ${EPOCHREALTIME/./} - start ))
        printf '%5d.%d %s\n' $((elapsed / 1000000)) $((elapsed % 1000000 / 100000)) "$line"
    done
}
# The time stamp of the first (or, with -l, the last) line matching a pattern.
at() {
    local which=-m1
    if [[ $1 == -l ]]; then which=""; shift; fi
    grep -E $which "^ *[0-9.]+ $1" "$log" | tail -n1 | awk '{ print $1 }'
}

for ((run = 1; run <= runs; run++)); do
    root="$work/root"
    cp -a "$work/base" "$root"
    git clone --quiet --no-local "$repo" "$root/root/velmora"
    git -C "$root/root/velmora" checkout --quiet --detach "$(git rev-parse HEAD)"
    mount -t proc proc "$root/proc"
    for dir in sys dev; do
        mount --rbind "/$dir" "$root/$dir"
        mount --make-rslave "$root/$dir"
    done
    mkdir -p "$root/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"

    log="$work/run$run.log"
    load_before=$(cut -d' ' -f1 /proc/loadavg)
    start=$EPOCHREALTIME
    /usr/bin/time -f '%U %S' -o "$work/cpu" \
        chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
            LANG=C.UTF-8 DISPLAY="$display" bash -c 'cd /root/velmora && exec bash tools/run.sh' \
        > >(stamp "$start" >"$log") 2>&1 &
    timer_pid=$!
    DISPLAY=$display xdotool search --sync --onlyvisible --name '^Velmora Personality Analyzer' >/dev/null
    window=$(calc "$EPOCHREALTIME - $start")
    load_after=$(cut -d' ' -f1 /proc/loadavg)
    # chroot, env, bash and run.sh each replace themselves: the timer's child is the program
    # (its other child is the time stamper).
    kill "$(pgrep -P "$timer_pid" -x velmora)"
    wait "$timer_pid" || true
    sleep 1
    read -r user_cpu system_cpu < <(tail -n1 "$work/cpu")

    printf 'run %d: %.0f s to the start window (%.0f s CPU); load average %s before, %s after\n' \
        "$run" "$window" "$(calc "$user_cpu + $system_cpu")" "$load_before" "$load_after"
    # The phases, each up to the first line of the next.
    printf '  %-44s %6.1f s\n' \
        "apt-get update" "$(calc "$(at 'Reading package lists')")" \
        "resolving and downloading the packages" "$(calc "$(at 'Fetched ')-$(at 'Reading package lists')")" \
        "unpacking and setting them up" "$(calc "$(at 'Preset CMake variables')-$(at 'Fetched ')")" \
        "cmake configure" "$(calc "$(at '-- Build files have been written')-$(at 'Preset CMake variables')")" \
        "compile and link" "$(calc "$(at -l '\[[0-9]+/[0-9]+\]')-$(at '-- Build files have been written')")" \
        "start-up to the window" "$(calc "$window-$(at -l '\[[0-9]+/[0-9]+\]')")"
    grep -m1 'Fetched ' "$log" | sed 's/^ *[0-9.]* /  /'

    unmount_root "$root"
    rm -rf "$root"
done
