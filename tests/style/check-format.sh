#!/usr/bin/env bash
# Checks that every C++ source of the tree is laid out as .clang-format describes it:
# clang-format in dry-run mode, each difference an error naming its file and line.
#   check-format.sh SOURCE_ROOT
# Exits 77 (CTest's skip) where clang-format is missing, or is of a version the tree has
# not been checked with; both say which versions it takes.
set -euo pipefail
root=$1

# Another major version may lay out a few constructs differently under the same options
# (each release changes some defaults and how it breaks long lines), and would then report
# files that are as they should be; so the check runs with a version the whole tree has been
# checked with: Debian 12's clang-format 14 and Debian 13's clang-format 19. Add a version
# here once the whole tree passes under it.
checked_versions=(14 19)

formatter=""
for candidate in "${checked_versions[@]/#/clang-format-}" clang-format; do
    if command -v "$candidate" >/dev/null; then
        formatter=$candidate
        break
    fi
done
if [[ -z $formatter ]]; then
    echo "clang-format is not installed (tools/install-deps.sh installs it); it needs clang-format ${checked_versions[*]}" >&2
    exit 77
fi
major=$("$formatter" --version | sed -n 's/.*clang-format version \([0-9][0-9]*\)\..*/\1/p')
if [[ " ${checked_versions[*]} " != *" $major "* ]]; then
    echo "$formatter is version ${major:-unknown}; the tree is checked with clang-format ${checked_versions[*]}" >&2
    exit 77
fi

# Every C and C++ source but the build trees' (build, build-PRESET), in a stable order.
cd "$root"
mapfile -t files < <(find . -path ./.git -prune -o -path './build*' -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print | sed 's|^\./||' | LC_ALL=C sort)
((${#files[@]} > 0)) || { echo "no C++ source under $root" >&2; exit 1; }

"$formatter" --style=file --dry-run --Werror "${files[@]}"
echo "${#files[@]} files laid out as .clang-format describes, checked with clang-format $major"
