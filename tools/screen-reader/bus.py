"""The accessibility bus, as the runner asks it: which connection is whose, and whether a
connection answers a question. A connection answers only from its main loop: Orca when its
start-up is done and it is not busy with an event, the program when it is not building a window."""
import time

from gi.repository import Gio, GLib

ACCESSIBLE_ROOT = "/org/a11y/atspi/accessible/root"


def call(bus, name, path, interface, method, arguments=None, timeout_ms=2000):
    return bus.call_sync(name, path, interface, method, arguments, None, Gio.DBusCallFlags.NONE,
                         timeout_ms).unpack()


def accessibility_bus_address():
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    return call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress")[0]


def connect(address):
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)


def pid_of(a11y, name):
    return call(a11y, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)))[0]


def orcas_connection(a11y, pid):
    """Orca's connection, once it has registered its listeners with the registry."""
    events = call(a11y, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                  "GetRegisteredEvents")[0]
    for name in {name for name, event in events if event.startswith("Object:StateChanged:Focused")}:
        if pid_of(a11y, name) == pid:
            return name
    return None


def connection_of(a11y, pid):
    """The unique name the process of this id holds on the bus, or None."""
    names = call(a11y, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames")[0]
    for name in names:
        if name.startswith(":"):
            try:
                if pid_of(a11y, name) == pid:
                    return name
            except GLib.Error:
                pass  # gone meanwhile
    return None


def answers(a11y, name, timeout_ms):
    """Whether the connection answers a question within the time."""
    try:
        call(a11y, name, ACCESSIBLE_ROOT, "org.freedesktop.DBus.Properties", "Get",
             GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), max(1, int(timeout_ms)))
        return True
    except GLib.Error:
        return False


def wait_for_orca(a11y, pid, seconds):
    """Orca's connection once it is ready, or None after the time: Orca is ready once it has
    registered its listeners with the registry and its own connection answers a question. Its
    debug log cannot tell: Orca writes it through a buffer."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            name = orcas_connection(a11y, pid)
            if name is not None and answers(a11y, name, (deadline - time.monotonic()) * 1000):
                return name
        except GLib.Error:
            pass
        time.sleep(0.2)
    return None
