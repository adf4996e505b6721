#!/usr/bin/env bash
# The windows speak Spanish, so the menus and software centres that list the program
# must too: the desktop entry's name, generic name, comment and keywords each have a
# non-empty [es] twin, and every text of the metainfo (name, summary, each paragraph
# and list item, each screenshot caption) has an xml:lang="es" twin.
#   check-spanish-entries.sh DESKTOP_ENTRY METAINFO
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 DESKTOP_ENTRY METAINFO" >&2
    exit 2
fi
desktop_entry=$1
metainfo=$2

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for key in Name GenericName Comment Keywords; do
    grep -q "^$key=." "$desktop_entry" || fail "$desktop_entry has no $key"
    grep -q "^$key\[es\]=." "$desktop_entry" || fail "$desktop_entry has no $key[es]"
done

# Each element is written with its opening tag alone: <p> in English, <p xml:lang="es">
# in Spanish; the two counts must match, and there must be a name and a summary at all.
count() { { grep -o "$1" "$metainfo" || true; } | wc -l; }
for element in name summary p li caption; do
    english=$(count "<$element>")
    spanish=$(count "<$element xml:lang=\"es\">")
    if ((english != spanish)); then
        fail "$metainfo has $english <$element> in English but $spanish in Spanish"
    fi
    if [[ $element == name || $element == summary ]] && ((english == 0)); then
        fail "$metainfo has no <$element>"
    fi
done

((failures == 0)) || exit 1
echo "desktop entry and metainfo carry their Spanish texts"
