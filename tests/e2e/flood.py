"""One flood of real X clicks on the running program during a display, and what the program does
meanwhile and after. Used by tests/e2e/e2e_flood.sh and benchmarks/flood.sh, which start the
program (on $DISPLAY, serving the accessibility bus) and load the places (E2E_PLACES).

Usage: flood.py MODE RATE SECONDS PID WINDOW

  MODE     catchup: the flood runs its SECONDS, then the screen is watched until it shows what the
           last click left;
           close, term: after SECONDS of flood, while it goes on, the window's close box (the
           WM_DELETE_WINDOW message a window manager sends) or SIGTERM, and the time until the
           program has ended;
           stop: as catchup, but the program is stopped (SIGSTOP) for the middle third of the
           flood and then let go on (SIGCONT).
  RATE     clicks a second; 0: flat out (tests/e2e/xflood.py).
  PID      the program's process; WINDOW: its main window's X id.

Before the flood, with slow clicks: H and He pressed, "Пуск", a press on the strip where no line
of any element lies; the pointer off the window, and once the screen stands still, the window's
picture is taken: what the flood must end with. Then He released and Na pressed. The flood clicks
the ten element buttons and the strip in turn, a whole even number of rounds (every button as it
was), then He, Na and the strip once more: so the last input leaves the window as its picture
shows, if every click counted (H and He pressed, the press's report in the labels).

Meanwhile: the program's memory (VmRSS) every 50 ms, and a screen reader's question every 200 ms
over the accessibility bus (tests/e2e/a11y_ping.py, registered for the events a screen reader
follows). Prints "NAME VALUE" lines:
  rate_reached N            clicks a second the X server took
  clicks N                  clicks sent
  rss_idle_kb N             before the flood (display running, nothing changing)
  rss_peak_kb N             the most during the flood and until the end of the watch
  rss_after_kb N            1 s after the screen showed the last click's state (catchup, stop)
  a11y_answers N            questions answered during the flood
  a11y_median_ms / a11y_worst_ms   answer times; a question not answered counts as the time it
                            waited until the end of the watch
  shown_ms N|none           catchup, stop: from the last click taken by the X server until the
                            screen shows the state it left; none: not within the watch (WATCH_S,
                            60 s)
  busy_ms N                 catchup, stop: from the last click until the main thread has used
                            less than 10 % of a core for 200 ms
  exit_ms N|none            close, term: from the close box or SIGTERM until the program ended
"""

import ctypes
import os
import signal
import statistics
import subprocess
import sys
import time

import places as places_module

HERE = os.path.dirname(os.path.abspath(__file__))
WATCH_S = float(os.environ.get("FLOOD_WATCH_S", "60"))

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_ulong]


class XImage(ctypes.Structure):  # the head of Xlib's XImage, as far as the data
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):  # XEvent: 24 longs
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]


display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
root = x11.XDefaultRootWindow(display)


def say(name, value):
    print("%s %s" % (name, value), flush=True)


def centre(rect):
    x, y, w, h = rect
    return x + w // 2, y + h // 2


def click(point, settle=0.15):
    """A slow click, as a person makes it."""
    xtst.XTestFakeMotionEvent(display, -1, point[0], point[1], 0)
    xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XSync(display, 0)
    time.sleep(settle)


def pointer_away():
    xtst.XTestFakeMotionEvent(display, -1, 5, 5, 0)
    x11.XSync(display, 0)


def grab(rect):
    """The pixels of that rectangle of the screen, as bytes."""
    x, y, w, h = rect
    image = x11.XGetImage(display, root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap
    if not image:
        sys.exit("XGetImage failed")
    head = ctypes.cast(image, ctypes.POINTER(XImage)).contents
    data = ctypes.string_at(head.data, head.bytes_per_line * head.height)
    x11.XDestroyImage(image)
    return data


def wait_still(rect, timeout=10):
    last = grab(rect)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        time.sleep(0.2)
        now = grab(rect)
        if now == last:
            return now
        last = now
    sys.exit("the window did not stand still within %d s" % timeout)


def close_box(window):
    event = Event()
    event.message.type = 33  # ClientMessage
    event.message.window = window
    event.message.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.message.format = 32
    event.message.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XSync(display, 0)


def rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def main_thread_ns(pid):
    try:
        with open("/proc/%d/task/%d/schedstat" % (pid, pid)) as f:
            return int(f.read().split()[0])
    except OSError:
        return None


def ended(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
    except OSError:
        return True


def free_wavelength(places):
    """The whole wavelength on the strip farthest from every line of every element button."""
    lines = [nm for button in range(1, 12) for nm in places.lines(button)]
    first, last = places.numbers("NM_Form5_Picture1")
    return max(range(first + 15, last - 15), key=lambda nm: min(abs(nm - l) for l in lines))


def main():
    mode, rate, seconds = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
    pid, window = int(sys.argv[4]), int(sys.argv[5], 0)
    places = places_module.load()
    window_rect = tuple(places.numbers("SCREEN_Form5"))
    button = {n: centre(places.screen("Check%d" % n)) for n in range(1, 12)}
    # On the upper band (row 40: the picture's colour, below no probe's mark), in a column where
    # no element has a line: each press there reads the same colour whatever the buttons.
    strip_point = places.point(places.column(free_wavelength(places)), 40)

    # The state the flood must end in: H and He, the display, the press's report.
    click(button[1])
    click(button[2])
    click(centre(places.screen("Command3")), 0.5)  # "Пуск"
    click(strip_point)
    pointer_away()
    wanted = wait_still(window_rect)
    # The state it starts from: H and Na.
    click(button[2])
    click(button[3])
    pointer_away()
    wait_still(window_rect)
    if grab(window_rect) == wanted:
        sys.exit("He and Na did not change the window")
    rss_idle = rss_kb(pid)
    say("rss_idle_kb", rss_idle)

    ping = subprocess.Popen([sys.executable, os.path.join(HERE, "a11y_ping.py"), "0.2"],
                            stdout=subprocess.PIPE, text=True)
    if ping.stdout.readline().strip() != "ready":
        sys.exit("the accessibility check found no program")
    flood_points = [button[n] for n in (1, 2, 3, 4, 5, 6, 7, 8, 9, 11)] + [strip_point]
    tail = [button[2], button[3], strip_point]
    words = ["%d,%d" % p for p in flood_points] + ["--"] + ["%d,%d" % p for p in tail]
    # To close or end it during the flood, the flood goes on well past that moment.
    flood_s = seconds + 60 if mode in ("close", "term") else seconds
    generator = subprocess.Popen(
        [sys.executable, os.path.join(HERE, "xflood.py"), "%g" % rate, "%g" % flood_s] + words,
        stdout=subprocess.PIPE, text=True)

    peak = rss_idle
    started = time.monotonic()
    stopped = False
    exit_ms = None
    sent_close = False
    while generator.poll() is None:
        now = time.monotonic()
        if mode in ("close", "term") and now - started >= seconds:
            if mode == "close":
                close_box(window)
            else:
                os.kill(pid, signal.SIGTERM)
            sent = time.monotonic()
            sent_close = True
            while not ended(pid) and time.monotonic() - sent < WATCH_S:
                peak = max(peak, rss_kb(pid) or 0)
                time.sleep(0.002)
            if ended(pid):
                exit_ms = (time.monotonic() - sent) * 1000
            generator.send_signal(signal.SIGTERM)
            break
        if mode == "stop":
            if not stopped and now - started >= seconds / 3:
                os.kill(pid, signal.SIGSTOP)
                stopped = True
            elif stopped and now - started >= 2 * seconds / 3:
                os.kill(pid, signal.SIGCONT)
                stopped = None
        peak = max(peak, rss_kb(pid) or 0)
        time.sleep(0.05)
    if stopped:
        os.kill(pid, signal.SIGCONT)
    result = dict(line.split() for line in generator.communicate()[0].splitlines()
                  if line.split() and line.split()[0] in ("clicks", "end", "rate"))
    flood_end = float(result["end"])
    say("rate_reached", result["rate"])
    say("clicks", result["clicks"])

    if mode in ("close", "term"):
        if not sent_close:
            sys.exit("the flood ended before the program was closed")
        say("exit_ms", "%.0f" % exit_ms if exit_ms is not None else "none")
    else:
        pointer_away()
        shown = None
        busy = None
        last_ns, last_t = main_thread_ns(pid), time.monotonic()
        quiet_since = None
        while time.monotonic() - flood_end < WATCH_S and (shown is None or busy is None):
            peak = max(peak, rss_kb(pid) or 0)
            if shown is None and grab(window_rect) == wanted:
                shown = time.monotonic() - flood_end
            now_ns, now_t = main_thread_ns(pid), time.monotonic()
            if busy is None and now_t - last_t >= 0.05:
                if (now_ns - last_ns) < 0.1 * (now_t - last_t) * 1e9:
                    if quiet_since is None:
                        quiet_since = last_t
                    elif now_t - quiet_since >= 0.2:
                        busy = quiet_since - flood_end
                else:
                    quiet_since = None
                last_ns, last_t = now_ns, now_t
            time.sleep(0.01)
        say("shown_ms", "%.0f" % (shown * 1000) if shown is not None else "none")
        say("busy_ms", "%.0f" % (max(busy, 0) * 1000) if busy is not None else "none")
        if shown is not None:
            time.sleep(1)
            say("rss_after_kb", rss_kb(pid))
    say("rss_peak_kb", peak)

    ping.send_signal(signal.SIGTERM)
    watch_end = time.monotonic()
    try:
        said = ping.communicate(timeout=5)[0]
    except subprocess.TimeoutExpired:  # still waiting for an answer
        ping.kill()
        said = ping.communicate()[0]
    asked, answered = {}, {}
    for line in said.splitlines():
        words = line.split()
        if len(words) >= 2 and words[0] == "ask":
            asked[words[1]] = float(words[1])
        elif len(words) == 3 and words[0] == "got":
            answered[words[1]] = float(words[2])
    # The questions asked during the flood; one not answered waited until the end of the watch.
    waits = [answered.get(key, (watch_end - sent) * 1000) for key, sent in asked.items()
             if sent <= flood_end]
    say("a11y_answers", sum(1 for key, sent in asked.items() if sent <= flood_end
                           and key in answered))
    if waits:
        say("a11y_median_ms", "%.0f" % statistics.median(waits))
        say("a11y_worst_ms", "%.0f" % max(waits))


main()
