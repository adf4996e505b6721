#!/usr/bin/env bash
# Makes the Debian package from an optimised build folder, installs it with apt-get
# as a user would, checks the installed program (hardened, and able to start and quit
# on its own without a display) and removes it again.
# It never touches a velmora the user installed: with one installed it is skipped.
# Needs root (or password-less sudo); exits 77 (skipped) without either.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if (($# != 1)); then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build_dir=$(realpath "$1")
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    if ! sudo -n true 2>/dev/null; then
        echo "installing a package needs root: skipped"
        exit 77
    fi
    as_root=(sudo -n)
fi
apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -y -qq "$@"; }

rm -rf "$build_dir/packages"
(cd "$build_dir" && cpack -G DEB -B "$build_dir/packages" >/dev/null)
debs=("$build_dir"/packages/*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f "${debs[0]}" ]]; then
    echo "cpack made no single .deb in $build_dir/packages" >&2
    exit 1
fi
deb=${debs[0]}
package=$(dpkg-deb --field "$deb" Package)
echo "built $(basename "$deb")"

# Without dpkg-shlibdeps the package would claim no dependencies and install
# anywhere, then fail to start on a machine without Qt.
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libqt6widgets6; do
    if ! grep -q "\b$library\b" <<<"$depends"; then
        echo "Depends lacks $library" >&2
        exit 1
    fi
done

# Installing over the user's copy would replace it, and removing ours would take theirs.
if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" == 'install ok installed' ]]; then
    echo "$package is installed already; this check leaves it alone: skipped"
    exit 77
fi
remove_package() { apt_get purge "$package" >/dev/null; }
trap remove_package EXIT
apt_get install --reinstall --no-install-recommends "$deb"

program=/usr/bin/velmora
bash "$here/check-hardening.sh" "$program" "$build_dir/compile_commands.json"

# The program quits by itself once VELMORA_QUIT_AFTER_MS has passed in its event
# loop; timeout only guards against a program that never gets that far.
runtime_dir=$(mktemp -d)
status=0
XDG_RUNTIME_DIR=$runtime_dir QT_QPA_PLATFORM=offscreen VELMORA_QUIT_AFTER_MS=500 \
    timeout 60 "$program" || status=$?
rm -rf "$runtime_dir"
if ((status == 124)); then
    echo "$program did not quit on its own" >&2
    exit 1
elif ((status != 0)); then
    echo "$program exited with status $status" >&2
    exit 1
fi
echo "$package installed from $(basename "$deb"); $program started and quit cleanly"
