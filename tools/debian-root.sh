# Sourced, not run: a throw-away root of another Debian release, made with debootstrap from
# the machine's own mirror of Debian's archive, holding a copy of this tree in /src (a clone
# of HEAD with the working tree's changes on top), with the run and test sets of packages
# installed there by tools/install-deps.sh.
#
#   source tools/debian-root.sh
#   debian_root_make RELEASE [INSTALL-DEPS ARGUMENTS...]   makes it (as root); the packages
#                                                          named are installed after the sets
#   debian_root_run COMMAND                                runs COMMAND with bash in /src inside
#   debian_root_run_as_nobody COMMAND                      the same as the user nobody, in a
#                                                          home of its own
#   debian_root_workflows PRESET...                        runs those workflow presets inside,
#                                                          each whatever the last gave
#
# Qt for Windows' cache (tools/build-qt-windows.sh) is the same folder inside as outside, so
# a build made in a root outlives it. The root's mounts are undone and the root removed
# when the shell that made it exits, whatever happens (a caller with an EXIT trap of its
# own calls debian_root_clean_up from it); KEEP_ROOT=1 leaves it, unmounted,
# for a look afterwards. Nothing of the machine itself changes but the debootstrap package,
# installed where it is missing, and that cache.

debian_root_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$debian_root_tools/apt-mirror.sh"
debian_root=
debian_root_release=
debian_root_mounts=() # in the order they were made

debian_root_phase() { echo "=== $debian_root_release: $1 ($(date -u +%H:%M:%S))"; }

debian_root_make() {
    local release=$1 mirror source_root cache
    shift
    [[ $(id -u) -eq 0 ]] || { echo "a Debian root needs root (debootstrap, chroot and mounts)" >&2; return 2; }
    bash "$debian_root_tools/install-deps.sh" debootstrap git
    # The machine's own mirror of Debian's archive, the one its packages come from.
    mirror=$(apt_mirror) || return 1
    debian_root_release=$release
    debian_root=$(mktemp -d "${TMPDIR:-/var/tmp}/velmora-$release.XXXXXX")
    # mktemp's folder is root's alone; inside, it is everyone's "/".
    chmod 755 "$debian_root"
    trap debian_root_clean_up EXIT
    trap 'exit 130' INT TERM

    debian_root_phase "debootstrap from $mirror"
    debootstrap --variant=minbase "$release" "$debian_root" "$mirror" >"$debian_root.log" 2>&1 || {
        tail -n 20 "$debian_root.log" >&2
        rm -f "$debian_root.log"
        return 1
    }
    rm -f "$debian_root.log"
    debian_root_mount proc proc /proc
    debian_root_mount sysfs sys /sys
    debian_root_mount bind /dev /dev
    debian_root_mount bind /dev/pts /dev/pts
    debian_root_mount tmpfs tmpfs /dev/shm
    cache=$(bash "$debian_root_tools/build-qt-windows.sh" --cache)
    mkdir -p "$cache"
    debian_root_mount bind "$cache" "$cache"
    # X servers started inside (Xvfb, Xwayland) put their sockets here, and weston stops
    # where it is missing.
    mkdir -p "$debian_root/tmp/.X11-unix"
    chmod 1777 "$debian_root/tmp/.X11-unix"
    cp /etc/resolv.conf "$debian_root/etc/resolv.conf"
    # The root is thrown away: dpkg need not make each file safe against a power cut.
    echo force-unsafe-io >"$debian_root/etc/dpkg/dpkg.cfg.d/unsafe-io"

    # HEAD, then the tree as it stands on top, without build folders or anything git ignores.
    source_root=$(dirname "$debian_root_tools")
    git clone -q --no-checkout "$source_root" "$debian_root/src"
    git -C "$debian_root/src" checkout -q --detach "$(git -C "$source_root" rev-parse HEAD)"
    (cd "$source_root" && git ls-files -z --cached --others --exclude-standard |
        tar --null -T - --ignore-failed-read -cf - 2>/dev/null) |
        tar --no-same-owner -xf - -C "$debian_root/src"

    debian_root_phase "packages (tools/install-deps.sh)"
    debian_root_run "{ bash tools/install-deps.sh && bash tools/install-deps.sh $*; } >/var/tmp/install-deps.log 2>&1 \
        || { tail -n 30 /var/tmp/install-deps.log; exit 1; }"
    debian_root_run '. /etc/os-release; echo "$PRETTY_NAME: Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev), $(g++ --version | head -n1), $(cmake --version | head -n1)"'
}

# Qt for Windows' cache is named inside too: it is the folder debian_root_make mounted,
# where QT_WINDOWS_CACHE points it elsewhere as well, rather than one in the root that
# would go with it.
debian_root_run() {
    chroot "$debian_root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}" CTEST_OUTPUT_ON_FAILURE=1 \
        QT_WINDOWS_CACHE="$(bash "$debian_root_tools/build-qt-windows.sh" --cache)" \
        bash -c "cd /src && $1"
}

# A screen reader's walk as a user rather than root would: Orca runs once per user, and
# processes inside are seen from outside, so it never waits for one of root's either.
debian_root_run_as_nobody() {
    local home=/var/tmp/nobody
    mkdir -p "$debian_root$home"
    chown 65534:65534 "$debian_root$home"
    chroot --userspec=65534:65534 "$debian_root" /usr/bin/env -i PATH=/usr/bin:/bin HOME="$home" \
        TMPDIR="$home" LANG=C.UTF-8 bash -c "cd /src && $1"
}

debian_root_workflows() {
    local preset failed=()
    for preset in "$@"; do
        debian_root_phase "$preset preset"
        debian_root_run "cmake --workflow --preset $preset" || failed+=("$preset")
    done
    if ((${#failed[@]} > 0)); then
        echo "FAILED on $debian_root_release: ${failed[*]}" >&2
        return 1
    fi
    echo "all presets passed on $debian_root_release: $*"
}

debian_root_mount() { # TYPE-OR-bind SOURCE TARGET_INSIDE
    local target="$debian_root$3"
    mkdir -p "$target"
    if [[ $1 == bind ]]; then mount --bind "$2" "$target"; else mount -t "$1" "$2" "$target"; fi
    debian_root_mounts+=("$target")
}

# Processes started inside the root (a compositor a test left behind) would hold its
# mounts: they end first.
debian_root_stop_processes() {
    local proc
    for proc in /proc/[0-9]*; do
        [[ "$(readlink "$proc/root" 2>/dev/null)" == "$debian_root" ]] && kill -9 "${proc#/proc/}" 2>/dev/null
    done
    return 0
}

# Bash keeps the status the shell exits with when an EXIT trap ends without exit.
debian_root_clean_up() {
    local i
    [[ -n $debian_root ]] || return 0
    debian_root_stop_processes
    for ((i = ${#debian_root_mounts[@]} - 1; i >= 0; i--)); do
        umount "${debian_root_mounts[i]}" 2>/dev/null || umount -l "${debian_root_mounts[i]}" || true
    done
    debian_root_mounts=()
    # grep reads the whole list: leaving at the first match could end findmnt with SIGPIPE,
    # which pipefail would read as nothing mounted.
    if findmnt -rn -o TARGET | grep "^$debian_root" >/dev/null; then
        echo "something is still mounted under $debian_root; it is left there" >&2
    elif [[ ${KEEP_ROOT:-} == 1 ]]; then
        echo "the $debian_root_release root is kept in $debian_root"
    else
        rm -rf --one-file-system "$debian_root"
    fi
    debian_root=
}
