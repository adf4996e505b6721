#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: among them the core and report
# tests under valgrind and the monkey storm in a sanitizer build of its own.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
bash tools/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)"
