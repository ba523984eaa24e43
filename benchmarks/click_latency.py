"""Clicks on the X server of $DISPLAY again and again and times how long the screen takes to
change after each click. Used by click_latency.sh.

Usage: click_latency.py toggle CLICKS BUTTON_X BUTTON_Y PIXEL_X PIXEL_TOP PIXEL_ROWS
       click_latency.py probe CLICKS PRESS_X PRESS_Y PIXEL_X PIXEL_TOP PIXEL_ROWS
                              TEXT_X TEXT_Y TEXT_WIDTH TEXT_HEIGHT CLEAR_X CLEAR_Y

The column of pixels PIXEL_X, PIXEL_TOP .. PIXEL_TOP + PIXEL_ROWS - 1 of the root window is
read once before the first click, as it shows nothing (the band under the lines): it is "shown"
when every one of its pixels differs from that, and "clear" when every one is as it was.

toggle: each click (at BUTTON) shows the lines, the next clears them; prints one line a pair of
clicks, "shown_ms cleared_ms".
probe: each press (at PRESS) draws a mark down the column and writes a text into the rectangle
TEXT; prints one line a press, "mark_ms text_ms", the text timed to the first poll in which any
pixel of TEXT has changed. Then two clicks at CLEAR wipe both, and the next press waits until
they are gone.

Each click is a real press and release through the XTEST extension, as xdotool makes them. The
clock starts once the X server has taken the release (XSync) and stops at the first poll that
shows the change; each poll reads only the pixels it looks at, with XGetImage.
"""

import ctypes
import random
import sys
import time


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                      ctypes.c_ulong]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2
TIMEOUT_S = 3.0

mode = sys.argv[1]
clicks, click_x, click_y, pixel_x, pixel_top, rows = map(int, sys.argv[2:8])
if mode == "probe":
    text_x, text_y, text_w, text_h, clear_x, clear_y = map(int, sys.argv[8:14])
elif mode != "toggle":
    sys.exit("unknown mode %r" % mode)

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
root = x11.XDefaultRootWindow(display)


def pixels(x, y, w, h):
    """The rectangle's pixels as the server sends them: rows of 4 bytes a pixel, B G R and one
    unused."""
    image = x11.XGetImage(display, root, x, y, w, h, ALL_PLANES, Z_PIXMAP)
    if not image:
        sys.exit("XGetImage failed")
    i = image.contents
    if i.bits_per_pixel != 32:
        sys.exit("the screen is not 32 bits a pixel")
    data = ctypes.string_at(i.data, i.bytes_per_line * h)
    x11.XDestroyImage(image)
    return data


def column():
    """The column's pixels, one B G R triple a row."""
    data = pixels(pixel_x, pixel_top, 1, rows)
    stride = len(data) // rows
    return [data[r * stride:r * stride + 3] for r in range(rows)]


def text():
    return pixels(text_x, text_y, text_w, text_h)


def click_at(x, y):
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XSync(display, 0)
    return time.perf_counter()


def wait(start, *conditions):
    """Milliseconds from start until each condition first holds, polling them together."""
    times = [None] * len(conditions)
    while None in times:
        now = time.perf_counter()
        for k, condition in enumerate(conditions):
            if times[k] is None and condition():
                times[k] = (now - start) * 1000
        if now - start > TIMEOUT_S:
            sys.exit("the screen did not change within %.0f s of a click" % TIMEOUT_S)
        time.sleep(0.0002)
    return times


xtst.XTestFakeMotionEvent(display, -1, click_x, click_y, 0)
x11.XSync(display, 0)
time.sleep(0.5)  # a hover look comes and settles first
empty = column()
if empty != column():
    sys.exit("the column is not still before the first click")


def shown():
    return all(a != b for a, b in zip(column(), empty))


def clear():
    return column() == empty


# Clicks land at random moments, and long after the last change.
rng = random.Random(13)
if mode == "toggle":
    for _ in range(clicks):
        (shown_ms,) = wait(click_at(click_x, click_y), shown)
        time.sleep(rng.uniform(0.2, 0.5))
        (cleared_ms,) = wait(click_at(click_x, click_y), clear)
        time.sleep(rng.uniform(0.2, 0.5))
        print("%.2f %.2f" % (shown_ms, cleared_ms), flush=True)
else:
    no_text = text()
    for _ in range(clicks):
        mark_ms, text_ms = wait(click_at(click_x, click_y), shown, lambda: text() != no_text)
        time.sleep(rng.uniform(0.1, 0.2))
        click_at(clear_x, clear_y)
        time.sleep(0.1)
        wait(click_at(clear_x, clear_y), clear, lambda: text() == no_text)
        xtst.XTestFakeMotionEvent(display, -1, click_x, click_y, 0)
        x11.XSync(display, 0)
        time.sleep(rng.uniform(0.2, 0.5))
        print("%.2f %.2f" % (mark_ms, text_ms), flush=True)
x11.XCloseDisplay(display)
