#!/usr/bin/env bash
# Installs what is missing, then configures, builds and tests every build variant
# through its CMake workflow preset (CMakePresets.json), each tree testing itself:
#   default   the suites, the GUI tests, the core and report suites under valgrind, the storm
#   sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer, with leak checks
#   release   the hardened program as it is packaged, its install tree, the .deb under lintian
#   windows   the plain libraries cross-built for Windows
#   clazy     the whole tree compiled under Debian's clazy, Qt's pitfalls as errors
# Nothing here installs or removes a package beyond install-deps.sh; the check that
# installs the .deb is opt-in: ctest --preset release-package (as root).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

# The workflows' test steps run CTest, which takes its parallelism from here.
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"

work=$(mktemp -d)
failed="$work/failed" # the presets that failed, a line each
beside=""
stop_beside() {
    if [[ -n $beside ]]; then kill -- "-$beside" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap stop_beside EXIT

run_preset() {
    echo "=== $1"
    cmake --workflow --preset "$1" || echo "$1" >>"$failed"
}

run_preset default

# The sanitize preset's tests wait on its storm, which holds one core for most of two
# minutes: once that preset is built, its tests run beside the release and windows
# presets, in a process group of their own (stopped if this script is), their output
# shown after those presets'.
echo "=== sanitize"
if cmake --preset sanitize && cmake --build --preset sanitize; then
    set -m
    { ctest --preset sanitize || echo sanitize >>"$failed"; } >"$work/sanitize-tests.log" 2>&1 &
    beside=$!
    set +m
else
    echo sanitize >>"$failed"
fi
run_preset release
run_preset windows
# A build alone, of a quarter of a minute: it takes its turn while the sanitize preset's
# storm still runs, and so adds next to nothing to the whole.
run_preset clazy
if [[ -n $beside ]]; then
    wait "$beside" || true
    beside=""
    echo "=== sanitize: its tests"
    cat "$work/sanitize-tests.log"
fi

if [[ -s $failed ]]; then
    echo "FAILED: $(tr '\n' ' ' <"$failed")" >&2
    exit 1
fi
echo "all presets passed"
