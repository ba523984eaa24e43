"""A whole lesson by keyboard alone, in the running program: real key events from xdotool, no
mouse event at all, and every caption read over the accessibility bus.

Usage: python3 e2e_keyboard_lesson.py  (with DISPLAY and the session bus of the program)
Prints one line per check and exits 1 when any failed.
"""

import subprocess
import sys
import time

import pyatspi

import atspi_checks
from atspi_checks import check, descendants, window_named


def wait_for(find, timeout=10.0):
    """Key presses show quickly: a short poll, 10 s unless told."""
    return atspi_checks.wait_for(find, timeout, 0.05)


def keys(*names):
    """Real key presses and releases, as a keyboard makes them."""
    subprocess.run(["xdotool", "key", "--delay", "30"] + list(names), check=True)


def focused(window):
    for node in descendants(window):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def focused_name(window):
    node = focused(window)
    return node.name if node is not None else None


def tab_to(window, name, key="Tab", role=None, limit=25):
    """Presses Tab (or `key`) until the control named `name` (of that role) has the focus."""
    def there(node):
        return node is not None and node.name == name and (role is None or node.getRole() == role)
    node = wait_for(lambda: focused(window), 2.0)
    for _ in range(limit):
        if there(node):
            return True
        before = node.name if node is not None else None
        keys(key)
        # The focus moves at once; a name that stays means the same control (none repeats).
        node = wait_for(lambda: (lambda n: n if n is not None and n.name != before else None)(
            focused(window)), 1.0) or focused(window)
    return check("Tab reaches %r" % name, False, "the focus is on %r" % focused_name(window))


def labels(window):
    return [n.name for n in descendants(window) if n.getRole() == pyatspi.ROLE_LABEL]


def named(window, name):
    return next((n for n in descendants(window) if n.name == name), None)


def expect_label(window, text, what, timeout=5.0):
    return check(what, wait_for(lambda: text in labels(window), timeout),
                 "labels read %r" % labels(window))


def expect_label_starting(window, head, what, timeout=5.0):
    found = wait_for(lambda: next((t for t in labels(window) if t.startswith(head)), None),
                     timeout)
    check(what, found, "labels read %r" % labels(window))
    return found


def main():
    window = wait_for(lambda: window_named("Спектры"), 20)
    if window is None:
        print("FAIL: no window \"Спектры\" of an application \"spectra\" on the bus", flush=True)
        return 1
    wait_for(lambda: named(window, "Спектры излучения и поглощения газов") is not None)
    check("the strip has the focus at start-up",
          wait_for(lambda: focused_name(window) == "Полоса спектра"),
          "the focus is on %r" % focused_name(window))

    # H and Na, then "Пуск" and "Стоп".
    for element in ["H", "Na"]:
        tab_to(window, element)
        keys("space")
        check("%s is pressed by Space" % element,
              wait_for(lambda: named(window, element).getState().contains(
                  pyatspi.STATE_CHECKED)))
    tab_to(window, "Пуск")
    keys("space")
    check("\"Пуск\" runs the display and reads \"Стоп\"",
          wait_for(lambda: named(window, "Стоп") is not None))
    time.sleep(0.3)
    keys("Return")
    check("Return on \"Стоп\" stops it", wait_for(lambda: named(window, "Пуск") is not None))

    # The strip, reached by Shift+Tab, describes the lines it keeps.
    tab_to(window, "Полоса спектра", key="shift+Tab")
    strip = named(window, "Полоса спектра")
    lines = ("H, Na; щель 0,3 мм. Линии излучения: 397 нм фиолетовый, 410 нм фиолетовый, "
             "434 нм синий, 486 нм голубой, 588 нм жёлтый, 590 нм жёлтый, 656 нм оранжевый.")
    check("the strip describes the kept lines of H and Na, with their colours",
          wait_for(lambda: strip.description == lines), "it reads %r" % strip.description)

    # The 588 nm sodium line, measured with the cursor. The strip keeps the measurement in its
    # description, which it takes on as it next gets the focus (said at once, it is not said
    # again by a new description while the strip has the focus).
    keys("Home", *["shift+Right"] * 21, "Down", "space")
    expect_label(window, "Выбранная длина волны = 0.588 мкм", "Label6 reads 0.588 мкм")
    keys("Tab", "shift+Tab")
    check("the strip keeps the measurement for a screen reader",
          wait_for(lambda: strip.description.startswith("Измерено: 588 нм, жёлтый.")),
          "it reads %r" % strip.description)

    # A quiz: "Смесь газов" shows a mixture, "Нажми" becomes "Проверка", which checks.
    tab_to(window, "Смесь газов", role=pyatspi.ROLE_PUSH_BUTTON)
    keys("space")
    check("the quiz shows \"Нажми\"", wait_for(lambda: named(window, "Нажми") is not None))
    check("the strip describes the mixture's lines",
          wait_for(lambda: " Линии излучения: " in strip.description),
          "it reads %r" % strip.description)
    tab_to(window, "Нажми")
    keys("space")
    check("\"Нажми\" becomes \"Проверка\"",
          wait_for(lambda: named(window, "Проверка") is not None))
    expect_label_starting(window, "cd1=", "the check counts the choices")
    tab_to(window, "Очистить", key="shift+Tab")
    keys("space")
    expect_label_starting(window, "Спектры газов ", "\"Очистить\" ends the quiz and names it")

    # Form1: two picks and "Очистка", then back with Escape.
    tab_to(window, "Спектры излучения и поглощения газов")
    keys("Return")
    colours = wait_for(lambda: window_named("Form1"), 10)
    if not check("Return on the title opens Form1", colours is not None):
        return 1
    check("Form1's strip has the focus",
          wait_for(lambda: focused_name(colours) == "Полоса спектра для выбора цвета"),
          "the focus is on %r" % focused_name(colours))
    keys("Home", "space")
    first = expect_label_starting(colours, " ", "the first pick fills Label1")
    check("the first pick is at 380 nm", first and first.endswith(" 380 нм"), repr(first))
    keys(*["shift+Right"] * 20, "space")
    second = wait_for(lambda: next((t for t in labels(colours) if "-2-й" in t), None))
    check("the second pick is at 580 nm", second and second.endswith(" 580 нм"), repr(second))
    expect_label_starting(colours, "Смесь ", "Label3 shows the mixture number")
    tab_to(colours, "Очистка")
    keys("space")
    check("\"Очистка\" empties the labels",
          wait_for(lambda: not any(t.strip() for t in labels(colours))),
          "labels read %r" % labels(colours))
    keys("Escape")
    check("Escape goes back to the main window",
          wait_for(lambda: window_named("Спектры") is not None
                   and window_named("Form1") is None))
    window = window_named("Спектры")

    # The author panel, by the badge, and Escape.
    tab_to(window, "Об авторах")
    keys("Return")
    check("Return on the badge shows the author panel",
          wait_for(lambda: named(window, "Автор") is not None))
    keys("Escape")
    check("Escape hides the author panel", wait_for(lambda: named(window, "Автор") is None))

    return atspi_checks.summary()


if __name__ == "__main__":
    sys.exit(main())
