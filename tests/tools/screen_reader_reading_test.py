#!/usr/bin/env python3
"""How the screen-reader check reads Orca's debug log and what it takes for a phrase heard, held
to lines as Orca 43 (Debian 12) and Orca 48 (Debian 13) write them, with no Orca running.

    screen_reader_reading_test.py TOOLS-SCREEN-READER-FOLDER
"""
import sys
import unittest

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, sys.argv.pop(1))
import checks  # noqa: E402
import orca_log  # noqa: E402

T = "02:34:03.297019"
ECHO = f"{T} - DEFAULT: Presenting keyboard event"

# (what it shows, the log's lines, the utterances read from them)
UTTERANCES = [
    ("Orca 43: the voice straight after the quote",
     [f"{T} - SPEECH OUTPUT: 'Start In English push button.'{{'established': False}}"],
     [(T, "    Start In English push button.")]),
    ("Orca 43: a voice named between",
     [f"{T} - SPEECH OUTPUT: 'A' voice=uppercase{{'established': False}}"], [(T, "    A")]),
    ("Orca 48: the voice after a space",
     [f"{T} - SPEECH OUTPUT: 'Exit button.' {{'established': False}}"], [(T, "    Exit button.")]),
    ("a quote inside the utterance",
     [f"{T} - SPEECH OUTPUT: 'it's here.' {{'established': False}}"], [(T, "    it's here.")]),
    ("a tab inside the utterance, as a menu item has it",
     [f"{T} - SPEECH OUTPUT: 'Cut\tCtrl+X.' {{'established': False}}"], [(T, "    Cut\tCtrl+X.")]),
    ("key echo left out, the utterance after it kept",
     [ECHO, f"{T} - SPEECH OUTPUT: 'tab' {{'established': False}}",
      f"{T} - SPEECH OUTPUT: 'Step 1 button.' {{'established': False}}"], [(T, "    Step 1 button.")]),
    ("Orca 43's key echo, with a space inside the quotes",
     [ECHO, f"{T} - SPEECH OUTPUT: 'return ' {{'established': False}}"], []),
    ("a line without a voice is no utterance", [f"{T} - SPEECH OUTPUT: 'half"], []),
]

# (the log's line, the language noted, or None)
LANGUAGES = [
    (f"{T} - SPEECH GENERATOR: None voice requested with language='en', dialect=''", "    <language: en>"),
    (f"{T} - SPEECH GENERATOR: default voice requested with language='es', dialect='None'", "    <language: es>"),
    (f"{T} - SPEECH GENERATOR: system voice requested with language='None', dialect='None'", None),
    (f"{T} - SPEECH GENERATOR: None voice requested with language='', dialect=''", None),
]

# (utterance, phrase, held as whole words)
WHOLE_WORDS = [
    ("Velmora frame.", "Velmora frame", True),
    ("Velmora frame Welcome. Select Step 1.", "Velmora frame", True),
    ("the Velmora frame", "Velmora frame", True),
    ("Velmora frames", "Velmora frame", False),
    ("xVelmora frame", "Velmora frame", False),
    ("Velmora framed, Velmora frame", "Velmora frame", True),
]


class Reading(unittest.TestCase):
    def test_utterances(self):
        for shows, lines, expected in UTTERANCES:
            with self.subTest(shows):
                self.assertEqual(orca_log.utterances_and_languages("\n".join(lines))[0], expected)

    def test_languages(self):
        for line, expected in LANGUAGES:
            with self.subTest(line):
                self.assertEqual(orca_log.utterances_and_languages(line)[1], [(T, expected)] if expected else [])

    def test_time_order_notes_first_and_past_midnight(self):
        notes = [("23:59:59.000000", "[Tab: a]"), ("00:00:01.000000", "[Tab: b]")]
        said = [("00:00:01.000000", "    after b"), ("23:59:59.500000", "    after a"),
                ("23:59:59.000000", "    with a")]
        self.assertEqual(orca_log.in_time_order(notes, said),
                         ["[Tab: a]", "    with a", "    after a", "[Tab: b]", "    after b"])

    def test_whole_words(self):
        for utterance, phrase, expected in WHOLE_WORDS:
            with self.subTest(utterance):
                self.assertEqual(checks.whole_words(utterance, phrase), expected)

    def test_heard_after_reaches_the_key_after_next_in_its_part_alone(self):
        walk = ["--- English: keys", "[F10: F10: the first menu]", "    Exit.", "[Escape: one]", "    late.",
                "[Escape: two]", "    too late.", "--- Spanish: keys", "[F10: F10: the first menu]", "    Salir."]
        heard = checks.Heard(spoken=[], heard=[], walk=walk, tree=[])
        self.assertEqual(checks.heard_after(heard, "English", "F10: the first menu"), ["    Exit.", "    late."])
        self.assertEqual(checks.heard_after(heard, "Spanish", "F10: the first menu"), ["    Salir."])

    def test_a_windows_activation_under_a_context_menu_fails_its_check(self):
        row = {"kind": "no activation after", "check": "{part}: no activation under the context menu",
               "note": "the Menu key: the context menu"}
        activated = "    <a window activated>"
        cases = [
            ("none", [], "ok: "),
            ("one as it opens", [activated], "HEARD: "),
            ("one as it closes", ["[Escape: back]", activated], "HEARD: "),
            ("one after the key after next is the next window's", ["[Escape: back]", "[Tab: on]", activated],
             "ok: "),
        ]
        for name, after_the_key, verdict in cases:
            with self.subTest(name):
                sequence = ["--- English: keys", activated, "[Menu: the Menu key: the context menu]"] + after_the_key
                heard = checks.Heard(spoken=[], heard=[], walk=[], tree=[], activations=sequence)
                lines = checks.check(row, heard, {"part": "English"})
                self.assertEqual(len(lines), 1)
                self.assertTrue(lines[0].startswith(verdict), lines[0])


if __name__ == "__main__":
    unittest.main()
