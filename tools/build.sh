#!/usr/bin/env bash
# Configures (once) and builds the default preset incrementally into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ! -f build/CMakeCache.txt ]]; then
    cmake --preset default
fi
cmake --build --preset default
