#!/usr/bin/env bash
# Builds and tests this tree on another Debian release, in a throw-away root of it made
# here with debootstrap from Debian's archive (tools/debian-root.sh): the default preset
# (the program, every test, the benchmarks) and the release preset (the hardened program,
# its install tree, the .deb under that release's lintian). Nothing of the machine itself
# changes but the debootstrap package, installed where it is missing.
#
#   sudo bash tools/test-in-debian-root.sh [RELEASE]     (default: trixie, Debian 13)
#
# Needs root (debootstrap, chroot, mounts). The root lands in a folder under
# ${TMPDIR:-/var/tmp}; KEEP_ROOT=1 leaves it there, unmounted, for a look afterwards.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/debian-root.sh"

debian_root_make "${1:-trixie}"
debian_root_workflows default release
