#!/usr/bin/env bash
# Runs a check of the real Windows program as on a Windows desktop: in a throw-away Wine
# prefix with a virtual display of its own (tools/wine-prefix.sh), both removed afterwards.
# The check gets the start window's caption first, as the tests' record of the design
# gives it (window_oracle_dump.exe, run with the build's wine-run.sh).
#   with-wine-display.sh WINE_RUN ORACLE_DUMP CHECK_SCRIPT [ARGUMENT...]
set -euo pipefail
wine_run=$1 oracle_dump=$2 check=$3
shift 3
source "$(dirname "$0")/../../tools/wine-prefix.sh"
source "$(dirname "$0")/../../tools/window-oracle.sh"
trap wine_cleanup EXIT
wine_prefix_create
wine_display_start

# The start window is found by its role.
oracle=$("$wine_run" "$oracle_dump" | tr -d '\r')
start_caption=$(oracle_fact "$(oracle_window start).caption") ||
    { echo "$oracle_dump gave no start window caption" >&2; exit 1; }
bash "$check" "$start_caption" "$@"
