#!/usr/bin/env bash
# Closing the main window while a display runs ends every display loop, nested ones too, and the
# program exits at once with status 0. Twice on a virtual X server, with real mouse clicks: H and
# "Пуск", then the close box; H, "Пуск" and "Смесь газов" (a quiz inside the display), then the
# close box. The close box is what a window manager sends: a WM_DELETE_WINDOW message.
# Usage: bash tests/e2e/e2e_close_during_display.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
strip=$here/../../assets/strip.png
[ -f "$strip" ] || e2e_fail "no strip picture at $strip"
command -v /usr/bin/python3 >/dev/null || e2e_fail "no /usr/bin/python3 (package python3)"

program=$1
e2e_load_places "$program"
read -r check_x check_y <<<"$(e2e_control_centre Command4)" # shown by the quiz
# H's red 656 nm line down the lower band, and the strip picture's colour there.
red_column=$(e2e_strip_column 656)
read -r red_x red_y <<<"$(e2e_strip_point "$red_column" 150)"
read -r red_r red_g red_b <<<"$(e2e_pixel "$strip" "$red_column" 45)"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits until the screen at (X, Y) no longer shows the window's light grey: a control appeared.
wait_not_form_grey() {
    local x=$1 y=$2 start=$SECONDS shot=$E2E_TMP/appear.ppm
    while true; do
        e2e_screenshot "$shot"
        e2e_colour_near "$(e2e_pixel "$shot" "$x" "$y")" 0xE0 0xE0 0xE0 2 || return 0
        ((SECONDS - start < 10)) || e2e_fail "nothing appeared at ($x, $y) within 10 s"
        sleep 0.05
    done
}

# One run: start the program, press H and "Пуск", check that the display draws, optionally start
# a quiz inside it and check that the quiz runs, then close the window.
close_while_running() {
    local what=$1 nested=$2
    e2e_start_program "$program"
    local window
    window=$(e2e_wait_window "Спектры")
    e2e_wait_still
    e2e_click_control Check1   # H
    e2e_click_control Command3 # "Пуск"

    # H's red line shows that the display draws.
    e2e_wait_colour "$red_x" "$red_y" "$red_r" "$red_g" "$red_b" 2 10
    if [ "$nested" = yes ]; then
        e2e_click_control Command1 # "Смесь газов"
        # The quiz shows its check button "Нажми" where the window was bare before.
        wait_not_form_grey "$check_x" "$check_y"
    fi
    e2e_check "$what: the program runs before the close" e2e_program_running

    local started ended status=0
    started=$(now_ms)
    e2e_close_box "$window" || e2e_fail "$what: could not send the close message"
    while e2e_program_running && (($(now_ms) - started < 2000)); do
        sleep 0.01
    done
    ended=$(now_ms)
    if e2e_program_running; then
        e2e_fail "$what: the program still runs 2 s after its window was closed"
    fi
    wait "$E2E_PROGRAM_PID" || status=$?
    e2e_log "$what: exited with status $status $((ended - started)) ms after the close"
    e2e_check "$what: exit status 0" test "$status" -eq 0
    e2e_check "$what: exit within 0.5 s" test $((ended - started)) -le 500
}

e2e_start_xvfb
close_while_running "display" no
close_while_running "quiz inside a display" yes
e2e_finish
