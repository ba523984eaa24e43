#!/usr/bin/env bash
# The instructions a start executes, counted by valgrind's callgrind, which repeats to a few in a
# thousand whatever the machine's load: the program and its reference (startup_reference, see
# startup.sh) each started once on a virtual X server, left until its window has been painted
# and still for a while, then closed with SIGTERM (so the count includes a clean exit, alike for
# both). Prints both counts and their ratio; the callgrind files are kept with KEEP=FOLDER.
# Usage: benchmarks/startup_instructions.sh [PROGRAM (build/spectra, built when missing)]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$root/tests/e2e/lib.sh"

program=${1:-}
if [ -z "$program" ]; then
    program=$(
        # shellcheck source=scripts/lib.sh
        source "$root/scripts/lib.sh"
        build_target spectra spectra_places startup_reference >&2
        echo "$SPECTRA_BUILD/spectra"
    )
fi
[ -x "$program" ] || e2e_fail "no program at '$program'"
reference=$(dirname "$program")/benchmarks/startup_reference
[ -x "$reference" ] || e2e_fail "no reference at '$reference' (cmake --build ... --target startup_reference)"
command -v valgrind >/dev/null || e2e_fail "valgrind is not installed"
e2e_load_places "$program"
read -r _ _ width height <<<"$(e2e_places_value SCREEN_Form5)"
e2e_start_xvfb 1280x1024

# count NAME TITLE COMMAND...: prints the instructions of one start of COMMAND, whose window
# carries the class NAME.
count() {
    local name=$1 title=$2 pid
    shift 2
    valgrind --tool=callgrind --callgrind-out-file="$E2E_TMP/$name.callgrind" "$@" \
        >"$E2E_TMP/$name.log" 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    E2E_PROGRAM_CLASS=$name e2e_wait_window "$title" 120 >/dev/null
    sleep 3 # its first paint, and whatever follows it, under valgrind's slowness
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    sed -n 's/^summary: //p' "$E2E_TMP/$name.callgrind"
}
p=$(count spectra "Спектры" "$program")
r=$(count startup_reference startup_reference "$reference" "${width}x$height")
if [ -z "$p" ] || [ -z "$r" ]; then
    e2e_fail "callgrind wrote no counts"
fi
[ -z "${KEEP:-}" ] || cp "$E2E_TMP"/*.callgrind "$KEEP"/
awk -v p="$p" -v r="$r" 'BEGIN {
    printf "instructions of a start: program %.1f M, reference %.1f M, ratio %.2f\n",
        p / 1e6, r / 1e6, p / r }'
