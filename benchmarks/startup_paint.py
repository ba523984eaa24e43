"""Starts programs on the X server of $DISPLAY, one after the other, and times each start to its
window's first complete paint; then reads the program's memory. Used by startup.sh.

Usage: startup_paint.py RUNS QUIET_MS NAME TITLE PROGRAM [ARG...] [-- NAME TITLE PROGRAM [ARG...]]...

Each of the RUNS rounds starts every program once, in the order given, so that a change of the
machine's load falls on all of them alike. The X server's DAMAGE extension reports every drawing
into the screen (the program's first paint is an image put into its window) as it happens, on the
root window, so nothing polls. A start is timed from just before the program is started to the
last drawing into its window's place before QUIET_MS of stillness: the window's first paint, and
whatever it repaints at once after it (a focused control), all on the screen. The window must be
the program's own (_NET_WM_PID) and have the TITLE given. Then the memory the program holds is
read from /proc/PID/smaps_rollup: resident (Rss) and private (Private_Clean + Private_Dirty), and
the program is ended. Private_Dirty alone is also given: its clean private pages are those of
files that no other process maps at the time (its own program file, a library only it uses),
which the machine's other programs make vary.

Prints one line a start, "NAME RUN first_ms painted_ms rss_kb private_kb dirty_kb", where
first_ms is the first drawing into the window and painted_ms the last one.
"""

import ctypes
import select
import subprocess
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xdamage = ctypes.CDLL("libXdamage.so.1")
Display = ctypes.c_void_p
Window = ctypes.c_ulong
x11.XOpenDisplay.restype = Display
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = Window
x11.XDefaultRootWindow.argtypes = [Display]
x11.XSelectInput.argtypes = [Display, Window, ctypes.c_long]
x11.XPending.argtypes = [Display]
x11.XNextEvent.argtypes = [Display, ctypes.c_void_p]
x11.XConnectionNumber.argtypes = [Display]
x11.XFlush.argtypes = [Display]
x11.XSync.argtypes = [Display, ctypes.c_int]
x11.XCloseDisplay.argtypes = [Display]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [Display, ctypes.c_char_p, ctypes.c_int]
x11.XGetWindowProperty.argtypes = [
    Display, Window, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int, ctypes.c_ulong,
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_void_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [
    Display, Window, Window, ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(Window)]
x11.XGetGeometry.argtypes = [
    Display, Window, ctypes.POINTER(Window), ctypes.POINTER(ctypes.c_int),
    ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
    ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
xdamage.XDamageQueryExtension.argtypes = [
    Display, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
xdamage.XDamageCreate.restype = ctypes.c_ulong
xdamage.XDamageCreate.argtypes = [Display, Window, ctypes.c_int]

SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
DAMAGE_REPORT_RAW_RECTANGLES = 0
TIMEOUT_S = 20.0


class Event(ctypes.Structure):
    _fields_ = [("words", ctypes.c_long * 24)]


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", Display), ("event", Window), ("window", Window),
                ("override_redirect", ctypes.c_int)]


class Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]


class DamageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", Display), ("drawable", ctypes.c_ulong), ("damage", ctypes.c_ulong),
                ("level", ctypes.c_int), ("more", ctypes.c_int), ("timestamp", ctypes.c_ulong),
                ("area", Rectangle), ("geometry", Rectangle)]


display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
root = x11.XDefaultRootWindow(display)
event_base, error_base = ctypes.c_int(), ctypes.c_int()
if not xdamage.XDamageQueryExtension(display, ctypes.byref(event_base), ctypes.byref(error_base)):
    sys.exit("the X server has no DAMAGE extension")
damage_notify = event_base.value  # XDamageNotify is the extension's first event
x11.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
# Damage on the root window reports drawing into every window on it, in screen places.
xdamage.XDamageCreate(display, root, DAMAGE_REPORT_RAW_RECTANGLES)
x11.XSync(display, 0)
connection = x11.XConnectionNumber(display)


def drain(events):
    """Appends (seconds, kind, data) for each pending event; kind "map" or "damage"."""
    event = Event()
    while x11.XPending(display):
        x11.XNextEvent(display, ctypes.byref(event))
        now = time.monotonic()
        kind = ctypes.cast(ctypes.byref(event), ctypes.POINTER(ctypes.c_int))[0]
        if kind == MAP_NOTIFY:
            mapped = ctypes.cast(ctypes.byref(event), ctypes.POINTER(MapEvent))[0]
            if mapped.event == root:
                events.append((now, "map", mapped.window))
        elif kind == damage_notify:
            area = ctypes.cast(ctypes.byref(event), ctypes.POINTER(DamageEvent))[0].area
            events.append((now, "damage", (area.x, area.y, area.width, area.height)))


def cardinal(window, name):
    atom = x11.XInternAtom(display, name, 1)
    kind, size, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    data = ctypes.c_void_p()
    if not atom or x11.XGetWindowProperty(display, window, atom, 0, 1, 0, 0, ctypes.byref(kind),
                                          ctypes.byref(size), ctypes.byref(count),
                                          ctypes.byref(after), ctypes.byref(data)) != 0:
        return None
    value = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if count.value else None
    x11.XFree(data)
    return value


def utf8(window, name):
    atom = x11.XInternAtom(display, name, 1)
    kind, size, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    data = ctypes.c_void_p()
    if not atom or x11.XGetWindowProperty(display, window, atom, 0, 1024, 0, 0, ctypes.byref(kind),
                                          ctypes.byref(size), ctypes.byref(count),
                                          ctypes.byref(after), ctypes.byref(data)) != 0:
        return None
    value = ctypes.string_at(data, count.value).decode("utf-8", "replace") if data else None
    x11.XFree(data)
    return value


def screen_place(window):
    x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
    x11.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                              ctypes.byref(child))
    unused, gx, gy = Window(), ctypes.c_int(), ctypes.c_int()
    width, height, border, depth = ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint(), ctypes.c_uint()
    x11.XGetGeometry(display, window, ctypes.byref(unused), ctypes.byref(gx), ctypes.byref(gy),
                     ctypes.byref(width), ctypes.byref(height), ctypes.byref(border),
                     ctypes.byref(depth))
    return x.value, y.value, width.value, height.value


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def memory_kb(pid):
    fields = {}
    with open("/proc/%d/smaps_rollup" % pid) as rollup:
        for line in rollup:
            parts = line.split()
            if len(parts) == 3 and parts[2] == "kB":
                fields[parts[0].rstrip(":")] = int(parts[1])
    return fields["Rss"], fields["Private_Clean"] + fields["Private_Dirty"], fields["Private_Dirty"]


def one_start(name, title, command, quiet_s):
    events = []
    drain(events)  # whatever an earlier start left
    events.clear()
    start = time.monotonic()
    program = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            select.select([connection], [], [], quiet_s / 4)
            drain(events)
            now = time.monotonic()
            if now - start > TIMEOUT_S:
                sys.exit("%s: no still window within %.0f s" % (name, TIMEOUT_S))
            if program.poll() is not None:
                sys.exit("%s ended with status %d before its window was painted"
                         % (name, program.returncode))
            if any(kind == "map" for _, kind, _ in events) and now - events[-1][0] >= quiet_s:
                break
        window = next(data for _, kind, data in events if kind == "map")
        mapped = next(when for when, kind, _ in events if kind == "map")
        if cardinal(window, b"_NET_WM_PID") != program.pid:
            sys.exit("%s: the first window mapped is not the program's" % name)
        if utf8(window, b"_NET_WM_NAME") != title:
            sys.exit("%s: the first window mapped is not \"%s\"" % (name, title))
        place = screen_place(window)
        painted = [when for when, kind, data in events
                   if kind == "damage" and when >= mapped and overlaps(data, place)]
        if not painted:
            sys.exit("%s: its window was mapped but never painted" % name)
        memory = memory_kb(program.pid)
    finally:
        program.terminate()
        program.wait()
        time.sleep(0.1)  # the screen where the window was is drawn again; drain() skips it
    return ((painted[0] - start) * 1000, (painted[-1] - start) * 1000) + memory


def main():
    runs, quiet_ms = int(sys.argv[1]), int(sys.argv[2])
    programs, current = [], []
    for word in sys.argv[3:] + ["--"]:
        if word == "--":
            if len(current) < 3:
                sys.exit(__doc__)
            programs.append((current[0], current[1], current[2:]))
            current = []
        else:
            current.append(word)
    for run in range(1, runs + 1):
        for name, title, command in programs:
            first, painted, rss, private, dirty = one_start(name, title, command, quiet_ms / 1000)
            print("%s %d %.2f %.2f %d %d %d" % (name, run, first, painted, rss, private, dirty),
                  flush=True)
    x11.XCloseDisplay(display)


main()
