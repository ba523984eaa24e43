"""Asks the running program a question over the accessibility bus again and again, as a screen
reader does, and prints how long each answer took. Used by flood.py.

Usage: a11y_ping.py PERIOD_S

Like a screen reader it first registers for the events a screen reader follows (state, name,
description and value changes, children, text, windows and focus), so that the program sends
them, and takes them in as they come. Then, every PERIOD_S seconds, it asks the main window for
its extents, a question no client-side cache answers. Prints "ready" once the program is found,
then one line an answer: "SENT_S LATENCY_MS" (SENT_S on CLOCK_MONOTONIC, as time.monotonic);
an answer still missing after 60 s prints "SENT_S none". SIGTERM ends it.
"""

import signal
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

EVENTS = ["object:state-changed", "object:property-change", "object:children-changed",
          "object:text-changed", "object:text-caret-moved", "object:value-changed",
          "object:announcement", "window:", "focus:"]

period = float(sys.argv[1])
Atspi.init()
# Not the default 0.8 s: a late answer is measured, not given up on.
Atspi.set_timeout(60000, 60000)
events = 0


def on_event(_event):
    global events
    events += 1


listener = Atspi.EventListener.new(on_event)
for kind in EVENTS:
    listener.register(kind)


def main_window():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None or app.get_name() != "spectra":
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and window.get_name() == "Спектры":
                return window
    return None


window = None
deadline = time.monotonic() + 20
while window is None and time.monotonic() < deadline:
    try:
        window = main_window()
    except GLib.Error:
        window = None
    if window is None:
        time.sleep(0.1)
if window is None:
    sys.exit("the program is not on the accessibility bus")
print("ready", flush=True)

loop = GLib.MainLoop()


def ask():
    sent = time.monotonic()
    print("ask %.6f" % sent, flush=True)
    try:
        window.get_extents(Atspi.CoordType.SCREEN)
        print("got %.6f %.1f" % (sent, (time.monotonic() - sent) * 1000), flush=True)
    except GLib.Error:
        print("failed %.6f" % sent, flush=True)
    return True


GLib.timeout_add(int(period * 1000), ask)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: loop.quit() or False)
loop.run()
print("events %d" % events, flush=True)
