"""What Orca said, read from its debug log after a walk: Orca writes the log through a buffer,
so its words are matched to the keys afterwards, by time. Every key is noted with the time it
was pressed, every utterance carries its own.

An utterance's line ends in the voice it was given: straight after the closing quote from
Orca 43, after a space from Orca 48 (Orca 43 may put " voice=uppercase" between). Key echo
("tab") is left out: Orca logs "Presenting keyboard event" just before it. Where Orca is handed
the language of a text (from its text attributes), "<language: xx>" stands before it."""
import re

SPEECH = " - SPEECH OUTPUT: '"
KEY_ECHO = re.compile(r" - DEFAULT: Presenting keyboard event$")
VOICE = re.compile(r"'( voice=[a-z]+)? ?\{.*$")
LANGUAGE = re.compile(r" - SPEECH GENERATOR: .* voice requested with language=")


def utterances_and_languages(log_text):
    """Two lists of (TIME, LINE): the utterances ("    text") and the languages Orca was handed."""
    said, languages = [], []
    echo = False
    for line in log_text.splitlines():
        time = line.split(maxsplit=1)[0] if line.strip() else ""
        if KEY_ECHO.search(line):
            echo = True
            continue
        if SPEECH in line:
            text = line[line.index("'") + 1:]
            voice = VOICE.search(text)
            if echo:
                echo = False
            elif voice:
                said.append((time, "    " + text[:voice.start()]))
            continue
        if LANGUAGE.search(line):
            language = line[line.index("language='") + len("language='"):]
            language = language[:language.index("'")] if "'" in language else language
            if language not in ("", "None"):
                languages.append((time, f"    <language: {language}>"))
    return said, languages


def in_time_order(*timed_lists):
    """The lines of the lists, each (TIME, LINE), in the order of their times, notes first where
    times are equal. Orca logs the time of day alone, so a walk that goes past midnight has times
    after it that are smaller: those are put on the next day, counted from the first list's
    first time (the walk's first note)."""
    start = timed_lists[0][0][0]
    lines = [item for timed in timed_lists for item in timed]
    lines.sort(key=lambda item: ("1 " if item[0] < start else "0 ") + item[0])
    return [line for _, line in lines]
