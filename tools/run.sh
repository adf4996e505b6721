#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not its tests and benchmarks),
# and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
if [[ ! -f build/CMakeCache.txt ]]; then
    cmake --preset default
fi
cmake --build --preset default --target velmora
exec build/app/velmora
