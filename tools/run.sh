#!/usr/bin/env bash
# Installs what building and running the program need (only what is missing, none of the
# test tools), builds the program alone in the run preset (build-run/), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh --run
if [[ ! -f build-run/CMakeCache.txt ]]; then
    cmake --preset run
fi
cmake --build --preset run
exec build-run/app/velmora
