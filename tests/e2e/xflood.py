"""Real X clicks at a set rate: a flood of input on the X server of $DISPLAY, as a stuck button or
an auto-clicker makes it. Used by tests/e2e/e2e_flood.sh and benchmarks/flood.sh.

Usage: xflood.py RATE SECONDS X,Y [X,Y ...] [-- X,Y ...]

Clicks RATE times a second (0: flat out, as fast as the X server takes them) for SECONDS, on the
points in turn: the first click on the first point, the next on the second, and round again; the
flood ends after a whole even number of rounds, so that every point has had an even number of
clicks (a toggle button under it is as it was). Then each point after "--" gets one click. A
click is a real pointer motion to its point (left out when the pointer is there already), a press
and a release of the left button through the XTEST extension, as xdotool makes them. The clicks
go out in batches, each followed by XSync, so that a click counts as sent once the X server has
taken it; a rate the server cannot follow is not reached, and the result says so.

Prints, once the last click has been taken:
    clicks N             how many clicks were sent, those after "--" included
    start T / end T      the first click and the moment the X server had the last one
                         (CLOCK_MONOTONIC, seconds, as Python's time.monotonic)
    rate R               clicks a second achieved
    point I N            how many clicks point I (from 0) got, for each point
SIGTERM ends the flood early, with the same result (the rounds then need not be whole).
"""

import ctypes
import signal
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_ulong]

# Clicks between two XSyncs: small enough that a rate is met to the millisecond, large enough
# that the round trip costs little when flat out.
BATCH_FLAT_OUT = 64

stopping = False


def stop(_signal, _frame):
    global stopping
    stopping = True


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    rate = float(sys.argv[1])
    seconds = float(sys.argv[2])
    words = sys.argv[3:]
    tail = []
    if "--" in words:
        tail = words[words.index("--") + 1:]
        words = words[:words.index("--")]
    points = [tuple(int(v) for v in p.split(",")) for p in words + tail]
    flood = len(words)
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    signal.signal(signal.SIGTERM, stop)

    counts = [0] * len(points)
    motion = xtst.XTestFakeMotionEvent
    button = xtst.XTestFakeButtonEvent
    at = None
    sent = 0

    def click(i):
        nonlocal at, sent
        if points[i] != at:
            at = points[i]
            motion(display, -1, at[0], at[1], 0)
        button(display, 1, 1, 0)
        button(display, 1, 0, 0)
        counts[i] += 1
        sent += 1

    start = time.monotonic()
    end_at = start + seconds
    while not stopping:
        now = time.monotonic()
        if now >= end_at:
            break
        if rate > 0:
            due = int((now - start) * rate) + 1
            if sent >= due:
                time.sleep(min(0.0005, max(0.0, start + sent / rate - now)))
                continue
            while sent < due:
                click(sent % flood)
        else:
            for _ in range(BATCH_FLAT_OUT):
                click(sent % flood)
        x11.XSync(display, 0)
    if not stopping:
        while sent % (2 * flood):
            click(sent % flood)
        for i in range(flood, len(points)):
            click(i)
    x11.XSync(display, 0)
    end = time.monotonic()
    print("clicks %d" % sent)
    print("start %.6f" % start)
    print("end %.6f" % end)
    print("rate %.0f" % (sent / max(end - start, 1e-9)))
    for i, n in enumerate(counts):
        print("point %d %d" % (i, n))
    sys.stdout.flush()
    x11.XCloseDisplay(display)


main()
