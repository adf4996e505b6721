#!/usr/bin/env bash
# Shows the plain C++ half of the program (core/ and report/) still compiles for
# 64-bit Windows, with Debian's MinGW-w64 cross compiler, warnings and all.
# The toolkit half needs a Windows Qt, which Debian does not ship.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${1:-build-windows-x64}
if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    cmake -S . -B "$build_dir" \
        --toolchain "$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DVELMORA_BUILD_UI=OFF -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
fi
cmake --build "$build_dir" --parallel "$(nproc)" --target velmora_core velmora_report

# A toolchain file that silently fell back to the host compiler would pass the
# build above; the object format proves what was made.
for library in "$build_dir/core/libvelmora_core.a" "$build_dir/report/libvelmora_report.a"; do
    formats=$(x86_64-w64-mingw32-objdump --file-headers "$library" | sed -n 's/.*file format //p' | sort -u)
    if [[ "$formats" != "pe-x86-64" ]]; then
        echo "$library holds '$formats' objects, not pe-x86-64" >&2
        exit 1
    fi
done
echo "core and report build for Windows x64"
