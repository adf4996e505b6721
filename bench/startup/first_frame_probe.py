#!/usr/bin/python3
"""Wall time from process start to the start window's first frame on a real X server.

Starts its own Xvfb, then runs the program and the bare Qt yardstick in turns, each
as a fresh process, and watches the server: the time to the MapNotify of the new
window, and to the first damage inside it after it was mapped (its first frame on
the screen). Prints each side's medians and their ratio. Times on a busy machine move
a lot; the turns keep both sides under the same load, so the ratio moves much less.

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
    """Seconds from the start of the program to its window's map and its first frame."""
    root = x.screen().root
    start = time.monotonic()
    child = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = window = None
    try:
        while True:
            event = x.next_event()
            now = time.monotonic()
            if event.type == X.MapNotify and mapped is None and event.window != root:
                mapped, window = now - start, event.window.get_geometry()
            elif event.__class__.__name__ == "DamageNotify" and mapped is not None:
                area = event.area
                if (area.x < window.x + window.width and window.x < area.x + area.width
                        and area.y < window.y + window.height and window.y < area.y + area.height):
                    return mapped, now - start
                x.damage_subtract(event.damage)
    finally:
        child.wait(timeout=30)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--pairs", type=int, default=11)
    parser.add_argument("--build", default="build")
    options = parser.parse_args()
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
            times = {side: ([], []) for side in programs}
            for _ in range(options.pairs):
                for side, program in programs.items():
                    mapped, painted = first_frame(x, program, environment)
                    times[side][0].append(mapped)
                    times[side][1].append(painted)
                    while x.pending_events():
                        x.next_event()
        finally:
            server.kill()

    medians = {side: (statistics.median(m), statistics.median(p)) for side, (m, p) in times.items()}
    for side, (mapped, painted) in medians.items():
        print(f"{side:8}  mapped {mapped * 1000:7.1f} ms   first frame {painted * 1000:7.1f} ms   (medians of {options.pairs})")
    ours, bare = medians["velmora"], medians["bare Qt"]
    print(f"ratio     mapped {ours[0] / bare[0]:.3f}        first frame {ours[1] / bare[1]:.3f}")


if __name__ == "__main__":
    main()
