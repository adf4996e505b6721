#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail

packages=(
    cmake g++ make
    qt6-base-dev fonts-dejavu-core
    libgtest-dev libbenchmark-dev valgrind
    xvfb xauth imagemagick
    # the packaging checks: validators, dpkg-shlibdeps, the Windows cross compiler
    desktop-file-utils appstream dpkg-dev
    g++-mingw-w64-x86-64-win32
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    SUDO=""
    if [[ $(id -u) -ne 0 ]]; then SUDO=sudo; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
