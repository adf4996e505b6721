#!/usr/bin/env bash
# Every screenshot the metainfo lists must be one of the pictures kept in the
# repository, so a renamed or dropped picture does not leave a dead link in
# software centres. Exits 77 (skipped) while the repository has no pictures yet.
set -euo pipefail

if (($# != 2)); then
    echo "usage: $0 METAINFO SCREENSHOT_DIR" >&2
    exit 2
fi
metainfo=$1
screenshot_dir=$2

if ! compgen -G "$screenshot_dir/*.png" >/dev/null; then
    echo "no pictures in $screenshot_dir yet: skipped"
    exit 77
fi

mapfile -t urls < <(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")
if ((${#urls[@]} == 0)); then
    echo "$metainfo lists no screenshots" >&2
    exit 1
fi

missing=0
for url in "${urls[@]}"; do
    if [[ ! -f "$screenshot_dir/${url##*/}" ]]; then
        echo "$url: no ${url##*/} in $screenshot_dir" >&2
        missing=$((missing + 1))
    fi
done
((missing == 0)) || exit 1
echo "${#urls[@]} screenshot(s) found in $screenshot_dir"
