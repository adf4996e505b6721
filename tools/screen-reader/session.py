"""The processes of a walk inside the private D-Bus session: the window manager, Orca, Speech
Dispatcher, and the keys. Each is stopped by its own process id."""
import datetime
import os
import re
import signal
import subprocess
import sys
import time

import bus

LOG_TIME = re.compile(r"^[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]+", re.MULTILINE)


def stop(process):
    """Asks the process to end, and ends it after fifteen seconds."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(15)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def stop_pid(pid):
    """As stop(), for a process this runner did not start (Speech Dispatcher, which Orca started)."""
    try:
        os.kill(pid, signal.SIGTERM)
        for _ in range(30):
            os.kill(pid, 0)
            time.sleep(0.5)
        os.kill(pid, signal.SIGKILL)
    except ProcessLookupError:
        pass


def stop_speech_dispatcher():
    """The Speech Dispatcher Orca started (SYNTHESISER=1) would outlive the session. Its folder in
    the runtime folder holds a folder "pid" with the file in it."""
    path = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid", "speech-dispatcher.pid")
    try:
        pid = int(open(path).read().split()[0])
    except (OSError, ValueError, IndexError):
        return
    stop_pid(pid)


def start_openbox(log_path):
    """Keys pressed before the window manager manages the screen are lost, and so are the first
    windows' activations: waits until openbox has announced itself on the root window. When it
    has not, says what was seen: openbox's own output, whether it still runs, obxprop's answer."""
    openbox = subprocess.Popen(["openbox"], stdout=open(log_path, "w"), stderr=subprocess.STDOUT)
    seen = None
    for _ in range(100):
        # Read whole: a reader that leaves at the first match would end obxprop with SIGPIPE.
        seen = subprocess.run(["obxprop", "--root"], capture_output=True, text=True)
        if any(line.startswith("_NET_SUPPORTING_WM_CHECK") for line in seen.stdout.splitlines()):
            return openbox
        time.sleep(0.2)
    state = "still runs" if openbox.poll() is None else f"has ended with status {openbox.returncode}"
    print(f"openbox did not start: in 20 s on {os.environ.get('DISPLAY')} no _NET_SUPPORTING_WM_CHECK on the root"
          f" window; openbox {state}; obxprop's last answer: status {seen.returncode}, "
          f"{len(seen.stdout.splitlines())} properties, its errors: {seen.stderr.strip() or 'none'}; "
          f"the X server {x_server_state()}; openbox's output:", file=sys.stderr)
    sys.stderr.write(open(log_path).read())
    print("the X server's output:", file=sys.stderr)
    sys.stderr.write(open(os.environ["SCREEN_READER_XVFB_LOG"], errors="replace").read())
    stop(openbox)
    sys.exit(1)


def x_server_state():
    """Whether the X server the session was given still runs, and where its display's sockets
    are: the socket file is this root's own, the abstract socket (which clients try first) the
    whole machine's, whichever root's X server holds it."""
    pid = int(os.environ["SCREEN_READER_XVFB_PID"])
    try:
        # The third field of its stat is its state: Z, ended and not yet waited for.
        ended = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        ended = True
    state = f"(Xvfb, process {pid}) {'has ended' if ended else 'still runs'}"
    number = os.environ.get("DISPLAY", ":").lstrip(":").split(".")[0]
    socket = f"/tmp/.X11-unix/X{number}"
    try:
        abstract = any(line.split()[-1] == "@" + socket for line in open("/proc/net/unix") if line.split())
    except OSError:
        abstract = None
    return (f"{state}, its socket file {socket} {'is there' if os.path.exists(socket) else 'is missing'}, "
            f"the abstract socket {'is listed' if abstract else 'is not listed' if abstract is False else 'cannot be read'}"
            " in /proc/net/unix")


def configure_speech_dispatcher(synthesiser):
    """No synthesiser is needed: the session's Speech Dispatcher is told not to start, so Orca
    only logs what it would say and nothing stays running afterwards. With one, there is no sound
    server in the session: Speech Dispatcher, sent to it, stopped answering after Orca's first
    words, and Orca with it. ALSA's null device takes the sound."""
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(folder, exist_ok=True)
    lines = (['AudioOutputMethod "alsa"', 'AudioALSADevice "null"', "DefaultModule espeak-ng"] if synthesiser
             else ["DisableAutoSpawn"])
    with open(os.path.join(folder, "speechd.conf"), "w") as conf:
        conf.write("\n".join(lines) + "\n")


def start_orca(prefs, debug_log, output, ready_seconds, synthesiser):
    """Orca with speech on, as a user has it, so Orca's own words ("selected", "menu") and the
    language it hands its voice are in its log too. Returns the process and its connection."""
    configure_speech_dispatcher(synthesiser)
    # Orca will not start while another Orca of the same user runs, even in another session.
    for _ in range(600):
        if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], stdout=subprocess.DEVNULL).returncode:
            break
        time.sleep(1)
    orca = subprocess.Popen(["orca", "--enable", "speech", "--disable", "braille", "--disable", "main-window",
                             "--disable", "splash-window", "--user-prefs", prefs, "--debug-file", debug_log],
                            stdout=open(output, "w"), stderr=subprocess.STDOUT)
    a11y = bus.connect(bus.accessibility_bus_address())
    name = bus.wait_for_orca(a11y, orca.pid, ready_seconds)
    a11y.close_sync(None)
    if name is None:
        print(f"Orca is not ready: it did not answer on the accessibility bus within {ready_seconds:g} s",
              file=sys.stderr)
        sys.stderr.write(open(output).read())
        sys.exit(1)
    return orca, name


def now():
    """The time of day as Orca's log writes it."""
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


def press(key):
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=False)


def last_log_time(debug_log):
    with open(debug_log, "rb") as log:
        log.seek(max(0, os.path.getsize(debug_log) - 4096))
        tail = log.read().decode(errors="replace")
    times = LOG_TIME.findall(tail)
    return times[-1] if times else None


def flush_orca_log(debug_log):
    """Orca writes its log through a buffer of some kilobytes and, when its shutdown does not
    finish in time, is killed with the last of it unwritten: the last key's words were lost so.
    Each key Orca hears is logged at length, so Shift, which does nothing here, is pressed until
    the log holds a line written after the walk's end."""
    end = now()
    for _ in range(30):
        press("shift")
        time.sleep(0.5)
        last = last_log_time(debug_log)
        # Past midnight the hour is smaller.
        if last is not None and (not last < end or last[:2] < end[:2]):
            return
    print("Orca's log was not written up to the walk's end: its last words may be missing", file=sys.stderr)
