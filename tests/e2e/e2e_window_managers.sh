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

# Inside the main window's client area: the centre of the title label Label5 (Left 11700, Top
# ScaleHeight - 2400, 2895 x 1455 twips) and a free corner; inside Form1's: a free place.
read -r label5_dx label5_dy <<<"$(e2e_centre 11700 2400 2895 1455)"
label5_dx=$((label5_dx - E2E_CLIENT_LEFT))
label5_dy=$((label5_dy - E2E_CLIENT_TOP))
main_free_dx=990 main_free_dy=8
mixing_free_dx=900 mixing_free_dy=300
# Where the window manager moves the main window: the whole frame stays on the screen, which both
# managers would otherwise enforce when the window is shown again.
moved_x=200 moved_y=150

place() { e2e_window_geometry "$1" | cut -d' ' -f1,2; }
# click_in WINDOW DX DY: a click DX, DY pixels from the top-left corner of WINDOW's client area.
click_in() {
    local x y
    read -r x y <<<"$(place "$1")"
    e2e_click $((x + $2)) $((y + $3))
}

# wait_place WINDOW "X Y" [TIMEOUT_S]: true once the client area of WINDOW has been at X Y for
# two readings 0.1 s apart (a manager may move a window just after mapping it).
# shellcheck disable=SC2317 # called through e2e_check
wait_place() {
    local start=$SECONDS
    while ((SECONDS - start < ${3:-5})); do
        if [ "$(place "$1")" = "$2" ]; then
            sleep 0.1
            [ "$(place "$1")" = "$2" ] && return 0
        fi
        sleep 0.05
    done
    e2e_log "     $(place "$1") after ${3:-5} s, want $2"
    return 1
}

# wait_framed WINDOW: waits until the window manager has put its frame around WINDOW.
wait_framed() {
    local start=$SECONDS
    until [ -n "$(e2e_frame_extents "$1")" ]; do
        ((SECONDS - start < 10)) || e2e_fail "$wm put no frame around window $1 within 10 s"
        sleep 0.05
    done
}

# ends_with_status_0 WHAT: the program ends within 5 s, with status 0.
ends_with_status_0() {
    e2e_wait_exit 5000
    e2e_check "$wm: $1 ends the program with status 0 (got $E2E_EXIT_STATUS)" \
        test "$E2E_EXIT_STATUS" -eq 0
}

three_trips() {
    e2e_start_program "$program"
    local main mixing here_now frame back x y
    main=$(e2e_wait_window "Спектры")
    wait_framed "$main"
    frame=$(e2e_frame_extents "$main")
    e2e_check "$wm: the main window's client area at 123 128, as created" \
        wait_place "$main" "$E2E_CLIENT_LEFT $E2E_CLIENT_TOP"
    for trip in 1 2 3; do
        if [ "$trip" = 2 ]; then
            e2e_wm_move "$main" "$moved_x" "$moved_y" ||
                e2e_fail "could not ask $wm to move the window"
            e2e_check "$wm: the manager moved the main window to $moved_x $moved_y" \
                wait_place "$main" "$moved_x $moved_y"
        fi
        here_now=$(place "$main")
        click_in "$main" "$label5_dx" "$label5_dy"
        mixing=$(e2e_wait_window "Form1")
        e2e_wait_window_gone "Спектры"
        read -r x y <<<"$here_now"
        e2e_check "$wm, trip $trip: Form1 opens over the main window, at $((x - 13)) $((y + 1))" \
            wait_place "$mixing" "$((x - 13)) $((y + 1))"
        e2e_log "     $wm, trip $trip: main window at $here_now, Form1 at $(place "$mixing")"
        if [ "$trip" = 3 ]; then
            e2e_wm_close "$mixing" || e2e_fail "could not ask $wm to close Form1"
        else
            click_in "$mixing" "$mixing_free_dx" "$mixing_free_dy"
        fi
        back=$(e2e_wait_window "Спектры")
        e2e_wait_window_gone "Form1"
        e2e_check "$wm, trip $trip: the same main window comes back" test "$back" = "$main"
        e2e_check "$wm, trip $trip: the main window comes back at $here_now" \
            wait_place "$main" "$here_now"
        e2e_check "$wm, trip $trip: in the same frame ($frame)" \
            test "$(e2e_frame_extents "$main")" = "$frame"
        e2e_log "     $wm, trip $trip: main window back at $(place "$main")"
    done
    e2e_check "$wm: the program still runs after Form1's close box" e2e_program_running
    e2e_wm_close "$main" || e2e_fail "could not ask $wm to close the main window"
    ends_with_status_0 "the main window's close box"
}

alt_f4() {
    e2e_start_program "$program"
    local main start=$SECONDS
    main=$(e2e_wait_window "Спектры")
    wait_framed "$main"
    # Alt+F4 closes the window that has the focus; a click on a free place of the main window
    # gives it the focus where the manager did not at once.
    while [ "$(e2e_active_window || true)" != "$((main))" ]; do
        ((SECONDS - start < 10)) || e2e_fail "$wm gave the main window no focus within 10 s"
        click_in "$main" "$main_free_dx" "$main_free_dy"
        sleep 0.2
    done
    xdotool key alt+F4 || e2e_fail "xdotool key failed"
    ends_with_status_0 "Alt+F4"
}

# shellcheck disable=SC2119 # the default screen size
e2e_start_xvfb
e2e_start_session_bus
for wm in metacity xfwm4; do
    e2e_start_wm "$wm"
    three_trips
    alt_f4
    e2e_stop_wm
done
e2e_finish
