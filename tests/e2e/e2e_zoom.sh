#!/usr/bin/env bash
# Every classroom screen, with real keys, clicks and window managers: under xfwm4 and metacity with
# a 30-px panel at the bottom, on a netbook's 1024 x 600 and on 1920 x 1080.
#   - The main window starts inside the work area: at 1024 x 600 at the largest zoom that fits
#     (the window as created does not), at 1920 x 1080 as created; every control lies inside the
#     work area, and a click reaches the controls that lay under the panel or outside the window
#     before: the author badge, whose panel opens, and the title label, whose window opens inside
#     the work area too.
#   - Ctrl+Minus and Ctrl+Plus step the zoom out and in (Ctrl+= as well), never past what fits;
#     Ctrl+0 goes back.
#   - F11 shows the window full screen at the largest zoom that fits, centred, F11 brings it back
#     where it was; the window manager's full-screen request does the same, Escape leaves it.
#   - At 1920 x 1080 under xfwm4 the screen shrinks to 1024 x 768 (a projector plugged in) with the
#     window zoomed and moved right: it comes back inside the work area, at a zoom that fits.
# Then, on 2560 x 1440, a probe at 200 % reads the line it hits, and full screen on 1920 x 1080 at
# 190 % too; and the command line: --help without a display, a wrong --zoom.
# Usage: bash tests/e2e/e2e_zoom.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/e2e/wm.sh
source "$here/wm.sh"
program=$1
command -v xrandr >/dev/null 2>&1 || e2e_fail "no xrandr (package x11-xserver-utils)"

# zoom_of WINDOW: the zoom, in percent, at which the main window has the size it has.
zoom_of() {
    local _ w h p
    read -r _ _ w h <<<"$(e2e_window_geometry "$1")"
    for p in $(seq 50 400); do
        if (((1001 * p + 50) / 100 == w && (567 * p + 50) / 100 == h)); then
            echo "$p"
            return 0
        fi
    done
    echo "none (${w}x$h)"
}

# fitting WIDTH HEIGHT: the largest zoom at which the main window, 1001 x 567 at 100 %, fits.
fitting() {
    local p=400
    while (((1001 * p + 50) / 100 > $1 || (567 * p + 50) / 100 > $2)); do
        p=$((p - 1))
    done
    echo "$p"
}

# wait_zoom WINDOW PERCENT: true once the window has that zoom (it follows a key at once, the
# window manager's answer a little later).
# shellcheck disable=SC2317 # called through e2e_check
wait_zoom() {
    local start=$SECONDS
    while ((SECONDS - start < 5)); do
        [ "$(zoom_of "$1")" = "$2" ] && return 0
        sleep 0.05
    done
    e2e_log "     zoom $(zoom_of "$1"), want $2"
    return 1
}

# wait_geometry WINDOW "X Y W H": true once the client area is there.
# shellcheck disable=SC2317 # called through e2e_check
wait_geometry() {
    local start=$SECONDS
    while ((SECONDS - start < 5)); do
        [ "$(e2e_window_geometry "$1")" = "$2" ] && return 0
        sleep 0.05
    done
    e2e_log "     at $(e2e_window_geometry "$1"), want $2"
    return 1
}

# every_control_inside WINDOW: every control shown at start lies inside the work area.
# shellcheck disable=SC2317 # called through e2e_check
every_control_inside() {
    local cx cy ax ay aw ah name x y w h outside=
    read -r cx cy _ <<<"$(e2e_window_geometry "$1")"
    read -r ax ay aw ah <<<"$(e2e_work_area)"
    for name in $(e2e_places_value SHOWN_Form5); do
        read -r x y w h <<<"$(e2e_places_value "PLACE_Form5_$name")"
        x=$((cx + x)) y=$((cy + y))
        ((x >= ax && y >= ay && x + w <= ax + aw && y + h <= ay + ah)) || outside+=" $name"
    done
    [ -z "$outside" ] && return 0
    e2e_log "     outside the work area:$outside"
    return 1
}

# A session: the program under WM on a WIDTHxHEIGHT screen with the panel.
session() {
    local wm=$1 size=$2 main room_w room_h left right top bottom start z x y
    e2e_start_xvfb "$size"
    e2e_start_wm "$wm"
    e2e_start_panel
    e2e_start_program "$program"
    main=$(e2e_wait_window "Спектры")
    e2e_wait_framed "$main"
    read -r left right top bottom <<<"$(e2e_frame_extents "$main")"
    read -r _ _ room_w room_h <<<"$(e2e_work_area)"
    room_w=$((room_w - left - right)) room_h=$((room_h - top - bottom))
    start=$(fitting "$room_w" "$room_h")
    ((start > 100)) && start=100
    e2e_check "$wm $size: starts at $start %, the largest zoom that fits" wait_zoom "$main" "$start"
    e2e_check "$wm $size: the window inside the work area" e2e_inside_work_area "$main"
    z=$(zoom_of "$main")
    e2e_load_places "$program" --zoom "$z"
    e2e_check "$wm $size: every control inside the work area at $z %" every_control_inside "$main"
    e2e_log "     $wm $size: main window $(e2e_window_geometry "$main") in frame $left $right $top $bottom, zoom $z %"
    e2e_focus "$main"

    # The badge in the corner opens the author panel: its first portrait comes where it was not.
    local cx cy portrait before after
    read -r cx cy _ <<<"$(e2e_window_geometry "$main")"
    read -r x y _ <<<"$(e2e_places_value PLACE_Form5_Image2)"
    portrait="$((cx + x + 20)) $((cy + y + 20))"
    e2e_wait_still 10
    e2e_screenshot "$E2E_TMP/before.ppm"
    read -r x y <<<"$(e2e_centre_in Image1)"
    e2e_click_in "$main" "$x" "$y"
    e2e_wait_still 10
    e2e_screenshot "$E2E_TMP/panel.ppm"
    # shellcheck disable=SC2086 # the point's two numbers
    before=$(e2e_pixel "$E2E_TMP/before.ppm" $portrait)
    # shellcheck disable=SC2086
    after=$(e2e_pixel "$E2E_TMP/panel.ppm" $portrait)
    e2e_check "$wm $size: the badge opened the author panel ($before, then $after)" \
        test "$before" != "$after"
    xdotool key Escape

    # The title label opens the colour-mixing window, inside the work area; Escape comes back.
    read -r x y <<<"$(e2e_centre_in Label5)"
    e2e_click_in "$main" "$x" "$y"
    local mixing
    mixing=$(e2e_wait_window "Form1")
    e2e_wait_framed "$mixing"
    e2e_check "$wm $size: Form1 inside the work area" e2e_inside_work_area "$mixing"
    xdotool key Escape
    e2e_wait_window "Спектры" >/dev/null
    e2e_focus "$main"

    # The keys: out one step, in again, never past what fits; Ctrl+0 back.
    xdotool key ctrl+minus
    e2e_check "$wm $size: Ctrl+Minus zooms out to 90 %" wait_zoom "$main" 90
    xdotool key ctrl+plus
    e2e_check "$wm $size: Ctrl+Plus zooms in again" wait_zoom "$main" "$z"
    local limit
    limit=$(fitting "$room_w" "$room_h")
    xdotool key ctrl+equal ctrl+equal ctrl+equal ctrl+equal ctrl+equal ctrl+equal ctrl+equal
    e2e_check "$wm $size: Ctrl+= goes no further than fits, $limit %" wait_zoom "$main" "$limit"
    e2e_check "$wm $size: inside the work area at $limit %" e2e_inside_work_area "$main"
    xdotool key ctrl+0
    e2e_check "$wm $size: Ctrl+0 back to $start %" wait_zoom "$main" "$start"
    local windowed
    windowed=$(e2e_window_geometry "$main")

    # F11: full screen at the largest zoom that fits the screen, centred; F11 back.
    local full
    full=$(fitting "$E2E_SCREEN_WIDTH" "$E2E_SCREEN_HEIGHT")
    xdotool key F11
    e2e_check "$wm $size: F11 full screen" wait_geometry "$main" "0 0 $E2E_SCREEN_WIDTH $E2E_SCREEN_HEIGHT"
    e2e_load_places "$program" --screen "$size" --fullscreen
    e2e_check "$wm $size: at $full %" test "$(e2e_places_value ZOOM_Form5)" = "$full"
    e2e_wait_still 10
    e2e_screenshot "$E2E_TMP/full.ppm"
    # The margin in the window's grey; the strip where the places put it, from its violet end to
    # its red one, and the window's grey beside it.
    e2e_expect_colour "$wm $size: the margin's grey" "$E2E_TMP/full.ppm" 0 0 0xE0 0xE0 0xE0
    strip_ends "$wm $size" "$E2E_TMP/full.ppm"
    xdotool key F11
    e2e_check "$wm $size: F11 back where it was" wait_geometry "$main" "$windowed"
    # The window manager's own full-screen request, then Escape.
    e2e_wm_message "$main" _NET_WM_STATE 1 _NET_WM_STATE_FULLSCREEN 0 1
    e2e_check "$wm $size: the manager's full-screen request" wait_geometry "$main" "0 0 $E2E_SCREEN_WIDTH $E2E_SCREEN_HEIGHT"
    xdotool key Escape
    e2e_check "$wm $size: Escape back where it was" wait_geometry "$main" "$windowed"
    e2e_check "$wm $size: at $start % again" wait_zoom "$main" "$start"

    if [ "$wm" = xfwm4 ] && [ "$size" = 1920x1080 ]; then
        # A projector plugged in: the screen goes from 1920 x 1080 to 1024 x 768 with the window
        # at 150 % and moved right and down.
        e2e_load_places "$program" --zoom "$start"
        e2e_focus "$main"
        xdotool key ctrl+plus ctrl+plus ctrl+plus
        e2e_check "$wm: 150 % before the screen changes" wait_zoom "$main" 150
        e2e_wm_move "$main" 400 150
        e2e_check "$wm: moved right and down" e2e_wait_place "$main" "400 150"
        xrandr --newmode 1024x768 63.50 1024 1072 1176 1328 768 771 775 798 -hsync +vsync
        xrandr --addmode screen 1024x768
        xrandr --output screen --mode 1024x768
        E2E_SCREEN_WIDTH=1024 E2E_SCREEN_HEIGHT=768
        local small start_small wait=$SECONDS
        until [ "$(e2e_work_area)" = "0 0 1024 738" ]; do
            ((SECONDS - wait < 10)) || e2e_fail "the work area is $(e2e_work_area) after xrandr"
            sleep 0.05
        done
        read -r _ _ room_w room_h <<<"$(e2e_work_area)"
        small=$(fitting $((room_w - left - right)) $((room_h - top - bottom)))
        e2e_check "$wm: after xrandr to 1024 x 768, at $small %" wait_zoom "$main" "$small"
        e2e_check "$wm: after xrandr, inside the work area" e2e_inside_work_area "$main"
        start_small=$(zoom_of "$main")
        e2e_log "     $wm: after xrandr, $(e2e_window_geometry "$main") at $start_small %"
    fi
    e2e_wm_close "$main" || e2e_fail "could not ask $wm to close the main window"
    e2e_ends_with_status_0 "$wm $size: the close box"
    end_session
}

# end_session: ends this session's X server and what ran on it, newest first, so that the next
# starts afresh. A process that ignores TERM (xfwm4 now and then) gets KILL after about 2 s.
end_session() {
    e2e_end_started
    E2E_BUS_PID='' E2E_WM_PID='' E2E_PROGRAM_PID=''
}

# strip_ends WHAT SCREENSHOT: the strip's first canvas column shows the picture's violet and its
# last the picture's dark red, where the places put them; just left of its box, the window's grey.
strip_ends() {
    local x y w h columns rows
    read -r columns rows <<<"$(e2e_places_value CANVAS_Form5_Picture1)"
    read -r x y <<<"$(e2e_strip_point 0 $((rows / 9)))"
    e2e_expect_colour "$1: the strip's violet end" "$2" "$x" "$y" 0x30 0x00 0x40 48
    read -r x y <<<"$(e2e_strip_point $((columns - 1)) $((rows / 9)))"
    e2e_expect_colour "$1: the strip's red end" "$2" "$x" "$y" 0x70 0x00 0x00 48
    read -r x y w h <<<"$(e2e_places_value SCREEN_Form5_Picture1)"
    e2e_expect_colour "$1: grey beside the strip" "$2" $((x - 2)) $((y + h / 2)) 0xE0 0xE0 0xE0
}

# probe PERCENT ARGUMENT...: the program started with ARGUMENTs shows hydrogen; a press on the
# strip's column of the 656 nm line colours the text label as that line, which the strip shows.
probe() {
    local percent=$1 main column rows x y line label
    shift
    e2e_start_program "$program" "$@"
    main=$(e2e_wait_window "Спектры")
    e2e_load_places "$program" --screen "${E2E_SCREEN_WIDTH}x$E2E_SCREEN_HEIGHT" "$@"
    e2e_check "probe: at $percent %" test "$(e2e_places_value ZOOM_Form5)" = "$percent"
    e2e_check "probe: the window where the places put it" \
        wait_geometry "$main" "$(e2e_places_value SCREEN_Form5)"
    e2e_wait_still 10
    e2e_screenshot "$E2E_TMP/start.ppm"
    strip_ends "probe at $percent %" "$E2E_TMP/start.ppm"
    e2e_click_control Check1
    e2e_click_control Command3
    column=$(e2e_strip_column 656)
    # Low on the black band, below the ruler's numbers: row 150 of 183 at 100 %.
    read -r _ rows <<<"$(e2e_places_value CANVAS_Form5_Picture1)"
    read -r x y <<<"$(e2e_strip_point "$column" $((rows * 150 / 183)))"
    e2e_click "$x" "$y"
    e2e_click_control Command3 # Стоп: the last frame stays
    e2e_wait_still 10
    e2e_screenshot "$E2E_TMP/probe.ppm"
    line=$(e2e_pixel "$E2E_TMP/probe.ppm" "$x" "$y")
    read -r x y <<<"$(e2e_control_centre Label1)"
    label=$(e2e_pixel "$E2E_TMP/probe.ppm" "$x" $((y + 40)))
    e2e_check "probe at $percent %: the 656 nm line ($line) under the press" test "$line" != "0 0 0"
    e2e_check "probe at $percent %: the text in the line's colour ($label)" test "$label" = "$line"
    e2e_close_box "$main"
    e2e_ends_with_status_0 "probe at $percent %: the close box"
}

# The command line: the help needs no display; a wrong zoom is refused.
help=$(env -u DISPLAY "$program" --help)
e2e_check "--help lists --zoom and --fullscreen" grep -q -- '--fullscreen' <<<"$help"
e2e_check "--help in Russian" grep -q 'Масштаб окон' <<<"$help"

for wm in xfwm4 metacity; do
    for size in 1024x600 1920x1080; do
        session "$wm" "$size"
    done
done

e2e_start_xvfb 2560x1440
status=0
"$program" --zoom 5 2>"$E2E_TMP/refused.log" || status=$?
e2e_check "--zoom 5 is refused with status 1 (got $status)" test "$status" = 1
e2e_check "and says why" grep -q "zoom '5' is not valid" "$E2E_TMP/refused.log"
probe 200 --zoom 200
end_session
e2e_start_xvfb 1920x1080
e2e_start_wm xfwm4
probe 190 --fullscreen
e2e_finish
