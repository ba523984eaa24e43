"""What the checks that read the running program over the accessibility bus have in common: the
check lines and their count, polling, and the shown part of the program's tree.

Import it from a script beside it (python puts the script's own folder first on sys.path).
"""

import time

import pyatspi

failures = 0


def check(what, ok, detail=""):
    """Prints one line for the check; counts it in `failures` when it failed."""
    global failures
    print(("ok   " if ok else "FAIL ") + what + ("" if ok else ": " + detail), flush=True)
    if not ok:
        failures += 1
    return ok


def summary():
    """Prints the count of failed checks; the script's exit code, 1 when any failed."""
    print("%d check(s) failed" % failures if failures else "all checks passed", flush=True)
    return 1 if failures else 0


def wait_for(find, timeout, step):
    """Polls find() every `step` seconds until it gives something true or `timeout` seconds
    have passed; returns the last answer. An exception counts as no answer: the application may
    still be registering itself, or the tree may be changing under us."""
    end = time.monotonic() + timeout
    while True:
        try:
            found = find()
        except Exception:
            found = None
        if found or time.monotonic() > end:
            return found
        time.sleep(step)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window_named(title):
    """The program's shown window of that title, None when there is none."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "spectra":
            continue
        for window in app:
            if window is not None and window.name == title and showing(window):
                return window
    return None


def descendants(node):
    """The shown controls under node, in the order the tree gives them."""
    found = []
    for child in node:
        if child is None or not showing(child):
            continue
        found.append(child)
        found.extend(descendants(child))
    return found
