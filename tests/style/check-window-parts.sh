#!/usr/bin/env bash
# Checks the parts of every window that no build or test run would miss: each picture the
# windows embed is drawn by tools/make-pictures.sh and lies in ui/resources/pictures/ at
# both densities, and each form in ui/forms/ has its own test file in the GUI tests.
#   check-window-parts.sh SOURCE_ROOT
set -euo pipefail
root=$1
failed=0

fail() {
    echo "$1" >&2
    failed=1
}

# The pictures ui/CMakeLists.txt embeds, each with its @2x twin.
embedded=$(sed -n 's/^foreach(name IN ITEMS \(.*\))$/\1/p' "$root/ui/CMakeLists.txt" | tr ' ' '\n' | sort)
[[ -n $embedded ]] || fail "ui/CMakeLists.txt: no foreach(name IN ITEMS ...) list of pictures"
# The pictures tools/make-pictures.sh draws: through its step and plain blocks, or by finish itself.
drawn=$(sed -n -e 's/^ *\(step\|plain\) \([a-z0-9]*\) .*/\2/p' \
    -e 's/^ *finish "\$PICS\/\([a-z0-9]*\)\$AT\.jpg".*/\1/p' "$root/tools/make-pictures.sh" | sort)
while read -r name; do
    grep -qx "$name" <<<"$drawn" || fail "ui/resources/pictures/$name.jpg: not drawn by tools/make-pictures.sh"
    for file in "$name.jpg" "$name@2x.jpg"; do
        [[ -f $root/ui/resources/pictures/$file ]] || fail "ui/resources/pictures/$file: missing"
    done
done <<<"$embedded"
while read -r name; do
    grep -qx "$name" <<<"$embedded" || fail "tools/make-pictures.sh draws $name, which ui/CMakeLists.txt does not embed"
done <<<"$drawn"

# Each window's own tests.
for form in "$root"/ui/forms/*_window.ui; do
    test_file="forms/$(basename "$form" .ui)_test.cpp"
    grep -qE "^ *$test_file\$" "$root/tests/ui/CMakeLists.txt" ||
        fail "ui/forms/$(basename "$form"): no tests/ui/$test_file in tests/ui/CMakeLists.txt"
done

((failed == 0)) && echo "every window's picture is drawn and embedded, and every window has its tests"
exit "$failed"
