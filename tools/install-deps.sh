#!/usr/bin/env bash
# Installs Debian packages, only those missing. Nothing else is installed, and nothing is
# removed or upgraded.
#   install-deps.sh                 the run set and the test set: the build, the tests and the tools' scripts
#   install-deps.sh --run           the run set alone: building the program and running it (tools/run.sh)
#   install-deps.sh --windows       the run set and the Windows set: Qt for Windows, the Windows
#                                   build, its tests under Wine and its installer (tools/test-windows.sh)
#   install-deps.sh [--run] NAME... the packages named (after the run set, with --run)
set -euo pipefail

# The run set: configuring the project, building the program and running it.
run_packages=(
    cmake                        # the build; the presets need 3.25
    ninja-build                  # the presets' generator
    g++                          # the compiler, and readelf for the hardening checks
    qt6-base-dev                 # Qt Widgets and Qt Test, with moc, uic and rcc
    qt6-tools-dev                # Qt6LinguistTools' CMake package: qt_add_translations for the Spanish catalogue
    qt6-l10n-tools               # lrelease and lupdate, which qt_add_translations runs (on the host, for every build)
    qt6-translations-l10n        # qtbase_es.qm: Qt's own texts (a field's context menu) in the Spanish windows
    libfontconfig-dev            # the start-up font check asks fontconfig directly
    fonts-dejavu-core            # DejaVu Sans, the system face of the menus and title bars
    dpkg-dev                     # dpkg-shlibdeps, which cpack runs to fill in the .deb's Depends
    help2man                     # the manual page, written at build time from velmora --help (looked for when configuring)
    file                         # cpack's Debian generator reads the installed files' types with it
)
# The test set, on top of the run set: the tests, the benchmarks, the other presets and
# the tools' scripts.
test_packages=(
    libgtest-dev                 # the test suites
    libbenchmark-dev             # bench/questionnaire_bench
    valgrind                     # the core and report suites under memcheck; start-up instruction counts
    desktop-file-utils           # desktop-file-validate, for the desktop entry test
    appstream                    # appstreamcli, for the metainfo and install tree tests
    lintian                      # the release preset's test holds the .deb to no errors or warnings
    g++-mingw-w64-x86-64-posix   # the windows preset's cross compiler (with its objdump)
    imagemagick                  # tools/make-pictures.sh: the window pictures
    weston                       # the windows_under_weston test's compositor (headless, started by the test)
    qt6-wayland                  # Qt's Wayland plugin, which that test runs the windows on
    xwayland                     # the X server beside weston, for the windows_under_weston_with_xwayland test
    xvfb xdotool                 # the X server weston draws into, and its keys, for the windows_under_weston_keys test
    librsvg2-bin                 # tools/make-pictures.sh: rsvg-convert for the icon PNGs
    clang-format                 # the code_style test (tests/style/), which .clang-format describes
    python3                      # the docs_cite_the_tree test (tests/docs/): the pages' citations held to the tree
)
# The Windows set, on top of the run set (whose CMake, Ninja and Qt tools the cross build
# runs: moc, uic, rcc, lrelease).
windows_packages=(
    g++-mingw-w64-x86-64-posix   # the cross compiler, for Qt for Windows and the program
    googletest                   # GoogleTest's source, built for Windows with the tests
    wine wine64 fonts-wine       # the tests, the program and its installer, run under Wine
    nsis                         # makensis, the installer
    icoutils                     # the program icon's check reads the .exe's icon with wrestool
    xvfb xauth x11-utils         # a virtual display for the real program under Wine
    xdotool openbox              # real key strokes, and a window manager to give windows the keyboard
    imagemagick                  # tools/windows-screenshots.sh grabs the windows with import
    locales                      # localedef, for the installer's check in Spanish
    git diffoscope-minimal       # the reproducibility check's clone, and its account of a difference
)
if (($# == 0)); then
    packages=("${run_packages[@]}" "${test_packages[@]}")
elif [[ $1 == --run ]]; then
    packages=("${run_packages[@]}" "${@:2}")
elif [[ $1 == --windows ]]; then
    packages=("${run_packages[@]}" "${windows_packages[@]}" "${@:2}")
else
    packages=("$@")
fi

missing=()
for package in "${packages[@]}"; do
    if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != 'install ok installed' ]]; then
        missing+=("$package")
    fi
done
((${#missing[@]} > 0)) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi
# sudo starts its command with a clean environment: the setting goes through env.
apt_get() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"; }
apt_get update -qq
apt_get install -y --no-install-recommends "${missing[@]}"
