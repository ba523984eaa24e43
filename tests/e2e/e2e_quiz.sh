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
[ -x "$E2E_PYTHON" ] || e2e_fail "no $E2E_PYTHON (package python3)"

e2e_load_places "$1"
# Rows of the strip: deep in the black band (below the ruler's numbers, only emission lines reach
# it) and in the colour band above the sampling level (absorption lines would cross it).
low_row=178
high_row=64

# strip_report SHOT: what the lower band shows, as "mixture N", "none" or "unclear", then the
# lit columns; and whether the upper band row is the picture's.
strip_report() {
    e2e_python - "$(e2e_ppm "$1")" "$(e2e_ppm "$strip")" "$low_row" "$high_row" <<'EOF'
import sys

import places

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
low, high = map(int, sys.argv[3:5])
where = places.load()
columns = where.canvas()[0]
lit = {c for c in range(columns) if sum(pixel(shot, *where.point(c, low))) > 30}
found = []
for number, gases in where.mixtures().items():
    cols = {where.column(nm) for g in gases for nm in where.lines(g)}
    near = {c + d for c in cols for d in range(-2, 3)}
    if cols <= lit and lit <= near:
        found.append(number)
print("none" if not lit else "mixture %d" % found[0] if len(found) == 1 else "unclear")
print(" ".join(map(str, sorted(lit))))
same = all(pixel(shot, *where.point(c, high)) == pixel(picture, c, high) for c in range(columns))
print("upper band as the picture" if same else "upper band drawn on")
EOF
}

# A gas of the mixture, and a gas whose first line lies well away from every lit column.
pick_gases() {
    e2e_python - "$1" "$2" <<'EOF'
import sys

import places

mixture, lit = int(sys.argv[1]), {int(c) for c in sys.argv[2].split()}
where = places.load()
gases = where.mixtures()[mixture]
# Every element button: Check10 is the mixture button.
first = {g: where.lines(g)[0] for g in range(1, 12) if g != 10}
wrong = [g for g in first if g not in gases
         and all(abs(where.column(first[g]) - c) > 4 for c in lit)]
print(gases[0], wrong[0], where.column(first[wrong[0]]))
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

# button_face SHOT CONTROL: the pixels of a button's face, to tell pressed from released.
button_face() {
    local x y
    read -r x y <<<"$(e2e_control_centre "$2")"
    e2e_pixel "$1" $((x - 12)) $((y + 8))
}

e2e_start_xvfb
e2e_start_program "$1"
e2e_wait_window "Спектры" >/dev/null
e2e_wait_still
e2e_screenshot "$E2E_TMP/start.ppm"

read -r x y <<<"$(e2e_control_centre Command4)" # the check button
e2e_expect_colour "the check button hidden before the quiz" "$E2E_TMP/start.ppm" "$x" "$y" \
    0xE0 0xE0 0xE0 2
e2e_click_control Command1 # "Смесь газов"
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

e2e_click_control Command4
e2e_click_control "Check$right"
settle
e2e_screenshot "$E2E_TMP/right.ppm"
mapfile -t after_right < <(strip_report "$E2E_TMP/right.ppm")
e2e_check "a gas of the mixture leaves the lines as they were" \
    test "${after_right[1]}" = "${report[1]}"
e2e_check "the chosen gas's button is released again" test \
    "$(button_face "$E2E_TMP/right.ppm" "Check$right")" = \
    "$(button_face "$E2E_TMP/start.ppm" "Check$right")"

e2e_click_control Command4
e2e_click_control "Check$wrong"
settle
e2e_screenshot "$E2E_TMP/wrong.ppm"
mapfile -t after_wrong < <(strip_report "$E2E_TMP/wrong.ppm")
e2e_check "a wrong gas adds its lines" test "$(wc -w <<<"${after_wrong[1]}")" -gt \
    "$(wc -w <<<"${report[1]}")"
e2e_check "the wrong gas's first line is lit" \
    grep -qw "$wrong_column" <<<"${after_wrong[1]}"
e2e_check "the wrong gas's button is released again" test \
    "$(button_face "$E2E_TMP/wrong.ppm" "Check$wrong")" = \
    "$(button_face "$E2E_TMP/start.ppm" "Check$wrong")"
e2e_check "still emission lines only" test "${after_wrong[2]}" = "upper band as the picture"

e2e_click_control Command2 # "Очистить"
settle
e2e_screenshot "$E2E_TMP/cleared.ppm"
mapfile -t cleared < <(strip_report "$E2E_TMP/cleared.ppm")
e2e_check "\"Очистить\" keeps the quiz's lines" test "${cleared[1]}" = "${after_wrong[1]}"

e2e_click_control Command2 # "Очистить"
settle
e2e_screenshot "$E2E_TMP/again.ppm"
mapfile -t again < <(strip_report "$E2E_TMP/again.ppm")
e2e_check "\"Ещё раз\" wipes the lines" test "${again[0]}" = "none"
e2e_check "the program still runs" e2e_program_running
e2e_finish
