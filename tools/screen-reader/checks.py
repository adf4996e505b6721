"""The kinds of check a row of the walk's table names (walk.py says what each means), and the
verdict each prints: "ok: ...", or "MISSING ...", "HEARD ...", "REPEATED ..." when it fails."""
import re

PART_NOTE = "--- "


class Heard:
    """What a walk heard, in the forms the checks read:
    spoken  the utterances alone, each "    text"
    heard   the notes, utterances and languages in time order, as the walk is printed
    walk    the notes and utterances alone, in time order
    tree    what the AT-SPI probes printed
    activations  the notes and the windows' activations the accessibility bus carried, in time
            order: what a screen reader is told, whether or not this one says it"""

    def __init__(self, spoken, heard, walk, tree, activations=()):
        self.spoken, self.heard, self.walk, self.tree = spoken, heard, walk, tree
        self.activations = list(activations)


def whole_words(utterance, phrase):
    """An utterance holds a phrase as whole words: from its start or a space, up to its end, a full
    stop or a space. Orca 43 says each part of what it presents as an utterance of its own
    ("... frame.", then the window's description); Orca 48 joins the parts in one voice into one
    utterance ("... frame Welcome. Select ...")."""
    start = utterance.find(phrase)
    while start >= 0:
        after = utterance[start + len(phrase):start + len(phrase) + 1]
        if (start == 0 or utterance[start - 1] == " ") and after in ("", ".", " "):
            return True
        start = utterance.find(phrase, start + 1)
    return False


def times_said(heard, phrase):
    return sum(whole_words(line[4:], phrase) for line in heard.spoken)


def as_it_starts(heard):
    """What Orca said from the program's start through the first key's words: on a busy machine
    Orca may still be speaking the start window when the first key is pressed."""
    lines, notes, on = [], 0, False
    for line in heard.heard:
        on = on or line.startswith("[the program starts")
        if on and line.startswith("["):
            notes += 1
            if notes > 2:
                break
        if on:
            lines.append(line)
    return lines


def after_frame(heard, part, frame):
    """The rest of each mention of the frame in the part, and the two utterances after it."""
    lines, within, left = [], False, 0
    for line in heard.heard:
        if line.startswith(PART_NOTE):
            within = line == PART_NOTE + part
            continue
        if not within or not line.startswith("    ") or line.startswith("    <language: "):
            continue
        if left > 0:
            lines.append(line)
            left -= 1
        if line.startswith("    " + frame):
            rest = re.sub(r"^[.]? *", "", line[len(frame) + 4:])
            if rest:
                lines.append("    " + rest)
            left = 2
    return lines


def heard_after(heard, part, note, sequence=None):
    """The utterances that followed the key noted so in one language's part of the keys' walk, up
    to the key after next: on a busy machine Orca may speak a little after the next key was noted.
    SEQUENCE is another list of notes and lines in time order to read instead (the activations)."""
    lines, within, left = [], False, 0
    for line in heard.walk if sequence is None else sequence:
        if line.startswith(PART_NOTE):
            within, left = line.startswith(PART_NOTE + part + ": "), 0
        elif not within:
            continue
        elif line.startswith("["):
            left = 2 if ": " + note + "]" in line else max(0, left - 1)
        elif left > 0:
            lines.append(line)
    return lines


def language_counts(heard, languages, own, other):
    """How many texts of the part of language OWN reached Orca as OWN, and as OTHER; LANGUAGES
    gives each part's ("English": "en")."""
    counts, part = {own: 0, other: 0}, None
    for line in heard.heard:
        starts = [languages[name] for name in languages if line.startswith(PART_NOTE + name)]
        if starts:
            part = starts[0]
        elif line.startswith("--- end"):
            part = None
        elif part == own and line.startswith("    <language: "):
            tag = line[len("    <language: "):].removesuffix(">")
            if tag in counts:
                counts[tag] += 1
    return counts[own], counts[other]


def verdict(ok, description, detail):
    return [f"ok: {description}"] if ok else [f"MISSING: {description} ({detail})"]


def check(row, heard, bindings):
    """The lines a row prints, its templates filled from the part's windows."""
    fill = {key: value.format(**bindings) if isinstance(value, str) else value for key, value in row.items()}
    description = fill["check"]
    kind = row["kind"]
    if kind == "said":
        return verdict(times_said(heard, fill["phrase"]) > 0, description, f"\"{fill['phrase']}\"")
    if kind == "said twice":
        times = times_said(heard, fill["phrase"])
        return verdict(times >= 2, description, f"its instruction heard {times} times")
    if kind == "line":
        return verdict("    " + fill["utterance"] in heard.spoken, description, f"\"{fill['utterance']}\"")
    if kind == "as it starts":
        lines = as_it_starts(heard)
        if "line" in fill:
            return verdict("    " + fill["line"] in lines, description, f"\"{fill['line']}\"")
        return verdict(any(fill["holds"] in line for line in lines), description, f"\"{fill['holds']}\"")
    if kind == "whole descriptor":
        return whole_descriptor(heard, description, row["mention"])
    if kind == "new guidance":
        return new_guidance(heard, description, bindings)
    if kind == "never line":
        return [f"REPEATED: {description}"] if "    " + fill["utterance"] in heard.spoken else []
    if kind == "in its language":
        languages = bindings["languages"]
        own = languages[bindings["part"]]
        other = next(language for part, language in languages.items() if part != bindings["part"])
        mine, theirs = language_counts(heard, languages, own, other)
        return verdict(mine > 0 and theirs == 0, description,
                       f"{mine} times '{own}', {theirs} times the other language")
    if kind == "none":
        count = sum(1 for line in heard.spoken if re.search(fill["regex"], line))
        return [f"ok: {description}"] if count == 0 else [f"HEARD {count} times: {description} (/{fill['regex']}/)"]
    if kind in ("after", "line after", "none after"):
        return after(kind, fill, heard, bindings["part"])
    if kind == "no activation after":
        count = len(heard_after(heard, bindings["part"], fill["note"], heard.activations))
        return [f"ok: {description}"] if count == 0 else [
            f"HEARD: {description} (after [{fill['note']}]: {count} window activations on the accessibility bus)"]
    if kind == "in tree":
        line = f"{fill['title']}\t{fill['tree']}\t{fill['text']}"
        return verdict(any(line in entry for entry in heard.tree), description,
                       f"AT-SPI: {fill['tree']} \"{fill['text']}\"")
    raise ValueError(f"no check of the kind {kind!r}")


def after(kind, fill, heard, part):
    description, note = fill["check"], fill["note"]
    lines = heard_after(heard, part, note)
    if kind == "after":
        found = any(re.search(fill["regex"], line) for line in lines)
        return [f"ok: {description}"] if found else [f"MISSING: {description} (after [{note}]: /{fill['regex']}/)"]
    if kind == "line after":
        found = "    " + fill["utterance"] in lines
        return [f"ok: {description}"] if found else [f"MISSING: {description} (after [{note}]: \"{fill['utterance']}\")"]
    holding = [line for line in lines if fill["text"] in line]
    return [f"ok: {description}"] if not holding else [f"HEARD: {description} (after [{note}]: \"{holding[0][4:]}\")"]


def whole_descriptor(heard, description, mention):
    """The descriptors are drawn at random: the first field must be read as whole as the first
    tick box's name, which carries the same descriptor."""
    named = [m.group(1) for m in (re.fullmatch(r"    a, (.*) check box not checked\.", line) for line in heard.spoken)
             if m]
    descriptor = named[mention - 1] if len(named) >= mention else ""
    if descriptor and f"    {descriptor} selected." in heard.spoken:
        return [f"ok: {description} ({descriptor})"]
    return [f"MISSING: {description} ({descriptor or 'no first tick box heard'})"]


def new_guidance(heard, description, bindings):
    """Coming back to a main window, its heading is heard with guidance other than its opening one:
    in the frame's own utterance (Orca 48, when it keeps the window's description), in the next
    (Orca 43), or, where Orca 48 drops the description of a window it comes back to, announced
    by the window after its focused control. Each main window is looked for in its own
    language's part of the walk."""
    main = bindings["main"]
    frame = f"{main.caption} frame"
    heading, opening = f"    {main.Label1.text}. ", f"    {main.description}."
    lines = after_frame(heard, bindings["part"], frame)
    ok = any(heading in line and line != opening for line in lines)
    return verdict(ok, description, f"after \"{frame}\"")


def applies(row, orca_major):
    generation = row.get("orca")
    return generation is None or (orca_major >= 48 if generation >= 48 else orca_major < 48)
