#!/usr/bin/env bash
# The locale changes nothing the program shows, and neither does -reverse: under C, POSIX, no
# locale at all, a locale that does not exist, Russian and Hebrew (written right to left), and
# with -reverse, both windows' titles are right, the old-style WM_NAME too (which Xlib writes in
# the C library's character type), and after the same lesson (H, "Пуск", "Стоп", a probe on the
# red line; in "Form1" picks at 500 and 600 nm) both windows are pixel for pixel what they are
# under C.UTF-8: the same numbers ("Выбранная длина волны = 0.656 мкм"), the slit bar's thumb
# at its left end for ".3 мм", every control in its place. The program says the same on stderr.
# Usage: bash tests/e2e/e2e_locales.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
program=$1
strip=$here/../../assets/strip.png
[ -f "$strip" ] || e2e_fail "no strip picture at $strip"

# Russian and Hebrew, made here from the C library's locale sources (package locales), so that the
# check needs no locale installed on the machine.
locales=$E2E_TMP/locales
mkdir -p "$locales"
for name in ru_RU he_IL; do
    [ -f "/usr/share/i18n/locales/$name" ] || e2e_fail "no locale source $name (package locales)"
    localedef -i "$name" -f UTF-8 "$locales/$name.UTF-8" 2>"$E2E_TMP/localedef.log" ||
        { cat "$E2E_TMP/localedef.log" >&2; e2e_fail "localedef $name failed"; }
done

e2e_load_places "$program"
main_geometry=$(e2e_places_value SCREEN_Form5)
mixing_geometry=$(e2e_places_value SCREEN_Form12)
red_column=$(e2e_strip_column 656)
read -r red_x red_y <<<"$(e2e_strip_point "$red_column" 150)"
read -r red_r red_g red_b <<<"$(e2e_pixel "$strip" "$red_column" 45)"
# The probe's mark in Label1 takes the line's colour.
read -r label1_x label1_y label1_w label1_h <<<"$(e2e_places_value SCREEN_Form5_Label1)"
label1_x=$((label1_x + label1_w - 10))
label1_y=$((label1_y + label1_h - 10))
# The slit bar: at ".3 мм" its thumb covers columns 44 to 70 of the bar; the groove is bare from
# about 72 on.
read -r bar_left bar_y _ bar_height <<<"$(e2e_places_value SCREEN_Form5_HScroll1)"
bar_y=$((bar_y + bar_height / 2))

settle() {
    e2e_mouse_move 5 5
    sleep 0.3
    e2e_wait_still
}

# crop WINDOW "X Y W H" FILE: the window's client area from a screenshot, as a PPM.
crop() {
    local geometry x y w h
    geometry=$(e2e_window_geometry "$1")
    [ "$geometry" = "$2" ] || e2e_fail "window at $geometry, not at $2"
    read -r x y w h <<<"$2"
    e2e_screenshot "$E2E_TMP/screen.ppm"
    convert "$E2E_TMP/screen.ppm" -crop "${w}x${h}+${x}+${y}" +repage "$3" ||
        e2e_fail "cannot crop to $3"
}

# expect_titles WHAT WINDOW TITLE: the new and the old title, as a window manager, xwininfo and
# xdotool (which reads only WM_NAME) read them.
expect_titles() {
    local what=$1 window=$2 title=$3
    e2e_check "$what: _NET_WM_NAME is \"$title\"" \
        test "$(xprop -id "$window" -notype _NET_WM_NAME)" = "_NET_WM_NAME = \"$title\""
    e2e_check "$what: WM_NAME is \"$title\" ($(xprop -id "$window" WM_NAME))" \
        test "$(xprop -id "$window" -notype WM_NAME)" = "WM_NAME = \"$title\""
    e2e_check "$what: xwininfo names it \"$title\"" \
        grep -qF "Window id: $window \"$title\"" <(xwininfo -id "$window")
    e2e_check "$what: xdotool finds it by its name" \
        grep -qxF "$((window))" <(xdotool search --name "^$title\$")
}

# run_case NAME ENVIRONMENT [ARGS...]: the lesson under that environment (settings for env, after
# the locale settings are all removed); the windows' pictures go to NAME-main.ppm, NAME-mixing.ppm.
run_case() {
    local name=$1 environment=$2
    shift 2
    e2e_log "--- $name"
    # shellcheck disable=SC2086 # the settings are words of their own
    e2e_start_program /usr/bin/env -u LC_ALL -u LANG -u LANGUAGE -u LC_CTYPE -u LC_NUMERIC \
        -u LC_MESSAGES LOCPATH="$locales" $environment "$program" "$@"
    local main mixing x y
    main=$(e2e_wait_window "Спектры")
    main=$(printf '0x%x' "$main")
    settle
    expect_titles "$name, main window" "$main" "Спектры"
    e2e_click_control Check1
    e2e_click_control Command3
    e2e_wait_colour "$red_x" "$red_y" "$red_r" "$red_g" "$red_b" 2 10
    e2e_click_control Command3
    settle
    e2e_click "$red_x" "$red_y"
    e2e_wait_colour "$label1_x" "$label1_y" "$red_r" "$red_g" "$red_b" 2 10
    settle
    crop "$main" "$main_geometry" "$E2E_TMP/$name-main.ppm"
    e2e_expect_colour "$name: the slit bar's thumb at .3 мм" "$E2E_TMP/screen.ppm" \
        $((bar_left + 57)) "$bar_y" 0xF8 0xF8 0xF8 2
    e2e_expect_colour "$name: the groove right of it" "$E2E_TMP/screen.ppm" \
        $((bar_left + 130)) "$bar_y" 0xE6 0xE6 0xE6 2

    e2e_click_control Label5
    mixing=$(e2e_wait_window "Form1")
    mixing=$(printf '0x%x' "$mixing")
    e2e_wait_window_gone "Спектры"
    read -r x y <<<"$(e2e_free_place Form12)"
    e2e_wait_colour "$x" "$y" 0xE0 0xE0 0xE0 0 10
    expect_titles "$name, colour window" "$mixing" "Form1"
    for nm in 500 600; do
        read -r x y <<<"$(e2e_strip_point "$(e2e_strip_column "$nm" Form12)" 50 Form12)"
        e2e_click "$x" "$y"
        sleep 0.2
    done
    settle
    crop "$mixing" "$mixing_geometry" "$E2E_TMP/$name-mixing.ppm"

    kill -TERM "$E2E_PROGRAM_PID"
    e2e_wait_exit 2000
    cp "$E2E_TMP/program.log" "$E2E_TMP/$name.log"
    if [ "$name" != reference ]; then
        local window
        for window in main mixing; do
            e2e_check "$name: the $window window as under C.UTF-8" \
                cmp -s "$E2E_TMP/reference-$window.ppm" "$E2E_TMP/$name-$window.ppm"
        done
        e2e_check "$name: stderr as under C.UTF-8" \
            cmp -s "$E2E_TMP/reference.log" "$E2E_TMP/$name.log"
    fi
}

e2e_start_xvfb
run_case reference LC_ALL=C.UTF-8
run_case C LC_ALL=C
run_case POSIX LC_ALL=POSIX
run_case no-locale ""
run_case missing-locale LANG=xx_YY.UTF-8
run_case Russian LANG=ru_RU.UTF-8
run_case Hebrew LANG=he_IL.UTF-8
run_case reverse LC_ALL=C.UTF-8 -reverse
e2e_finish
