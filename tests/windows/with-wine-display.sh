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
trap wine_cleanup EXIT
wine_prefix_create
wine_display_start

# The start window is found by its role, which the dump gives before the window's other lines.
start_caption=$("$wine_run" "$oracle_dump" | tr -d '\r' | awk -F'\t' '
    $1 ~ /\.role$/ && $2 == "start" { start = substr($1, 1, length($1) - length(".role")) }
    start != "" && $1 == start ".caption" { print $2 }')
[[ -n $start_caption ]] || { echo "$oracle_dump gave no start window caption" >&2; exit 1; }
bash "$check" "$start_caption" "$@"
