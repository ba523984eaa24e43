"""Clicks an element button on the X server of $DISPLAY again and again and times how long the
screen takes to show, and then to clear, the button's lines. Used by click_latency.sh.

Usage: click_latency.py CLICKS BUTTON_X BUTTON_Y PIXEL_X PIXEL_TOP PIXEL_ROWS R G B

Each click is a real press and release through the XTEST extension, as xdotool makes them. The
clock starts once the X server has taken the release (XSync) and stops at the first poll in which
the pixels PIXEL_X, PIXEL_TOP .. PIXEL_TOP + PIXEL_ROWS - 1 of the root window all show R G B
(within 2 in each channel); clearing is timed the same way, until none of them does. Each poll
reads only that column of pixels with XGetImage. Prints one line a click, "shown_ms cleared_ms".
"""

import ctypes
import random
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_ulong]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2
TIMEOUT_S = 3.0

clicks, button_x, button_y, pixel_x, pixel_top, rows = map(int, sys.argv[1:7])
want = tuple(map(int, sys.argv[7:10]))

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
root = x11.XDefaultRootWindow(display)


def shown_count():
    """How many of the polled pixels show the line's colour."""
    image = x11.XGetImage(display, root, pixel_x, pixel_top, 1, rows, ALL_PLANES, Z_PIXMAP)
    if not image:
        sys.exit("XGetImage failed")
    count = 0
    for row in range(rows):
        p = x11.XGetPixel(image, 0, row)
        got = ((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF)
        if all(abs(a - b) <= 2 for a, b in zip(got, want)):
            count += 1
    x11.XDestroyImage(image)
    return count


def click_and_time(until):
    """Clicks the button; milliseconds until until(shown_count()) holds."""
    xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XSync(display, 0)
    start = time.perf_counter()
    while not until(shown_count()):
        if time.perf_counter() - start > TIMEOUT_S:
            sys.exit("the screen did not change within %.0f s of a click" % TIMEOUT_S)
        time.sleep(0.0002)
    return (time.perf_counter() - start) * 1000


xtst.XTestFakeMotionEvent(display, -1, button_x, button_y, 0)
x11.XSync(display, 0)
time.sleep(0.5)  # the button's hover look comes and settles first
if shown_count() != 0:
    sys.exit("the lines show before the first click")
# Clicks land at random moments of a frame, and long after the last change.
rng = random.Random(13)
for _ in range(clicks):
    shown = click_and_time(lambda n: n == rows)
    time.sleep(rng.uniform(0.2, 0.5))
    cleared = click_and_time(lambda n: n == 0)
    time.sleep(rng.uniform(0.2, 0.5))
    print("%.2f %.2f" % (shown, cleared), flush=True)
x11.XCloseDisplay(display)
