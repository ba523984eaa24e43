#!/usr/bin/env bash
# How soon a click shows on the screen, against a bare Qt widget that blits the strip: from a real
# X click to the first moment the screen shows its change. On a virtual X server with the
# accessibility bus off (a private session bus), at 100 % (1280 x 1024) and full screen on
# 1920 x 1080 (the largest zoom, 190 %); in each of ROUNDS rounds every PROGRAM in turn and then
# the reference are started, clicked CLICKS times and ended:
#   - element button: "Пуск" starts a display of nothing at slit 10, then the "H" button is
#     pressed ("shown": until its 656 nm line shows) and released ("cleared": until it is gone);
#   - probe: "Стоп", then a press on the strip's 656 nm column, timed to its mark down the lower
#     band ("mark") and to the first change of Label6's text ("text"); "Очистить" and "Ещё раз"
#     wipe both before the next press;
#   - reference (benchmarks/click_reference.cpp, beside the first PROGRAM): a widget of the
#     strip's size and place, which on each press copies the prepared strip picture, fills H's
#     four lines at slit 10 or not, and repaints; timed as the element button.
# The screen is read by polling only the pixels concerned with XGetImage (click_latency.py), never
# by a whole screenshot: one column down the lower band (rows 145 to 179 of 183) and Label6's
# rectangle. Prints each program's and the reference's medians over all clicks, the ratios
# program / reference (mark and text against the reference's "shown"), and the range of the
# rounds' ratios.
# Usage: bash benchmarks/click_latency.sh [-c CLICKS (20)] [-r ROUNDS (3)] PROGRAM...
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh"
# shellcheck source=tests/e2e/wm.sh
source "$here/../tests/e2e/wm.sh"
clicks=20 rounds=3
while getopts c:r: option; do
    case $option in
    c) clicks=$OPTARG ;;
    r) rounds=$OPTARG ;;
    *) e2e_fail "usage: click_latency.sh [-c CLICKS] [-r ROUNDS] PROGRAM..." ;;
    esac
done
shift $((OPTIND - 1))
(($# > 0)) || e2e_fail "usage: click_latency.sh [-c CLICKS] [-r ROUNDS] PROGRAM..."
programs=("$@")
reference=$(dirname "$1")/benchmarks/click_reference
[ -x "$reference" ] || e2e_fail "no reference at '$reference' (cmake --build ... --target click_reference)"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
times=$E2E_TMP/all-times # SCREEN ROUND WHO KIND MS, a line a click

# stop PID: ends that process of ours and forgets it.
stop() {
    local pid=$1 _ kept=()
    e2e_end_process "$pid" || true
    for _ in "${E2E_PIDS[@]}"; do
        [ "$_" = "$pid" ] || kept+=("$_")
    done
    E2E_PIDS=("${kept[@]}")
}

# wait_placed WINDOW "X Y W H" WHAT: until the window's client area stands there; fails after 10 s.
wait_placed() {
    local start=$SECONDS
    until [ "$(e2e_window_geometry "$1")" = "$2" ]; do
        ((SECONDS - start < 10)) || e2e_fail "$3 stands at $(e2e_window_geometry "$1"), not at $2"
        sleep 0.05
    done
}

# record SCREEN ROUND WHO KIND KIND2: the helper's two columns of times as KIND and KIND2.
record() {
    awk -v s="$1" -v r="$2" -v w="$3" -v a="$4" -v b="$5" \
        '{ print s, r, w, a, $1; print s, r, w, b, $2 }' "$E2E_TMP/times" >>"$times"
}

# the_program SCREEN ROUND INDEX ARGUMENT...: one program's element button and probe clicks.
the_program() {
    local screen=$1 round=$2 index=$3 program=${programs[$3]} window
    shift 3
    e2e_load_places "$program" --screen "${E2E_SCREEN_WIDTH}x$E2E_SCREEN_HEIGHT" "$@"
    e2e_start_program "$program" "$@"
    window=$(e2e_wait_window "Спектры" 60)
    wait_placed "$window" "$(e2e_places_value SCREEN_Form5)" "the window"
    e2e_wait_still 30
    e2e_slit_to_10
    e2e_click_control Command3 # "Пуск"
    sleep 0.5
    local column rows line_x line_top line_bottom h_x h_y
    column=$(e2e_strip_column 656)
    read -r _ rows <<<"$(e2e_places_value CANVAS_Form5_Picture1)"
    read -r line_x line_top <<<"$(e2e_strip_point "$column" $((rows * 145 / 183)))"
    read -r _ line_bottom <<<"$(e2e_strip_point "$column" $((rows * 179 / 183)))"
    read -r h_x h_y <<<"$(e2e_control_centre Check1)" # "H"
    "$E2E_PYTHON" "$here/click_latency.py" toggle "$clicks" "$h_x" "$h_y" "$line_x" "$line_top" \
        $((line_bottom - line_top + 1)) >"$E2E_TMP/times" || e2e_fail "the latency helper failed"
    record "$screen" "$round" "$index" shown cleared

    e2e_click_control Command3 # "Стоп"
    e2e_click_control Command2 # "Очистить"
    e2e_click_control Command2 # "Ещё раз"
    e2e_wait_still 30
    local press_x press_y clear_x clear_y
    read -r press_x press_y <<<"$(e2e_strip_point "$column" $((rows * 45 / 183)))"
    read -r clear_x clear_y <<<"$(e2e_control_centre Command2)"
    # shellcheck disable=SC2046 # Label6's rectangle, four numbers
    "$E2E_PYTHON" "$here/click_latency.py" probe "$clicks" "$press_x" "$press_y" "$line_x" \
        "$line_top" $((line_bottom - line_top + 1)) $(e2e_places_value SCREEN_Form5_Label6) \
        "$clear_x" "$clear_y" >"$E2E_TMP/times" || e2e_fail "the latency helper failed"
    record "$screen" "$round" "$index" mark text
    stop "$E2E_PROGRAM_PID"
    E2E_PROGRAM_PID=
}

# the_reference SCREEN ROUND: the bare widget in the strip's place, with H's lines at slit 10
# (as wide as the program draws them: 10 of the 755 columns at 100 %).
the_reference() {
    local x y w h columns rows nm lines=() column line_x line_top line_bottom click_x click_y
    read -r x y w h <<<"$(e2e_strip_rect)"
    read -r columns rows <<<"$(e2e_places_value CANVAS_Form5_Picture1)"
    local width=$(((10 * w + 377) / 755))
    for nm in 656 486 434 410; do
        column=$(e2e_strip_column "$nm")
        lines+=("$((column * w / columns - width / 2)):$width")
    done
    "$reference" "${w}x$h+$x+$y" "$here/../assets/strip.png" "${lines[@]}" \
        >"$E2E_TMP/reference.log" 2>&1 &
    local pid=$!
    E2E_PIDS+=("$pid")
    local window
    window=$(E2E_PROGRAM_CLASS=click_reference e2e_wait_window click_reference 60)
    wait_placed "$window" "$x $y $w $h" "the reference"
    e2e_wait_still 30
    column=$(e2e_strip_column 656)
    read -r line_x line_top <<<"$(e2e_strip_point "$column" $((rows * 145 / 183)))"
    read -r _ line_bottom <<<"$(e2e_strip_point "$column" $((rows * 179 / 183)))"
    read -r click_x click_y <<<"$(e2e_strip_point "$(e2e_strip_column 550)" $((rows * 20 / 183)))"
    "$E2E_PYTHON" "$here/click_latency.py" toggle "$clicks" "$click_x" "$click_y" "$line_x" \
        "$line_top" $((line_bottom - line_top + 1)) >"$E2E_TMP/times" ||
        e2e_fail "the latency helper failed (reference)"
    record "$1" "$2" reference shown cleared
    stop "$pid"
}

# end_screen: ends the X server and the session bus of one screen.
end_screen() {
    local i pids=("${E2E_PIDS[@]}")
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop "${pids[i]}"
    done
    E2E_PIDS=() E2E_BUS_PID='' E2E_PROGRAM_PID=''
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
for screen in 100 full; do
    if [ "$screen" = 100 ]; then
        e2e_start_xvfb 1280x1024
        arguments=()
    else
        e2e_start_xvfb 1920x1080
        # A window goes full screen through a window manager; without its compositor, which
        # would put a frame of its own between a paint and the screen.
        xfwm4 --replace --compositor=off >"$E2E_TMP/xfwm4.log" 2>&1 &
        E2E_PIDS+=("$!")
        start=$SECONDS
        until [ "$(e2e_wm_name || true)" = Xfwm4 ]; do
            ((SECONDS - start < 30)) || e2e_fail "xfwm4 did not start within 30 s"
            sleep 0.05
        done
        arguments=(--fullscreen)
    fi
    for round in $(seq "$rounds"); do
        for index in "${!programs[@]}"; do
            the_program "$screen" "$round" "$index" "${arguments[@]}"
        done
        the_reference "$screen" "$round"
    done
    end_screen
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# The medians over all clicks, the ratio of the medians, and the range of the rounds' ratios.
awk -v rounds="$rounds" -v clicks="$clicks" -v count="${#programs[@]}" '
    function median(list, n,   i, j, t) {
        for (i = 2; i <= n; i++) { t = list[i]; for (j = i - 1; j > 0 && list[j] > t; j--) list[j + 1] = list[j]; list[j + 1] = t }
        return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
    }
    function med(key, round,   i, n, list) {
        n = 0
        for (i = 1; i <= total; i++)
            if (keys[i] == key && (round == 0 || rs[i] == round)) list[++n] = ms[i]
        return n ? median(list, n) : -1
    }
    { total++; keys[total] = $1 " " $3 " " $4; rs[total] = $2; ms[total] = $5 }
    END {
        split("shown cleared mark text", kinds, " ")
        split("shown cleared shown shown", against, " ")
        split("element button, shown|element button, cleared|probe, mark|probe, text", names, "|")
        for (s = 1; s <= 2; s++) {
            screen = s == 1 ? "100" : "full"
            printf "%s (%d rounds of %d clicks each; median ms, ratio to the reference, rounds):\n",
                screen == "100" ? "100 %, 1280 x 1024" : "full screen, 1920 x 1080 (190 %)", rounds, clicks
            for (k = 1; k <= 2; k++)
                printf "  reference, %-8s %6.2f ms\n", kinds[k], med(screen " reference " kinds[k], 0)
            for (p = 0; p < count; p++) {
                for (k = 1; k <= 4; k++) {
                    m = med(screen " " p " " kinds[k], 0)
                    r = med(screen " reference " against[k], 0)
                    lo = 1e9; hi = 0
                    for (round = 1; round <= rounds; round++) {
                        q = med(screen " " p " " kinds[k], round) / med(screen " reference " against[k], round)
                        if (q < lo) lo = q
                        if (q > hi) hi = q
                    }
                    printf "  program %d, %-24s %6.2f ms, ratio %.2f (rounds %.2f to %.2f)\n",
                        p + 1, names[k], m, m / r, lo, hi
                }
            }
        }
    }' "$times"
