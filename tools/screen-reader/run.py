#!/usr/bin/python3
"""What a blind user hears: the screen-reader check's runner (tools/check-screen-reader.sh starts
it, after installing what it needs). Starts a private X server (Xvfb) and, inside a private D-Bus
session, for each walk of walk.py: a window manager (openbox), Debian's Orca with speech on and
the program; presses the walk's keys (xdotool), reads what Orca said from its debug log and
prints it under each key, then the walk's checks. Exits 1 when a check fails, 2 when the program
or the record of the design is missing.

    run.py PROGRAM WINDOW-ORACLE            (run.py --in-session WORK PROGRAM: inside the session)

Knobs, from the environment: KEY_SECONDS (the longest a key waits, 2), ORCA_READY_SECONDS (60),
SYNTHESISER=1 (Speech Dispatcher's default synthesiser speaks), ORCA_LOG=FILE (Orca's debug log
of the first walk kept there, of the keys' walk in FILE.keys)."""
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import judge
import limits
import walk
from oracle import Oracle
from session import stop as session_stop
from walk_runner import Walk


def start_xvfb(work):
    """Xvfb picks a free display itself and writes its number to the descriptor it is given.
    -noreset: the server stays as it is when its last client goes (each walk's window manager and
    program), rather than starting over under the next walk's first keys."""
    reading, writing = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                             "-noreset"], pass_fds=[writing], stdout=subprocess.DEVNULL,
                            stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(writing)
    display = read_line(reading, 10)
    os.close(reading)
    if not display:
        print("Xvfb did not start:", file=sys.stderr)
        sys.stderr.write(open(os.path.join(work, "xvfb.log")).read())
        xvfb.kill()
        sys.exit(1)
    return xvfb, ":" + display.splitlines()[0]


def read_line(descriptor, seconds):
    """The first line written to the descriptor, up to its newline, within the time. Xvfb writes
    the number and the newline apart: a reader gone after the number ends it (it cannot write the
    newline, a fatal error), and its display is then free for another X server of the machine."""
    deadline, text = time.monotonic() + seconds, b""
    while b"\n" not in text and time.monotonic() < deadline:
        ready, _, _ = select.select([descriptor], [], [], max(0.0, deadline - time.monotonic()))
        chunk = os.read(descriptor, 64) if ready else b""
        if not chunk:
            break
        text += chunk
    return text.decode().strip() if b"\n" in text else ""


def keep_orca_logs(work):
    kept = os.environ.get("ORCA_LOG")
    if not kept:
        return
    for log, to in ((os.path.join(work, "orca.log"), kept), (os.path.join(work, "keys", "orca.log"), kept + ".keys")):
        if os.path.isfile(log):
            shutil.copyfile(log, to)


def outside(program, window_oracle):
    # Ended from outside (CI's time limit, a user's kill), the X server and the folder go too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    work = tempfile.mkdtemp()
    xvfb = None
    try:
        with open(os.path.join(work, "oracle"), "w") as oracle:
            subprocess.run([window_oracle], stdout=oracle, check=True)
        xvfb, display = start_xvfb(work)
        # The session is told of its X server, to say what became of it if openbox cannot start.
        environment = dict(os.environ, DISPLAY=display, SCREEN_READER_XVFB_PID=str(xvfb.pid),
                           SCREEN_READER_XVFB_LOG=os.path.join(work, "xvfb.log"))
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable, "-u", "-B", os.path.abspath(__file__),
                                    "--in-session", work, program], env=environment,
                                   stdout=subprocess.PIPE, text=True, bufsize=1)
        for line in session.stdout:
            # The AT-SPI registry, started by the session bus, greets on the bus's output.
            if not line.startswith("SpiRegistry daemon is running"):
                sys.stdout.write(line)
                sys.stdout.flush()
        return session.wait()
    finally:
        if xvfb is not None:
            # Asked, not killed: a killed X server leaves its lock file and socket behind.
            session_stop(xvfb)
        keep_orca_logs(work)
        shutil.rmtree(work, ignore_errors=True)


def orca_generation():
    """What Orca says differs between its generations (43 on Debian 12, 48 on Debian 13): "43.1",
    or "Orca version 48.1, AT-SPI2 version: 2.56.2"."""
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    return int(re.search(r"[0-9]+\.[0-9]+", version).group().split(".")[0])


def in_session(work, program):
    oracle = Oracle(open(os.path.join(work, "oracle")).read())
    orca_major = orca_generation()
    print(f"Orca {orca_major}")
    for limit in limits.expected_limits(orca_major):
        print(limit)
    os.environ.update(HOME=os.path.join(work, "home"), XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
                      XDG_CONFIG_HOME=os.path.join(work, "home", ".config"))
    os.makedirs(os.environ["HOME"], exist_ok=True)
    os.makedirs(os.environ["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    os.chmod(os.environ["XDG_RUNTIME_DIR"], 0o700)
    for _, steps, _, rows in walk.WALKS:
        for missing in judge.keys_never_pressed(steps, rows, oracle, orca_major):
            print(f"walk.py: a check follows a key its walk never presses: {missing}", file=sys.stderr)
            return 2
    failures = 0
    for number, (title, steps, checks_title, rows) in enumerate(walk.WALKS):
        folder = work if number == 0 else os.path.join(work, "keys")
        os.makedirs(folder, exist_ok=True)
        this = Walk(folder, "" if number == 0 else "-keys", oracle, program)
        this.run(steps)
        heard = this.heard()
        if title:
            print(title)
        for line in heard.heard:
            print(line)
        if this.tree or any(step[0] == "probe" for step in steps):
            print("--- What AT-SPI showed")
            for line in this.tree:
                print(line)
        print(checks_title)
        failures += judge.check_walk(heard, oracle, rows, orca_major)
    return 1 if failures else 0


def main(arguments):
    if arguments[:1] == ["--in-session"]:
        return in_session(arguments[1], arguments[2])
    return outside(os.path.realpath(arguments[0]), arguments[1])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
