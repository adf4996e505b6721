#!/usr/bin/env bash
# Checks that every file of the list is laid out as .clang-format describes it: clang-format
# in dry-run mode, each difference an error naming its file and line.
#   check-format.sh SOURCE_ROOT LIST
# Exits 77 (CTest's skip) where clang-format is missing, or is of a version the list was not
# checked with.
set -euo pipefail
root=$1
list=$2

# The list holds the files clang-format 14 (Debian 12's) leaves unchanged. Another major
# version may lay out a few constructs differently under the same options (each release
# changes some of its defaults and how it breaks long lines), and would then report files
# that are as they should be; so the check runs with a version it has been checked with,
# and is skipped with any other. Debian 12's versioned binary is taken first where several
# are installed. Add a version here once the whole list passes under it.
checked_versions=(14)

formatter=""
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null; then
        formatter=$candidate
        break
    fi
done
if [[ -z $formatter ]]; then
    echo "clang-format is not installed (tools/install-deps.sh installs it)" >&2
    exit 77
fi
major=$("$formatter" --version | sed -n 's/.*clang-format version \([0-9][0-9]*\)\..*/\1/p')
if [[ " ${checked_versions[*]} " != *" $major "* ]]; then
    echo "$formatter is version ${major:-unknown}; the list is checked with clang-format ${checked_versions[*]}" >&2
    exit 77
fi

cd "$root"
files=()
while IFS= read -r line; do
    [[ -z $line || $line == \#* ]] && continue
    [[ -f $line ]] || { echo "$list names $line, which is not in the tree" >&2; exit 1; }
    files+=("$line")
done <"$list"
((${#files[@]} > 0)) || { echo "$list names no file" >&2; exit 1; }

"$formatter" --style=file --dry-run --Werror "${files[@]}"
echo "${#files[@]} files laid out as .clang-format describes"
