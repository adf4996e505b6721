#!/usr/bin/env bash
# Fails unless every object in the given files is of the expected format.
# Usage: check-object-format.sh OBJDUMP FORMAT FILE...
set -euo pipefail

objdump=$1
expected=$2
shift 2
for file in "$@"; do
    formats=$("$objdump" --file-headers "$file" | sed -n 's/.*file format //p' | sort -u)
    if [[ "$formats" != "$expected" ]]; then
        echo "$file holds '$formats' objects, not $expected" >&2
        exit 1
    fi
done
echo "$# file(s) of $expected objects"
