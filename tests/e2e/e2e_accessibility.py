"""What a screen reader finds in the running program, read over the accessibility bus.

Usage: python3 e2e_accessibility.py  (with DISPLAY and the session bus of the program)
Prints one line per check and exits 1 when any failed.
"""

import subprocess
import sys

import pyatspi

import atspi_checks
import places
from atspi_checks import check, descendants, window_named

HINTS = ("Выберите цвет линий, которые Вы видите в спектре излучения газа."
         " Выберите химический элемент. Нажмите 'Пуск'. Увидев линии излучения газа,"
         " нажмите 'Стоп'. Нажмите 'Очистка'")
ELEMENTS = ["H", "He", "Na", "Ne", "Hg", "Ar", "Ca", "Mg", "Kr", "Xe"]


def wait_for(find, timeout=20.0):
    """The first answer waits for the program to register on the bus: 20 s unless told."""
    return atspi_checks.wait_for(find, timeout, 0.1)


def main_window():
    return window_named("Спектры")


def click_at(node, dx, dy):
    """A real click at (dx, dy) pixels from the top-left corner of node, as the bus places it."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + dx), str(box.y + dy),
                    "click", "1"], check=True)


def with_role(nodes, role):
    return [n for n in nodes if n.getRole() == role]


def names(nodes):
    return [n.name for n in nodes]


def press(node):
    action = node.queryAction()
    action.doAction(0)


def check_places(where, controls, form):
    """Every shown control of the window lies where the places that the scripts click say: its
    name on the bus, at the places' rectangle on the screen."""
    boxes = {}
    for node in controls:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        boxes.setdefault(node.name, []).append((box.x, box.y, box.width, box.height))
    names = where.names(form)
    for control in where.text("SHOWN_" + form).split():
        want = where.screen(control, form)
        name = names[control]
        check("%s %s (%r) is at %r on the bus, as in the places" % (form, control, name, want),
              want in boxes.get(name, []), "the bus has %r" % boxes.get(name))


def main():
    where = places.load()
    window = wait_for(main_window)
    if window is None:
        print("FAIL: no window \"Спектры\" of an application \"spectra\" on the bus", flush=True)
        return 1
    # The tree fills in as the window is shown: wait until the last label is there.
    wait_for(lambda: "Спектры излучения и поглощения газов" in names(descendants(window)))
    controls = descendants(window)
    labels = with_role(controls, pyatspi.ROLE_LABEL)
    label_names = names(labels)
    # The element buttons are check boxes drawn as buttons, and say so.
    buttons = (with_role(controls, pyatspi.ROLE_PUSH_BUTTON)
               + with_role(controls, pyatspi.ROLE_CHECK_BOX))
    button_names = names(buttons)
    check_places(where, controls, "Form5")

    # Captions as shown, blanks included: two in Label3 and before the slit width.
    for text in [HINTS, "Ширина щели каллиматора  .3 мм", "Спектр  поглощения",
                 "Спектр излучения"]:
        check("a label reads %r" % text, text in label_names, "labels read %r" % label_names)
    # The title field opens the colour window: a button, which a screen reader speaks with the
    # description that says so.
    for text in ELEMENTS + ["Смесь газов", "Пуск", "Очистить",
                            "Спектры излучения и поглощения газов"]:
        check("a button reads %r" % text, text in button_names, "buttons read %r" % button_names)
    check("two buttons read 'Смесь газов' (the mixture and the quiz)",
          button_names.count("Смесь газов") == 2, "buttons read %r" % button_names)

    # The controls without a caption have a description of their own.
    described = {n.name: n for n in controls}
    for name in ["Полоса спектра", "Ширина щели", "Об авторах"]:
        check("a control is named %r" % name, name in described, "names %r" % list(described))
    unnamed = [n.getRoleName() for n in controls if not n.name]
    check("every shown control has a name", not unnamed, "unnamed: %r" % unnamed)

    # A screen reader presses buttons through their action and hears the new state.
    hydrogen = next(b for b in buttons if b.name == "H")
    press(hydrogen)
    check("H is pressed by its action",
          wait_for(lambda: hydrogen.getState().contains(pyatspi.STATE_CHECKED), 5))

    # Labels follow their caption: the slit width from the scroll bar's value.
    scroll = described.get("Ширина щели")
    if scroll is not None:
        scroll.queryValue().currentValue = 5
        label2 = "Ширина щели каллиматора  .5 мм"
        check("Label2 reads %r after the slit was set to 5" % label2,
              wait_for(lambda: label2 in names(with_role(descendants(window),
                                                         pyatspi.ROLE_LABEL)), 5),
              "labels read %r" % names(with_role(descendants(window), pyatspi.ROLE_LABEL)))

    # A real press on the strip where the screen reader says it is, on column 406 of its drawing
    # area (inside its border): a yellow of sodium's lines.
    strip = described.get("Полоса спектра")
    if strip is not None:
        column, row = 406, 30
        dx, dy = where.strip_in_box()
        click_at(strip, dx + column, dy + row)
        nm = where.reads(column)
        label1 = "%s      %d нм    .%03d мкм.  Цвет  жёлтый" % (HINTS, nm, nm)
        label6 = "Выбранная длина волны = 0.%03d мкм" % nm
        for text in [label1, label6]:
            check("a label reads %r after the press" % text,
                  wait_for(lambda: text in names(with_role(descendants(window),
                                                           pyatspi.ROLE_LABEL)), 5),
                  "labels read %r" % names(with_role(descendants(window), pyatspi.ROLE_LABEL)))

    # "Очистить" puts the buttons back, and the bus says so.
    press(next(b for b in buttons if b.name == "Очистить"))
    check("H is released by 'Очистить'",
          wait_for(lambda: not hydrogen.getState().contains(pyatspi.STATE_CHECKED), 5))

    # The colour-mixing window, opened with a click on Label5.
    label5 = next(n for n in buttons if n.name == "Спектры излучения и поглощения газов")
    check("the title field says what it opens",
          label5.description == "Пробел или Ввод открывает окно смешения цветов.",
          "it reads %r" % label5.description)
    click_at(label5, 10, 10)
    colours = wait_for(lambda: window_named("Form1"), 10)
    check("Label5 opens the colour-mixing window", colours is not None)
    if colours is not None:
        check("the colour window keeps its title and says what it is for",
              colours.description.startswith("Смешение цветов. "),
              "it reads %r" % colours.description)
        wait_for(lambda: "Цвет смеси" in names(descendants(colours)), 5)
        shown = descendants(colours)
        check_places(where, shown, "Form12")
        for name in ["Полоса спектра для выбора цвета", "Цвет смеси", "Очистка"]:
            check("the colour window has a control named %r" % name, name in names(shown),
                  "names %r" % names(shown))
        unnamed = [n.getRoleName() for n in shown if not n.name]
        check("every shown control of the colour window has a name", not unnamed,
              "unnamed: %r" % unnamed)

    return atspi_checks.summary()


if __name__ == "__main__":
    sys.exit(main())
