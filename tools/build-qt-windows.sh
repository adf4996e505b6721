#!/usr/bin/env bash
# Builds Qt 6 for 64-bit Windows from Debian's own qt6-base source package, cross-compiled
# with MinGW-w64 (posix threads) against the host tools of Debian's qt6-base-dev, and
# installs it into a cache folder outside the work tree. A finished build whose stamp
# matches this script's configuration is reused as it is.
#
# A cross build of Qt, and every cross build against it, runs the host's moc, uic and rcc
# of the very same Qt version: this builds on the Debian release whose qt6-base it is
# (on any other, tools/test-windows.sh works in a throw-away root of that release).
#
# Only what the program and its tests use: Core, Gui, Widgets, Test, the windows and
# offscreen platform plugins, the JPEG image plugin and the Windows styles.
#
#   QT_WINDOWS_CACHE  where the build lands (default /var/cache/velmora)
# With --prefix, prints the install prefix, with --cache the cache folder, with --release
# the Debian release the build belongs on, and builds nothing; with --pairs-with VERSION it
# says by its exit status whether a qt6-base-dev of that Debian version has the host tools
# this build pairs with. The build's own output goes
# to a log beside it, whose last lines are shown if the build fails; once installed, the
# source, build folder and log go and the cache holds only the install.
#
# Before the source goes, the licence texts of what the DLLs hold are copied out of it
# into "$prefix/licenses", with the source package's version and the configure line,
# for the program's installer to carry. A cached build without them (made before this
# step existed) gets them from a fresh download of the same source, without a rebuild.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source_root="$(dirname "$here")"

# Qt's long-term-support line as Debian 13 carries it, with Debian's patches.
qt_version=6.8.2
debian_release=trixie
cache="${QT_WINDOWS_CACHE:-/var/cache/velmora}"
prefix="$cache/qt6-windows-$qt_version"
work="$cache/qt6-windows-build"
toolchain="$source_root/cmake/toolchains/mingw-w64-x86_64-posix.cmake"

configure_options=(
    -release -shared -nomake examples -nomake tests
    # Qt's own unity build: its modules and plugins as a few large sources each rather than
    # hundreds of small ones (Gui too, thanks to tools/qt-windows-patches/; the bundled
    # libraries stay out), which takes the build's processor time from 1,533 s to 593 s on
    # two cores (docs/benchmarks.md).
    -unity-build
    # Smaller rather than faster code (-Os): the program draws a few fixed windows and
    # its installer is a download (docs/continuous-integration.md).
    -optimize-size
    -qt-host-path /usr
    -no-opengl -no-dbus -no-icu -no-feature-vulkan
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    -no-feature-network -no-feature-sql -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml
    # The GDI font database and engine, which the windows were designed with: Qt 6.8's
    # windows platform takes the DirectWrite database where DirectWrite 3 is on. (Qt 6.8's
    # Gui compiles neither without DirectWrite nor with DirectWrite but without Direct2D.)
    -no-feature-directwrite3
    # Debian's repacked source lacks wintab.h, which tablet events need.
    -no-feature-tabletevent
    # What the program and its tests never use (docs/continuous-integration.md): a part
    # of Widgets, a little of Core and Gui. (The canvas, its effects and the command link
    # button go thanks to tools/qt-windows-patches/.)
    -no-feature-graphicsview -no-feature-graphicseffect -no-feature-commandlinkbutton
    -no-feature-scroller
    -no-feature-mdiarea -no-feature-dockwidget -no-feature-wizard -no-feature-splitter
    -no-feature-toolbox -no-feature-splashscreen
    -no-feature-treewidget -no-feature-tablewidget -no-feature-listwidget
    -no-feature-columnview
    -no-feature-calendarwidget -no-feature-datetimeedit -no-feature-lcdnumber -no-feature-dial
    -no-feature-keysequenceedit -no-feature-fontcombobox
    -no-feature-textbrowser -no-feature-undoview -no-feature-undocommand
    -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog
    -no-feature-progressdialog -no-feature-errormessage
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter -no-feature-textodfwriter
    -no-feature-movie -no-feature-pdf -no-feature-mimetype
    # Plugins the program does not ship (cmake/WindowsDeploy.cmake), each a feature only
    # its own plugin reads: the Direct2D platform (feature direct2d1_1), a second build of
    # the windows platform's sources, and the GIF and ICO image formats.
    -no-feature-direct2d1_1 -no-feature-gif -no-feature-ico
)
# Applied to Debian's source before it is configured (each file says why).
patches=("$here"/qt-windows-patches/*.patch)
stamp_text="$qt_version ${configure_options[*]} $(cat "$toolchain" "${patches[@]}" | sha256sum | cut -d' ' -f1)"
licences="$prefix/licenses"

# The third-party code the configuration above compiles into each DLL the program
# ships, by the Id of its entry in the qt_attribution.json files of Qt's source (found
# from the sources each DLL's link line names and the files those include).
qt_bundled_code=(
    "Qt6Core.dll=doubleconversion,zlib,pcre2,pcre2-sljit,easing,tinycbor,md4,md5,sha1,sha3_endian,sha3_keccak,rfc6234,blake2,siphash,unicode-character-database,unicode-cldr"
    "Qt6Gui.dll=freetype,freetype-bdf,freetype-pcf,harfbuzz-ng,libpng,grayraster,smooth-scaling-algorithm,xserverhelper,aglfn,webgradients,icc-srgb-color-profile,d3d12memoryallocator,rhi-miniengine-d3d12-mipmap"
    "Qt6Widgets.dll="
    "qwindows.dll="
    "qoffscreen.dll="
    "qjpeg.dll=libjpeg"
    "qmodernwindowsstyle.dll="
)

# configure's whole argument list into configure_line: for the build and, with the
# machine's paths named for what they are, for the record the licences keep.
configure_arguments() {
    local install_prefix=$1 toolchain_file=$2
    configure_line=(-prefix "$install_prefix" "${configure_options[@]}"
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain_file"
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
}

# A Debian version of the same upstream version: the upstream version is followed by the
# Debian revision (-), a repack or backport suffix (+) or a pre-release mark (~). In a
# bracket, "-" stands for itself only first or last: "[+-~]" would be the range from + to ~,
# digits and all, and 6.8.2 would take 6.8.21.
pairs_with_host_qt() { [[ "$1" == "$qt_version"[-+~]* ]]; }

case "${1:-}" in
--pairs-with) pairs_with_host_qt "${2:-}"; exit ;;
--prefix) echo "$prefix"; exit 0 ;;
--cache) echo "$cache"; exit 0 ;;
--release) echo "$debian_release"; exit 0 ;;
esac
built() { [[ -f "$prefix/.velmora-stamp" && "$(cat "$prefix/.velmora-stamp")" == "$stamp_text" ]]; }

# apt-get source needs a deb-src entry. Rather than add one to the machine's own apt
# configuration, a private one beside the build names the machine's own mirror of the
# main archive (the one its binary packages come from) with deb-src, and its package
# lists live here too: the system's sources and lists stay as they are.
private_apt_options() {
    local apt_root="$work/apt" codename mirror
    codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    mirror="$(apt-get indextargets --format '$(REPO_URI) $(CODENAME)' 'Created-By: Packages' \
        | awk -v codename="$codename" '$2 == codename && !found { print $1; found = 1 }')"
    [[ -n "$mirror" ]] || { echo "No apt source for Debian $codename's main archive" >&2; exit 1; }
    mkdir -p "$apt_root/lists/partial" "$apt_root/cache/archives/partial" "$apt_root/parts"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $codename main" \
        > "$apt_root/sources.list"
    apt_options=(-o "Dir::Etc::SourceList=$apt_root/sources.list" -o "Dir::Etc::SourceParts=$apt_root/parts"
        -o "Dir::State::Lists=$apt_root/lists" -o "Dir::Cache=$apt_root/cache")
}

fetch_source() {
    if [[ -d "$work/source" ]]; then return; fi
    local apt_options=() version download="$work/download"
    private_apt_options
    apt-get "${apt_options[@]}" update -qq
    version="$(apt-cache "${apt_options[@]}" showsrc qt6-base | sed -n "s/^Version: \($qt_version[^ ]*\)/\1/p" | sed -n 1p)"
    [[ -n "$version" ]] || { echo "No qt6-base $qt_version source in the archive" >&2; exit 1; }
    rm -rf "$download"; mkdir -p "$download"
    # apt-get source unpacks with dpkg-source, which refuses to run as root into a
    # folder it cannot hand back; --download-only then unpacking ourselves is simpler.
    (cd "$download" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$version")
    (cd "$download" && dpkg-source --no-check -x ./*.dsc unpacked >/dev/null)
    local patch
    for patch in "${patches[@]}"; do
        patch -s -d "$download/unpacked" -p1 <"$patch"
    done
    mv "$download/unpacked" "$work/source"
    rm -rf "$download" "$work/apt"
}

# Copies the licences out of an unpacked source (tools/collect-qt-licences.cmake), and
# records where the DLLs came from and how they were configured.
collect_licences() {
    local source=$1 staging="$licences.partial" version bundled configure_line applied patch
    version="$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)"
    bundled="$(IFS=';'; echo "${qt_bundled_code[*]}")"
    configure_arguments "<prefix>" "<velmora>/cmake/toolchains/mingw-w64-x86_64-posix.cmake"
    rm -rf "$staging"
    cmake -DSOURCE="$source" -DDEST="$staging" -DBUNDLED="$bundled" -P "$here/collect-qt-licences.cmake"
    cp "${patches[@]}" "$staging/qt/"
    applied=""
    for patch in "${patches[@]}"; do
        applied+="${applied:+, }licenses/qt/$(basename "$patch")"
    done
    cat > "$staging/qt/source.txt" <<SOURCE
Qt $qt_version for Windows, built from Debian's qt6-base source package $version
(apt-get source qt6-base=$version)
as dpkg-source unpacks it, then patched (patch -p1) with $applied,
built with MinGW-w64's GCC (posix threads) and CMake, configured with
  configure ${configure_line[*]}
where <velmora>/cmake/toolchains/mingw-w64-x86_64-posix.cmake is the toolchain file of
this program's source, then built with cmake --build and installed with cmake --install.
SOURCE
    rm -rf "$licences"
    mv "$staging" "$licences"
}

if built; then
    if [[ ! -f "$licences/qt/source.txt" ]]; then
        echo "Qt $qt_version for Windows is cached without its licences: fetching its source for them" >&2
        work="$(mktemp -d "$cache/qt6-windows-licences.XXXXXX")"
        fetch_source
        collect_licences "$work/source"
        rm -rf "$work"
    fi
    exit 0
fi

host_qt="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
if ! pairs_with_host_qt "$host_qt"; then
    echo "Qt $qt_version for Windows builds against the same version's host tools (qt6-base-dev of" >&2
    echo "Debian's $debian_release); this machine has '${host_qt:-none}'. tools/test-windows.sh builds it in a root of $debian_release." >&2
    exit 1
fi
mkdir -p "$work"
fetch_source

# A build folder left by an interrupted or failed run is configured again and
# finished incrementally rather than started over: the build takes a quarter of an hour of
# processor time. Its cache goes, though: Qt's configure does not override features a cache
# already holds.
rm -rf "$prefix" "$work/build/CMakeCache.txt"
mkdir -p "$work/build"
cd "$work/build"
log="$work/build.log"
echo "Building Qt $qt_version for Windows (a quarter of an hour of processor time); its log: $log" >&2
start=$(date +%s)
configure_arguments "$prefix" "$toolchain"
if ! {
    "$work/source/configure" "${configure_line[@]}" &&
    cmake --build . --parallel "$(nproc)" &&
    cmake --install .
} >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "Qt $qt_version for Windows failed to build; the whole log: $log" >&2
    exit 1
fi
collect_licences "$work/source"
echo "$stamp_text" > "$prefix/.velmora-stamp"
echo "Qt $qt_version for Windows built in $(( $(date +%s) - start )) s" >&2
cd "$cache"
rm -rf "$work"
