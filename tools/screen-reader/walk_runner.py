"""One walk of walk.py inside the private D-Bus session: its keys pressed and what Orca said read."""
import os
import subprocess
import sys
import time

import bus
import checks
import orca_log
import session
from oracle import bindings
from pace import Pacer

HERE = os.path.dirname(os.path.abspath(__file__))
# A window's activation as the accessibility bus carried it, among the walk's notes.
ACTIVATED = "    <a window activated>"


class Walk:
    """One walk: its processes, its notes ("TIME", "[KEY: WHAT]") and what the probes saw."""

    def __init__(self, folder, logs_suffix, oracle, program):
        self.folder, self.suffix, self.oracle, self.program = folder, logs_suffix, oracle, program
        self.notes, self.tree, self.names, self.program_pid = [], [], None, None
        self.activations = []
        self.key_seconds = float(os.environ.get("KEY_SECONDS") or 2)
        self.orca_log = os.path.join(folder, "orca.log")

    def note(self, text):
        self.notes.append((session.now(), text))

    def fill(self, template):
        return template.format(**self.names) if self.names else template

    def run(self, steps):
        work = os.path.dirname(self.folder.rstrip("/")) if self.suffix else self.folder
        openbox = session.start_openbox(os.path.join(work, f"openbox{self.suffix}.log"))
        orca = program = None
        try:
            orca, orca_name = session.start_orca(
                os.path.join(work, f"orca-prefs{self.suffix}"), self.orca_log,
                os.path.join(work, f"orca{self.suffix}.out"),
                float(os.environ.get("ORCA_READY_SECONDS") or 60), bool(os.environ.get("SYNTHESISER")))
            pacer = Pacer(bus.accessibility_bus_address(), orca_name, self.key_seconds)
            started = time.monotonic()
            for step in steps:
                program = self.step(step, pacer) or program
            # The last key's words, on a machine that lags.
            pacer.settle(time.monotonic())
            print(f"{self.suffix.strip('-') or 'first'} walk: {time.monotonic() - started:.0f} s, {pacer.account()}",
                  file=sys.stderr)
            self.activations = [(at, ACTIVATED) for at in pacer.watch.activations()]
            pacer.watch.close()
            session.flush_orca_log(self.orca_log)
        finally:
            session.stop(program)
            session.stop(orca)
            session.stop_speech_dispatcher()
            session.stop(openbox)

    def step(self, step, pacer):
        """Takes one step of the walk; returns the program's process when it starts it."""
        if step[0] == "program":
            self.note(step[1])
            activations = pacer.watch.activations_seen()
            since = pacer.key_is_pressed()
            program = subprocess.Popen([self.program], stdout=open(os.path.join(self.folder, "program.log"), "w"),
                                       stderr=subprocess.STDOUT)
            self.program_pid = program.pid
            # Its first window shown and announced; the fixed wait this replaces was 3 s.
            pacer.follow_program(program.pid, 10)
            pacer.wait_for_a_window(activations, 10)
            pacer.settle(since, max(3.0, self.key_seconds))
            return program
        if step[0] == "part":
            self.names = bindings(self.oracle, step[1])
            self.note(step[2])
        elif step[0] == "note":
            self.note(step[1])
        elif step[0] == "probe":
            probe = subprocess.run([sys.executable, "-B", os.path.join(HERE, "tree_probe.py"), self.fill(step[1]),
                                    str(self.program_pid)], capture_output=True, text=True)
            self.tree += (probe.stdout + probe.stderr).splitlines()
        else:
            self.press(pacer, *step)
        return None

    def press(self, pacer, key, times, what):
        if key.startswith("menu:"):
            # A menu's keys as xdotool takes them: "Alt+F" is alt+f.
            key = self.oracle.designed(f"{format(self.names['main'])}.{key[5:]}.keys").lower()
        self.note(f"[{key}: {self.fill(what)}]")
        for _ in range(times):
            since = pacer.key_is_pressed()
            session.press(key)
            pacer.settle(since)

    def heard(self):
        with open(self.orca_log, errors="replace") as log:
            said, languages = orca_log.utterances_and_languages(log.read())
        return checks.Heard(spoken=[line for _, line in said],
                            heard=orca_log.in_time_order(self.notes, said, languages),
                            walk=orca_log.in_time_order(self.notes, said), tree=self.tree,
                            activations=orca_log.in_time_order(self.notes, self.activations))
