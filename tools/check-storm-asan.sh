#!/usr/bin/env bash
# Builds the monkey storm with AddressSanitizer and UndefinedBehaviorSanitizer into its own
# build folder and runs it there with leak checking: a bad access, undefined behaviour,
# a failed assertion or a leak fails the run, not only a wrong answer.
set -euo pipefail
cd "$(dirname "$0")/.."

asan_dir=${1:-${BUILD_DIR:-build}-asan}
if [[ ! -f "$asan_dir/CMakeCache.txt" ]]; then
    # -O1 without NDEBUG keeps the project's assertions and the standard library's bounds
    # checks on while the storm still runs in about a minute; a unity build compiles the
    # Qt headers once per target, which cuts this build from two minutes to half of one.
    cmake -S . -B "$asan_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS="-D_GLIBCXX_ASSERTIONS" \
        -DCMAKE_UNITY_BUILD=ON -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_BENCH=OFF
fi
cmake --build "$asan_dir" --parallel "$(nproc)" --target velmora_storm
ctest --test-dir "$asan_dir" --output-on-failure --tests-regex '^monkey_storm$'
