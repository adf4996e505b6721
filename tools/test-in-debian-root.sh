#!/usr/bin/env bash
# Builds and tests this tree on another Debian release, in a throw-away root of it made
# here with debootstrap from Debian's archive: the default preset (the program, every
# test, the benchmarks) and the release preset (the hardened program, its install tree,
# the .deb under that release's lintian). The root's mounts are undone and the root is
# removed at the end, whatever happens; nothing of the machine itself changes but the
# debootstrap package, installed where it is missing.
#
#   sudo bash tools/test-in-debian-root.sh [RELEASE]     (default: trixie, Debian 13)
#
# Needs root (debootstrap, chroot, mounts). The root lands in a folder under
# ${TMPDIR:-/var/tmp}; KEEP_ROOT=1 leaves it there, unmounted, for a look afterwards.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(dirname "$here")
release=${1:-trixie}
presets=(default release)

[[ $(id -u) -eq 0 ]] || { echo "$0: needs root (debootstrap, chroot and mounts)" >&2; exit 2; }
bash "$here/install-deps.sh" debootstrap

# The machine's own mirror of Debian's main archive, the one its packages come from.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
    grep -m1 '/debian/$' || true)
mirror=${mirror:-http://deb.debian.org/debian/}

root=$(mktemp -d "${TMPDIR:-/var/tmp}/velmora-$release.XXXXXX")
mounted=() # in the order they were made
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
    done
    mounted=()
}
# Processes started inside the root (a compositor a test left behind) would hold its
# mounts: they end first.
stop_processes_inside() {
    local proc
    for proc in /proc/[0-9]*; do
        [[ "$(readlink "$proc/root" 2>/dev/null)" == "$root" ]] && kill -9 "${proc#/proc/}" 2>/dev/null
    done
    return 0
}
clean_up() {
    local status=$?
    stop_processes_inside
    unmount_all
    if findmnt -rn -o TARGET | grep -q "^$root"; then
        echo "$0: something is still mounted under $root; it is left there" >&2
    elif [[ ${KEEP_ROOT:-} == 1 ]]; then
        echo "the $release root is kept in $root"
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap clean_up EXIT
trap 'exit 130' INT TERM

mount_into() { # TYPE-OR-bind SOURCE TARGET_INSIDE
    local target="$root$3"
    mkdir -p "$target"
    if [[ $1 == bind ]]; then mount --bind "$2" "$target"; else mount -t "$1" "$2" "$target"; fi
    mounted+=("$target")
}

phase() { echo "=== $release: $1 ($(date -u +%H:%M:%S))"; }

phase "debootstrap from $mirror"
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    tail -n 20 "$root.debootstrap.log" >&2
    rm -f "$root.debootstrap.log"
    exit 1
}
rm -f "$root.debootstrap.log"
mount_into proc proc /proc
mount_into sysfs sys /sys
mount_into bind /dev /dev
mount_into bind /dev/pts /dev/pts
mount_into tmpfs tmpfs /dev/shm
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The root is thrown away: dpkg need not make each file safe against a power cut.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"

# The tree as it stands, without build folders or anything git ignores.
mkdir "$root/src"
(cd "$source_root" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$root/src"

inside() {
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}" CTEST_OUTPUT_ON_FAILURE=1 \
        bash -c "cd /src && $1"
}

phase "packages (tools/install-deps.sh)"
inside 'bash tools/install-deps.sh >/var/tmp/install-deps.log 2>&1 || { tail -n 30 /var/tmp/install-deps.log; exit 1; }'
inside '. /etc/os-release; echo "$PRETTY_NAME: Qt $(dpkg-query -W -f="\${Version}" qt6-base-dev), $(g++ --version | head -n1), $(cmake --version | head -n1)"'

failed=()
for preset in "${presets[@]}"; do
    phase "$preset preset"
    inside "cmake --workflow --preset $preset" || failed+=("$preset")
done

phase "done"
if ((${#failed[@]} > 0)); then
    echo "FAILED on $release: ${failed[*]}" >&2
    exit 1
fi
echo "all presets passed on $release"
