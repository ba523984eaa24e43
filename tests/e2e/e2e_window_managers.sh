#!/usr/bin/env bash
# Under real window managers on one virtual X server, one after the other: metacity (GNOME on Xorg
# places windows the same way; mutter shares its code) and xfwm4 (Xfce). Under each, with real
# clicks: three trips from the main window to the colour-mixing window "Form1" and back, the main
# window moved by the window manager before the second; on every trip "Form1" opens where the
# main window is, 13 px left and 1 px down, client to client, and the main window comes back
# exactly where it was, in the same frame. The last trip comes back by Form1's close box through
# the window manager. Then the main window's close box through the window manager ends the
# program with status 0, and in a second run Alt+F4 does.
# Usage: bash tests/e2e/e2e_window_managers.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/e2e/wm.sh
source "$here/wm.sh"
command -v /usr/bin/python3 >/dev/null || e2e_fail "no /usr/bin/python3 (package python3)"
program=$1
e2e_load_places "$program"

# shellcheck disable=SC2119 # the default screen size
e2e_start_xvfb
for wm in metacity xfwm4; do
    e2e_start_wm "$wm"
    e2e_start_program "$program"
    main=$(e2e_wait_window "Спектры")
    e2e_three_trips "$wm" "$main"
    e2e_start_program "$program"
    main=$(e2e_wait_window "Спектры")
    e2e_alt_f4 "$wm" "$main"
    e2e_stop_wm
done
e2e_finish
