#!/usr/bin/env bash
# The Windows program looks and behaves as the Debian one: the same short lesson, with real mouse
# clicks, first by the Debian build on a virtual X server, then by the Windows .exe under wine on
# the same server (a wine prefix of its own in the work folder): the start, H, Na, "Пуск",
# "Стоп", a probe on hydrogen's red line, a trip to the colour-mixing window "Form1" and back,
# and the main window's close box, which ends the program with status 0. Both run under one
# window manager (metacity), as on a desktop: wine 10 leaves a hidden window mapped where no
# manager is. After each step the window shown by the one is compared with the other's: the
# same place on the screen, the strip pixel for pixel, and so the rest of the window, within
# E2E_WINE_TOLERANCE pixels (default 0); the frames are the manager's and not compared. Both draw
# their text with FreeType in Liberation Sans, hinted alike, so every pixel agrees; a pixel that
# differs is a fault, such as a wrong caption, colour or place. The differing screens are kept
# (E2E_KEEP) to look at.
# Usage: bash tests/windows/e2e_wine.sh path/to/spectra.exe path/to/debian/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/../e2e/lib.sh"
# shellcheck source=tests/windows/wine.sh
source "$here/wine.sh"
# shellcheck source=tests/e2e/wm.sh
source "$here/../e2e/wm.sh"
exe=$1
debian=$2
[ -f "$exe" ] || e2e_fail "no Windows program at '$exe'"
[ -x "$debian" ] || e2e_fail "no Debian program at '$debian' to compare with (scripts/run builds it)"
tolerance=${E2E_WINE_TOLERANCE:-0}
strip=$here/../../assets/strip.png
[ -f "$strip" ] || e2e_fail "no strip picture at $strip"

export WINEPREFIX=$E2E_TMP/wine
export WINEDEBUG=-all
# The places of both programs' windows and controls, from the program's own tables.
e2e_load_places "$debian"
# The 656 nm line of hydrogen on the strip, deep in the black band.
red_column=$(e2e_strip_column 656)
read -r red_x red_y <<<"$(e2e_strip_point "$red_column" 150)"
read -r red_r red_g red_b <<<"$(e2e_pixel "$strip" "$red_column" 45)"
read -r x y w h <<<"$(e2e_strip_rect)"
strip_geometry=${w}x$h+$x+$y

# The pointer off the windows (a button under it shows its hover colour) and a screen that has
# stopped changing; a running display repaints the same frame, so it settles too.
settle() {
    e2e_mouse_move 5 5
    sleep 0.3
    e2e_wait_still
}

# shot FILE WINDOW: the whole screen into FILE, and the place of WINDOW's client area on it
# ("WxH+X+Y") into FILE.place.
shot() {
    local x y w h
    e2e_screenshot "$1"
    read -r x y w h <<<"$(e2e_window_geometry "$2")"
    echo "${w}x$h+$x+$y" >"$1.place"
}

# lesson NAME PROGRAM...: the lesson, a screenshot after each step in $E2E_TMP/NAME/.
lesson() {
    local name=$1 shots=$E2E_TMP/$1
    shift
    mkdir -p "$shots"
    e2e_start_program "$@"
    local main
    main=$(e2e_wait_window "Спектры" 60)
    settle
    shot "$shots/1-start.png" "$main"
    e2e_click_control Check1
    settle
    shot "$shots/2-H.png" "$main"
    e2e_click_control Check3
    settle
    shot "$shots/3-Na.png" "$main"
    e2e_click_control Command3
    e2e_wait_colour "$red_x" "$red_y" "$red_r" "$red_g" "$red_b" 2 10
    settle
    shot "$shots/4-Пуск.png" "$main"
    e2e_click_control Command3
    settle
    shot "$shots/5-Стоп.png" "$main"
    e2e_click "$red_x" "$red_y"
    settle
    shot "$shots/6-probe.png" "$main"
    e2e_click_control Label5
    local form1
    form1=$(e2e_wait_window "Form1" 20)
    e2e_wait_window_gone "Спектры"
    settle
    shot "$shots/7-Form1.png" "$form1"
    read -r x y <<<"$(e2e_free_place Form12)"
    e2e_click "$x" "$y"
    e2e_wait_window "Спектры" >/dev/null
    e2e_wait_window_gone "Form1"
    settle
    shot "$shots/8-back.png" "$main"
    e2e_close_box "$main" || e2e_fail "could not send the close message"
    e2e_wait_exit 20000
    e2e_check "$name: the close box ends the program with status 0" \
        test "$E2E_EXIT_STATUS" -eq 0
    unset 'E2E_PIDS[-1]'
    E2E_PROGRAM_PID=
}

# differing IMAGE IMAGE [CROP]: the number of pixels that differ, in the part CROP
# (WxH+X+Y) of both or in the whole.
differing() {
    local a=$1 b=$2 count status=0
    if [ -n "${3:-}" ]; then
        convert "$1" -crop "$3" +repage "$E2E_TMP/crop-a.ppm" || e2e_fail "cannot crop $1"
        convert "$2" -crop "$3" +repage "$E2E_TMP/crop-b.ppm" || e2e_fail "cannot crop $2"
        a=$E2E_TMP/crop-a.ppm b=$E2E_TMP/crop-b.ppm
    fi
    # Exit status 1: they differ; 2: an error. Large counts come as 1.2e+06.
    count=$(compare -metric AE "$a" "$b" null: 2>&1) || status=$?
    ((status <= 1)) || e2e_fail "cannot compare $1 with $2: $count"
    printf '%.0f\n' "$count"
}

e2e_start_xvfb
e2e_start_wm metacity
lesson debian "$debian"
wine_make_prefix "$WINEPREFIX" || e2e_fail "cannot make a wine prefix"
E2E_PROGRAM_CLASS=$WINE_PROGRAM_CLASS
lesson windows "$(command -v wine)" "$exe"
wine_end_prefix "$WINEPREFIX"

for shot in "$E2E_TMP"/debian/*.png; do
    step=$(basename "$shot" .png)
    other=$E2E_TMP/windows/$step.png
    place=$(cat "$shot.place")
    e2e_check "$step: the window is where the Debian program's is ($place)" \
        test "$(cat "$other.place")" = "$place"
    in_strip=$(differing "$shot" "$other" "$strip_geometry")
    anywhere=$(differing "$shot" "$other" "$place")
    e2e_check "$step: the strip is the Debian program's, pixel for pixel ($in_strip differ)" \
        test "$in_strip" -eq 0
    what="$step: the window is the Debian program's ($anywhere pixels differ, at most $tolerance)"
    e2e_check "$what" test "$anywhere" -le "$tolerance"
done
e2e_finish
