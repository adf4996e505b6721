"""What AT-SPI itself shows of the program, as a screen reader's review would walk it: the
application's children, and each menu of a menu bar with its key binding. One line each,
"TITLE<tab>child<tab>ROLE<tab>NAME" and "TITLE<tab>binding<tab>MENU<tab>KEYS".

    tree_probe.py TITLE PROGRAM-PID

A process of its own: pyatspi holds the accessibility bus's registry for the life of its process."""
import sys

import pyatspi

title, pid = sys.argv[1], int(sys.argv[2])
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.get_process_id() != pid:
        continue
    for child in app:
        print(f"{title}\tchild\t{child.getRoleName()}\t{child.name}")
    for frame in app:
        bar = pyatspi.findDescendant(frame, lambda x: x.getRole() == pyatspi.ROLE_MENU_BAR)
        for entry in bar or []:
            print(f"{title}\tbinding\t{entry.name}\t{entry.queryAction().getKeyBinding(0)}")
