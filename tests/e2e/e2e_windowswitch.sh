#!/usr/bin/env bash
# Switching windows in the real program on a virtual X server, with real mouse clicks: H runs and
# a press on its red line colours Label1; the title label opens the colour-mixing window "Form1"
# at its place and size in place of the main window; a click on its free area comes back, with
# the display still running and Label1 as it was; the colour-mixing window's close box (what a
# window manager sends: WM_DELETE_WINDOW) also comes back, and the program keeps running.
# Usage: bash tests/e2e/e2e_windowswitch.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
strip=$here/../../assets/strip.png
[ -f "$strip" ] || e2e_fail "no strip picture at $strip"
command -v /usr/bin/python3 >/dev/null || e2e_fail "no /usr/bin/python3 (package python3)"

program=$1
e2e_load_places "$program"
# Label1 near its lower right corner, clear of its text.
read -r label1_x label1_y label1_w label1_h <<<"$(e2e_places_value SCREEN_Form5_Label1)"
label1_x=$((label1_x + label1_w - 10))
label1_y=$((label1_y + label1_h - 10))
# The colour-mixing window's client area as the program places it, and its free area.
mixing_geometry=$(e2e_places_value SCREEN_Form12)
read -r free_x free_y <<<"$(e2e_free_place Form12)"
# Hydrogen's red 656 nm line down the lower band, and the strip picture's colour there.
col=$(e2e_strip_column 656)
read -r red_x red_y <<<"$(e2e_strip_point "$col" 150)"
read -r _ below_y <<<"$(e2e_strip_point "$col" 170)"
read -r red_r red_g red_b <<<"$(e2e_pixel "$strip" "$col" 45)"

# The window's title as a window manager reads it (UTF-8).
caption() {
    xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

e2e_start_xvfb
e2e_start_program "$program"
main=$(e2e_wait_window "Спектры")
e2e_wait_still

# H runs: its red 656 nm line goes down the lower band in the strip picture's colour there.
e2e_click_control Check1   # H
e2e_click_control Command3 # "Пуск"
e2e_wait_colour "$red_x" "$red_y" "$red_r" "$red_g" "$red_b" 2 10
e2e_click "$red_x" "$red_y"
e2e_wait_colour "$label1_x" "$label1_y" "$red_r" "$red_g" "$red_b" 2 10

# The title label opens the colour-mixing window in place of the main window.
e2e_click_control Label5
mixing=$(e2e_wait_window "Form1")
e2e_wait_window_gone "Спектры"
e2e_check "the colour-mixing window at $mixing_geometry" \
    test "$(e2e_window_geometry "$mixing")" = "$mixing_geometry"
# The caption a window manager shows is the window's own, with nothing added to it.
e2e_check "its caption reads Form1" test "$(caption "$mixing")" = "Form1"
e2e_check "the main window's caption reads Спектры" test "$(caption "$main")" = "Спектры"
icon() { xprop -id "$1" _NET_WM_ICON; }
e2e_check "it has no icon of its own" grep -q "not found" <<<"$(icon "$mixing")"
e2e_check "the main window has its icon" grep -q "Icon (32 x 32)" <<<"$(icon "$main")"
e2e_wait_colour "$free_x" "$free_y" 0xE0 0xE0 0xE0 0 10
e2e_check "the program runs" e2e_program_running

# Its free area comes back: the display still runs and Label1 keeps the line's colour.
e2e_click "$free_x" "$free_y"
back=$(e2e_wait_window "Спектры")
e2e_wait_window_gone "Form1"
e2e_check "the same main window comes back" test "$back" = "$main"
e2e_wait_colour "$red_x" "$red_y" "$red_r" "$red_g" "$red_b" 2 10
e2e_wait_colour "$label1_x" "$label1_y" "$red_r" "$red_g" "$red_b" 2 10
e2e_screenshot "$E2E_TMP/back.png"
e2e_expect_colour "the display draws on after the switch" "$E2E_TMP/back.png" \
    "$red_x" "$below_y" "$red_r" "$red_g" "$red_b" 2

# The colour-mixing window's close box comes back too, and the program goes on.
e2e_click_control Label5
again=$(e2e_wait_window "Form1")
e2e_check "the same colour-mixing window opens again" test "$again" = "$mixing"
e2e_wait_window_gone "Спектры"
e2e_close_box "$mixing" || e2e_fail "could not send the close message"
e2e_wait_window "Спектры" >/dev/null
e2e_wait_window_gone "Form1"
sleep 0.3
e2e_check "the program still runs after the colour-mixing window's close box" e2e_program_running
e2e_wait_colour "$red_x" "$red_y" "$red_r" "$red_g" "$red_b" 2 10

# And the main window's close box still ends it.
e2e_close_box "$main" || e2e_fail "could not send the close message"
status=0
for _ in $(seq 100); do
    e2e_program_running || break
    sleep 0.02
done
e2e_check "the main window's close box ends the program" bash -c "! kill -0 $E2E_PROGRAM_PID"
wait "$E2E_PROGRAM_PID" || status=$?
e2e_check "exit status 0" test "$status" -eq 0
e2e_finish
