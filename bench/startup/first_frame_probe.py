#!/usr/bin/python3
"""Wall time from process start to the start window's first frame on a real X server.

Starts its own Xvfb, then runs the program and the bare Qt yardstick in turns, each
as a fresh process, and watches the server: the time to the creation of the window
that is then mapped, to its MapNotify, and to the first damage inside it after it was
mapped (its first frame on the screen). Prints each side's medians, their ratios, and
the ratio of first frames pair by pair with its quartiles.

Times on a busy machine move a lot; the turns keep both sides under the same load, so
the ratio moves much less. A first pair is run and left out: the first program on a
new server also starts the session's message bus, which the others then share. Within
a pair the order alternates, so neither side always runs on the other's warm caches,
and each run is followed by a pause of a quarter second.

    bench/startup/first_frame_probe.py [--pairs N] [--build DIR]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import damage

# After a program quits, the X server and the message bus still tidy up after it for a
# while; a program started meanwhile would share the processors with that.
SETTLE_SECONDS = 0.25


def start_xvfb(folder):
    """An Xvfb on a display it picks itself; returns the process and the display name."""
    number_file = os.path.join(folder, "display")
    with open(number_file, "w") as out:
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
            pass_fds=(3,) if out.fileno() == 3 else (), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, preexec_fn=lambda: os.dup2(out.fileno(), 3))
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        with open(number_file) as f:
            number = f.read().strip()
        if number:
            return server, ":" + number
        time.sleep(0.05)
    server.kill()
    sys.exit("Xvfb did not start")


def first_frame(x, program, environment):
    """Seconds from the start of the program to the creation of its window, its map and its first frame."""
    root = x.screen().root
    start = time.monotonic()
    child = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    created = {}  # Qt creates helper windows first: the one mapped is the one that counts
    made = mapped = window = None
    try:
        while True:
            event = x.next_event()
            now = time.monotonic()
            if event.type == X.CreateNotify:
                created[event.window.id] = now - start
            elif event.type == X.MapNotify and mapped is None and event.window != root:
                mapped, window = now - start, event.window.get_geometry()
                if event.window.id not in created:
                    sys.exit(f"{program}: a window was mapped without being created while watched")
                made = created[event.window.id]
            elif event.__class__.__name__ == "DamageNotify" and mapped is not None:
                area = event.area
                if (area.x < window.x + window.width and window.x < area.x + area.width
                        and area.y < window.y + window.height and window.y < area.y + area.height):
                    return made, mapped, now - start
                x.damage_subtract(event.damage)
    finally:
        child.wait(timeout=30)


def quartiles(values):
    low, middle, high = statistics.quantiles(values, n=4)
    return f"{middle:.3f} (quartiles {low:.3f} to {high:.3f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pairs", type=int, default=11, help="measured pairs, at least 2 (default 11)")
    parser.add_argument("--build", default="build")
    options = parser.parse_args()
    if options.pairs < 2:
        parser.error("--pairs: quartiles need at least 2 pairs")
    programs = {"velmora": os.path.join(options.build, "app", "velmora"),
                "bare Qt": os.path.join(options.build, "bench", "bare_start_window")}

    with tempfile.TemporaryDirectory() as folder:
        server, name = start_xvfb(folder)
        try:
            environment = dict(os.environ, DISPLAY=name, QT_QPA_PLATFORM="xcb", VELMORA_QUIT_AFTER_MS="300")
            x = display.Display(name)
            root = x.screen().root
            root.change_attributes(event_mask=X.SubstructureNotifyMask)
            x.damage_query_version()  # the extension answers nothing before it is asked this
            root.damage_create(damage.DamageReportRawRectangles)
            x.sync()
            times = {side: [] for side in programs}
            for turn in range(options.pairs + 1):
                order = list(programs.items())
                if turn % 2:
                    order.reverse()
                for side, program in order:
                    measured = first_frame(x, program, environment)
                    if turn > 0:
                        times[side].append(measured)
                    time.sleep(SETTLE_SECONDS)
                    while x.pending_events():
                        x.next_event()
        finally:
            server.kill()

    medians = {side: [statistics.median(column) for column in zip(*runs)] for side, runs in times.items()}
    for side, (created, mapped, painted) in medians.items():
        print(f"{side:8}  window created {created * 1000:6.1f} ms   mapped {mapped * 1000:6.1f} ms   "
              f"first frame {painted * 1000:6.1f} ms   (medians of {options.pairs})")
    ours, bare = medians["velmora"], medians["bare Qt"]
    print(f"ratio     window created {ours[0] / bare[0]:.3f}      mapped {ours[1] / bare[1]:.3f}      "
          f"first frame {ours[2] / bare[2]:.3f}")
    paired = [a[2] / b[2] for a, b in zip(times["velmora"], times["bare Qt"])]
    print(f"first frame pair by pair: {quartiles(paired)}")


if __name__ == "__main__":
    main()
