#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the core and report tests
# under valgrind, and the monkey storm again in a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
bash tools/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"
bash tools/check-memcheck.sh
bash tools/check-storm-asan.sh
