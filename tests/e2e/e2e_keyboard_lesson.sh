#!/usr/bin/env bash
# A whole lesson by keyboard alone in the real program on a virtual X server: real key events,
# no mouse event at all, every caption read over the accessibility bus. Elements and the display,
# the strip's description, a measurement with the strip's cursor, a quiz, two picks and a clear in
# Form1 and back with Escape, the author panel shown and hidden.
# Usage: bash tests/e2e/e2e_keyboard_lesson.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
e2e_serve_accessibility
e2e_start_xvfb
e2e_start_program "$1"
wid=$(e2e_wait_window "Спектры")
# With no window manager to give the new window the keyboard, it is given here, as a window
# manager would: the input focus, no mouse event.
xdotool windowfocus --sync "$wid" || e2e_fail "cannot give the window the keyboard focus"
"$E2E_PYTHON" "$here/e2e_keyboard_lesson.py" || e2e_fail "the lesson by keyboard failed"
e2e_program_running || e2e_fail "the program ended during the lesson"
e2e_finish
