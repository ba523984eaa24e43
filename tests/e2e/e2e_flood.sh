#!/usr/bin/env bash
# A flood of real X clicks during a display, 5,000 a second on the element buttons and the strip
# in turn (tests/e2e/flood.py, with the accessibility bus on and a screen reader's view of the
# program asking a question every 200 ms), in three sessions of a few seconds each:
#   1. 3 s of flood: the program's memory stays within 8 MB of what it was before, the screen
#      reader's questions are answered within 800 ms, and within 1 s of the last click the
#      window shows exactly what the clicks left (every click counted: the buttons H and He
#      pressed, their lines on the strip, the last press's report);
#   2. the close box during a flood ends the program within 200 ms, with status 0;
#   3. SIGTERM during a flood, the same.
# (Looser bounds for a program built with the sanitizers, below.)
# benchmarks/flood.sh measures the same at rates up to flat out.
# Usage: bash tests/e2e/e2e_flood.sh path/to/spectra
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"
program=$1
rate=5000

# The bounds are the program's own. Built with the sanitizers it is several times slower, and its
# allocator keeps more (every freed block waits in a quarantine, here a small one, before it is
# used again; its leak check runs at the exit): there each bound is looser, still far from a
# backlog that grows.
memory_mb=8 answer_ms=800 shown_ms=1000 exit_ms=200
if ldd "$program" 2>/dev/null | grep -q libasan; then
    memory_mb=32 answer_ms=2000 shown_ms=3000 exit_ms=1500
    export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=4
fi

# Each session in a process of its own, with its own X server and buses: a flood of pointer
# motion keeps the accessibility registry busy for seconds afterwards (it reports every motion),
# and a program started on the same bus then waits for it before it first paints.
if [ -n "${E2E_FLOOD_MODE:-}" ]; then
    read -r mode seconds <<<"$E2E_FLOOD_MODE"
    e2e_load_places "$program"
    e2e_serve_accessibility
    e2e_start_xvfb
    e2e_start_accessibility_bus
    e2e_start_program "$program"
    window=$(e2e_wait_window "Спектры")
    read -r free_x free_y <<<"$(e2e_free_place)"
    e2e_wait_colour "$free_x" "$free_y" 0xE0 0xE0 0xE0 0 20 # painted
    e2e_wait_still
    e2e_python "$here/flood.py" "$mode" "$rate" "$seconds" "$E2E_PROGRAM_PID" "$window" \
        >"$E2E_FLOOD_OUT" || e2e_fail "$mode: the flood run failed"
    if [ "$mode" != catchup ]; then
        status=0
        wait "$E2E_PROGRAM_PID" || status=$?
        echo "status $status" >>"$E2E_FLOOD_OUT"
    fi
    exit 0
fi

# flood MODE SECONDS: one session's flood; its "NAME VALUE" lines go to $E2E_TMP/MODE.
flood() {
    E2E_FLOOD_MODE="$1 $2" E2E_FLOOD_OUT=$E2E_TMP/$1 bash "${BASH_SOURCE[0]}" "$program" ||
        e2e_fail "$1: the session failed"
    sed "s/^/$1: /" "$E2E_TMP/$1" >&2
}
value() { awk -v n="$2" '$1 == n { print $2 }' "$E2E_TMP/$1"; }
at_most() { [ -n "$1" ] && [ "$1" != none ] && [ "$1" -le "$2" ]; }

flood catchup 3
idle=$(value catchup rss_idle_kb)
e2e_check "the flood was flooding (at least 4,000 clicks a second)" \
    test "$(value catchup rate_reached)" -ge 4000
e2e_check "memory within $memory_mb MB of its idle size" \
    at_most $(($(value catchup rss_peak_kb) - idle)) $((memory_mb * 1024))
e2e_check "the screen reader answered during the flood" \
    test "$(value catchup a11y_answers)" -ge 5
e2e_check "every answer within $answer_ms ms" at_most "$(value catchup a11y_worst_ms)" "$answer_ms"
e2e_check "the window shows what the last click left within $shown_ms ms" \
    at_most "$(value catchup shown_ms)" "$shown_ms"

for mode in close term; do
    flood "$mode" 2
    e2e_check "$mode during a flood: the program ends within $exit_ms ms" \
        at_most "$(value "$mode" exit_ms)" "$exit_ms"
    e2e_check "$mode during a flood: exit status 0" test "$(value "$mode" status)" -eq 0
done
e2e_finish
