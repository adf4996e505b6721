#!/usr/bin/env bash
# Builds the monkey storm with AddressSanitizer and UndefinedBehaviorSanitizer into its own
# build folder and runs it there with leak checking: a bad access, undefined behaviour,
# a failed assertion or a leak fails the run, not only a wrong answer.
set -euo pipefail
cd "$(dirname "$0")/.."

asan_dir=${ASAN_BUILD_DIR:-${BUILD_DIR:-build}-asan}
if [[ ! -f "$asan_dir/CMakeCache.txt" ]]; then
    # -O1 without NDEBUG keeps the project's assertions and the standard library's
    # bounds checks on, while the storm still runs in a minute or so.
    cmake -S . -B "$asan_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS="-D_GLIBCXX_ASSERTIONS" \
        -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_BENCH=OFF
fi
cmake --build "$asan_dir" --parallel "$(nproc)" --target velmora_storm storm_checks_tests
ctest --test-dir "$asan_dir" --output-on-failure --label-regex storm
