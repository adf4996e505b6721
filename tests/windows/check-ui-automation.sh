#!/usr/bin/env bash
# Runs the UI Automation check of every window (ui_automation_test.exe) in the prefix and
# on the display with-wine-display.sh made; the check takes every caption from the record
# of the design itself.
#   check-ui-automation.sh START_CAPTION WINE_RUN TEST UIA_DUMP
set -euo pipefail
wine_run=$2 test=$3 uia_dump=$4
VELMORA_UIA_DUMP=$uia_dump "$wine_run" "$test"
