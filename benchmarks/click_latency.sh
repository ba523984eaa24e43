#!/usr/bin/env bash
# How soon a running display shows a change: from a real X click on an element button to the
# first moment the screen shows its lines, and from the click that releases it to the moment they
# are gone. The real program runs on a virtual X server with the accessibility bus off (a private
# session bus); "Пуск" starts a display of nothing at slit 10, then the "H" button is pressed
# and released CLICKS times (20), each click at a random moment, a good while after the last.
# The screen is read by polling one column of pixels down hydrogen's 656 nm line with XGetImage
# (benchmarks/click_latency.py), never by a whole screenshot. Prints the median and the worst.
# Run by hand:  bash benchmarks/click_latency.sh path/to/spectra [clicks]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/../tests/e2e/lib.sh"
program=${1:?usage: click_latency.sh path/to/spectra [clicks]}
clicks=${2:-20}
e2e_load_places "$program"

e2e_start_xvfb
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
e2e_start_program "$program"
e2e_wait_window "Спектры" >/dev/null
e2e_wait_still

# The slit to 10; then "Пуск".
e2e_slit_to_10
e2e_click_control Command3 # "Пуск"
sleep 0.5

# The 656 nm line of H takes the picture's colour of its column down the lower band, rows 145 to
# 179 of the strip (the ruler's numbers end above them).
column=$(e2e_strip_column 656)
read -r r g b <<<"$(e2e_pixel "$here/../assets/strip.png" "$column" 45)"
read -r line_x line_top <<<"$(e2e_strip_point "$column" 145)"
read -r _ line_bottom <<<"$(e2e_strip_point "$column" 179)"
read -r h_x h_y <<<"$(e2e_control_centre Check1)" # "H"
"$E2E_PYTHON" "$here/click_latency.py" "$clicks" "$h_x" "$h_y" "$line_x" "$line_top" \
    $((line_bottom - line_top + 1)) "$r" "$g" "$b" >"$E2E_TMP/times" ||
    e2e_fail "the latency helper failed"

summary() {
    sort -n | awk '{ t[NR] = $1 } END {
        m = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
        printf "median %.1f ms, worst %.1f ms (%d clicks)\n", m, t[NR], NR }'
}
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
echo "click to lines shown:   $(cut -d' ' -f1 "$E2E_TMP/times" | summary)"
echo "click to lines cleared: $(cut -d' ' -f2 "$E2E_TMP/times" | summary)"
