"""The screen-reader check's walks and what they must hear: the one place to change either.

A Python module of plain tuples and dicts rather than a TOML file: the key notes and the phrases
are templates the runner fills from the record of the design ("{main.File1.text}"), the same
rows stand for both languages' parts, and a row Python cannot read (a lost comma, a kind of
check misspelt) fails as the runner imports it, with its line, before any X server starts.

Templates: "{main}" is the class of this part's main window ("{step}" its step 1 window,
"{trait}" its trait selection; "{start}" and "{results}" have only an English class) and
"{main.File1.text}" the text the record of the design gives that control; "{part}" is
"English" or "Spanish". No text the record holds is written out here.

A walk is a list of steps:
  ("program", NOTE)            starts the program and notes it
  ("part", PART, NOTE)         notes the start of a language's part; its windows fill the templates
  ("note", NOTE)               a note alone
  (KEY, TIMES, NOTE)           notes NOTE ("[KEY: NOTE]"), presses KEY (xdotool's name) TIMES
                               times; "menu:MENU" is the keys the record gives the main window's MENU.
                               Each press waits until the accessibility bus is quiet (pace.py), at
                               most KEY_SECONDS
  ("probe", TITLE)             asks AT-SPI for the application's children and menu keys
Checks are (PARTS, ROWS): the rows, each a dict, checked for each part in turn. A row's "kind":
  said          PHRASE is heard as whole words in some utterance of the walk
  said twice    ... in at least two
  line          some utterance is exactly UTTERANCE
  as it starts  from the program's start through the first key's words, an utterance is exactly
                UTTERANCE ("line") or holds TEXT ("holds")
  whole descriptor   the first descriptor field is heard whole: the MENTION-th first tick box
                names it, then "DESCRIPTOR selected."
  new guidance  coming back to the main window, its heading is heard with guidance other than
                its opening one
  never line    no utterance is exactly UTTERANCE (a "REPEATED" line when one is)
  in its language    the part's texts reach Orca in its language and none in the other
  none          no utterance of the walk matches REGEX
  after         in the part, between the key noted NOTE and the key after next, an utterance
                matches REGEX ("after"), is exactly UTTERANCE ("line after"), or none holds TEXT
                ("none after")
  in tree       the probe TITLE saw KIND ("child" or "binding") and TEXT
  no activation after   between the key noted NOTE and the key after next, the accessibility bus
                carried no window's activation: Orca says none for a window it holds as active
                already, yet one sent under a context menu is one a screen reader may announce
A row with "orca": 48 is checked on Orca 48 and later alone, with "orca": 43 before 48 alone:
what Orca says differs between its generations (43 on Debian 12, 48 on Debian 13).
"""

END = ("note", "--- end")

FIRST_WALK = [
    ("program", "[the program starts: the start window]"),
    ("part", "English", "--- English"),
    ("Return", 1, "Start In English: the main window opens"),
    ("Tab", 1, "the status line"),
    ("Tab", 1, "Step 1"),
    ("space", 1, "the step 1 window opens"),
    ("Tab", 10, "across the tick boxes to the first descriptor"),
    ("shift+Tab", 10, "back to Submit"),
    ("space", 1, "Submit: back in the main window, with new guidance"),
    ("Tab", 4, "to Step 5 - Results"),
    ("space", 1, "the results window opens"),
    ("alt+F4", 1, "the results window closes"),
    ("Tab", 1, "to Special Analysis"),
    ("space", 1, "the trait selection opens"),
    ("shift+Tab", 1, "into the last trait group"),
    ("alt+F4", 1, "the trait selection closes"),
    ("F10", 1, "the menu bar"),
    ("Escape", 1, "the menu closes"),
    ("alt+F4", 1, "the main window closes: back in the start window"),
    ("part", "Spanish", "--- Spanish"),
    ("Tab", 1, "comenzara en Espanol"),
    ("space", 1, "the Spanish main window opens"),
    ("Tab", 1, "the status line"),
    ("Tab", 1, "Paso 1"),
    ("space", 1, "the Spanish step 1 window opens"),
    ("Tab", 10, "to the first descriptor"),
    ("shift+Tab", 10, "back to Submit"),
    ("space", 1, "Submit: back in the main window, with new guidance"),
    ("Tab", 5, "to Analisis Especial"),
    ("space", 1, "the Spanish trait selection opens"),
    ("shift+Tab", 1, "into the last trait group"),
    ("alt+F4", 1, "the trait selection closes"),
    ("F10", 1, "the menu bar"),
    ("Escape", 1, "the menu closes"),
    END,
]

# In a main window, from its status line: Alt+Z, each menu of the bar by the keys the record of
# the design gives it ("Alt+F"), the third from the second one open, F10, then the status line's
# context menu by the Menu key and by Shift+F10.
# With Orca 43 at a load average of 20 and more, the third menu, opened from the second, went
# unheard, and nothing after it until F10, in about one walk of six: paced, and as often with the
# two keys given all of KEY_SECONDS. With Orca 43 each key comes back to the program late, and Alt
# alone closes an open menu (ui/workarounds/late_keys.cpp). A check that misses it walks again
# in CI (.ci/run).
MENUS_AND_CONTEXT_MENUS = [
    ("Tab", 1, "the status line"),
    ("alt+z", 1, "Alt+Z in the status line: types nothing"),
    # Under load, with Orca listening to the keys, Alt+Z has reached the menu bar as a tap of
    # Alt: whichever it was, the status line has the keys again after Escape.
    ("Escape", 1, "Escape: nothing open, or the menu bar lets go"),
    ("menu:File1", 1, "{main.File1.keys}: the {main.File1.text} menu"),
    ("Escape", 1, "Escape: back on {main.File1.text} in the menu bar"),
    ("Escape", 1, "Escape: the menu bar lets go"),
    ("menu:raitEvaluatoin1", 1, "{main.raitEvaluatoin1.keys}: the {main.raitEvaluatoin1.text} menu"),
    ("menu:raitEvaluation1", 1,
     "{main.raitEvaluation1.keys}, within the open menu: the {main.raitEvaluation1.text} menu"),
    ("Escape", 1, "Escape: back on {main.raitEvaluation1.text} in the menu bar"),
    ("Escape", 1, "Escape: the menu bar lets go"),
    ("F10", 1, "F10: the first menu"),
    ("Escape", 2, "Escape twice: the menu bar lets go"),
    ("Menu", 1, "the Menu key: the status line's context menu"),
    ("probe", "{part}: the context menu is open"),
    ("Escape", 1, "the Menu key's context menu closes: back in the status line"),
    ("shift+F10", 1, "Shift+F10: the status line's context menu"),
    ("Escape", 1, "Shift+F10's context menu closes: back in the status line"),
]

# A second walk, from a fresh start of the program: Alt+letter and the other menu keys, the
# context menu (Menu key, Shift+F10), and each field said once as Tab enters it.
KEYS_WALK = [
    ("program", "[the program starts again: the start window]"),
    ("part", "English", "--- English: keys"),
    ("Return", 1, "Start In English: the main window opens"),
    *MENUS_AND_CONTEXT_MENUS,
    ("Tab", 1, "Step 1"),
    ("space", 1, "the step 1 window opens"),
    ("Tab", 10, "across the tick boxes to the first descriptor"),
    ("Tab", 2, "the second and third descriptors"),
    ("shift+F10", 1, "Shift+F10: the descriptor's context menu"),
    ("Escape", 1, "the descriptor's context menu closes: back in the descriptor"),
    ("alt+F4", 1, "the step window closes"),
    ("alt+F4", 1, "the main window closes: back in the start window"),
    ("part", "Spanish", "--- Spanish: keys"),
    ("Tab", 1, "comenzara en Espanol"),
    ("space", 1, "the Spanish main window opens"),
    *MENUS_AND_CONTEXT_MENUS,
    ("Tab", 1, "Paso 1"),
    ("space", 1, "the Spanish step 1 window opens"),
    ("Tab", 10, "to the first descriptor"),
    ("Tab", 2, "the second and third descriptors"),
    END,
]

ENGLISH, SPANISH, BOTH = ("English",), ("Spanish",), ("English", "Spanish")

FIRST_WALK_CHECKS = [
    (ENGLISH, [
        {"kind": "said", "check": "the start window is a frame", "phrase": "{start.caption} frame"},
        {"kind": "said", "check": "the main window is a frame", "phrase": "{main.caption} frame"},
        {"kind": "said", "check": "the status line is read whole", "phrase": "{main.Edit1.text} selected"},
        {"kind": "said", "check": "the step window is a frame", "phrase": "{step.caption} frame"},
        # The descriptors are drawn at random: the walk passes the first tick box twice in each
        # language, so English is its first mention and Spanish its third.
        {"kind": "whole descriptor", "check": "a descriptor field is read whole", "mention": 1},
        {"kind": "new guidance", "check": "new guidance on coming back"},
        {"kind": "said", "check": "the results window is a frame", "phrase": "{results.caption} frame"},
        {"kind": "said", "check": "the trait selection is a frame", "phrase": "{trait.caption} frame"},
        {"kind": "line", "check": "Escape from F10's menu names the first menu", "utterance": "{main.File1.text}."},
    ]),
    (SPANISH, [
        {"kind": "said", "check": "Spanish: the status line is read whole", "phrase": "{main.Edit1.text} selected"},
        {"kind": "said", "check": "Spanish: the step window is a frame", "phrase": "{step.caption} frame"},
        {"kind": "whole descriptor", "check": "Spanish: a descriptor field is read whole", "mention": 3},
        {"kind": "new guidance", "check": "Spanish: new guidance on coming back"},
        {"kind": "line", "check": "Spanish: Escape from F10's menu names the first menu",
         "utterance": "{main.File1.text}."},
    ]),
    # Each window says what it is for as it opens, after its caption. Orca 48 drops the
    # description of a window that becomes active while Orca holds no focus, as after Orca starts
    # and after the window before was deactivated or died (focus_manager.py, clear_state): the
    # window is then its own prior object (scripts/default.py, locus_of_focus_changed), and a prior
    # object's description is not said (speech_generator.py, _generate_accessible_description). So
    # the start window is never described, at the program's first start or at a second one. There
    # it is heard by its caption and its first choice, the button that has the focus.
    (ENGLISH, [
        {"kind": "as it starts", "orca": 48, "check": "{start} names its first choice as it opens",
         "line": "{start.Button1.text} button."},
        {"kind": "as it starts", "orca": 43, "check": "{start} says what it is for as it opens",
         "holds": "{start.description}"},
        {"kind": "said", "check": "{main} says what it is for", "phrase": "{main.description}"},
        {"kind": "said", "check": "{step} says what it is for", "phrase": "{step.description}"},
        {"kind": "said", "check": "{results} says what it is for", "phrase": "{results.description}"},
        {"kind": "said", "check": "{trait} says what it is for", "phrase": "{trait.description}"},
    ]),
    (SPANISH, [
        {"kind": "said", "check": "{main} says what it is for", "phrase": "{main.description}"},
        {"kind": "said", "check": "{trait} says what it is for", "phrase": "{trait.description}"},
        # The Spanish step shows its instruction in English, and says it so: heard in both walks.
        {"kind": "said twice", "check": "{step} says what it is for", "phrase": "{step.description}"},
    ]),
    # Entering a trait group says its caption and both poles, once.
    (BOTH, [
        {"kind": "said", "check": "{trait}: the last trait group says both its poles",
         "phrase": "{trait.RadioGroup4.name} panel"},
        *({"kind": "never line", "check": "{trait}: a trait group's caption is said on its own",
           "utterance": "{trait.RadioGroup%d.text}." % group} for group in (1, 2, 3, 4)),
    ]),
    # The texts Orca reads in the English part of the walk are handed to it as English, those of
    # the Spanish part as Spanish, and none of either part in the other language.
    (BOTH, [{"kind": "in its language", "check": "the '{main.language}' windows' texts reach Orca in language "
                                                 "'{main.language}'"}]),
]

# A menu's first item in AT-SPI's words: "Cut<tab>Ctrl+X.".
FIRST_ITEM = "^    [^\t]+\t[^\t]+\\+[A-Z]\\.$"

# Each menu of the bar opens on its first item at one press of its keys, Alt released between,
# from the field or from another open menu, and Escape goes back to its caption in the bar.
# Qt 6.4 gives a menu's popup the AT-SPI role "popup menu", which Orca 43 does not say as the
# context of an item, so there a menu is heard by its first item, then by its caption in the bar
# when Escape closes it.
MENU_CHECKS = [
    {"kind": "line after", "check": "{part}: {main.File1.keys} opens {main.File1.text} on its first item",
     "note": "{main.File1.keys}: the {main.File1.text} menu", "utterance": "{main.Exit1.text}."},
    # Orca 48 says the menu's item in the bar was expanded before the first item.
    {"kind": "line after", "orca": 48, "check": "{part}: {main.File1.keys}: {main.File1.text} says it expanded",
     "note": "{main.File1.keys}: the {main.File1.text} menu", "utterance": "expanded"},
    {"kind": "line after",
     "check": "{part}: {main.raitEvaluatoin1.keys} opens {main.raitEvaluatoin1.text} on its first item",
     "note": "{main.raitEvaluatoin1.keys}: the {main.raitEvaluatoin1.text} menu",
     "utterance": "{main.Step11.text}."},
    {"kind": "line after", "orca": 48,
     "check": "{part}: {main.raitEvaluatoin1.keys}: {main.raitEvaluatoin1.text} says it expanded",
     "note": "{main.raitEvaluatoin1.keys}: the {main.raitEvaluatoin1.text} menu", "utterance": "expanded"},
    {"kind": "line after",
     "check": "{part}: {main.raitEvaluation1.keys} opens {main.raitEvaluation1.text} on its first item",
     "note": "{main.raitEvaluation1.keys}, within the open menu: the {main.raitEvaluation1.text} menu",
     "utterance": "{main.Step12.text}."},
    {"kind": "line after", "orca": 48,
     "check": "{part}: {main.raitEvaluation1.keys}: {main.raitEvaluation1.text} says it expanded",
     "note": "{main.raitEvaluation1.keys}, within the open menu: the {main.raitEvaluation1.text} menu",
     "utterance": "expanded"},
    {"kind": "line after", "check": "{part}: ... and it was {main.File1.text}",
     "note": "Escape: back on {main.File1.text} in the menu bar", "utterance": "{main.File1.text}."},
    # Orca 48 says that an item of the bar opens a popup.
    {"kind": "line after", "orca": 48, "check": "{part}: {main.File1.text} in the bar says it opens a popup",
     "note": "Escape: back on {main.File1.text} in the menu bar", "utterance": "opens popup"},
    {"kind": "line after", "check": "{part}: ... and it was {main.raitEvaluation1.text}",
     "note": "Escape: back on {main.raitEvaluation1.text} in the menu bar", "utterance": "{main.raitEvaluation1.text}."},
    {"kind": "line after", "orca": 48, "check": "{part}: {main.raitEvaluation1.text} in the bar says it opens a popup",
     "note": "Escape: back on {main.raitEvaluation1.text} in the menu bar", "utterance": "opens popup"},
    {"kind": "line after", "check": "{part}: F10 opens the first menu on its first item",
     "note": "F10: the first menu", "utterance": "{main.Exit1.text}."},
]

# AT-SPI hands out each menu's keys as its key binding, and lists the open context menu among
# the application's children.
MENU_KEY_CHECKS = [
    *({"kind": "in tree", "check": "{main}: the menu {main.%s.text} says its keys, {main.%s.keys}" % (menu, menu),
       "title": "{part}: the context menu is open", "tree": "binding",
       "text": "{main.%s.text}\t{main.%s.keys}" % (menu, menu)}
      for menu in ("File1", "raitEvaluatoin1", "raitEvaluation1")),
    {"kind": "in tree", "check": "{main}: the open context menu is among the application's children",
     "title": "{part}: the context menu is open", "tree": "child", "text": "popup menu\t"},
]

# A context menu opens and closes without the window being announced, by its frame or by its
# name: its first item while it is open, then the field that has the keyboard again, as when
# Tab entered it.
CONTEXT_MENU_CHECKS = [
    {"kind": "after", "check": "{part}: the Menu key's context menu opens on its first item",
     "note": "the Menu key: the status line's context menu", "regex": FIRST_ITEM},
    {"kind": "none after", "check": "{part}: no window is announced over the Menu key's context menu, nor as it closes",
     "note": "the Menu key: the status line's context menu", "text": "{main.caption}"},
    {"kind": "no activation after",
     "check": "{part}: no window is activated on the accessibility bus under the Menu key's context menu, nor as it closes",
     "note": "the Menu key: the status line's context menu"},
    {"kind": "line after", "check": "{part}: Escape from it says the status line again",
     "note": "the Menu key's context menu closes: back in the status line", "utterance": "{main.Edit1.name} text."},
    {"kind": "after", "check": "{part}: Shift+F10 opens the status line's context menu on its first item",
     "note": "Shift+F10: the status line's context menu", "regex": FIRST_ITEM},
    {"kind": "none after", "check": "{part}: no window is announced over Shift+F10's context menu, nor as it closes",
     "note": "Shift+F10: the status line's context menu", "text": "{main.caption}"},
    {"kind": "no activation after",
     "check": "{part}: no window is activated on the accessibility bus under Shift+F10's context menu, nor as it closes",
     "note": "Shift+F10: the status line's context menu"},
    {"kind": "line after", "check": "{part}: Escape from it says the status line again",
     "note": "Shift+F10's context menu closes: back in the status line", "utterance": "{main.Edit1.name} text."},
]

DESCRIPTOR_CONTEXT_MENU_CHECKS = [
    {"kind": "after", "check": "{part}: Shift+F10 opens a descriptor's context menu on its first item",
     "note": "Shift+F10: the descriptor's context menu", "regex": FIRST_ITEM},
    {"kind": "none after", "check": "{part}: no window is announced over a descriptor's context menu, nor as it closes",
     "note": "Shift+F10: the descriptor's context menu", "text": "{step.caption}"},
    {"kind": "no activation after",
     "check": "{part}: no window is activated on the accessibility bus under a descriptor's context menu, nor as it closes",
     "note": "Shift+F10: the descriptor's context menu"},
    {"kind": "line after", "check": "{part}: Escape from it says the descriptor again",
     "note": "the descriptor's context menu closes: back in the descriptor", "utterance": "{step.Edit3.name} text."},
]

KEYS_WALK_CHECKS = [
    (ENGLISH, [{"kind": "none", "check": "Alt never types into a field", "regex": "^    (z|Z|Selection deleted\\.)$"}]),
    (BOTH, MENU_CHECKS),
    (BOTH, MENU_KEY_CHECKS),
    (ENGLISH, CONTEXT_MENU_CHECKS + DESCRIPTOR_CONTEXT_MENU_CHECKS),
    (SPANISH, CONTEXT_MENU_CHECKS),
    (ENGLISH, [
        {"kind": "none", "check": "leaving a field says nothing of its selection", "regex": "^    Text unselected\\.$"},
        {"kind": "none", "check": "entering a field says its selection once, with the field",
         "regex": "^    selected\\.?$"},
    ]),
]

WALKS = [
    # (title printed before the walk's words, or None; the walk; its checks' heading; its checks)
    (None, FIRST_WALK, "--- Checks", FIRST_WALK_CHECKS),
    ("--- The keys' walk", KEYS_WALK, "--- Checks: keys and popups", KEYS_WALK_CHECKS),
]
