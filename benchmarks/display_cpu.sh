#!/usr/bin/env bash
# CPU use of a running display, and what the screen shows meanwhile. The real program runs on a
# virtual X server; real mouse clicks press all eleven element buttons, open the slit to 10 and
# press "Пуск". Then:
#   1. the program's CPU time (utime + stime from /proc/PID/stat) over 10 s of display, printed
#      as a percentage of one core (target: at most 5 %);
#   2. screenshots of the strip taken during the display, each compared with the frame that stays
#      after "Стоп" (every frame of this display is the same): the screen must only ever show
#      complete frames, never an erased or half-drawn strip.
# Run by hand:  bash benchmarks/display_cpu.sh path/to/spectra [seconds] [screenshots]
# Exits with status 1 when the CPU target is missed or a screenshot differs.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh"
program=${1:?usage: display_cpu.sh path/to/spectra [seconds] [screenshots]}
seconds=${2:-10}
screenshots=${3:-20}
target_percent=5

strip_left=$E2E_STRIP_LEFT
strip_top=$E2E_STRIP_TOP

e2e_start_xvfb
e2e_start_program "$program"
e2e_wait_window "Спектры" >/dev/null
e2e_wait_still

# Check1 .. Check9, Check11, then Check10 (which presses H, He and Na, already pressed): Left, Top
# from ScaleHeight, width, height in twips after the first Resize.
for button in "300 8300 735" "1300 8300 855" "2300 8300 855" "3300 8250 855" "4300 8300 855" \
    "5300 8300 855" "6300 8250 855" "7300 8250 855" "8300 8250 855" "9300 8300 855" \
    "11300 8300 2175"; do
    read -r left top width <<<"$button"
    read -r x y <<<"$(e2e_centre "$left" "$top" "$width" 495)"
    e2e_click "$x" "$y"
done
# HScroll1 (Left 3400, 2775 x 615 twips): its right arrow, until the slit is 10.
read -r _ bar_y <<<"$(e2e_centre 3400 7500 2775 615)"
bar_right=$((E2E_CLIENT_LEFT + $(e2e_px 3400) + $(e2e_px 2775) - 6))
for _ in 1 2 3 4 5 6 7 8; do
    e2e_click "$bar_right" "$bar_y"
done
read -r start_x start_y <<<"$(e2e_centre 6700 7500 1935 615)"
e2e_click "$start_x" "$start_y"

# The display draws: hydrogen's 656 nm line (column 535) shows down the lower band. (Many other
# lines turn black here: they sample under an earlier set's absorption line.)
read -r r g b <<<"$(e2e_pixel "$here/../assets/strip.png" 535 45)"
e2e_wait_colour $((strip_left + 535)) $((strip_top + 150)) "$r" "$g" "$b" 2 10
sleep 1

ticks() { awk '{ print $14 + $15 }' "/proc/$E2E_PROGRAM_PID/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
start_ns=$(date +%s%N)
sleep "$seconds"
after=$(ticks)
end_ns=$(date +%s%N)
elapsed_ms=$(((end_ns - start_ns) / 1000000))
cpu_ms=$(((after - before) * 1000 / hz))
percent=$(awk -v c="$cpu_ms" -v e="$elapsed_ms" 'BEGIN { printf "%.2f", 100 * c / e }')
echo "CPU: ${cpu_ms} ms in ${elapsed_ms} ms of display = ${percent} % of one core" \
    "(target <= ${target_percent} %)"

# Screenshots of the strip during the display.
crop="755x183+${strip_left}+${strip_top}"
for i in $(seq "$screenshots"); do
    import -window root -crop "$crop" -depth 8 "$E2E_TMP/during-$i.ppm"
    sleep 0.037
done
e2e_click "$start_x" "$start_y" # "Стоп": the last frame stays
e2e_wait_still
import -window root -crop "$crop" -depth 8 "$E2E_TMP/after-stop.ppm"

different=0
for i in $(seq "$screenshots"); do
    cmp -s "$E2E_TMP/during-$i.ppm" "$E2E_TMP/after-stop.ppm" || different=$((different + 1))
done
# The kept frame is a drawn one, not the bare picture.
convert "$here/../assets/strip.png" -depth 8 "ppm:$E2E_TMP/picture.ppm"
bare=0
cmp -s "$E2E_TMP/after-stop.ppm" "$E2E_TMP/picture.ppm" && bare=1
echo "Screenshots during the display: $screenshots, differing from a complete frame: $different"

status=0
awk -v p="$percent" -v t="$target_percent" 'BEGIN { exit !(p <= t) }' || status=1
[ "$different" -eq 0 ] || status=1
[ "$bare" -eq 0 ] || { echo "the strip shows no drawing after the stop"; status=1; }
if [ "$status" -ne 0 ]; then
    E2E_KEEP=1
fi
exit "$status"
