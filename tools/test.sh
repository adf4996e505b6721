#!/usr/bin/env bash
# Installs what is missing, then configures, builds and tests every build variant
# through its CMake workflow preset (CMakePresets.json), each tree testing itself:
#   default   the suites, the GUI tests, the core and report suites under valgrind, the storm
#   sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer, with leak checks
#   release   the hardened program as it is packaged, its install tree, the .deb under lintian
#   windows   the plain libraries cross-built for Windows
# Nothing here installs or removes a package beyond install-deps.sh; the check that
# installs the .deb is opt-in: ctest --preset release-package (as root).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

# The workflows' test steps run CTest, which takes its parallelism from here.
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
failed=()
for preset in default sanitize release windows; do
    echo "=== $preset"
    cmake --workflow --preset "$preset" || failed+=("$preset")
done

if ((${#failed[@]} > 0)); then
    echo "FAILED: ${failed[*]}" >&2
    exit 1
fi
echo "all presets passed"
