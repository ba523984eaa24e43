"""The places of the program's windows and controls, its strips' frames, its line catalogue and its
quiz mixtures, for the scripts' Python: the file that lib.sh's e2e_load_places writes from
spectra_places (the head of tests/places/spectra_places.cpp names every entry) and names in
E2E_PLACES.

Import it from a script beside it, or run a script with this folder on PYTHONPATH (e2e_python in
lib.sh does).
"""

import os
import shlex


class Places:
    def __init__(self, values):
        self.values = values

    def text(self, name):
        if name not in self.values:
            raise KeyError("no %s in the places" % name)
        return self.values[name]

    def numbers(self, name):
        return [int(word) for word in self.text(name).split()]

    def place(self, control, form="Form5"):
        """(x, y, width, height) of the control in its window's client area."""
        return tuple(self.numbers("PLACE_%s_%s" % (form, control)))

    def screen(self, control, form="Form5"):
        """(x, y, width, height) of the control on the screen, with no window manager."""
        return tuple(self.numbers("SCREEN_%s_%s" % (form, control)))

    def names(self, form="Form5"):
        """{control: its name on the accessibility bus}"""
        head = "NAME_%s_" % form
        return {key[len(head):]: value for key, value in self.values.items()
                if key.startswith(head)}

    def strip(self, form="Form5"):
        """(x, y, width, height) of the strip's drawing area on the screen."""
        return tuple(self.numbers("STRIP_SCREEN_%s_Picture1" % form))

    def strip_in_box(self, form="Form5"):
        """(dx, dy): where the strip's drawing area starts inside its box (the border)."""
        area = self.numbers("STRIP_%s_Picture1" % form)
        box = self.place("Picture1", form)
        return area[0] - box[0], area[1] - box[1]

    def point(self, column, row, form="Form5"):
        """(x, y) on the screen of the centre of that pixel of the strip's canvas (as
        e2e_strip_point in lib.sh)."""
        x, y, width, height = self.strip(form)
        columns, rows = self.canvas(form)
        return (x + (2 * column + 1) * width // (2 * columns),
                y + (2 * row + 1) * height // (2 * rows))

    def canvas(self, form="Form5"):
        """(columns, rows) of the strip's canvas."""
        return tuple(self.numbers("CANVAS_%s_Picture1" % form))

    def column(self, nm, form="Form5"):
        """The canvas column in which the program draws the whole wavelength nm."""
        first, last = self.numbers("NM_%s_Picture1" % form)
        if not first <= nm <= last:
            raise ValueError("%d nm is not on the strip (%d to %d)" % (nm, first, last))
        return self.numbers("COLUMN_%s_Picture1" % form)[nm - first]

    def reads(self, column, form="Form5"):
        """The whole wavelength that a press in that canvas column reads."""
        return self.numbers("READS_%s_Picture1" % form)[column]

    def lines(self, button):
        """The lines of an element button (1 for Check1), in slot order."""
        return self.numbers("LINES_Check%d" % button)

    def mixtures(self):
        """{mixture number: [its buttons, 1 for Check1, in their order]}"""
        found, number = {}, 1
        while "MIXTURE_%d" % number in self.values:
            found[number] = [int(name[len("Check"):])
                             for name in self.text("MIXTURE_%d" % number).split()]
            number += 1
        return found


def load(path=None):
    """The places in the file at path, or in the file that E2E_PLACES names."""
    with open(path or os.environ["E2E_PLACES"], encoding="utf-8") as f:
        return Places(dict(word.split("=", 1) for word in shlex.split(f.read(), comments=True)))
