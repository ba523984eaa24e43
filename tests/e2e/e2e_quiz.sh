#!/usr/bin/env bash
# A whole mixture quiz in the real program, with real mouse clicks on a virtual X server:
# "Смесь газов" draws exactly one of the ten mixtures, emission lines only; the check button
# appears; a gas of the mixture leaves the strip as it was, a wrong gas adds its lines, and both
# buttons are released again; "Очистить" ends the quiz and keeps the lines, "Ещё раз" wipes them.
# Usage: bash tests/e2e/e2e_quiz.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
strip=$here/../../assets/strip.png
[ -f "$strip" ] || e2e_fail "no strip picture at $strip"
python=/usr/bin/python3
[ -x "$python" ] || e2e_fail "no $python (package python3)"

declare -A button=(
    [1]="300 8300 735 495" [2]="1300 8300 855 495" [3]="2300 8300 855 495"
    [4]="3300 8250 855 495" [5]="4300 8300 855 495" [6]="5300 8300 855 495"
    [7]="6300 8250 855 495" [8]="7300 8250 855 495" [9]="8300 8250 855 495"
    [11]="9300 8300 855 495"
)
clear_button="9000 7500 2055 615"
quiz_button="11300 7500 1815 615"
check_button="13300 7500 1575 615"
# at "LEFT FROM_BOTTOM WIDTH HEIGHT": the centre of the control of that row.
at() {
    local left from_bottom width height
    read -r left from_bottom width height <<<"$1"
    e2e_centre "$left" "$from_bottom" "$width" "$height"
}
click_control() {
    local x y
    read -r x y <<<"$(at "$1")"
    e2e_click "$x" "$y"
}
strip_left=$E2E_STRIP_LEFT
strip_top=$E2E_STRIP_TOP
# Screen rows of the strip: deep in the black band (below the ruler's numbers, only emission lines
# reach it) and in the colour band above the sampling level (absorption lines would cross it).
low_row=$((strip_top + 178))
high_row=$((strip_top + 64))

# strip_report SHOT: what the lower band shows, as "mixture N", "none" or "unclear", then the
# lit columns; and whether the upper band row is the picture's.
strip_report() {
    "$python" - "$(e2e_ppm "$1")" "$(e2e_ppm "$strip")" "$strip_left" "$low_row" "$high_row" \
        "$strip_top" <<'EOF'
import sys

def ppm(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:  # P6, width, height, maxval, each followed by one blank
        end = pos
        while data[end] not in b" \n\t\r":
            end += 1
        fields.append(data[pos:end])
        pos = end + 1
    return int(fields[1]), data[pos:]

def pixel(image, x, y):
    width, body = image
    i = (y * width + x) * 3
    return tuple(body[i:i + 3])

shot, picture = ppm(sys.argv[1]), ppm(sys.argv[2])
left, low, high, top = map(int, sys.argv[3:7])
lines = {
    1: [656, 486, 434, 410, 397], 2: [740, 630, 565, 515, 505, 470, 430], 3: [590, 588],
    4: [723, 718, 691, 651, 641, 638, 635, 625, 623, 613, 593, 590, 578, 543, 540, 535, 491,
        488, 478, 458, 455],
    5: [672, 624, 612, 577, 575, 545, 495, 490, 438, 405, 410],
    6: [705, 698, 575, 552, 470, 425, 420, 418, 414, 404],
    7: [720, 646, 618, 615, 590, 560, 557, 535, 523, 490, 450, 448, 446, 444, 432, 425],
    8: [625, 618, 580, 577, 545, 495, 490, 438, 408, 404],
    9: [762, 604, 582, 557, 570, 567, 460, 457, 442, 440, 430],
    11: [760, 750, 742, 730, 725, 716, 706, 702, 700, 698, 678, 672, 628, 620, 618, 610, 595,
         575, 552, 502, 488, 478, 477, 470, 462],
}
mixtures = {1: [1, 2, 9, 11], 2: [3, 5, 9], 3: [6, 1, 7], 4: [5, 7, 8], 5: [3, 9, 7],
            6: [1, 5, 6], 7: [9, 3], 8: [1, 2, 3, 5, 8, 7], 9: [1, 2, 3, 5, 8], 10: [3, 6, 9]}
column = lambda nm: (nm - 378) * 755 // 392
lit = {c for c in range(755) if sum(pixel(shot, left + c, low)) > 30}
found = []
for number, gases in mixtures.items():
    cols = {column(nm) for g in gases for nm in lines[g]}
    near = {c + d for c in cols for d in range(-2, 3)}
    if cols <= lit and lit <= near:
        found.append(number)
print("none" if not lit else "mixture %d" % found[0] if len(found) == 1 else "unclear")
print(" ".join(map(str, sorted(lit))))
same = all(pixel(shot, left + c, high) == pixel(picture, c, high - top) for c in range(755))
print("upper band as the picture" if same else "upper band drawn on")
EOF
}

# A gas of the mixture, and a gas whose first line lies well away from every lit column.
pick_gases() {
    "$python" - "$1" "$2" <<'EOF'
import sys
mixture, lit = int(sys.argv[1]), {int(c) for c in sys.argv[2].split()}
first = {1: 656, 2: 740, 3: 590, 4: 723, 5: 672, 6: 705, 7: 720, 8: 625, 9: 762, 11: 760}
mixtures = {1: [1, 2, 9, 11], 2: [3, 5, 9], 3: [6, 1, 7], 4: [5, 7, 8], 5: [3, 9, 7],
            6: [1, 5, 6], 7: [9, 3], 8: [1, 2, 3, 5, 8, 7], 9: [1, 2, 3, 5, 8], 10: [3, 6, 9]}
column = lambda nm: (nm - 378) * 755 // 392
wrong = [g for g in first if g not in mixtures[mixture]
         and all(abs(column(first[g]) - c) > 4 for c in lit)]
print(mixtures[mixture][0], wrong[0], column(first[wrong[0]]))
EOF
}

# Waits until the screen at (X, Y) no longer shows the window's light grey: a control appeared.
wait_appears() {
    local start=$SECONDS shot=$E2E_TMP/appear.ppm
    while true; do
        e2e_screenshot "$shot"
        e2e_colour_near "$(e2e_pixel "$shot" "$1" "$2")" 0xE0 0xE0 0xE0 2 || return 0
        ((SECONDS - start < 10)) || e2e_fail "nothing appeared at ($1, $2) within 10 s"
        sleep 0.05
    done
}

# The pointer off the window (a button under it would show its hover colour), a few frames'
# time, and a screen that has stopped changing.
settle() {
    e2e_mouse_move 5 5
    sleep 0.3
    e2e_wait_still
}

# The pixels of a button's face, to tell pressed from released.
button_face() {
    local x y
    read -r x y <<<"$(at "$2")"
    e2e_pixel "$1" $((x - 12)) $((y + 8))
}

e2e_start_xvfb
e2e_start_program "$1"
e2e_wait_window "Спектры" >/dev/null
e2e_wait_still
e2e_screenshot "$E2E_TMP/start.ppm"

read -r x y <<<"$(at "$check_button")"
e2e_expect_colour "the check button hidden before the quiz" "$E2E_TMP/start.ppm" "$x" "$y" \
    0xE0 0xE0 0xE0 2
click_control "$quiz_button"
wait_appears $((x - 40)) $((y - 12))
settle
e2e_screenshot "$E2E_TMP/quiz.ppm"
mapfile -t report < <(strip_report "$E2E_TMP/quiz.ppm")
e2e_log "after the start: ${report[0]}; ${report[2]}"
[[ ${report[0]} == mixture* ]] || e2e_fail "the strip shows no single mixture: ${report[1]}"
e2e_check "the quiz draws emission lines only" test "${report[2]}" = "upper band as the picture"
mixture=${report[0]#mixture }
read -r right wrong wrong_column <<<"$(pick_gases "$mixture" "${report[1]}")"
e2e_log "mixture $mixture: choosing Check$right (in it), then Check$wrong (not in it)"

click_control "$check_button"
click_control "${button[$right]}"
settle
e2e_screenshot "$E2E_TMP/right.ppm"
mapfile -t after_right < <(strip_report "$E2E_TMP/right.ppm")
e2e_check "a gas of the mixture leaves the lines as they were" \
    test "${after_right[1]}" = "${report[1]}"
e2e_check "the chosen gas's button is released again" test \
    "$(button_face "$E2E_TMP/right.ppm" "${button[$right]}")" = \
    "$(button_face "$E2E_TMP/start.ppm" "${button[$right]}")"

click_control "$check_button"
click_control "${button[$wrong]}"
settle
e2e_screenshot "$E2E_TMP/wrong.ppm"
mapfile -t after_wrong < <(strip_report "$E2E_TMP/wrong.ppm")
e2e_check "a wrong gas adds its lines" test "$(wc -w <<<"${after_wrong[1]}")" -gt \
    "$(wc -w <<<"${report[1]}")"
e2e_check "the wrong gas's first line is lit" \
    grep -qw "$wrong_column" <<<"${after_wrong[1]}"
e2e_check "the wrong gas's button is released again" test \
    "$(button_face "$E2E_TMP/wrong.ppm" "${button[$wrong]}")" = \
    "$(button_face "$E2E_TMP/start.ppm" "${button[$wrong]}")"
e2e_check "still emission lines only" test "${after_wrong[2]}" = "upper band as the picture"

click_control "$clear_button"
settle
e2e_screenshot "$E2E_TMP/cleared.ppm"
mapfile -t cleared < <(strip_report "$E2E_TMP/cleared.ppm")
e2e_check "\"Очистить\" keeps the quiz's lines" test "${cleared[1]}" = "${after_wrong[1]}"

click_control "$clear_button"
settle
e2e_screenshot "$E2E_TMP/again.ppm"
mapfile -t again < <(strip_report "$E2E_TMP/again.ppm")
e2e_check "\"Ещё раз\" wipes the lines" test "${again[0]}" = "none"
e2e_check "the program still runs" e2e_program_running
e2e_finish
