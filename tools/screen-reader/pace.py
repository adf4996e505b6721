"""When the next key may be pressed. Orca's debug log is written through a buffer, so what Orca
has done cannot be read from it as the walk goes. What can be seen is the accessibility bus:
after a key the program sends its events, Orca asks the program about them and speaks. The next
key waits until the bus has been quiet for a while, and then the program and Orca each answer a
question, which each does only from its main loop, with no message from anyone else meanwhile.
KEY_SECONDS bounds the wait of each key.

The quiet spells are the margin against a program that is slow to open a window, or an Orca
slow to ask about it, under load: both send nothing while they work, and answering a question
would wait for that work only if the question arrived behind it. Each walk ends by saying the
longest it saw from a key to the key's first message and the longest silence inside one key's
exchange, and how often a message came after the bus had seemed quiet: those say how near the
walk came to pressing a key too early. On a machine of 15 cores at load averages from 4 to 28, a
key's first message came within 45 ms of it and no silence inside an exchange passed 65 ms: the
half second of quiet is some eight times either."""
import sys
import threading
import time

from gi.repository import Gio, GLib

import bus
import session

QUIET_SECONDS = 0.5
REPLIES = (Gio.DBusMessageType.METHOD_RETURN, Gio.DBusMessageType.ERROR)
FIRST_LOOK_SECONDS = 0.1  # the key's own events start to arrive within this on an idle machine


class BusWatch:
    """The time of the last message on the bus that is not the watch's own questions. It becomes
    a monitor of every message (the bus's owner may); where the bus refuses, it hears the
    signals alone, the events, and says so."""

    def __init__(self, address):
        self.last = time.monotonic()
        self.lock = threading.Lock()
        self.asker = bus.connect(address)
        self.monitor = bus.connect(address)
        own = (self.asker.get_unique_name(), self.monitor.get_unique_name())
        self.activated = []  # the time of day of each window's activation, as notes have it
        self.key_pressed = self.longest_silence = self.to_first = 0.0

        def heard(_connection, message, incoming):
            if not incoming:
                return message  # the watch's own call to become a monitor
            if message.get_destination() == own[1] and message.get_message_type() in REPLIES:
                return message  # the answer to it
            if not {message.get_sender(), message.get_destination()} & set(own):
                self.overheard(message)
            # A monitor must never answer what it overhears: the bus closes one that does.
            return None

        # Heard from before it becomes a monitor on, so that no call it overhears reaches GDBus,
        # which would answer it. Filters run on GDBus's own thread: no main loop is needed.
        self.monitor.add_filter(heard)
        try:
            bus.call(self.monitor, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                     "org.freedesktop.DBus.Monitoring", "BecomeMonitor", GLib.Variant("(asu)", ([], 0)))
            self.whole = True
        except GLib.Error as error:
            print(f"pacing hears the events alone: the bus refused a monitor ({error.message})")
            bus.call(self.monitor, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                     "AddMatch", GLib.Variant("(s)", ("type='signal'",)))
            self.whole = False

    def overheard(self, message):
        with self.lock:
            now = time.monotonic()
            if self.last >= self.key_pressed:
                self.longest_silence = max(self.longest_silence, now - self.last)
            else:
                self.to_first = now - self.key_pressed
            self.last = now
            if (message.get_interface(), message.get_member()) == ("org.a11y.atspi.Event.Window", "Activate"):
                self.activated.append(session.now())

    def deaf(self):
        """Whether the bus has closed the watch's connection: then nothing it hears can be trusted."""
        return self.monitor.is_closed()

    def close(self):
        for connection in (self.monitor, self.asker):
            if not connection.is_closed():
                connection.close_sync(None)

    def new_key(self, pressed):
        """Counts from this key's press on; returns, of the key before, the longest silence inside
        its exchange and the time from it to its first message."""
        with self.lock:
            before = (self.longest_silence, self.to_first)
            self.longest_silence, self.to_first, self.key_pressed = 0.0, 0.0, pressed
            return before

    def close(self):
        self.monitor.close_sync(None)
        self.asker.close_sync(None)

    def activations_seen(self):
        with self.lock:
            return len(self.activated)

    def activations(self):
        with self.lock:
            return list(self.activated)

    def last_message(self):
        with self.lock:
            return self.last


class Pacer:
    def __init__(self, address, orca_name, key_seconds):
        self.watch = BusWatch(address)
        self.orca, self.key_seconds = orca_name, key_seconds
        self.program = None
        self.waits, self.silences, self.to_first, self.late = [], [], [], 0
        self.deaf_told = False

    def follow_program(self, pid, seconds):
        """The program's connection, waited for after its start (None if it never came)."""
        deadline = time.monotonic() + seconds
        while self.program is None and time.monotonic() < deadline:
            self.program = bus.connection_of(self.watch.asker, pid)
            if self.program is None:
                time.sleep(0.1)
        return self.program

    def wait_for_a_window(self, activations_before, seconds):
        """Waits until a window has been activated since the count was taken (a program that has
        started shows its first window), at most SECONDS."""
        deadline = time.monotonic() + seconds
        while self.watch.activations_seen() <= activations_before and time.monotonic() < deadline:
            time.sleep(0.05)

    def key_is_pressed(self):
        """Called just before a key is sent: counts its exchange from now on; returns the time."""
        since = time.monotonic()
        self.watch.new_key(since)
        return since

    def settle(self, since, bound=None):
        """Waits from `since` (when the key was pressed) until all is quiet, at most KEY_SECONDS
        (or BOUND): quiet for a while, then the program and Orca answer, then quiet for as long
        again. The second spell is for what an answer does not wait for: a window the program
        has shown is activated by the window manager, and announced, after its main loop is free."""
        deadline = since + (bound or self.key_seconds)
        time.sleep(FIRST_LOOK_SECONDS)
        while time.monotonic() < deadline:
            if self.watch.deaf():
                # No longer told of the bus: the fixed wait this pacing replaced.
                if not self.deaf_told:
                    print("pacing: the bus closed the watch's connection; each key now waits KEY_SECONDS",
                          file=sys.stderr)
                    self.deaf_told = True
                time.sleep(max(0.0, deadline - time.monotonic()))
                break
            quiet_from, now = self.watch.last_message() + QUIET_SECONDS, time.monotonic()
            if now < quiet_from:
                time.sleep(max(0.0, min(quiet_from, deadline) - now))
                continue
            asked = time.monotonic()
            if not self.everyone_answers(deadline):
                continue
            time.sleep(max(0.0, min(QUIET_SECONDS, deadline - time.monotonic())))
            if self.watch.last_message() < asked:
                break
            self.late += 1
        self.waits.append(time.monotonic() - since)
        silence, to_first = self.watch.new_key(time.monotonic())
        if bound is None:  # a key, not the program's start
            self.silences.append(silence)
            self.to_first.append(to_first)

    def everyone_answers(self, deadline):
        for name in (self.program, self.orca):
            if name is not None and not bus.answers(self.watch.asker, name, (deadline - time.monotonic()) * 1000):
                return False
        return True

    def account(self):
        if not self.waits:
            return "no keys"
        bounded = sum(1 for wait in self.waits if wait >= self.key_seconds)
        return (f"{len(self.waits)} waits, {sum(self.waits) / len(self.waits):.2f} s on average, "
                f"{max(self.waits):.2f} s the longest, {bounded} at the bound of {self.key_seconds:g} s; "
                f"the longest from a key to its first message {max(self.to_first) * 1000:.0f} ms, "
                f"the longest silence inside a key's exchange {max(self.silences) * 1000:.0f} ms, "
                f"{self.late} times a message after the bus seemed quiet"
                f"{'' if self.watch.whole else ' (events alone)'}")
