"""The checks of walk.py's table held against what a walk heard, each verdict printed."""
import checks
from oracle import bindings


def rows_of(rows_by_parts, oracle, orca_major):
    """Each row this generation of Orca is checked on, with the names of its part."""
    for parts, rows in rows_by_parts:
        for part in parts:
            names = bindings(oracle, part)
            for row in rows:
                if checks.applies(row, orca_major):
                    yield row, names


def check_walk(heard, oracle, rows_by_parts, orca_major):
    failures = 0
    for row, names in rows_of(rows_by_parts, oracle, orca_major):
        for line in checks.check(row, heard, names):
            print(line)
            failures += not line.startswith("ok: ")
    return failures


def keys_never_pressed(walk_steps, rows_by_parts, oracle, orca_major):
    """The key notes the checks follow that the walk does not press, each "PART: NOTE": the table
    is held to itself before any walk, so that a check cannot wait for a key that never comes."""
    pressed, part = set(), None
    for step in walk_steps:
        if step[0] == "part":
            part, names = step[1], bindings(oracle, step[1])
        elif len(step) == 3 and isinstance(step[1], int):
            pressed.add((part, step[2].format(**names)))
    followed = {(names["part"], row["note"].format(**names))
                for row, names in rows_of(rows_by_parts, oracle, orca_major) if "note" in row}
    return sorted(f"{part}: {note}" for part, note in followed - pressed)
