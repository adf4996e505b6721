#!/usr/bin/env bash
# Runs the core and report tests under valgrind memcheck: any memory error or definite
# leak fails. The windows are left to the sanitizer storm (tools/check-storm-asan.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v valgrind >/dev/null; then
    SUDO=""
    if [[ $(id -u) -ne 0 ]]; then SUDO=sudo; fi
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends valgrind
fi

build_dir=${BUILD_DIR:-build}
bash tools/build.sh
for suite in core/core_tests report/report_tests; do
    echo "memcheck: $suite"
    valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite --quiet \
        "$build_dir/tests/$suite" --gtest_brief=1
done
