"""The checks of walk.py's table held against what a walk heard, each verdict printed."""
import sys

import checks
from oracle import bindings


def check_walk(heard, oracle, rows_by_parts, orca_major, walk_notes):
    failures = 0
    for parts, rows in rows_by_parts:
        for part in parts:
            names = bindings(oracle, part)
            for row in rows:
                if not checks.applies(row, orca_major):
                    continue
                if "note" in row and row["note"].format(**names) not in walk_notes[part]:
                    print(f"walk.py: the check \"{row['check']}\" follows a key the walk does not press: "
                          f"\"{row['note'].format(**names)}\"", file=sys.stderr)
                    sys.exit(2)
                for line in checks.check(row, heard, names):
                    print(line)
                    failures += not line.startswith("ok: ")
    return failures


def notes_by_part(walk_steps, oracle):
    """The key notes of each part of the walk, as its checks name them."""
    notes, names, part = {}, None, None
    for step in walk_steps:
        if step[0] == "part":
            part, names = step[1], bindings(oracle, step[1])
        elif len(step) == 3 and isinstance(step[1], int) and part is not None:
            notes.setdefault(part, set()).add(step[2].format(**names))
    return notes
