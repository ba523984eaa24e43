#!/usr/bin/env bash
# A flood of real X clicks during a display, at rates from 500 a second to flat out: what the
# program's memory does, how soon it shows what the last click left, how soon a screen reader's
# question is answered meanwhile, and how soon the close box or SIGTERM ends it during a flood.
#
# Each case runs the real program on a virtual X server of its own, with the accessibility bus
# started as a desktop starts it and a screen reader's view of it (tests/e2e/a11y_ping.py,
# registered for the events a screen reader follows, asking a question every 200 ms). The clicks
# come through XTEST (tests/e2e/xflood.py), on the ten element buttons and the strip in turn,
# during a display, as tests/e2e/flood.py describes. For each rate, three runs:
#   catchup  SECONDS of flood; the memory (VmRSS) before, at its most and 1 s after the screen
#            showed the state that the last click left, and how long after the last click that
#            took (the screen compared with a picture taken before the flood); how long the
#            main thread stayed busy; the screen reader's answer times during the flood;
#   close    the close box (WM_DELETE_WINDOW) after SECONDS of flood, the flood going on: the time
#            until the program has ended;
#   term     the same with SIGTERM.
# A state not shown, or a program not ended, within 60 s (FLOOD_WATCH_S) reads "> 60 s".
# With SPECTRA_FLOOD_STOP=1, one more line: flat out, the program stopped (SIGSTOP) for the
# middle third of the flood.
#
# Run by hand:  bash benchmarks/flood.sh path/to/spectra [seconds] [rate...]
# (default: 10 s; rates 500 2000 2500 5000 10000 0, where 0 is flat out). Prints a table in
# Markdown, with the load of the machine.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=${1:?usage: flood.sh path/to/spectra [seconds] [rate...]}
seconds=${2:-10}
shift $(($# < 2 ? $# : 2))
rates=("$@")
[ ${#rates[@]} -gt 0 ] || rates=(500 2000 2500 5000 10000 0)

# One case in a process of its own (its own X server, buses and work folder): prints flood.py's
# "NAME VALUE" lines.
if [ -n "${SPECTRA_FLOOD_CASE:-}" ]; then
    # shellcheck source=tests/e2e/lib.sh
    source "$here/../tests/e2e/lib.sh"
    e2e_load_places "$program"
    e2e_serve_accessibility
    e2e_start_xvfb
    e2e_start_accessibility_bus
    e2e_start_program "$program"
    window=$(e2e_wait_window "Спектры")
    read -r free_x free_y <<<"$(e2e_free_place)"
    e2e_wait_colour "$free_x" "$free_y" 0xE0 0xE0 0xE0 0 20 # painted
    e2e_wait_still
    read -r mode rate <<<"$SPECTRA_FLOOD_CASE"
    e2e_python "$here/../tests/e2e/flood.py" "$mode" "$rate" "$seconds" "$E2E_PROGRAM_PID" \
        "$window" || e2e_fail "the flood run failed"
    exit 0
fi

run_case() { SPECTRA_FLOOD_CASE="$1 $2" bash "${BASH_SOURCE[0]}" "$program" "$seconds"; }
# value NAME < lines: the value of that line, "-" when there is none.
value() { awk -v n="$1" '$1 == n { v = $2 } END { print (v == "" ? "-" : v) }'; }
ms() { # a time in ms as seconds, or "> 60 s"
    case $1 in
    none) echo "> ${FLOOD_WATCH_S:-60} s" ;;
    -) echo "-" ;;
    *) awk -v m="$1" 'BEGIN { printf (m < 10000 ? "%.2f s" : "%.0f s"), m / 1000 }' ;;
    esac
}
mb() { awk -v k="$1" 'BEGIN { printf "%.0f", k / 1024 }'; }
grown() { # the growth from $1 to $2 (kB) in MB
    if [ "$2" = - ]; then
        echo "-"
    else
        awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f MB", (b - a) / 1024 }'
    fi
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores; $seconds s of flood a case"
echo
echo "| clicks/s asked | reached | idle MB | most | 1 s after shown | shown after | busy after" \
    "| a11y answer median / worst | close box | SIGTERM |"
echo "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |"
line() {
    local rate=$1 mode=${2:-catchup} c close term asked
    c=$(run_case "$mode" "$rate")
    if [ "$mode" = catchup ]; then
        close=$(run_case close "$rate" | value exit_ms)
        term=$(run_case term "$rate" | value exit_ms)
    else
        close=- term=-
    fi
    asked=$rate
    [ "$rate" = 0 ] && asked="flat out"
    [ "$mode" = stop ] && asked="$asked, stopped a third"
    local idle peak after
    idle=$(value rss_idle_kb <<<"$c")
    peak=$(value rss_peak_kb <<<"$c")
    after=$(value rss_after_kb <<<"$c")
    printf '| %s | %s | %s | %s | %s | %s | %s | %s / %s | %s | %s |\n' "$asked" \
        "$(value rate_reached <<<"$c")" "$(mb "$idle")" "$(grown "$idle" "$peak")" \
        "$(grown "$idle" "$after")" "$(ms "$(value shown_ms <<<"$c")")" \
        "$(ms "$(value busy_ms <<<"$c")")" "$(ms "$(value a11y_median_ms <<<"$c")")" \
        "$(ms "$(value a11y_worst_ms <<<"$c")")" "$(ms "$close")" "$(ms "$term")"
}
for rate in "${rates[@]}"; do
    line "$rate"
done
[ "${SPECTRA_FLOOD_STOP:-0}" = 1 ] && line 0 stop
exit 0
